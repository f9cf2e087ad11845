#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "model/units/iunit.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

using Phase = NormalGachaMain::GACHA_PHASE;

constexpr std::int64_t PLAYER = 1;
constexpr std::int64_t JEWEL = 31;
const Vec2 CENTRE{360, 560};

class GachaJourney : public JourneyTest {
 protected:
  Ref<NormalGachaMain> Presentation() { return World::FindComponent<NormalGachaMain>(); }

  bool IsIn(Phase phase) {
    const Ref<NormalGachaMain> presentation = Presentation();
    return presentation && presentation->Phase() == phase;
  }

  Player& WaitFor(Phase phase) {
    return player.WaitFor([&] { return IsIn(phase); }, 30);
  }

  Player& OpenLineup() { return StartGame().Tap("buttonGacha").Sees("レアガチャ10連"); }

  // Swipes again after a cut-in that evolves the sword.
  Player& PullSword() {
    WaitFor(Phase::START_WAIT_SWORD);
    player.Swipe(Toward::Up);
    player.WaitFor([&] { return !IsIn(Phase::START_WAIT_SWORD); });
    if (IsIn(Phase::SWORD_EVOLUTION_CUT_IN)) {
      WaitFor(Phase::START_WAIT_SWORD);
      player.Swipe(Toward::Up);
    }
    return player;
  }

  std::int64_t Held(std::int64_t itemId) {
    const server::Row* row = server["user_items"].FindBy({{"user_id", PLAYER}, {"item_id", itemId}});
    return row ? (*row)["amount"].Int() : 0;
  }

  std::int64_t OwnedUnits() {
    return server["user_cards"].Count({{"user_id", PLAYER}}) + server["user_beasts"].Count({{"user_id", PLAYER}});
  }

  // Only units of that rarity come out of the gacha.
  void OnlyRarity(std::int64_t gachaId, std::int64_t rarity) {
    server["gacha_rates"].EraseWhere({{"gacha_id", gachaId}});
    server["gacha_rates"].Insert({{"gacha_id", gachaId}, {"rarity", rarity}, {"weight", 1}});
  }
};

TEST_F(GachaJourney, ASingleDrawIsSwipedOpenedAndOwned) {
  const std::int64_t jewels = Held(JEWEL);
  const std::int64_t units = OwnedUnits();
  OpenLineup().Shot("gacha/lineup").Tap("1回引く");
  WaitFor(Phase::START_WAIT_SWORD).Shot("gacha/sword");
  EXPECT_EQ(server.Last("gachas/lots").Field("gacha_id"), "1");
  EXPECT_EQ(Held(JEWEL), jewels - 5);
  EXPECT_EQ(OwnedUnits(), units + 1);

  PullSword();
  WaitFor(Phase::WAITING_TAP);
  const Rec<IUnit> unit = Presentation()->Units().at(0);
  player.Sees(unit->Label).Sees(std::to_string(unit->Cost)).Shot("gacha/single_unit");
  EXPECT_TRUE(player.CanSee("タップで次へ"));
  EXPECT_FALSE(player.CanSee("スキップ"));

  player.TapAt(CENTRE).Sees("1体の仲間が加わりました").Sees(unit->Label).Shot("gacha/single_result");
  EXPECT_EQ(server.Count("gachas/lots"), 1);
}

TEST_F(GachaJourney, ATenDrawTapsThroughAndSkipsToItsResult) {
  const std::int64_t jewels = Held(JEWEL);
  const std::int64_t units = OwnedUnits();
  OpenLineup().Tap("10回引く");
  PullSword();
  WaitFor(Phase::CONSECUTIVE_SPREAD_ORB).Shot("gacha/orbs_spread", 1.2f);
  WaitFor(Phase::WAITING_TAP).Shot("gacha/ten_first_unit");
  EXPECT_EQ(Presentation()->Units().size(), 10u);
  player.TapAt(CENTRE);
  player.WaitFor([&] { return Presentation()->UnitIndex() == 1 && IsIn(Phase::WAITING_TAP); }, 30);
  player.TapAt(CENTRE);
  player.WaitFor([&] { return Presentation()->UnitIndex() == 2; }, 30);
  player.Tap("スキップ").Sees("10体の仲間が加わりました").Shot("gacha/ten_result");
  EXPECT_EQ(Held(JEWEL), jewels - 50);
  EXPECT_EQ(OwnedUnits(), units + 10);

  // Drawn without its presentation, the result page comes at once.
  player.ScrollTo("ラインナップへ").Tap("ラインナップへ").Sees("レアガチャ10連").Tap("演出なしで1回引く");
  player.Sees("1体の仲間が加わりました");
  EXPECT_EQ(server.Last("gachas/lots").Field("skipped"), "true");
  EXPECT_EQ(OwnedUnits(), units + 11);
}

TEST_F(GachaJourney, AnUltraRareDrawCanShowTheDemonLordsCutIn) {
  OnlyRarity(1, 4);
  settings = "GachaEffectDebug,True";
  StartGame().Tap("buttonGacha").Tap("キャンセル").Tap("決定").Sees("レアガチャ10連").Tap("1回引く");
  player.Tap("まおうさま逆転演出(SR剣からUR剣)");
  WaitFor(Phase::START_WAIT_SWORD).Swipe(Toward::Up);
  WaitFor(Phase::SWORD_EVOLUTION_CUT_IN).Wait(1.5f).Shot("gacha/ur_cutin");
  WaitFor(Phase::START_WAIT_SWORD).Swipe(Toward::Up);
  WaitFor(Phase::WAITING_TAP).Sees("タップで次へ").Shot("gacha/ur_unit");
  EXPECT_TRUE(Presentation()->Units().at(0)->IsUltraRare());
  player.TapAt(CENTRE).Sees("1体の仲間が加わりました");
}

TEST_F(GachaJourney, FailuresLeaveThePlayerOnTheLineup) {
  const std::int64_t jewels = Held(JEWEL);
  OpenLineup();
  server.Next("gachas/lots").Errors("このガチャは終了しました。");
  player.Tap("1回引く").Sees("このガチャは終了しました。").Tap("閉じる");
  player.WaitFor([&] { return server.Count("web/gachas/index") == 2; }).Sees("レアガチャ10連");
  EXPECT_EQ(Held(JEWEL), jewels);

  server.Next("web/gachas/index")
      .Body(
          "<a href='olvane://gacha?gacha_id=abc'>壊れたリンク</a> <a href='olvane://gacha?gacha_id=1&skipped=maybe'>変なリンク</a>");
  player.Tap("ガチャ剣").Sees("壊れたリンク").Tap("壊れたリンク").Tap("変なリンク").Wait(1);
  EXPECT_EQ(server.Count("gachas/lots"), 1);

  // Without its bundle in the catalogue the duel has no presentation: the result page shows at once.
  server["bundle_assets"].EraseWhere({{"file_name", "gacha/gacha_duel_1"}});
  player.Restart();
  StartGame().Tap("buttonGacha").ScrollTo("5回引く").Tap("5回引く").Sees("決闘の状況");
  EXPECT_EQ(Held(JEWEL), jewels - 30);
}

}  // namespace
}  // namespace olvane
