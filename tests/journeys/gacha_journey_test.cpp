#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <vector>

#include "base/format.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/controls/bar.h"
#include "engine/controls/button.h"
#include "engine/render/camera.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/color_box.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/world3d/quad.h"
#include "framework/text_operations.h"
#include "gacha/duel/duel_gacha_page.h"
#include "gacha/duel/duel_gacha_parts.h"
#include "gacha/presentation/gacha_small_pieces.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "gacha/presentation/normal_gacha_reference.h"
#include "gacha/presentation/screens.h"
#include "gacha/screens.h"
#include "gacha/variants/collabo_gacha_wo.h"
#include "gacha/variants/darts_gacha.h"
#include "gacha/variants/magical_gacha.h"
#include "gacha/variants/roulette_gacha_main.h"
#include "gacha/variants/scratch_gacha.h"
#include "gacha/variants/stamp_gacha.h"
#include "gacha/variants/treasure_gacha.h"
#include "home/screens.h"
#include "model/gacha/gacha_group_dart_effect.h"
#include "model/preferences/setting.h"
#include "model/units/iunit.h"
#include "server/gacha_duel.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"
#include "tests/resilience/resilience_test.h"
#include "tests/support/journey_test.h"
#include "tests/support/logged_errors.h"
#include "tests/support/result_card_steps.h"
#include "tests/support/stage.h"
#include "tests/support/target.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

using Phase = NormalGachaMain::GACHA_PHASE;

constexpr std::int64_t PLAYER = 1;
constexpr std::int64_t JEWEL = 31;
const Vec2 CENTRE{360, 560};

class GachaJourney : public JourneyTest {
 protected:
  explicit GachaJourney(const std::string& scenario = "") : JourneyTest(scenario) {}

  Ref<NormalGachaMain> Presentation() { return World::FindComponent<NormalGachaMain>(); }

  bool IsIn(Phase phase) {
    const Ref<NormalGachaMain> presentation = Presentation();
    return presentation && presentation->Phase() == phase;
  }

  Player& WaitFor(Phase phase) {
    return player.WaitFor([&] { return IsIn(phase); }, 30);
  }

  Player& OpenLineup() { return StartGame().Tap("buttonGacha").Sees("レアガチャ10連"); }

  // A draw paid in jewels asks first, with its cost and the balance.
  Player& DrawWith(const Target& button) { return player.Tap(button).Sees("ガチャを引く確認").Tap("引く"); }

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

  // How darkly the cut-in that is playing veils the room behind it: its plate and the last card's frame.
  float CutInVeil() {
    float darkest = 0;
    for (const Ref<ColorBox>& box : World::FindComponents<ColorBox>()) {
      if (!box->Object()->IsWithin(*player.Find("CutinRoot")) || !Sight::Shows(*box->Object())) continue;
      darkest = std::max(darkest, Placement(*box->Object()).Alpha() * box->GetColor().a);
    }
    return darkest;
  }

  // A draw's result takes no tap nor key for a moment once it stands.
  Player& WaitTillTheResultTakesKeys() {
    return player.WaitFor([] { return PageManager::IsCurrentPage<GachaPage>() && !BlockManager::IsBlock(); });
  }

  // Back on the line-up, the heading of that gacha stands in view without a scroll.
  void ExpectInViewOnTheLineup(const std::string& gacha) {
    player.WaitFor([&] {
      return PageManager::IsCurrentPage<GachaPage>() &&
             std::ranges::any_of(World::FindComponents<Label>(), [&](const Ref<Label>& label) {
               return label->PlainText() == gacha && Sight::Shows(*label->Object());
             });
    });
    player.Shot("gacha/back_on_the_lineup");
  }

  // Every text on the screen, the host's faces and words among them, stands whole inside it, clear of its edges: a
  // phone's rounded corners and frame take the last few points.
  void ExpectTextsInsideTheScreen(const std::string& moment) {
    constexpr float MARGIN = 12;
    const Rect screen{{MARGIN, MARGIN}, {720 - MARGIN, 1280 - MARGIN}};
    int seen = 0;
    for (const Ref<Label>& label : World::FindComponents<Label>()) {
      if (!label->Enabled() || label->PlainText().empty() || !Sight::Shows(*label->Object())) continue;
      const Rect box = Placement(*label->Object()).Bounds();
      ++seen;
      EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max))
          << moment << ": " << label->PlainText() << " runs from " << box.min.x << "," << box.min.y << " to "
          << box.max.x << "," << box.max.y;
    }
    EXPECT_GT(seen, 0) << moment;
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
  OpenLineup().Shot("gacha/lineup");
  DrawWith("1回引く");
  WaitFor(Phase::START_WAIT_SWORD).Shot("gacha/sword");
  EXPECT_EQ(server.Last("gachas/lots").Field("gacha_id"), "1");
  // The room's sign hangs before the swords, which drop in from above it and fly out past it.
  std::optional<Placement::DrawOrder> sign;
  std::vector<Placement::DrawOrder> blades;
  for (const Ref<Quad>& quad : World::FindComponents<Quad>()) {
    const std::string& id = quad->Object()->Id();
    if (id.starts_with("Kanban") && quad->Object()->ActiveInHierarchy()) sign = Placement(*quad->Object()).Order();
    if (id == "blade") blades.push_back(Placement(*quad->Object()).Order());
  }
  ASSERT_TRUE(sign);
  ASSERT_FALSE(blades.empty());
  for (const Placement::DrawOrder& blade : blades) EXPECT_LT(blade, *sign);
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
  // What the draw has left of the gems, at the head of the result, and the way to draw again.
  player.Sees(fmt::format("いまの所持ジェム：{}", jewels - 5))
      .ScrollTo("もう一度引く")
      .Shot("gacha/single_result_balance");
}

// The prompt under the sword names both ways that pull it, and each of them does: a plain tap drew it under words that
// asked for a swipe.
TEST_F(GachaJourney, TheSwordComesOutAsItsPromptSays) {
  OpenLineup();
  const std::vector<std::pair<const char*, std::function<void()>>> ways{
      {"a swipe", [&] { player.Swipe(Toward::Up); }},
      {"a plain tap", [&] { player.TapAt(CENTRE); }},
  };
  for (const auto& [way, pull] : ways) {
    DrawWith("1回引く");
    WaitFor(Phase::START_WAIT_SWORD).Sees("タップかスワイプで剣を引き抜け!");
    if (std::string_view(way) == "a plain tap") player.Shot("gacha/sword_prompt");
    pull();
    player.WaitFor([&] { return !IsIn(Phase::START_WAIT_SWORD); }, 5);
    EXPECT_FALSE(IsIn(Phase::START_WAIT_SWORD)) << way << " left the sword standing";
    WaitFor(Phase::WAITING_TAP);
    player.TapAt(CENTRE).Sees("1体の仲間が加わりました").ScrollTo("ラインナップへ").Tap("ラインナップへ");
    player.Sees("レアガチャ10連");
  }
}

// Taps that go on through the end of a presentation, the last unit's or its skip, press nothing under the result
// page while it comes: the player sees what they drew, where the footer's ユニット, which the presentation hid, took
// them away from it.
TEST_F(GachaJourney, TapsThroughTheEndOfADrawLandOnItsResult) {
  OpenLineup();
  const Vec2 unitTab = Placement(*player.Find("buttonUnit")).Bounds().Center();
  const auto tapWhileTheResultComes = [&](const std::string& result) {
    for (int tap = 0; tap < 15; ++tap) player.TapAt(unitTab).Wait(0.1f);
    player.Sees(result).Wait(1);
    EXPECT_TRUE(PageManager::IsCurrentPage<GachaPage>()) << PageManager::CurrentPageName();
  };
  DrawWith("1回引く");
  PullSword();
  WaitFor(Phase::WAITING_TAP);
  server.Next("web/gachas/result").Delay(3);
  player.TapAt(CENTRE);
  tapWhileTheResultComes("1体の仲間が加わりました");
  player.Shot("gacha/result_after_taps");

  player.ScrollTo("ラインナップへ").Tap("ラインナップへ").Sees("レアガチャ10連");
  DrawWith("10回引く");
  PullSword();
  WaitFor(Phase::WAITING_TAP);
  server.Next("web/gachas/result").Delay(3);
  player.Tap("スキップ");
  tapWhileTheResultComes("10体の仲間が加わりました");

  // Drawn without its presentation, the result comes on the line-up's own page, and is waited for alike.
  player.ScrollTo("ラインナップへ").Tap("ラインナップへ").Sees("レアガチャ10連");
  server.Next("web/gachas/result").Delay(3);
  DrawWith("演出なしで1回引く");
  tapWhileTheResultComes("1体の仲間が加わりました");
}

TEST_F(GachaJourney, APaidDrawShowsItsCostAndTheBalanceFirstAndOffersTheShopWhenShort) {
  server["user_items"].FindBy({{"user_id", PLAYER}, {"item_id", JEWEL}})->operator[]("amount") = 52;
  server["user_settings"].FindOrInsert({{"user_id", PLAYER}})["adult"] = true;
  settings = "PurchaseService,Mock";
  OpenLineup().Tap("10回引く").Sees("ガチャを引く確認").Sees("ジェム×50で10回引きます。よろしいですか？");
  player.Sees("52").Sees("2").Shot("gacha/confirm");
  player.Tap("やめる").Sees("レアガチャ10連");
  EXPECT_EQ(server.Count("gachas/lots"), 0);

  server["user_items"].FindBy({{"user_id", PLAYER}, {"item_id", JEWEL}})->operator[]("amount") = 3;
  player.Tap("1回引く").Sees("ジェムが2足りません。").Shot("gacha/confirm_short");
  EXPECT_FALSE(player.CanTap("引く"));
  player.Tap("ジェムを購入").Sees(" ￥480");
  EXPECT_EQ(server.Count("gachas/lots"), 0);
}

// Jewels bought from a draw's question lead back to that question, now affordable, whatever pages the player saw
// before it: after a draw, its result and the way back to the line-up, the store once closed showed the old result.
TEST_F(GachaJourney, JewelsBoughtFromTheQuestionLeadBackToIt) {
  server["user_settings"].FindOrInsert({{"user_id", PLAYER}})["adult"] = true;
  OpenLineup();
  DrawWith("1回引く");
  PullSword();
  WaitFor(Phase::WAITING_TAP);
  player.TapAt(CENTRE).Sees("1体の仲間が加わりました").Tap("ラインナップへ").Sees("レアガチャ10連");
  server["user_items"].FindBy({{"user_id", PLAYER}, {"item_id", JEWEL}})->operator[]("amount") = 40;
  player.Tap("10回引く").Sees("ジェムが10足りません。").Tap("ジェムを購入").Sees(" ￥480");
  player.Tap(" ￥480").Tap("決定").Tap("テスト購入").Sees("購入処理に成功しました。").Tap("閉じる");
  EXPECT_EQ(Held(JEWEL), 61);
  player.Sees("ジェム×50で10回引きます。よろしいですか？").Sees("61").Sees("11").Shot("gacha/confirm_after_buying");
  EXPECT_FALSE(player.CanSee("1体の仲間が加わりました"));
  EXPECT_TRUE(player.CanTap("引く"));
  player.Back().Sees("レアガチャ10連");
  EXPECT_TRUE(PageManager::IsCurrentPage<GachaPage>()) << "the back key steps back inside the page it came back to";
}

// Points are spent as jewels are: the first tap only asks, with the cost and the balance, and the way back from the
// question, by its button or by the back key, leads to the same tab with the same gacha in view.
TEST_F(GachaJourney, ADrawOfPointsAsksFirstAndTheWayBackKeepsItsTab) {
  constexpr std::int64_t POINTS = 11;
  const std::int64_t points = Held(POINTS);
  // The home writes the points held as the draw's question does, with a comma in every three digits.
  StartGame().WaitFor("3,200", 3).Tap("buttonGacha").Sees("レアガチャ10連");
  player.Tap("ノーマル").Sees("ノーマルガチャ10連");
  for (const char* button : {"10回引く", "演出なしで10回引く"}) {
    player.Tap(button).Sees("ガチャを引く確認").Sees("ガチャP×200で10回引きます。よろしいですか？");
    player.Sees("3,200").Sees("3,000").Shot("gacha/confirm_points");
    EXPECT_EQ(server.Count("gachas/lots"), 0) << button;
    player.Tap("やめる");
    ExpectInViewOnTheLineup("ノーマルガチャ10連");
    EXPECT_EQ(server.Last("web/gachas/index").Field("tab"), "normal");
  }
  player.Tap("10回引く").Sees("ガチャを引く確認").Back();
  ExpectInViewOnTheLineup("ノーマルガチャ10連");
  EXPECT_TRUE(player.CanSee("ためたガチャPで10回引けます。")) << "the back key leaves the tab it came from";
  EXPECT_EQ(Held(POINTS), points);
  // A ten-draw's result says what is left of the points before its long list of units.
  DrawWith("演出なしで10回引く").Sees("10体の仲間が加わりました").Sees("いまの所持ガチャP：3,000");
  player.Shot("gacha/points_result");
  EXPECT_EQ(Held(POINTS), points - 200);
}

// The back key from a draw's question or its rates leads to the tab that was left, scrolled as it was left, and what
// it leads to answers the next tap at once: once, a question's やめる after its rates and the back key went its way
// two minutes late.
TEST_F(GachaJourney, TheWayBackFromADrawsPagesKeepsItsTabAndItsScroll) {
  constexpr double AT_ONCE = 2;  // the page's request and its build
  const auto promptly = [&](const std::string& step, const std::function<void()>& act) {
    const double began = Clock::RealTime();
    act();
    EXPECT_LT(Clock::RealTime() - began, AT_ONCE) << step;
  };
  OpenLineup().Tap("ノーマル").Sees("ためたガチャPで10回引けます。");
  player.Tap("10回引く").Sees("ガチャを引く確認").Back();
  player.Sees("ためたガチャPで10回引けます。").Shot("gacha/back_to_the_tab");
  EXPECT_EQ(server.Last("web/gachas/index").Field("tab"), "normal");

  // The rates of the last gacha, far down the list.
  player.Tap("レア").Sees("レアガチャ10連").Tap(Target("提供割合").Nth(10)).Sees("星まつりガチャ");
  player.Sees("登場するオーブとドラゴン").Back();
  ExpectInViewOnTheLineup("星まつりガチャ");
  EXPECT_FALSE(player.CanSee("レアガチャ10連")) << "the way back keeps the scroll";

  promptly("its draw", [&] { player.Tap(Target("10回引く").Beside("星まつりガチャ")).Sees("ガチャを引く確認"); });
  player.Tap("提供割合").Sees("登場するオーブとドラゴン").Back().Sees("ガチャを引く確認");
  promptly("the question's やめる", [&] {
    player.Tap("やめる");
    ExpectInViewOnTheLineup("星まつりガチャ");
  });
}

// Each gacha lists what it can give and how likely each is: every orb and dragon of its rarities, rarest first.
TEST_F(GachaJourney, TheRatesPageListsEveryUnitTheGachaCanGive) {
  OpenLineup().Tap(Target("提供割合").Nth(1)).Sees("提供割合").Sees("レアガチャ10連").Shot("gacha/rates");
  player.ScrollTo("10体目（SR以上確定）").Shot("gacha/rates_promise");
  for (const char* table : {"cards", "beasts"}) {
    for (const server::Row& unit : server[table].Where({{"evol_step", 1}, {"rarity", 5}})) {
      player.ScrollTo(unit["label"].Text());
    }
  }
  player.Sees("ドラゴン")
      .Sees("オーブ")
      .ScrollTo("ラインナップへ")
      .Shot("gacha/rates_end")
      .Tap("ラインナップへ")
      .Sees("レアガチャ10連");

  OpenPage<GachaPage>({})
      .ScrollTo("ダーツガチャ")
      .Tap(Target("提供割合").Nth(4))
      .ScrollTo("ごほうびの内容")
      .Shot("gacha/rates_prizes");
  for (const server::Row& prize : server["gacha_group_dart_effects"].All()) player.ScrollTo(prize["label"].Text());
  // The way back leads to the draw whose rates were read, far down the line-up, not to its top.
  player.ScrollTo("ラインナップへ").Tap("ラインナップへ");
  ExpectInViewOnTheLineup("ダーツガチャ");
}

TEST_F(GachaJourney, ATenDrawTapsThroughAndSkipsToItsResult) {
  const std::int64_t jewels = Held(JEWEL);
  const std::int64_t units = OwnedUnits();
  OpenLineup();
  DrawWith("10回引く");
  PullSword();
  WaitFor(Phase::CONSECUTIVE_SPREAD_ORB).Shot("gacha/orbs_spread", 1.2f);
  // An orb spreads out for each unit drawn, the first one too.
  const auto orbs = [] {
    return std::ranges::count_if(World::FindComponents<Quad>(), [](const Ref<Quad>& quad) {
      const std::string& name = quad->Object()->Name();
      return (name == "GachaOrbBase" || name == "GachaDraegg") && quad->Object()->ActiveInHierarchy();
    });
  };
  EXPECT_EQ(orbs(), 10);
  WaitFor(Phase::WAITING_TAP).Shot("gacha/ten_first_unit");
  EXPECT_EQ(Presentation()->Units().size(), 10u);
  // The orbs still waiting stand behind the revealed unit's card, and the card behind the unit.
  std::map<std::string, std::vector<Placement::DrawOrder>> shown;
  for (const Ref<Quad>& quad : World::FindComponents<Quad>()) {
    const std::string& name = quad->Object()->Name();
    shown[name == "GachaDraegg" ? "GachaOrbBase" : name].push_back(Placement(*quad->Object()).Order());
  }
  ASSERT_EQ(shown["cardFace"].size(), 1u);
  ASSERT_EQ(shown["unitPicture"].size(), 1u);
  EXPECT_EQ(shown["GachaOrbBase"].size(), 9u);
  for (const Placement::DrawOrder& orb : shown["GachaOrbBase"]) EXPECT_LT(orb, shown["cardFace"][0]);
  EXPECT_LT(shown["cardFace"][0], shown["unitPicture"][0]);
  player.TapAt(CENTRE);
  // Between two units no card frame stands empty over the next orb.
  player.WaitFor([&] { return Presentation()->UnitIndex() == 1; }, 30);
  const auto framesShown = [] {
    return std::ranges::count_if(World::FindComponents<Sprite>(), [](const Ref<Sprite>& frame) {
      return frame->Object()->Id() == "GachaUIFrame" && Sight::Shows(*frame->Object());
    });
  };
  EXPECT_EQ(framesShown(), 0);
  player.WaitFor([&] { return Presentation()->UnitIndex() == 1 && IsIn(Phase::WAITING_TAP); }, 30);
  EXPECT_EQ(framesShown(), 1);
  player.TapAt(CENTRE);
  player.WaitFor([&] { return Presentation()->UnitIndex() == 2; }, 30);
  // The skip ends the presentation at once, also between two units: the seven left are not shown.
  WaitFor(Phase::DISPLAY_UNIT);
  const double skipped = Clock::Time();
  player.Tap("スキップ").Sees("10体の仲間が加わりました").Shot("gacha/ten_result");
  EXPECT_LT(Clock::Time() - skipped, 4.0);
  EXPECT_EQ(Held(JEWEL), jewels - 50);
  EXPECT_EQ(OwnedUnits(), units + 10);

  // Drawn without its presentation, the result page comes at once.
  player.ScrollTo("ラインナップへ").Tap("ラインナップへ").Sees("レアガチャ10連");
  ExpectInViewOnTheLineup("レアガチャ10連");
  DrawWith("演出なしで1回引く");
  player.Sees("1体の仲間が加わりました");
  EXPECT_EQ(server.Last("gachas/lots").Field("skipped"), "true");
  EXPECT_EQ(OwnedUnits(), units + 11);
  // The tab's first draw is in view at the tab's top, and so are the tabs, where the way back scrolled them away.
  player.ScrollTo("ラインナップへ").Tap("ラインナップへ").Sees("レアガチャ10連");
  ExpectInViewOnTheLineup("ガチャ剣");
  ExpectInViewOnTheLineup("レアガチャ");
}

// Every draw of several units offers the skip, whatever comes after its cards: once it is tapped, nothing of the
// presentation goes on under the flash. No sound of it plays, no music of the result begins, no unit, badge, balloon
// or cut-in comes up, the player's taps through the flash turn no unit, and the screen is given up as the flash ends.
TEST_F(GachaJourney, TheSkipOfEveryDrawOfSeveralEndsItsPresentationUnderTheFlash) {
  const auto tapOnToTheResult = [&] {
    player.WaitFor(
        [&] {
          if (!player.CanSee("仲間が加わりました")) player.TapAt({360, 1000});
          return player.CanSee("仲間が加わりました");
        },
        60);
  };
  struct Draw {
    const char* gacha;
    const char* button;
    // Where in the cards the skip is tapped.
    Phase at;
    std::function<void()> toTheResult;
  };
  const Draw draws[] = {
      {"レアガチャ10連", "10回引く", Phase::DISP_ORB, tapOnToTheResult},
      {"マジカルガチャ10連", "10回引く", Phase::DISPLAY_UNIT, tapOnToTheResult},
      {"ワンダーガチャ", "5回引く", Phase::WAITING_TAP, tapOnToTheResult},
      {"決闘ガチャ", "5回引く", Phase::LIGHTING_ORB,
       [&] { player.Tap("攻撃").Tap("攻撃する").WaitFor("SkipBtn", 20).Tap("SkipBtn"); }},
      {"星まつりガチャ", "10回引く", Phase::CONSECUTIVE_SPREAD_ORB, tapOnToTheResult},
  };
  server["user_items"].FindBy({{"user_id", PLAYER}, {"item_id", JEWEL}})->Set({{"amount", 1000}});
  OpenLineup();
  for (const Draw& draw : draws) {
    SCOPED_TRACE(draw.gacha);
    player.ScrollTo(draw.gacha);
    DrawWith(Target(draw.button).Beside(draw.gacha));
    PullSword();
    WaitFor(draw.at);
    const Ref<NormalGachaMain> presentation = Presentation();
    const Ref<NormalGachaReference> cards = World::FindComponent<NormalGachaReference>();
    const int unit = presentation->UnitIndex();
    const std::string music = AudioManager::CurrenBGMName();
    std::vector<Ref<SceneObject>> pieces{cards->CutinDozuzuSr, cards->CutinDozuzuUr, cards->CutinDozuzuEffectSr,
                                         cards->CutinDozuzuEffectUr, cards->GachaUIBalloon};
    for (const auto* list : {&cards->GachaChara, &cards->GachaDragon, &cards->GachaUIRarity}) {
      for (const Ref<SceneObject>& piece : *list) pieces.push_back(piece);
    }
    std::set<SceneObject*> downAtTheSkip;
    for (const Ref<SceneObject>& piece : pieces) {
      if (!piece->ActiveSelf()) downAtTheSkip.insert(piece.Get());
    }
    player.Tap("スキップ");
    const auto heard = std::make_shared<std::vector<std::string>>();
    const HandlerId listening =
        AudioManager::Instance()->onEffect.Add([heard](const std::string& name) { heard->push_back(name); });
    const double skipped = Clock::Time();
    std::set<std::string> cameUp, played;
    const auto watch = [&] {
      if (AudioManager::CurrenBGMName() != music) played.insert(AudioManager::CurrenBGMName());
      for (const Ref<SceneObject>& piece : pieces) {
        if (piece && piece->ActiveSelf() && downAtTheSkip.contains(piece.Get())) cameUp.insert(piece->Name());
      }
      return !presentation || presentation->IsExit;
    };
    for (int frame = 0; !watch() && Clock::Time() - skipped < 8; ++frame) {
      if (frame % 12 == 0) {
        player.TapAt(CENTRE);
      } else {
        player.Wait(0.02f);
      }
    }
    AudioManager::Instance()->onEffect.Remove(listening);
    EXPECT_THAT(*heard, testing::IsEmpty()) << "sounds played after the skip";
    EXPECT_THAT(cameUp, testing::IsEmpty()) << "pieces that came up after the skip";
    EXPECT_THAT(played, testing::IsEmpty()) << "music begun after the skip";
    EXPECT_EQ(presentation ? presentation->UnitIndex() : unit, unit) << "units turned after the skip";
    EXPECT_LT(Clock::Time() - skipped, 2.2) << "seconds until the presentation gave the screen up";
    draw.toTheResult();
    player.WaitFor("仲間が加わりました", 30).ScrollTo("ラインナップへ").Tap("ラインナップへ").Sees(draw.gacha);
  }
}

// A unit's dark card stands only inside its frame and whole: faded in over the rays before the frame came, or left
// behind by it as the unit went, it read as a grey slab. Half the units are tapped through while they come out.
TEST_F(GachaJourney, AUnitsCardStandsOnlyInsideItsFrame) {
  OpenLineup();
  DrawWith("10回引く");
  PullSword();
  std::vector<std::string> faults;
  int cardsSeen = 0;
  const auto look = [&] {
    const bool framed = std::ranges::any_of(World::FindComponents<Sprite>(), [](const Ref<Sprite>& frame) {
      return frame->Object()->Id() == "GachaUIFrame" && Sight::Shows(*frame->Object());
    });
    for (const Ref<Quad>& quad : World::FindComponents<Quad>()) {
      if (quad->Object()->Id() != "cardFace" || !Sight::Shows(*quad->Object())) continue;
      ++cardsSeen;
      const int unit = Presentation()->UnitIndex();
      const float alpha = Placement(*quad->Object()).Alpha();
      if (!framed)
        faults.push_back(
            fmt::format("unit {}: a card with no frame, in phase {}", unit, static_cast<int>(Presentation()->Phase())));
      if (alpha < 0.99f) faults.push_back(fmt::format("unit {}: a card at alpha {:.2f}", unit, alpha));
    }
  };
  for (int unit = 0; unit < 10; ++unit) {
    if (unit % 2 == 1) {
      player.WaitFor([&] { return look(), Presentation()->UnitIndex() == unit && IsIn(Phase::DISPLAY_UNIT); }, 30);
      if (unit == 1) player.Shot("gacha/unit_coming_out", 0.4f);
      player.TapAt(CENTRE);
    }
    player.WaitFor([&] { return look(), Presentation()->UnitIndex() == unit && IsIn(Phase::WAITING_TAP); }, 30);
    player.TapAt(CENTRE);
  }
  player.WaitFor([&] { return look(), player.CanSee("10体の仲間が加わりました"); }, 30);
  EXPECT_GT(cardsSeen, 0);
  EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(GachaJourney, AnUltraRareDrawCanShowTheDemonLordsCutIn) {
  OnlyRarity(1, 4);
  settings = "GachaEffectDebug,True";
  StartGame().Tap("buttonGacha").Tap("キャンセル").Tap("決定").Sees("レアガチャ10連");
  DrawWith("1回引く");
  player.Tap("まおうさま逆転演出(SR剣からUR剣)");
  WaitFor(Phase::START_WAIT_SWORD).Swipe(Toward::Up);
  WaitFor(Phase::SWORD_EVOLUTION_CUT_IN).Wait(1.5f).Shot("gacha/ur_cutin");
  EXPECT_GE(CutInVeil(), 0.6f);
  WaitFor(Phase::START_WAIT_SWORD);
  // The sword that the cut-in made stands in the night room, waiting to be drawn.
  const Ref<NormalGachaReference> room = World::FindComponent<NormalGachaReference>();
  ASSERT_TRUE(room);
  EXPECT_TRUE(room->SwordUR->ActiveInHierarchy());
  EXPECT_TRUE(room->BgNight->ActiveInHierarchy());
  player.Swipe(Toward::Up);
  WaitFor(Phase::WAITING_TAP).Sees("タップで次へ").Shot("gacha/ur_unit");
  EXPECT_TRUE(Presentation()->Units().at(0)->IsUltraRare());
  EXPECT_LT(CutInVeil(), 0.05f) << "the veil goes with its cut-in";
  player.TapAt(CENTRE).Sees("1体の仲間が加わりました");
}

TEST_F(GachaJourney, TheFairysCutInVeilsTheRoomAndTheCardBeforeIt) {
  OnlyRarity(1, 3);
  settings = "GachaEffectDebug,True";
  StartGame().Tap("buttonGacha").Tap("キャンセル").Tap("決定").Sees("レアガチャ10連");
  DrawWith("1回引く");
  player.Tap("リミナ逆転演出(RからSR出現)");
  PullSword();
  WaitFor(Phase::CUT_IN_DOZUZU);
  player.WaitFor([&] { return CutInVeil() >= 0.6f && Sight::Shows(*player.Find("fairySrWord")); }, 3);
  player.Shot("gacha/fairy_cutin");
  WaitFor(Phase::WAITING_TAP);
  EXPECT_LT(CutInVeil(), 0.05f) << "the veil goes with its cut-in";
}

TEST_F(GachaJourney, FailuresLeaveThePlayerOnTheLineup) {
  const std::int64_t jewels = Held(JEWEL);
  OpenLineup();
  server.Next("gachas/lots").Errors("このガチャは終了しました。");
  DrawWith("1回引く").Sees("このガチャは終了しました。").Tap("閉じる");
  player.WaitFor([&] { return server.Count("web/gachas/confirm") == 2; }).Sees("ガチャを引く確認");
  player.Tap("やめる").Sees("レアガチャ10連");
  EXPECT_EQ(Held(JEWEL), jewels);

  server.Next("web/gachas/index")
      .Body(
          "<a href='olvane://gacha?gacha_id=abc'>壊れたリンク</a> <a href='olvane://gacha?gacha_id=1&skipped=maybe'>変なリンク</a>"
          " <a href='olvane://gacha?gacha_id=1x'>半端なリンク</a>"
          " <a href='olvane://gacha?gacha_id=99999999999999999999'>大きすぎるリンク</a>");
  player.Tap("ガチャ剣").Sees("壊れたリンク").Tap("壊れたリンク").Tap("変なリンク").Tap("半端なリンク");
  player.Tap("大きすぎるリンク").Wait(1);
  EXPECT_EQ(server.Count("gachas/lots"), 1);

  // Without its bundle in the catalogue the duel has no presentation: the result page shows at once.
  server["bundle_assets"].EraseWhere({{"file_name", "gacha/gacha_duel_1"}});
  player.Restart();
  StartGame().Tap("buttonGacha").ScrollTo("5回引く");
  DrawWith("5回引く").Shot("gacha/duel_result").ScrollTo("決闘の状況").Shot("gacha/duel_result_duel");
  EXPECT_EQ(Held(JEWEL), jewels - 30);
}

// A line-up left open while its gacha's term ends shows the page as it was served, and a draw from it is refused by
// the gacha's end, as the server tells it: nothing paid, nothing drawn, and the line-up asked for again leaves it out.
TEST_F(GachaJourney, ADrawFromALineupLeftOpenPastItsGachasEndIsRefused) {
  const std::int64_t jewels = Held(JEWEL), units = OwnedUnits();
  server["gachas"].At(1)["end_at"] = server.World().Now() + 60;
  OpenLineup().Sees("R以上のオーブかドラゴンが1体出ます。");
  SkipTime(TimeSpan::FromMinutes(2));
  player.Wait(1).Sees("R以上のオーブかドラゴンが1体出ます。");
  player.Tap("1回引く").Sees("このガチャは終了しました。").Shot("gacha/ended_while_open");
  EXPECT_EQ(server.Count("gachas/lots"), 0);
  EXPECT_EQ(Held(JEWEL), jewels);
  EXPECT_EQ(OwnedUnits(), units);
  player.Back().Sees("レアガチャ10連").DoesNotSee("R以上のオーブかドラゴンが1体出ます。");
}

// A draw that the page says is not skipped is presented; the presentation keeps no place in the way back, which
// leads from the result to the page that the draw was sent from, and then home.
TEST_F(GachaJourney, ADrawNotSkippedIsPresentedAndTheWayBackFromItsResultLeadsToItsPageThenHome) {
  OpenLineup();
  server.Next("web/gachas/index").Body("<a href='olvane://gacha?gacha_id=1&skipped=false'>演出つきのリンク</a>");
  player.Tap("ガチャ剣").Tap("演出つきのリンク");
  WaitFor(Phase::START_WAIT_SWORD);
  EXPECT_EQ(server.Last("gachas/lots").Field("skipped"), "false");
  PullSword();
  WaitFor(Phase::WAITING_TAP);
  player.TapAt(CENTRE).Sees("1体の仲間が加わりました");
  WaitTillTheResultTakesKeys().Back();
  player.Sees("ガチャ剣ガチャ");
  EXPECT_EQ(server.Last("web/gachas/index").Field("tab"), "gachaken");
  player.Back();
  WaitForPage<HomeQuestPage>();
}

// A second tap on the question's 引く in the frame after the first, before the request and its blocker are up, draws
// nothing more: the player sees one presentation and pays for one.
TEST_F(GachaJourney, ADoubleTapOnTheQuestionDrawsOnce) {
  const std::int64_t jewels = Held(JEWEL);
  OpenLineup().Tap("1回引く").Sees("ガチャを引く確認");
  const Vec2 draw = player.Reach("引く");
  player.QuickTapAt(draw).Wait(0.02f).QuickTapAt(draw);
  WaitFor(Phase::START_WAIT_SWORD).Wait(1);
  EXPECT_EQ(server.Count("gachas/lots"), 1);
  EXPECT_EQ(Held(JEWEL), jewels - 5);
}

// The way back from a draw's result leads to the line-up that it was drawn from, on its tab and scrolled as it was
// left, whether the draw was presented or not: never to the draw's question again, one tap from a second draw.
TEST_F(GachaJourney, TheWayBackFromADrawsResultLeadsToItsLineupAsItWasLeft) {
  OpenLineup();
  DrawWith(Target("演出なしで1回引く").Nth(4)).Sees("1体の仲間が加わりました").Sees("スタンプガチャの結果");
  WaitTillTheResultTakesKeys().Back();
  ExpectInViewOnTheLineup("スタンプガチャ");
  EXPECT_FALSE(player.CanSee("ガチャを引く確認"));
  EXPECT_FALSE(player.CanSee("レアガチャ10連")) << "the way back keeps the scroll";

  player.Tap("ノーマル").Sees("ためたガチャPで10回引けます。");
  DrawWith("10回引く");
  PullSword();
  WaitFor(Phase::WAITING_TAP);
  player.Tap("スキップ").Sees("10体の仲間が加わりました").Shot("gacha/presented_result");
  WaitTillTheResultTakesKeys().Back();
  ExpectInViewOnTheLineup("ノーマルガチャ10連");
  EXPECT_TRUE(player.CanSee("ためたガチャPで10回引けます。")) << "the way back keeps the tab";
  EXPECT_FALSE(player.CanSee("ガチャを引く確認"));
  EXPECT_EQ(server.Count("gachas/lots"), 2);
  player.Back();
  WaitForPage<HomeQuestPage>();
}

// A tab whose page cannot be had is logged and leaves a way to try it again on the page, without leaving it.
TEST_F(GachaJourney, ATabThatFailsToLoadOffersToTryAgain) {
  OpenLineup();
  server.Next("web/gachas/index").Drop();
  player.Tap("ガチャ剣").Sees("通信エラーが発生しました。").Tap("閉じる").Sees("再読み込み").Shot("gacha/tab_retry");
  EXPECT_THAT(LoggedLines(), testing::Contains(testing::HasSubstr("Something wrong in webview loading of")));
  player.Tap("再読み込み").Sees("ガチャ剣を1本使って引けるガチャです。").DoesNotSee("再読み込み");
  EXPECT_EQ(server.Last("web/gachas/index").Field("tab"), "gachaken");
}

// The draw is the server's as soon as it answers: a kill at any moment of the show leaves the units owned, and
// nothing is drawn or paid twice.
TEST_F(GachaJourney, AKillDuringThePresentationKeepsTheUnitsAndChargesOnce) {
  server["user_items"].FindBy({{"user_id", PLAYER}, {"item_id", JEWEL}})->operator[]("amount") = 300;
  const std::int64_t jewels = Held(JEWEL);
  const std::int64_t units = OwnedUnits();
  const Phase moments[] = {Phase::START_WAIT_SWORD, Phase::DISP_ORB, Phase::LIGHTING_ORB, Phase::WAITING_TAP};
  int draws = 0;
  for (const Phase moment : moments) {
    OpenLineup();
    DrawWith("10回引く");
    ++draws;
    if (moment != Phase::START_WAIT_SWORD) PullSword();
    WaitFor(moment);
    player.Restart();
    StartGame().Tap("ユニット").Tap("buttonGacha").Sees("レアガチャ10連");
    EXPECT_EQ(server.Count("gachas/lots"), draws) << EnumName(moment);
    EXPECT_EQ(Held(JEWEL), jewels - 50 * draws) << EnumName(moment);
    EXPECT_EQ(OwnedUnits(), units + 10 * draws) << EnumName(moment);
    player.Restart();
  }
}

TEST_F(GachaJourney, AMagicalDrawPlaysItsMachineThenTheUnitsUnderTheBonusBoard) {
  const std::int64_t jewels = Held(JEWEL);
  OpenLineup().ScrollTo("マジカルガチャ10連");
  DrawWith(Target("10回引く").Nth(1));
  player.WaitFor([&] { return World::FindComponent<MagicalGachaPage>() != nullptr; }).Wait(3.2f);
  const Ref<MagicalGachaPage> machine = World::FindComponent<MagicalGachaPage>();
  ASSERT_TRUE(machine);
  EXPECT_EQ(machine->Param()->GetMagicalBonuses.size(), 10u);
  const auto won = machine->Param()->GetMagicalBonuses;
  EXPECT_EQ(machine->ShownFilling(), 0);
  player.Sees("のこりボーナス").Shot("gacha/magical_machine");
  ExpectTextsInsideTheScreen("the magical machine");
  // The machine's backdrop reaches every edge of the screen: no band of black beside, above or below it.
  const Bitmap frame = Stage::Render({180, 320});
  for (const auto [x, y] : {std::pair{1, 160}, std::pair{178, 160}, std::pair{1, 40}, std::pair{178, 280},
                            std::pair{90, 1}, std::pair{90, 318}}) {
    const Pixel shown = frame.At(x, y);
    EXPECT_GT(shown.r + shown.g + shown.b, 24) << "black at " << x << ", " << y;
  }
  EXPECT_EQ(Held(JEWEL), jewels - 50);
  // A ball of its rank falls for each bonus won, the first one too.
  const Ref<MagicalGachaThreeDimentionsReference> balls = World::FindComponent<MagicalGachaThreeDimentionsReference>();
  ASSERT_TRUE(balls);
  const std::size_t falling = std::min(machine->Param()->GetMagicalBonuses.size(), balls->fallBallBaseList.size());
  ASSERT_GT(falling, 0u);
  for (std::size_t i = 0; i < falling; ++i) EXPECT_EQ(balls->fallBallBaseList[i]->ChildCount(), 1) << i;

  WaitFor(Phase::START_WAIT_SWORD).Shot("gacha/magical_board");
  // The board shows the rank of each of the ten bonuses won, in the order won.
  const Ref<MagicalGachaOptionReference> board = World::FindComponent<MagicalGachaOptionReference>();
  ASSERT_TRUE(board);
  ASSERT_EQ(board->tenBonusRankSprites.size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    const int rank = static_cast<int>(won[i]->rank);
    EXPECT_EQ(board->tenBonusRankSprites[i]->SpriteName(), fmt::format("cannon_after_icon{:02}", rank)) << i;
  }
  PullSword();
  WaitFor(Phase::WAITING_TAP).Wait(1).Shot("gacha/magical_unit");
  // The demon king left with the board when the sword came out: his balloon covers nothing of the units' pages.
  const Ref<MagicalGachaOptionReference> option = World::FindComponent<MagicalGachaOptionReference>();
  ASSERT_TRUE(option);
  EXPECT_FALSE(Sight::Shows(*option->maohRoot));
  player.Sees("タップで次へ").Tap("スキップ").Sees("10体の仲間が加わりました");
}

TEST_F(GachaJourney, ADartHitsThePrizeTheServerChose) {
  OpenLineup().ScrollTo("ダーツガチャ");
  DrawWith(Target("1回引く").Nth(1));
  PullSword();
  WaitFor(Phase::WAITING_TAP).TapAt(CENTRE);
  const auto darts = [] { return World::FindComponent<DartsGachaMain>(); };
  player.WaitFor([&] { return darts() && darts()->State() == DartsGachaMain::StateType::Darts_WaitTouch; }, 30);
  player.Shot("gacha/darts_board");
  // Each prize of the board is named under its picture, in letters a player reads: the picture's own caption, shrunk
  // with it, was some 6 px high on a phone.
  for (const Rec<GachaGroupDartEffect>& prize : GachaGroupDartEffect::All()) {
    const Ref<Label> name = player.Find(Target(prize->Label).In("DartsItemRoot"))->Get<Label>();
    EXPECT_GE(name->PrintedFontSize(), 18) << prize->Label;
    EXPECT_FALSE(name->IsCut()) << prize->Label;
  }
  player.TapAt({300, 700});
  player.WaitFor([&] { return darts()->State() == DartsGachaMain::StateType::Darts_End; }, 30).Shot("gacha/darts_hit");
  ExpectTextsInsideTheScreen("the darts' hit");
  // The card waits for a touch, and says so, as every draw's card does.
  player.Sees("タップで結果へ");

  const std::int64_t hit =
      server["gacha_dart_cards"].FindBy({{"user_id", PLAYER}})->operator[]("stock").Items().back().Int();
  EXPECT_EQ(darts()->HitNum(), hit);
  player.TapAt(CENTRE).Sees("ごほうび").Sees(GachaGroupDartEffect::Find(hit)->Label);
}

TEST_F(GachaJourney, TheWonderDrumTurnsAndABallComesOutForEachPrize) {
  const auto boxHolds = [&] {
    std::int64_t balls = 0;
    for (const server::Row& entry : server["wonder_boxes"].All()) balls += entry["remain_count"].Int();
    return balls;
  };
  const std::int64_t before = boxHolds();
  OpenLineup().ScrollTo("ワンダーガチャ");
  DrawWith(Target("5回引く").Nth(1));
  PullSword();
  WaitFor(Phase::WAITING_TAP).Tap("スキップ");
  const auto wonder = [] { return World::FindComponent<CollaboGachaWoMain>(); };
  player.WaitFor([&] { return wonder() != nullptr; }, 30);
  // A full box: 75 ordinary balls, and one of each big class still in it.
  EXPECT_EQ(wonder()->LotteryData().other, 75);
  EXPECT_EQ(wonder()->LotteryData().special, 1);
  // The box holds an extra prize beside the special one: the frame shows both.
  EXPECT_EQ(wonder()->Layout(), CollaboGachaWoMain::PRIZE_LEFT_FRAME_LAYOUT::DOUBLE_ICON);
  const CollaboGachaWoReference& frame = *World::FindComponent<CollaboGachaWoReference>();
  EXPECT_EQ(frame.m_SpriteSpecialFrame->SpriteName(), "ui_frame_double_item_ex");
  EXPECT_EQ(frame.m_SpriteFirstFrame->SpriteName(), "ui_frame_double_item_1st");
  const std::pair<Ref<SceneObject>, float> placed[] = {
      {frame.m_SpriteSpecialFrame->Object(), -140}, {frame.m_SpriteFirstFrame->Object(), 187},
      {frame.m_LabelRemainSpecial->Object(), 60},   {frame.m_LabelRemainFirst->Object(), 20},
      {frame.m_TextureFirstIcon->Object(), 37},     {frame.m_TextureSpecialIcon->Object(), -22}};
  for (const auto& [object, x] : placed) EXPECT_EQ(object->LocalPosition().x, x) << object->Name();
  const Ref<SceneObject> leaning = frame.m_TextureSpecialIcon->Object();
  EXPECT_EQ(leaning->LocalPosition().y, -3);
  EXPECT_EQ(leaning->LocalScale(), Vec3(0.9f));
  EXPECT_FLOAT_EQ(leaning->LocalEuler().z, 5);
  player.WaitFor([&] { return wonder()->Object()->Get<Animator>()->Enabled(); }, 30)
      .Wait(1.5f)
      .Shot("gacha/wonder_drum");
  // The counter of all the balls starts from the box as it was before the draw, and ends as it is after.
  const auto counted = [] { return World::FindComponent<CollaboGachaWoReference>()->m_LabelRemainAll->Text(); };
  EXPECT_EQ(counted(), std::to_string(before));
  const Ref<SceneObject> extra = player.Find(Target("PrizeItem").In("SpecialRightIconParent"));
  ASSERT_TRUE(extra);
  player.WaitFor([&] { return extra->GetInChildren<Picture>()->GetTexture() != nullptr; }, 5);
  player.WaitFor("タップで結果へ", 30).Shot("gacha/wonder_get");
  ExpectTextsInsideTheScreen("the wonder box's prize");
  EXPECT_EQ(counted(), std::to_string(before - 5));
  // The prizes won, by their class and each counted once.
  EXPECT_EQ(World::FindComponent<CollaboGachaWoReference>()->wonLabel->Text(),
            "5等 スライムパウダー 玉×3\n6等 ガチャP 玉×2");
  EXPECT_EQ(boxHolds(), before - 5);
  // "おめでとう!" says what the five balls won, by prize class.
  const std::string won = World::FindComponent<CollaboGachaWoReference>()->wonLabel->PlainText();
  EXPECT_TRUE(won.find("等 ") != won.npos || won.find("特賞 ") != won.npos) << won;
  EXPECT_EQ(wonder()->BallCount(), 78);
  const std::int64_t left = server["wonder_boxes"].Count();
  EXPECT_EQ(left, 6);
  player.TapAt(CENTRE).Sees("ごほうび").Sees("5体の仲間が加わりました");
}

// Draw after draw, the frame's counters end where the box stands: a ball takes one from its own class only, though the
// same gems are a prize of two classes, and a presentation skipped early counts its balls down all the same.
TEST_F(GachaJourney, TheWonderBoxsCountersFollowTheBallsDrawFromIt) {
  // Gems are the special prize and the second one; the special and first prizes stay in the box whatever comes out.
  for (server::Row& entry : server["wonder_boxes"].All()) entry["remain_count"] = 0;
  server["wonder_boxes"].At(1).Set({{"remain_count", 2}});
  server["wonder_boxes"].At(2).Set({{"remain_count", 3}});
  server["wonder_boxes"].At(3).Set({{"remain_count", 20}});
  const auto left = [&](std::int64_t id) {
    return std::to_string(server["wonder_boxes"].At(id)["remain_count"].Int());
  };
  const auto all = [&] {
    std::int64_t balls = 0;
    for (const server::Row& entry : server["wonder_boxes"].All()) balls += entry["remain_count"].Int();
    return std::to_string(balls);
  };
  const auto reference = [] { return World::FindComponent<CollaboGachaWoReference>(); };
  OpenLineup();
  for (int draw = 0; draw < 2; ++draw) {
    SCOPED_TRACE(draw);
    player.ScrollTo("ワンダーガチャ");
    DrawWith(Target("5回引く").Nth(1));
    PullSword();
    // Skipped as soon as the cards offer it, before the drum has had its time to fill.
    player.WaitFor("スキップ", 30).Tap("スキップ");
    const Ref<NormalGachaReference> cards = World::FindComponent<NormalGachaReference>();
    // The drum opens clear of the skipped cards: no empty frame of theirs and no hint to tap on to the next.
    const auto drum = [] { return World::FindComponent<CollaboGachaWoMain>(); };
    player.WaitFor([&] { return drum()->Object()->Get<Animator>()->Enabled(); }, 30);
    // The timeline, whose events let the balls out and count them, starts on a full drum.
    const auto& balls = drum()->LotteryData();
    EXPECT_EQ(drum()->BallCount(), balls.special + balls.first + balls.second + balls.other);
    EXPECT_FALSE(player.CanSee("タップで次へ"));
    for (const Ref<SceneObject>& frame : cards->GachaUIFrame) {
      EXPECT_FALSE(Sight::Shows(*frame)) << frame->Name();
    }
    player.WaitFor("タップで結果へ", 30).Wait(1);
    EXPECT_EQ(reference()->m_LabelRemainSpecial->Text(), left(1));
    EXPECT_EQ(reference()->m_LabelRemainFirst->Text(), left(2));
    EXPECT_EQ(reference()->m_LabelRemainAll->Text(), all());
    // The prizes of every class that came out stay inside their panel.
    const Ref<Label> won = reference()->wonLabel;
    EXPECT_FALSE(won->IsCut()) << won->Text();
    const Rect panel = Placement(*player.Find("WonderWonPanel")).Bounds();
    const Vec2 half = won->PrintedSize() * 0.5f;
    const Rect text = Placement(*won->Object()).Bounds({-half, half});
    EXPECT_TRUE(panel.Contains(text.min) && panel.Contains(text.max)) << won->Text();
    player.TapAt(CENTRE).WaitFor("ごほうび", 30).ScrollTo("ラインナップへ").Tap("ラインナップへ");
    player.WaitFor("ワンダーガチャ", 30);
  }
  EXPECT_EQ(all(), "15");
}

// A special prize may come out dressed as an ordinary ball and turn special in the reverse effect, which never plays
// with the cut-in; the special prize's counter waits for the turn, the count of all the balls does not.
TEST_F(GachaJourney, TheSpecialPrizeMayComeOutDressedAsAnOrdinaryBallAndTurn) {
  // A box of special prizes alone, so that each of the five balls is one.
  for (server::Row& entry : server["wonder_boxes"].All()) {
    if (entry["sort_order"].Int() != 1) entry["remain_count"] = 0;
  }
  server["wonder_boxes"].At(1).Set({{"remain_count", 60}, {"limit_count", 60}});
  OpenLineup().ScrollTo("ワンダーガチャ");
  DrawWith(Target("5回引く").Nth(1));
  const auto wonder = [] { return World::FindComponent<CollaboGachaWoMain>(); };
  player.WaitFor([&] { return wonder() != nullptr; }, 30);
  // Made before it sets up: a seed whose draw chooses the reverse effect over the cut-in.
  Random::Seed(1);
  PullSword();
  WaitFor(Phase::WAITING_TAP).Tap("スキップ");
  player.WaitFor([&] { return wonder()->Object()->Get<Animator>()->Enabled(); }, 30);
  ASSERT_TRUE(wonder()->IsAdditionalEffect()) << "the seed no longer chooses the reverse effect";
  EXPECT_FALSE(wonder()->IsCutin());
  const auto reference = [] { return World::FindComponent<CollaboGachaWoReference>(); };
  // The shown balls at an emit position, by their pictures.
  const auto ballsAt = [&](int at) {
    std::vector<std::string> shown;
    for (const Ref<SceneObject>& ball : reference()->m_BallEmitPositions[at]->m_BallEmitter->Children()) {
      if (ball->ActiveSelf()) shown.push_back(ball->GetInChildren<Quad>()->SpriteName());
    }
    return shown;
  };
  const auto isBall = [](const std::vector<std::string>& balls, std::string_view kind) {
    return balls.size() == 1 && balls[0].ends_with(kind);
  };
  EXPECT_TRUE(isBall(ballsAt(0), "ball_other")) << "the first prize comes out dressed";
  for (int at = 1; at < 5; ++at) EXPECT_TRUE(isBall(ballsAt(at), "ball_special")) << at;
  const auto all = [&] { return reference()->m_LabelRemainAll->Text(); };
  const auto special = [&] { return reference()->m_LabelRemainSpecial->Text(); };
  EXPECT_EQ(special(), "60");
  player.WaitFor([&] { return all() == "55"; }, 30);
  EXPECT_EQ(special(), "60") << "the special counter waits for the turn";
  player.WaitFor([&] { return reference()->m_ReverseCutIn->Object()->ActiveSelf(); }, 30);
  EXPECT_FALSE(reference()->m_GetUI->Object()->ActiveSelf()) << "the prizes show once the ball has turned";
  player.WaitFor([&] { return isBall(ballsAt(0), "ball_special"); }, 5).Shot("gacha/wonder_reverse");
  player.WaitFor([&] { return special() == "55"; }, 10);
  player.WaitFor("タップで結果へ", 30).Shot("gacha/wonder_reverse_get");
  EXPECT_TRUE(reference()->m_GetUI->Object()->ActiveSelf());
  player.TapAt(CENTRE).Sees("ごほうび");
}

// A box of a thousand balls and more writes its count grouped, as every amount is.
TEST_F(GachaJourney, TheWonderBoxWritesAThousandBallsGrouped) {
  for (server::Row& entry : server["wonder_boxes"].All()) entry["remain_count"] = 0;
  server["wonder_boxes"].At(3).Set({{"remain_count", 1001}, {"limit_count", 1001}});
  OpenLineup().ScrollTo("ワンダーガチャ");
  DrawWith(Target("5回引く").Nth(1));
  const auto reference = [] { return World::FindComponent<CollaboGachaWoReference>(); };
  player.WaitFor([&] { return reference() != nullptr; }, 30);
  PullSword();
  WaitFor(Phase::WAITING_TAP).Tap("スキップ");
  player.WaitFor([&] { return reference()->m_LabelRemainAll->Text() == "1,001"; }, 30);
  player.WaitFor("タップで結果へ", 40).Wait(1).Shot("gacha/wonder_thousand");
  EXPECT_EQ(reference()->m_LabelRemainAll->Text(), "996");
  player.TapAt(CENTRE).Sees("ごほうび");
}

TEST_F(GachaJourney, TheRouletteStopsOnThePanelTheServerChose) {
  server["user_roulettes"].Insert(
      {{"user_id", PLAYER}, {"gacha_id", 9}, {"current_rate", 12}, {"received", server::List{2, 4}}});
  OpenLineup().ScrollTo("URチケットガチャ");
  DrawWith(Target("1回引く").Nth(2));
  WaitFor(Phase::START_WAIT_SWORD).Wait(0.5f).Shot("gacha/roulette_rate");
  PullSword();
  WaitFor(Phase::WAITING_TAP).Wait(1).Shot("gacha/roulette_unit");
  // The rate's panel waits away above the stage with a camera of its own, which draws none of the stage's card again.
  const Ref<RouletteGachaOption> option = World::FindComponent<RouletteGachaOption>();
  ASSERT_TRUE(option);
  for (const Ref<Camera>& camera : World::FindComponents<Camera>()) {
    bool isOptions = false;
    for (Ref<SceneObject> at = camera->Object(); at; at = at->Parent()) isOptions = isOptions || at == option->Object();
    if (isOptions) EXPECT_FALSE(camera->Sees(6));
  }
  player.TapAt(CENTRE);
  const auto roulette = [] { return World::FindComponent<RouletteGachaMain>(); };
  player.WaitFor([&] { return roulette() && roulette()->Reference()->StopBtn->IsActive(); }, 30);
  player.Wait(0.4f).Shot("gacha/roulette_spin");
  const Ref<RoulettMachine> machine = roulette()->Reference()->RoulettMachine();
  // Two panels were won before: the light runs over the seven others only.
  EXPECT_EQ(machine->ActivePanels().size(), 7u);
  // The nine panel board has a layout of its own, whose pieces take the colour of their grade; the rainbow and the
  // silver panels, won or not, glow large and small.
  EXPECT_EQ(roulette()->Reference()->RouletteBaseMark->SpriteName(), "RouletteBase_Mark1");
  const char* pieceOfGrade[] = {"", "Piece_03", "Piece_02", "Piece_01"};
  std::vector<std::string> pieces, colours;
  int rainbows = 0, silvers = 0;
  for (const Rec<RoulettePanelData>& panel : roulette()->Roulette()->panels) {
    rainbows += panel->grade == 1;
    silvers += panel->grade == 2;
    if (panel->received_at == 0) colours.push_back(std::string("UR10") + pieceOfGrade[panel->grade]);
  }
  for (const Ref<BaseRouletteGachaPices>& piece : machine->ActivePanels()) {
    EXPECT_TRUE(piece->HitNormalState().starts_with("GachaRoulette_UR10_"));
    pieces.push_back(piece->Object()->FindById("PieceBG")->Get<Sprite>()->SpriteName());
  }
  EXPECT_EQ(pieces, colours);
  int large = 0, small = 0;
  for (const Ref<RouletteGachaPickUpEffect>& effect : World::FindComponents<RouletteGachaPickUpEffect>()) {
    large += effect->m_BigEffect->ActiveInHierarchy();
    small += effect->m_SmallEffect->ActiveInHierarchy();
  }
  EXPECT_EQ(large, rainbows);
  EXPECT_EQ(small, silvers);
  player.Tap("stopButton");
  player.WaitFor([&] { return roulette()->Reference()->ResultPointLabel->Object()->ActiveInHierarchy(); }, 30);
  const Rec<RouletteData> board = roulette()->Roulette();
  EXPECT_EQ(machine->CurrentIndex(), machine->HitIndexInActive());
  const int rate = board->panels[board->receive_panel_index]->rate;
  player.Wait(1.6f).Sees("12").Sees(std::to_string(12 + rate)).Shot("gacha/roulette_stopped");
  ExpectTextsInsideTheScreen("the roulette stopped");
  // The panel of the figures names the bonus as the draw's board and its result do.
  player.Sees(Target("UR確率ボーナス").In("NumberPanel"));
  player.WaitFor("ごほうび", 30).Sees(fmt::format("UR確率ボーナス+{}%", rate));
  EXPECT_EQ(server["user_roulettes"].FindBy({{"user_id", PLAYER}})->operator[]("current_rate").Int(), 12 + rate);
}

// With one panel left there is nothing to turn: the stop lands on it at once.
TEST_F(GachaJourney, TheLastPanelOfTheRouletteIsWonWithoutATurn) {
  server["user_roulettes"].Insert(
      {{"user_id", PLAYER}, {"gacha_id", 9}, {"current_rate", 30}, {"received", server::List{1, 2, 3, 4, 5, 6, 8, 9}}});
  OpenLineup().ScrollTo("URチケットガチャ");
  DrawWith(Target("1回引く").Nth(2));
  PullSword();
  WaitFor(Phase::WAITING_TAP).TapAt(CENTRE);
  const auto roulette = [] { return World::FindComponent<RouletteGachaMain>(); };
  player.WaitFor([&] { return roulette() && roulette()->Reference()->StopBtn->IsActive(); }, 30);
  const Ref<RoulettMachine> machine = roulette()->Reference()->RoulettMachine();
  ASSERT_EQ(machine->ActivePanels().size(), 1u);
  EXPECT_EQ(roulette()->Roulette()->receive_panel_index, 6);
  player.Tap("stopButton");
  player.WaitFor([&] { return roulette()->Reference()->ResultPointLabel->Object()->ActiveInHierarchy(); }, 10);
  player.Wait(0.6f).Sees("15").Sees("45").Shot("gacha/roulette_last_panel");
  player.WaitFor("ごほうび", 30).Sees("UR確率ボーナス+15%");
}

// In a fever two areas are scratched, and the counters take the points of both.
TEST_F(GachaJourney, AScratchInAFeverScratchesTwoAreas) {
  server["user_scratches"].Insert({{"user_id", PLAYER},
                                   {"gacha_id", 10},
                                   {"has_point", 40},
                                   {"total_point", 100},
                                   {"fever_left", 2},
                                   {"was_fever", true}});
  OpenLineup().ScrollTo("スクラッチガチャ");
  DrawWith(Target("1回引く").Nth(3));
  PullSword();
  WaitFor(Phase::WAITING_TAP).TapAt(CENTRE);
  const auto scratch = [] { return World::FindComponent<ScratchGachaMain>(); };
  using S = ScratchGachaMain::StateType;
  player.WaitFor([&] { return scratch() && scratch()->State() == S::scratchtap_state; }, 30);
  player.Wait(0.6f).Sees("フィーバー中! あと2か所けずれます").Shot("gacha/scratch_card");
  ExpectTextsInsideTheScreen("the scratch card");
  // The fever's rays and sparks, and those of each area's points, shine under the card's title and its counters.
  ExpectSparklesUnderTheWords("the card in a fever");
  const auto areaOnScreen = [&](const Ref<SceneObject>& mask, float right = 0) {
    const Vec3 point = scratch()->Reference()->Camera3->WorldToScreen(mask->Position() + Vec3(right, 0, 0));
    return Vec2(point.x, point.y);
  };
  // The areas stand inside the card's inner panel, which keeps a margin of 60 of the screen's 720 at each side.
  EXPECT_LT(areaOnScreen(scratch()->Reference()->Mask3, 0.475f).x, 720 - 60);
  EXPECT_GT(areaOnScreen(scratch()->Reference()->Mask1, -0.475f).x, 60);
  player.TapAt(areaOnScreen(scratch()->Reference()->Mask1));
  player.WaitFor([&] { return scratch()->ScratchCount() == 1; }, 30).Wait(0.5f).Shot("gacha/scratch_onemore");
  EXPECT_GE(ExpectSparklesUnderTheWords("the first area's points"), 1);
  player.Sees("フィーバー中! あと1か所けずれます");
  // The counters rise, then the card waits for the second area.
  player.WaitFor([&] { return scratch()->State() == S::scratchtap_state; }, 30).Wait(1.6f);
  // The area already scratched takes no second touch.
  player.TapAt(areaOnScreen(scratch()->Reference()->Mask1)).Wait(0.5f);
  EXPECT_EQ(scratch()->State(), S::scratchtap_state);
  player.TapAt(areaOnScreen(scratch()->Reference()->Mask3));
  player.WaitFor([&] { return scratch()->State() == S::wait_state; }, 30).Wait(0.3f);
  EXPECT_GE(ExpectSparklesUnderTheWords("the second area's points"), 1);
  player.Wait(1.7f).Shot("gacha/scratch_scratched");
  player.Sees("けずり終わり!").Sees("タップで結果へ");
  const server::Row& card = *server["user_scratches"].FindBy({{"user_id", PLAYER}});
  EXPECT_EQ(scratch()->CurrentPoint(), card["has_point"].Int());
  EXPECT_GT(scratch()->CurrentPoint(), 40);
  EXPECT_EQ(scratch()->TotalPoint(), 100 + scratch()->CurrentPoint() - 40);
  const std::int64_t won = card["has_point"].Int() - 40;
  player.TapAt(CENTRE).WaitFor("ごほうび", 30).Sees(fmt::format("スクラッチ{}ポイント", won));
}

// Out of a fever one area is scratched, and the rule tells how many points bring the next fever, before and after.
TEST_F(GachaJourney, AScratchOutOfAFeverScratchesOneAreaAndNamesTheNextFever) {
  server["user_scratches"].Insert(
      {{"user_id", PLAYER}, {"gacha_id", 10}, {"has_point", 10}, {"total_point", 20}, {"fever_left", 0}});
  OpenLineup().ScrollTo("スクラッチガチャ");
  DrawWith(Target("1回引く").Nth(3));
  PullSword();
  WaitFor(Phase::WAITING_TAP).TapAt(CENTRE);
  const auto scratch = [] { return World::FindComponent<ScratchGachaMain>(); };
  using S = ScratchGachaMain::StateType;
  player.WaitFor([&] { return scratch() && scratch()->State() == S::scratchtap_state; }, 30).Wait(0.6f);
  const std::string rule = scratch()->Reference()->RuleLabel->Text();
  EXPECT_THAT(rule, testing::MatchesRegex("あと1か所けずれます　[0-9]+ポイントでフィーバー!"));
  const std::string fever = rule.substr(rule.find("　"));
  const Vec3 area = scratch()->Reference()->Camera3->WorldToScreen(scratch()->Reference()->Mask2->Position());
  player.TapAt({area.x, area.y});
  player.WaitFor([&] { return scratch()->State() == S::wait_state; }, 30).Wait(2);
  EXPECT_EQ(scratch()->Reference()->RuleLabel->Text(), "けずり終わり!" + fever);
}

// A draw that brings the total to the fever says, once scratched, that the next draw is the fever's, where a draw
// that leaves it short names the points still wanted.
TEST_F(GachaJourney, AScratchThatReachesTheFeverSaysTheNextIsTheFevers) {
  server["user_scratches"].Insert(
      {{"user_id", PLAYER}, {"gacha_id", 10}, {"has_point", 10}, {"total_point", 99}, {"fever_left", 0}});
  OpenLineup().ScrollTo("スクラッチガチャ");
  DrawWith(Target("1回引く").Nth(3));
  PullSword();
  WaitFor(Phase::WAITING_TAP).TapAt(CENTRE);
  const auto scratch = [] { return World::FindComponent<ScratchGachaMain>(); };
  using S = ScratchGachaMain::StateType;
  player.WaitFor([&] { return scratch() && scratch()->State() == S::scratchtap_state; }, 30).Wait(0.6f);
  const Vec3 area = scratch()->Reference()->Camera3->WorldToScreen(scratch()->Reference()->Mask2->Position());
  player.TapAt({area.x, area.y});
  player.WaitFor([&] { return scratch()->State() == S::wait_state; }, 30).Wait(2).Shot("gacha/scratch_fever_next");
  EXPECT_EQ(scratch()->Reference()->RuleLabel->Text(), "けずり終わり!　次はフィーバーで2か所けずれます");
  player.Sees("ついにフィーバー突入だ!");
}

// The last draw of a fever adds its points to the total as the card shows them, and the next draw's header starts
// from that total: the points won are never taken back when the fever ends.
TEST_F(GachaJourney, TheScratchTotalGoesOnFromAFeversLastDraw) {
  server["user_scratches"].Insert({{"user_id", PLAYER},
                                   {"gacha_id", 10},
                                   {"has_point", 40},
                                   {"total_point", 130},
                                   {"fever_left", 1},
                                   {"was_fever", true}});
  const auto scratch = [] { return World::FindComponent<ScratchGachaMain>(); };
  using S = ScratchGachaMain::StateType;
  const auto draw = [&](std::vector<Wired<SceneObject> ScratchGachaReference::*> areas, const std::string& shot) {
    player.ScrollTo("スクラッチガチャ");
    DrawWith(Target("1回引く").Nth(3));
    PullSword();
    WaitFor(Phase::WAITING_TAP).TapAt(CENTRE);
    player.WaitFor([&] { return scratch() && scratch()->State() == S::scratchtap_state; }, 30).Wait(0.6f);
    const int total = scratch()->TotalPoint();
    for (std::size_t i = 0; i < areas.size(); ++i) {
      player.WaitFor([&] { return scratch()->State() == S::scratchtap_state; }, 30).Wait(1.6f);
      const Vec3 at = scratch()->Reference()->Camera3->WorldToScreen(((*scratch()->Reference()).*areas[i])->Position());
      player.TapAt({at.x, at.y})
          .WaitFor(
              [&] {
                return scratch()->ScratchCount() > static_cast<int>(i) || scratch()->State() != S::scratchtap_state;
              },
              30);
    }
    player.WaitFor([&] { return scratch()->State() == S::wait_state; }, 30).Wait(2).Shot(shot);
    const int after = scratch()->TotalPoint();
    // The rule names a fever that the total has not reached yet.
    const std::string rule = scratch()->Reference()->RuleLabel->Text();
    if (rule.find("ポイントでフィーバー") != std::string::npos) {
      EXPECT_GT(std::stoi(rule.substr(rule.find("　") + std::string("　").size())), after) << rule;
    }
    player.TapAt(CENTRE).WaitFor("ごほうび", 30).ScrollTo("ラインナップへ").Tap("ラインナップへ");
    return std::pair{total, after};
  };
  OpenLineup();
  const auto [firstShown, firstEnded] =
      draw({&ScratchGachaReference::Mask1, &ScratchGachaReference::Mask3}, "gacha/scratch_fever_ends");
  EXPECT_EQ(firstShown, 130);
  EXPECT_GT(firstEnded, 130);
  const auto [secondShown, secondEnded] = draw({&ScratchGachaReference::Mask2}, "gacha/scratch_after_fever");
  EXPECT_EQ(secondShown, firstEnded) << "the header of the draw after the fever";
  EXPECT_GT(secondEnded, secondShown);
  EXPECT_EQ(server["user_scratches"].FindBy({{"user_id", PLAYER}})->operator[]("total_point").Int(), secondEnded);
}

TEST_F(GachaJourney, TheStampLandsOnTheNextStepAndItsBoxOpens) {
  constexpr std::int64_t POWDER = 21;
  server["user_stamp_cards"].Insert({{"user_id", PLAYER}, {"gacha_id", 11}, {"step", 5}});
  const std::int64_t powder = Held(POWDER);
  OpenLineup().ScrollTo("スタンプガチャ");
  DrawWith(Target("1回引く").Nth(4));
  PullSword();
  WaitFor(Phase::WAITING_TAP).TapAt(CENTRE);
  const auto stamp = [] { return World::FindComponent<StampGachaMain>(); };
  using S = StampGachaMain::StateType;
  player.WaitFor([&] { return stamp() && stamp()->State() == S::Dozuzu_Move; }, 30).Wait(0.6f).Shot("gacha/stamp_card");
  // The sixth step lies on the card's right.
  EXPECT_EQ(stamp()->StampCount(), 5);
  EXPECT_EQ(stamp()->UIGetState(), "StampUIGetR");
  player.WaitFor([&] { return stamp()->State() == S::Box_Open; }, 30).Wait(1.6f).Shot("gacha/stamp_box_open");
  player.Sees("スライムパウダー×5");
  player.WaitFor([&] { return stamp()->State() == S::Gacha_End; }, 30).Wait(0.2f).Sees("タップで結果へ");
  EXPECT_EQ(Held(POWDER), powder + 5);
  player.TapAt(CENTRE).WaitFor("ごほうび", 30).Sees("スライムパウダー×5");
}

TEST_F(GachaJourney, TheTreasureCursorStopsOnThePanelTheServerOpened) {
  server["user_treasure_boards"].Insert(
      {{"user_id", PLAYER}, {"gacha_id", 12}, {"openeds", server::List{0, 2, 5}}, {"rounded_count", 0}});
  OpenLineup().ScrollTo("おたからパネルガチャ");
  DrawWith(Target("1回引く").Nth(5));
  PullSword();
  WaitFor(Phase::WAITING_TAP).TapAt(CENTRE);
  const auto treasure = [] { return World::FindComponent<TreasureGachaMain>(); };
  using S = TreasureGachaMain::StateType;
  player.WaitFor([&] { return treasure() && treasure()->State() == S::Accelerate; }, 30).Wait(1.2f);
  player.Shot("gacha/treasure_cursor");
  ExpectTextsInsideTheScreen("the treasure board's run");
  // The cursor runs over the six panels still closed only, each in its turn.
  EXPECT_EQ(treasure()->NotOpened(), (std::vector<int>{1, 3, 4, 6, 7, 8}));
  std::vector<int> visited;
  for (int frame = 0; frame < 60 && treasure()->State() == S::Accelerate; ++frame) {
    for (const int panel : treasure()->NotOpened()) {
      const Ref<SceneObject> place = treasure()->Reference()->Panels.at(panel)->Parent()->Parent();
      const bool under = Vec2(treasure()->Cursor()->LocalPosition()) == Vec2(place->LocalPosition());
      if (under && (visited.empty() || visited.back() != panel)) visited.push_back(panel);
    }
    player.Wait(1.0f / 60);
  }
  ASSERT_GE(visited.size(), 4u);
  const std::vector<int> order = treasure()->NotOpened();
  for (std::size_t i = 1; i < visited.size(); ++i) {
    const auto at = std::ranges::find(order, visited[i - 1]) - order.begin();
    EXPECT_EQ(visited[i], order[(at + 1) % order.size()]) << "after panel " << visited[i - 1];
  }
  player.WaitFor([&] { return treasure()->State() == S::WaitInput; }, 40).Wait(0.8f).Shot("gacha/treasure_prize");
  ExpectTextsInsideTheScreen("the treasure's prize");
  player.Sees("タップで次へ");
  EXPECT_GE(ExpectSparklesUnderTheWords("the treasure's prize"), 1);
  // The card that says GET! names the prize as the result page does, with how many.
  const server::Row* prize = server["treasure_panels"].FindBy({{"sheet", 1}, {"cell", treasure()->HitNumber()}});
  ASSERT_TRUE(prize);
  const std::string named =
      Format("{0}×{1:#,0}", server["items"].At((*prize)["item_id"])["label"].Text(), (*prize)["amount"].Int());
  EXPECT_EQ(player.Find("PrizeName")->Get<Label>()->PlainText(), named);
  // The hint to go on stands clear of the board and of the prize the panel gave.
  const Rect hint = Placement(*player.Find("SuggestTouchLabel")).Bounds();
  for (const Ref<SceneObject>& panel : treasure()->Reference()->Panels) {
    const Rect icon = Placement(*panel->FindById("PanelIcon")).Bounds();
    ASSERT_FALSE(icon.Empty());
    EXPECT_TRUE(hint.Intersect(icon).Empty()) << "over a panel";
  }
  EXPECT_TRUE(hint.Intersect(Placement(*player.Find("PrizeTexture")).Bounds()).Empty()) << "over the prize";
  const server::Row& board = *server["user_treasure_boards"].FindBy({{"user_id", PLAYER}});
  EXPECT_EQ(treasure()->HitNumber(), board["openeds"].Items().back().Int());
  const Ref<SceneObject> won = treasure()->Reference()->Panels.at(treasure()->HitNumber());
  EXPECT_EQ(Vec2(treasure()->Cursor()->LocalPosition()), Vec2(won->Parent()->Parent()->LocalPosition()));
  player.TapAt(CENTRE).WaitFor([&] { return treasure()->State() == S::PanelRevers; }, 10).Wait(0.7f);
  player.Shot("gacha/treasure_turned");
  player.WaitFor("ごほうび", 30).Sees(named);
}

// The board's last closed panel is won without a run of the cursor, and the board renews after it.
TEST_F(GachaJourney, TheLastTreasurePanelRenewsTheBoard) {
  server["user_treasure_boards"].Insert(
      {{"user_id", PLAYER}, {"gacha_id", 12}, {"openeds", server::List{0, 1, 2, 3, 5, 6, 7, 8}}, {"rounded_count", 0}});
  OpenLineup().ScrollTo("おたからパネルガチャ");
  DrawWith(Target("1回引く").Nth(5));
  PullSword();
  WaitFor(Phase::WAITING_TAP).TapAt(CENTRE);
  const auto treasure = [] { return World::FindComponent<TreasureGachaMain>(); };
  using S = TreasureGachaMain::StateType;
  player.WaitFor([&] { return treasure() && treasure()->State() == S::WaitInput; }, 30);
  EXPECT_EQ(treasure()->HitNumber(), 4);
  player.TapAt(CENTRE).WaitFor([&] { return treasure()->State() == S::NextOpen; }, 10).Wait(1.6f);
  player.Shot("gacha/treasure_renewal");
  player.WaitFor("ごほうび", 30).ScrollTo("ラインナップへ").Tap("ラインナップへ");
  player.ScrollTo("おたからパネルガチャ");
  DrawWith(Target("1回引く").Nth(5));
  player.WaitFor([&] { return server.Count("gachas/lots") == 2; }, 10);
  const server::Row& board = *server["user_treasure_boards"].FindBy({{"user_id", PLAYER}});
  EXPECT_EQ(board["rounded_count"].Int(), 1);
  EXPECT_EQ(board["openeds"].Items().size(), 1u);
}

TEST_F(GachaJourney, TheRecommendationLeadsToTheLessonsAndToPowerUp) {
  SignIn();
  OpenPopup<DevilRecommendGachaPopup>().Sees("強くなる近道").DoesNotSee("bannerButton2").Shot("gacha/recommend");
  player.Tap("強化へ");
  player.WaitFor([] { return PageManager::IsCurrentPage<PowerupTopPage>(); });
  OpenPopup<DevilRecommendGachaPopup>().Tap("bannerButton1");
  player.WaitFor([&] { return server.Count("web/lessons/battle_rule2") == 1; }).DoesNotSee("強くなる近道");
}

class DuelGachaJourney : public GachaJourney {
 protected:
  using DuelState = DuelGachaPage::State;

  // The words that a page of the duel's help draws, its three lines joined, from the sheet that its picture is made of.
  static std::string HelpWords(const std::string& picture) {
    std::ifstream sheet(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                        "content/pictures/duel_help.svg");
    const std::string text((std::istreambuf_iterator<char>(sheet)), std::istreambuf_iterator<char>());
    std::smatch page;
    if (!std::regex_search(text, page, std::regex("<DuelHelpPage[^>]*/" + picture + R"("[^>]*/>)"))) return "";
    std::string words;
    for (const char* line : {"first", "second", "third"}) {
      std::smatch said;
      const std::string element = page.str();
      if (std::regex_search(element, said, std::regex(std::string(" ") + line + R"re(="([^"]*)")re"))) {
        words += said[1].str();
      }
    }
    return words;
  }

  explicit DuelGachaJourney(const std::string& scenario = "") : GachaJourney(scenario) {}

  bool DuelIsIn(DuelState state) {
    const Ref<DuelGachaPage> page = World::FindComponent<DuelGachaPage>();
    return page && page->CurrentState() == state;
  }

  // From the line-up to the duel's first choice.
  Player& DrawTheDuel() {
    OpenLineup().ScrollTo("5回引く");
    DrawWith("5回引く");
    PullSword();
    WaitFor(Phase::WAITING_TAP).Tap("スキップ");
    return WaitForChoice();
  }

  Player& WaitForChoice() {
    player.WaitFor(
        [&] {
          const Ref<DuelGachaReferenceLayer13UI> layer = World::FindComponent<DuelGachaReferenceLayer13UI>();
          if (layer && layer->StartCutInText->ActiveInHierarchy()) banner = layer->StartCutInText->SpriteName();
          return DuelIsIn(DuelState::Wait_State) && player.CanTap("攻撃");
        },
        40);
    return player;
  }

  // The banner that the round waited for last showed as it opened.
  std::string banner;

  server::Row& Duel() { return *server["gacha_duels"].FindBy({{"user_id", PLAYER}}); }

  // Every enemy still standing falls to one blow.
  void WeakenEveryEnemy() {
    server::List enemies;
    for (const server::Value& enemy : Duel()["enemy_units"].Items()) {
      enemies.push_back(enemy["hp"].Int() > 0 ? enemy.Fields().With({{"hp", 1}}) : enemy.Fields());
    }
    Duel()["enemy_units"] = enemies;
    Duel()["gauge"] = 100;
  }
};

TEST_F(DuelGachaJourney, ADuelIsFoughtTurnByTurnUntilEveryEnemyHasFallen) {
  const std::int64_t jewels = Held(JEWEL);
  const std::int64_t units = OwnedUnits();
  // The turn says what it asks for while its buttons wait, once the round's banner has said that the battle starts.
  DrawTheDuel().Sees("攻撃か魔法を選んで、敵に挑もう！").Shot("gacha/duel_turn");
  EXPECT_EQ(std::exchange(banner, ""), "duel_text_battlestart");
  // Each of the five drawn stands in its own place with its picture.
  int faces = 0;
  for (const Ref<Picture>& aura : World::FindComponent<DuelGachaReferenceLayer12UI>()->PlayerAuraCharaTextures) {
    faces += aura->GetTexture() != nullptr;
  }
  EXPECT_EQ(faces, 5);
  // Every enemy has come on for the first turn, the one in the centre as well.
  const auto standing = [] {
    return std::ranges::count_if(World::FindComponents<DuelGachaUIEnemy>(),
                                 [](const auto& enemy) { return enemy->Root->ActiveInHierarchy(); });
  };
  EXPECT_EQ(standing(), 6);
  // One stand picture for each enemy, so that each keeps its own in the attack.
  EXPECT_EQ(World::FindComponent<DuelGachaPage>()->EnemyStandPictures().size(), 6u);
  EXPECT_EQ(Held(JEWEL), jewels - 30);
  EXPECT_EQ(OwnedUnits(), units + 5);

  // The help goes page by page to its last, which offers no page beyond, and closes back onto the turn.
  // Its dots light the page in sight alone.
  const auto litDots = [] {
    std::vector<int> lit;
    for (int dot = 0; dot < 5; ++dot) {
      const Ref<SceneObject> found = World::Find("Pageer:" + std::to_string(dot));
      if (found && found->FindDeep("PagerOn")->ActiveSelf()) lit.push_back(dot);
    }
    return lit;
  };
  player.Tap("HelpBtn").Sees("HelpClose");
  EXPECT_EQ(litDots(), std::vector<int>{0});
  int pages = 1;
  for (; pages < 5 && player.CanTap("HelpRight"); ++pages) player.Tap("HelpRight").Wait(0.5f);
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(litDots(), std::vector<int>{1});
  player.Tap("HelpClose").DoesNotSee("HelpClose");
  WaitForChoice();

  // Each blow sounds its hit once, however many enemies it reaches.
  const auto heard = std::make_shared<std::map<std::string, int>>();
  AudioManager::Instance()->onEffect.Add([heard](const std::string& name) { ++(*heard)[name]; });
  player.Tap("攻撃").Sees("通常攻撃").Shot("gacha/duel_choice");
  // The units drawn fill the gauge: from its first level on, the first turn may break.
  const std::int64_t gauge = Duel()["gauge"].Int();
  ASSERT_GE(gauge, 20);
  ASSERT_LT(gauge, 50) << "the break's first level";
  EXPECT_TRUE(player.CanTap("ブレイク攻撃"));
  // And the help's page of the break says so, beside the enemies that fall.
  EXPECT_THAT(HelpWords("help_2.png"),
              testing::AllOf(testing::HasSubstr("出撃した仲間"), testing::HasSubstr("倒した敵")));
  // The gauge of the choice shows that level, and no other over it.
  std::vector<std::string> levelsShown;
  for (const Ref<Sprite>& level : World::FindComponents<Sprite>()) {
    if (level->Object()->Id() == "PopUpDuelBreakGaugeLevel" && level->ActiveInHierarchy()) {
      levelsShown.push_back(level->SpriteName());
    }
  }
  EXPECT_EQ(levelsShown, std::vector<std::string>{"duel_break_level_1"});
  player.Tap("攻撃する");
  player.WaitFor([&] { return server.Count("gachas/duel_attack") == 1; });
  EXPECT_EQ(server.Last("gachas/duel_attack").Field("with_duel_break"), "0");
  player.Wait(2.2f).Shot("gacha/duel_damage");
  player.WaitFor("タップで結果へ", 30).Shot("gacha/duel_goes_on");
  // A fallen enemy takes its gauge and its numbers with its card.
  int fallen = 0;
  for (const Ref<DuelGachaUIEnemy>& enemy : World::FindComponents<DuelGachaUIEnemy>()) {
    if (enemy->Root->ActiveInHierarchy()) continue;
    ++fallen;
    EXPECT_FALSE(enemy->HPLabel->Object()->ActiveInHierarchy());
  }
  EXPECT_GT(fallen, 0);
  EXPECT_EQ((*heard)["se_gacha_duel_hit_normal"], 1);
  // The result lists the five units drawn, then the enemies that fell and joined.
  player.TapAt(CENTRE).Sees("5体の仲間が加わりました").Shot("gacha/duel_result");
  for (const server::Value& unit : server["gacha_draws"].FindBy({{"user_id", PLAYER}})->operator[]("units").Items()) {
    const server::Row* card = server["cards"].Find(unit);
    player.ScrollTo((card ? *card : server["beasts"].At(unit))["label"].Text());
  }
  player.ScrollTo("決闘で倒して仲間にした敵").ScrollTo("決闘の状況").Sees("決闘を続ける");
  const std::int64_t defeated = Duel()["defeat"].Int();
  EXPECT_EQ(OwnedUnits(), units + 5 + defeated);

  WeakenEveryEnemy();
  player.ScrollTo("決闘を続ける").Tap("決闘を続ける");
  WaitForChoice().Shot("gacha/duel_restart");
  EXPECT_EQ(banner, "duel_text_battlerestart") << "the second round opens with the banner of a battle that goes on";
  EXPECT_EQ(standing(), 6 - defeated) << "the fallen do not come back for the second round";
  EXPECT_EQ(server.Count("gachas/duel_restart"), 1);
  // Magic hits them all, and is offered while more stand than an attack reaches.
  const bool magic = 6 - defeated > DuelGachaParam::MAX_ATTACK_TARGETS;
  // Where it is not, the turn's prompt says why its button stays grey.
  if (!magic) player.Sees(fmt::format("敵{0}体なら攻撃で全員！魔法は4体から", 6 - defeated));
  if (!magic) player.DoesNotSee("攻撃か魔法を選んで、敵に挑もう！");
  player.Tap(magic ? "魔法" : "攻撃")
      .Sees(magic ? "魔法攻撃" : "通常攻撃")
      .Tap(magic ? "ブレイク魔法" : "ブレイク攻撃");
  const char* path = magic ? "gachas/duel_magic" : "gachas/duel_attack";
  player.WaitFor([&] { return server.Count(path) == 1 + (magic ? 0 : 1); });
  EXPECT_EQ(server.Last(path).Field("with_duel_break"), "1");
  player.WaitFor("すべての敵を倒しました！", 40).Shot("gacha/duel_complete").Wait(4).TapAt(CENTRE);
  EXPECT_EQ((*heard)["se_gacha_duel_hit_break"], 1);
  player.ScrollTo("すべての敵を倒しました！").DoesNotSee("決闘を続ける");
  // The second round's result shows the five drawn as drawn: they joined with the draw, not again.
  player.ScrollTo("決闘ガチャで引いた5体").DoesNotSee("5体の仲間が加わりました");
  EXPECT_EQ(OwnedUnits(), units + 5 + 6);
  EXPECT_EQ(Held(JEWEL), jewels - 30);
}

// The gauge's balloon promises the factor that a break would have now, and the choice offers the break from the
// gauge's first level only. A break spends the gauge; the drawn units fill it again as the next round begins; a round
// that begins with an empty gauge promises nothing and says ゲージ不足 where the break was.
TEST_F(DuelGachaJourney, TheBreakIsOfferedAndPromisedOnlyFromTheGaugesFirstLevel) {
  const auto balloonShown = [] {
    const Ref<SceneObject> balloon = World::Find("BalloonLabel");
    return balloon && balloon->Parent()->ActiveSelf();
  };
  const auto toughen = [&] {
    server::List enemies;
    for (const server::Value& enemy : Duel()["enemy_units"].Items()) {
      enemies.push_back(enemy.Fields().With({{"hp", 100000}, {"max_hp", 100000}}));
    }
    Duel()["enemy_units"] = enemies;
  };
  const auto nextRound = [&]() -> Player& {
    player.WaitFor("タップで結果へ", 40).Wait(1).TapAt(CENTRE).ScrollTo("決闘を続ける").Tap("決闘を続ける");
    return WaitForChoice();
  };
  DrawTheDuel();
  ASSERT_GE(Duel()["gauge"].Int(), 20);
  ASSERT_LT(Duel()["gauge"].Int(), 50) << "the break's first level";
  player.Sees("ダメージ1.2倍!");
  // The choice closes with やめる, sending nothing, and the attack button opens it again.
  player.Tap("攻撃").Sees("通常攻撃").Tap("やめる");
  player.WaitFor([&] { return !player.CanSee("通常攻撃"); }, 3);
  EXPECT_EQ(server.Count("gachas/duel_attack"), 0);
  player.Tap("攻撃").Sees("通常攻撃");
  EXPECT_TRUE(player.CanTap("ブレイク攻撃"));
  EXPECT_FALSE(player.CanSee("ゲージ不足"));

  // No enemy falls to the break, so that nothing fills the spent gauge again in this round.
  toughen();
  // The break's cut-in names the factor that the balloon promised.
  player.Tap("ブレイク攻撃").Sees("x1.2");
  player.WaitFor([&] { return DuelIsIn(DuelState::SkillEffect_State); }, 20);
  EXPECT_EQ(Duel()["gauge"].Int(), 0);
  EXPECT_FALSE(balloonShown()) << "the spent gauge promises nothing";
  // Nor does the turn's end, which shows the level the gauge ended on: none.
  player.WaitFor("タップで結果へ", 40);
  EXPECT_FALSE(balloonShown()) << "the turn's end promises the factor of a spent gauge";

  nextRound();
  EXPECT_GE(Duel()["gauge"].Int(), 20) << "the drawn units' points of the new round";
  player.Sees("ダメージ1.2倍!").Tap("攻撃").Sees("通常攻撃");
  EXPECT_TRUE(player.CanTap("ブレイク攻撃"));
  EXPECT_FALSE(player.CanSee("ゲージ不足"));
  player.Tap("攻撃する");

  // A round whose units bring no points, after the gauge was spent.
  player.WaitFor([&] { return server.Count("gachas/duel_attack") == 2; });
  server::List units;
  for (const server::Value& unit : Duel()["player_units"].Items()) {
    units.push_back(unit.Fields().With({{"duel_break_gauge", 0}}));
  }
  Duel()["player_units"] = units;
  Duel()["gauge"] = 0;
  nextRound().Wait(1);
  EXPECT_FALSE(balloonShown());
  EXPECT_FALSE(player.CanSee("今発動で"));
  player.Tap("攻撃").Sees("通常攻撃").Sees("ゲージ不足").Shot("gacha/duel_no_break");
  EXPECT_FALSE(player.CanTap("ブレイク攻撃"));
}

// A break that fells an enemy bringing back fewer points than the first level needs ends its turn on no level: the
// fill's rise from none is settled back at the turn's end, where the server holds no level and no break is offered.
TEST_F(DuelGachaJourney, AFillShortOfTheFirstLevelAfterABreakEndsItsTurnOnNoLevel) {
  DrawTheDuel();
  ASSERT_GE(Duel()["gauge"].Int(), 20);
  server::List enemies;
  for (const server::Value& enemy : Duel()["enemy_units"].Items()) {
    enemies.push_back(enemy["position"].Int() == 1 ? enemy.Fields().With({{"hp", 1}, {"duel_break_gauge", 10}})
                                                   : enemy.Fields().With({{"hp", 100000}, {"max_hp", 100000}}));
  }
  Duel()["enemy_units"] = enemies;
  player.Tap("攻撃").Sees("通常攻撃").Tap("ブレイク攻撃");
  player.WaitFor("タップで結果へ", 40);
  ASSERT_EQ(Duel()["gauge"].Int(), 10);
  EXPECT_EQ(World::FindComponent<DuelGachaPage>()->GaugeLevel(), 0);
  const Ref<SceneObject> balloon = World::Find("BalloonLabel");
  EXPECT_FALSE(balloon && balloon->Parent()->ActiveSelf()) << "a promise of a level the gauge has not come to";
}

// A round that opens with the gauge already at a level, and whose drawn units add nothing to it, promises the factor of
// that level from its first frame: no rise comes in the round to set the balloon.
TEST_F(DuelGachaJourney, ARoundThatOpensAtALevelPromisesItsFactorAtOnce) {
  DrawTheDuel();
  server::List enemies;
  for (const server::Value& enemy : Duel()["enemy_units"].Items()) {
    enemies.push_back(enemy.Fields().With({{"hp", 100000}, {"max_hp", 100000}}));
  }
  Duel()["enemy_units"] = enemies;
  player.Tap("攻撃").Tap("攻撃する");
  player.WaitFor([&] { return server.Count("gachas/duel_attack") == 1; });
  server::List units;
  for (const server::Value& unit : Duel()["player_units"].Items()) {
    units.push_back(unit.Fields().With({{"duel_break_gauge", 0}}));
  }
  Duel()["player_units"] = units;
  Duel()["gauge"] = 30;
  player.WaitFor("タップで結果へ", 40).Wait(1).TapAt(CENTRE).ScrollTo("決闘を続ける").Tap("決闘を続ける");
  WaitForChoice().Sees("ダメージ1.2倍!");
}

// A break table of fewer levels than the gauge has rows for opens the duel all the same, and its attack goes out.
TEST_F(DuelGachaJourney, ABreakTableOfFewerLevelsThanTheGaugeShowsStillLetsTheDuelBeFought) {
  for (const std::int64_t level : {3, 4, 5}) server["gacha_duel_break_gains"].Erase(level);
  DrawTheDuel();
  player.Tap("攻撃").Tap("攻撃する");
  player.WaitFor([&] { return server.Count("gachas/duel_attack") == 1; });
}

// The next round opens on the gauge the last one ended on, at its level, and the drawn units' points then fill it in
// sight, the level and its promise rising as the gauge passes each, before the round's banner comes.
TEST_F(DuelGachaJourney, TheNextRoundFillsTheGaugeFromWhereTheLastEndedItsLevelFollowing) {
  DrawTheDuel();
  server::List enemies;
  for (const server::Value& enemy : Duel()["enemy_units"].Items()) {
    enemies.push_back(enemy.Fields().With({{"hp", 100000}, {"max_hp", 100000}}));
  }
  Duel()["enemy_units"] = enemies;
  server::List units;
  for (const server::Value& unit : Duel()["player_units"].Items()) {
    units.push_back(unit.Fields().With({{"duel_break_gauge", 10}}));
  }
  player.Tap("攻撃").Tap("攻撃する");
  player.WaitFor([&] { return server.Count("gachas/duel_attack") == 1; });
  Duel()["player_units"] = units;
  Duel()["gauge"] = 30;
  // The prompt stands clear of the HP that the blow left the enemies.
  player.WaitFor("タップで結果へ", 40).Shot("gacha/duel_turn_end_hp").Wait(1).TapAt(CENTRE);
  player.ScrollTo("決闘を続ける").Tap("決闘を続ける");

  struct Seen {
    int level;
    std::string label;
    float gauge;
    std::string balloon;
  };
  const auto look = [] {
    const Ref<DuelGachaReferenceLayer12UI> layer = World::FindComponent<DuelGachaReferenceLayer12UI>();
    Seen seen{World::FindComponent<DuelGachaPage>()->GaugeLevel(), "", layer->DuelBreakSlider->Value(), ""};
    for (const Ref<SceneObject>& level : layer->DuelBreakGaugeLevels) {
      if (level->ActiveInHierarchy()) seen.label = level->Get<Sprite>()->SpriteName();
    }
    if (layer->BalloonLabel->Object()->ActiveInHierarchy()) seen.balloon = layer->BalloonLabel->PlainText();
    return seen;
  };
  player.WaitFor([&] { return DuelIsIn(DuelState::PlayerEnterAnimation_State); }, 40);
  const Seen opening = look();
  EXPECT_EQ(opening.level, 1);
  EXPECT_EQ(opening.label, "duel_break_level_1");
  EXPECT_NEAR(opening.gauge, 0.3f, 0.01f);
  EXPECT_EQ(opening.balloon, "今発動でダメージ1.2倍!");
  std::vector<std::string> labels{opening.label};
  float gaugeAtTheBanner = -1;
  player.WaitFor(
      [&] {
        const Seen now = look();
        if (now.label != labels.back()) labels.push_back(now.label);
        const Ref<DuelGachaReferenceLayer13UI> layer13 = World::FindComponent<DuelGachaReferenceLayer13UI>();
        if (gaugeAtTheBanner < 0 && layer13->StartCutInText->ActiveInHierarchy()) gaugeAtTheBanner = now.gauge;
        return DuelIsIn(DuelState::Wait_State);
      },
      40);
  EXPECT_EQ(labels, (std::vector<std::string>{"duel_break_level_1", "duel_break_level_2", "duel_break_level_3"}));
  EXPECT_NEAR(gaugeAtTheBanner, 0.8f, 0.01f) << "the fill is over before the banner comes";
  const Seen filled = look();
  EXPECT_EQ(filled.level, 3);
  EXPECT_NEAR(filled.gauge, 0.8f, 0.01f);
  EXPECT_EQ(filled.balloon, "今発動でダメージ2倍!");
  player.Shot("gacha/duel_gauge_filled");
}

// A turn whose fallen fill the gauge to the full shows the level of a full gauge as it ends, while its end stands, and
// as the next round opens; and a break there deals the factor the gauge promised. The full gauge is the one no rise
// passes, so its level is only seen if the rows' spans and the rise agree on where a level is left.
TEST_F(DuelGachaJourney, AGaugeFilledToTheFullShowsItsLevelAtTheTurnsEndAndTheNextRoundAndTheBreakDealsIt) {
  DrawTheDuel();
  const std::int64_t opened = Duel()["gauge"].Int();
  ASSERT_LT(opened, 50);
  server::List enemies;
  for (const server::Value& enemy : Duel()["enemy_units"].Items()) {
    enemies.push_back(enemy.Fields().With({{"hp", 1}, {"duel_break_gauge", 40}}));
  }
  Duel()["enemy_units"] = enemies;
  // The level and its promise that the server gives the duel's gauge.
  const auto serversLevel = [&] {
    const server::Row described = server::DescribeDuel(server.World(), Duel());
    const server::Value& level = described["duel_break"];
    return std::pair{static_cast<int>(level["level"].Int()),
                     fmt::format("今発動でダメージ{}倍!", level["gain"].Real())};
  };
  // The level, its sprite on the gauge and in the choice, and the balloon's promise.
  const auto look = [] {
    const Ref<DuelGachaReferenceLayer12UI> layer = World::FindComponent<DuelGachaReferenceLayer12UI>();
    const Ref<DuelGachaReferenceLayer13UI> layer13 = World::FindComponent<DuelGachaReferenceLayer13UI>();
    std::string seen = fmt::format("Lv{}", World::FindComponent<DuelGachaPage>()->GaugeLevel());
    for (const Ref<SceneObject>& level : layer->DuelBreakGaugeLevels) {
      if (level->ActiveSelf()) seen += " " + level->Get<Sprite>()->SpriteName();
    }
    for (const Ref<SceneObject>& level : layer13->PopUpDuelBreakGaugeLevels) {
      if (level->ActiveSelf()) seen += " " + level->Get<Sprite>()->SpriteName();
    }
    if (layer->BalloonLabel->Object()->Parent()->ActiveSelf()) seen += " " + layer->BalloonLabel->PlainText();
    return seen;
  };
  player.Tap("攻撃").Tap("攻撃する");
  // The gauge rises to the full level as its fill ends, before the turn's end settles anything.
  int levelAsTheFillEnded = -1;
  player.WaitFor(
      [&] {
        if (DuelIsIn(DuelState::GetEffect_State) || DuelIsIn(DuelState::GetUR_State)) {
          levelAsTheFillEnded = World::FindComponent<DuelGachaPage>()->GaugeLevel();
        }
        return DuelIsIn(DuelState::CheckBranch_State) || DuelIsIn(DuelState::Continue_State);
      },
      60);
  player.WaitFor("タップで結果へ", 40);
  ASSERT_EQ(Duel()["gauge"].Int(), 100);
  const auto [level, promise] = serversLevel();
  ASSERT_EQ(level, 4);
  EXPECT_EQ(levelAsTheFillEnded, level) << "the fill to the full gauge rose to its level";
  const std::string full = fmt::format("Lv{0} duel_break_level_{0} duel_break_level_{0} {1}", level, promise);
  EXPECT_EQ(look(), full) << "the turn's end";
  player.Wait(3);
  EXPECT_EQ(look(), full) << "while the turn's end stands";
  player.Shot("gacha/duel_full_gauge_end");

  player.TapAt(CENTRE).ScrollTo("決闘を続ける").Tap("決闘を続ける");
  WaitForChoice();
  EXPECT_EQ(look(), full) << "the next round";
  // The break the choice offers deals what it says: the blow times the full level's factor.
  const std::int64_t blow = Duel()["attack_damage"].Int();
  player.Tap("攻撃").Sees("通常攻撃");
  const std::string offered =
      World::FindComponent<DuelGachaReferenceLayer13UI>()->PopUpDuelBreakDamageLabel->PlainText();
  EXPECT_EQ(offered, Format("{0:#,0}", static_cast<double>(blow * 3)));
  player.Shot("gacha/duel_full_gauge_choice").Tap("ブレイク攻撃");
  player.WaitFor([&] { return server.Count("gachas/duel_attack") == 2; });
  for (const server::Value& hit : Duel()["last_turn"].Items()) {
    if (hit["damage"].Int() > 0) EXPECT_EQ(Format("{0:#,0}", static_cast<double>(hit["damage"].Int())), offered);
  }
}

// The choice's damage adds up from what its cards show: ten for each point of the costs of the units drawn for a blow,
// half of that for the magic; and its buttons name the kind chosen, also when the other was chosen before.
TEST_F(DuelGachaJourney, TheChoicesDamageAddsUpFromTheCostsOnItsCards) {
  // Costs that follow no rarity, so that the damage can only add up from them.
  for (const char* masters : {"cards", "beasts"}) {
    for (server::Row& unit : server[masters].All()) unit["cost"] = 4 + unit.Id() % 5;
  }
  DrawTheDuel();
  const auto costsShown = [] {
    int sum = 0;
    for (const Ref<DuelGachaUIPlayerThumb>& thumb :
         World::FindComponent<DuelGachaReferenceLayer13UI>()->PlayerUIThumbs) {
      if (thumb->Object()->ActiveInHierarchy()) sum += std::stoi(thumb->CostLabel->PlainText());
    }
    return sum;
  };
  const struct {
    const char* button;
    const char* header;
    int perCost;
    // What the choice's two buttons say they do.
    const char* strike;
    const char* breakStrike;
    const char* otherStrike;
    // What the break's damage is named, and the other's name that must not stand beside it.
    const char* breakDamage;
    const char* otherBreakDamage;
  } choices[] = {{"攻撃", "通常攻撃", 10, "攻撃する", "ブレイク攻撃", "魔法を放つ", "ブレイク攻撃のダメージ",
                  "ブレイク魔法のダメージ"},
                 {"魔法", "魔法攻撃", 5, "魔法を放つ", "ブレイク魔法", "攻撃する", "ブレイク魔法のダメージ",
                  "ブレイク攻撃のダメージ"},
                 {"攻撃", "通常攻撃", 10, "攻撃する", "ブレイク攻撃", "魔法を放つ", "ブレイク攻撃のダメージ",
                  "ブレイク魔法のダメージ"}};
  for (const auto& choice : choices) {
    player.Tap(choice.button).Sees(choice.header).Sees(choice.strike).DoesNotSee(choice.otherStrike);
    player.Sees(choice.breakDamage).DoesNotSee(choice.otherBreakDamage);
    player.DoesNotSee(std::string(choice.header) == "通常攻撃" ? "魔法攻撃" : "通常攻撃");
    EXPECT_EQ(World::FindComponent<DuelGachaReferenceLayer13UI>()->PopupBreakAttackBtn->Caption()->PlainText(),
              choice.breakStrike)
        << choice.header;
    const int costs = costsShown();
    ASSERT_GT(costs, 0);
    EXPECT_EQ(player.Find("PopUpDamageLabel")->Get<Label>()->PlainText(), std::to_string(costs * choice.perCost))
        << choice.header;
    player.Tap("やめる");
    WaitForChoice();
  }
}

// Each of the player's cards wears the mark of its own rarity and no other: a card's cost tells its rarity here.
TEST_F(DuelGachaJourney, EachOfThePlayersCardsWearsTheMarkOfItsRarity) {
  for (const char* masters : {"cards", "beasts"}) {
    for (server::Row& unit : server[masters].All()) {
      unit["rarity"] = 2 + unit.Id() % 3;
      unit["cost"] = 10 + unit["rarity"].Int();
    }
  }
  DrawTheDuel();
  std::set<int> seen;
  for (const Ref<DuelGachaUIPlayerThumb>& thumb : World::FindComponents<DuelGachaUIPlayerThumb>()) {
    if (!thumb->Object()->ActiveInHierarchy()) continue;
    const int rarity = std::stoi(thumb->CostLabel->PlainText()) - 10;
    seen.insert(rarity);
    EXPECT_EQ(thumb->RaritySpriteUR->ActiveSelf(), rarity == 4) << "UR of a card of rarity " << rarity;
    EXPECT_EQ(thumb->RaritySpriteSR->ActiveSelf(), rarity == 3) << "SR of a card of rarity " << rarity;
    EXPECT_EQ(thumb->RaritySpriteR->ActiveSelf(), rarity == 2) << "R of a card of rarity " << rarity;
  }
  EXPECT_TRUE(seen.contains(2)) << "no card of rarity R was drawn";
  EXPECT_GT(seen.size(), 1u);
}

// The centre enemy's plate names the cost of the centre enemy, not of another.
TEST_F(DuelGachaJourney, TheCentreEnemysPlateNamesItsOwnCost) {
  // Costs that no two units share, each of plain digits.
  int cost = 1;
  for (const char* masters : {"cards", "beasts"}) {
    for (server::Row& unit : server[masters].All()) unit["cost"] = cost++;
  }
  ASSERT_LT(cost, 1000);
  DrawTheDuel();
  std::int64_t centre = 0;
  for (const server::Value& enemy : Duel()["enemy_units"].Items()) {
    if (enemy["position"].Int() != 1) continue;
    centre = enemy["card_id"].Int() > 0 ? server["cards"].At(enemy["card_id"])["cost"].Int()
                                        : server["beasts"].At(enemy["beast_id"])["cost"].Int();
  }
  ASSERT_GT(centre, 0);
  EXPECT_EQ(World::FindComponent<DuelGachaReferenceLayer12UI>()->CenterEnemyCost->PlainText(), std::to_string(centre));
}

// The skip button leaves the attack's presentation for the duel's result at once, without the tap that ends it.
TEST_F(DuelGachaJourney, TheSkipButtonGoesStraightToTheResult) {
  DrawTheDuel().Tap("攻撃").Tap("攻撃する");
  player.WaitFor([&] { return server.Count("gachas/duel_attack") == 1; });
  player.WaitFor("SkipBtn", 10).Tap("SkipBtn");
  player.WaitFor("5体の仲間が加わりました", 5);
}

// Once a turn is sent, the centre enemy's touch and the choice's buttons take no other: a tap on them while the turn
// plays neither opens the choice again nor sends a second turn over it, and each bar ends at the HP the one turn left.
TEST_F(DuelGachaJourney, ATurnThatPlaysTakesNoSecondChoice) {
  DrawTheDuel().Tap("攻撃").Tap("攻撃する");
  for (const DuelState state : {DuelState::ExitAnimation_State, DuelState::SkillEffectWait_State}) {
    player.WaitFor([&] { return DuelIsIn(state); }, 20);
    player.TapIfReached("AttackCenterBtn", 0.2f);
    EXPECT_FALSE(player.CanTap("攻撃する")) << "the choice opened again in " << EnumName(state);
    player.TapIfReached("攻撃する", 0.2f);
  }
  player.WaitFor("タップで結果へ", 40);
  EXPECT_EQ(server.Count("gachas/duel_attack"), 1);
  std::map<std::int64_t, std::int64_t> left;
  for (const server::Value& enemy : Duel()["enemy_units"].Items()) left[enemy["position"].Int()] = enemy["hp"].Int();
  const auto& slots = World::FindComponent<DuelGachaReferenceLayer12UI>()->Enemys;
  for (int slot = 0; slot < std::ssize(slots); ++slot) {
    if (!slots[slot]->HPLabel->Object()->ActiveInHierarchy()) continue;
    EXPECT_EQ(slots[slot]->HPLabel->PlainText(), Extentions::ToCommaString(left[slot + 1])) << "slot " << slot;
  }
}

// A player who goes on tapping at a fast beat from the attack reads how the turn ended: its word stands to be read,
// with its prompt to tap only once a tap is taken, and the next tap leads to the draw's result.
TEST_F(DuelGachaJourney, TheTurnsEndStandsToBeReadUnderFastTaps) {
  DrawTheDuel();
  player.Tap("攻撃").Tap("攻撃する");
  bool promptedUnread = false;
  double came = -1;
  const CardUnderTaps card = TapEveryTenthThroughTheCard(player, CENTRE, [&] {
    const Ref<SceneObject> word = World::Find("EndText");
    const bool shows = word && word->ActiveInHierarchy();
    if (shows && came < 0) came = Clock::SeenTime();
    if (shows && player.CanSee("タップで結果へ") && !ResultCard::HasBeenRead(came)) promptedUnread = true;
    return shows;
  });
  ExpectTheCardReadThenDismissed(card);
  EXPECT_FALSE(promptedUnread) << "the prompt asked for a tap that was not taken";
  player.Sees("5体の仲間が加わりました");
}

// A tap given to the turn's end before its word has been read is kept: the draw's result follows as soon as the word
// has stood its time, with no prompt for a second tap.
TEST_F(DuelGachaJourney, ATapGivenBeforeTheEndHasBeenReadLeadsOnOnceItHas) {
  DrawTheDuel().Tap("攻撃").Tap("攻撃する");
  player.WaitFor(
      [] {
        const Ref<SceneObject> word = World::Find("EndText");
        return word && word->ActiveInHierarchy();
      },
      40);
  const double shown = Clock::SeenTime();
  player.Wait(1).TapAt(CENTRE);
  bool prompted = false;
  while (!PageManager::IsCurrentPage<GachaPage>() && Clock::SeenTime() < shown + ResultCard::READ_SECONDS + 3) {
    player.Wait(0.05f);
    prompted = prompted || player.CanSee("タップで結果へ");
  }
  EXPECT_FALSE(prompted) << "the end asked again for the tap it had been given";
  EXPECT_TRUE(PageManager::IsCurrentPage<GachaPage>()) << "the tap given to the end was lost";
  EXPECT_GE(Clock::SeenTime() - shown, ResultCard::READ_SECONDS) << "the end went unread";
  player.WaitFor("5体の仲間が加わりました", 10);
}

// A player who taps on at the attack's place as the duel ends reads its result: once the end's word has been tapped
// away, the taps that go on at that beat reach nothing on the result for a moment, not the footer's ホーム that comes
// under the finger there, which took the player home with the list unread.
TEST_F(DuelGachaJourney, TapsGoingOnAtTheAttackPastTheEndLeaveTheResultInSight) {
  DrawTheDuel();
  const Vec2 attack = Placement(*player.Find("AttackBtn")).Bounds().Center();
  player.Tap("攻撃").Tap("攻撃する");
  const CardUnderTaps end = TapEveryTenthThroughTheCard(player, attack, [&] {
    const Ref<SceneObject> word = World::Find("EndText");
    return word && word->ActiveInHierarchy();
  });
  ExpectTheCardReadThenDismissed(end);
  for (int tap = 0; tap < 50 && !PageManager::IsCurrentPage<GachaPage>(); ++tap) player.TapAt(attack).Wait(0.1f);
  for (int tap = 0; tap < 6; ++tap) {
    player.TapAt(attack).Wait(0.1f);
    ASSERT_TRUE(PageManager::IsCurrentPage<GachaPage>())
        << "tap " << tap << " left for " << PageManager::CurrentPageName();
  }
  player.Sees("5体の仲間が加わりました").Shot("gacha/duel_result_after_taps");
}

// Magic over six enemies that no blow fells, round after round until some are chased: each chase shows what it dealt,
// and every bar ends at the HP that the server left its enemy (held by the figure watch all along).
TEST_F(DuelGachaJourney, AChasedEnemyShowsTheChaseAndEndsAtTheHpTheServerLeft) {
  DrawTheDuel();
  server::List enemies;
  for (const server::Value& enemy : Duel()["enemy_units"].Items()) {
    enemies.push_back(enemy.Fields().With({{"hp", 100000}, {"max_hp", 100000}}));
  }
  Duel()["enemy_units"] = enemies;
  std::vector<std::string> chases;
  for (int round = 1; round <= 5 && chases.empty(); ++round) {
    if (round > 1) {
      player.Wait(1).TapAt(CENTRE).ScrollTo("決闘を続ける").Tap("決闘を続ける");
      WaitForChoice();
    }
    player.Tap("魔法").Sees("魔法攻撃").Tap("魔法を放つ");
    player.WaitFor([&] { return server.Count("gachas/duel_magic") == round; });
    player.WaitFor("タップで結果へ", 40);
    for (const server::Value& enemy : Duel()["last_turn"].Items()) {
      if (enemy["chase"].Int() > 0) chases.push_back(Extentions::ToCommaString(enemy["chase"].Int()));
    }
  }
  ASSERT_FALSE(chases.empty()) << "five rounds of magic with no chase";
  std::vector<std::string> shown;
  for (const Ref<DuelGachaUIEnemy>& enemy : World::FindComponents<DuelGachaUIEnemy>()) {
    if (enemy->DamageChaseLabel->Object()->ActiveInHierarchy()) shown.push_back(enemy->DamageChaseLabel->PlainText());
  }
  EXPECT_THAT(shown, testing::UnorderedElementsAreArray(chases));
  EXPECT_FALSE(World::FindComponent<DuelGachaReferenceLayer13UI>()->ChaseCutIn->ActiveSelf())
      << "the chase's cut-in stayed once the chase was over";
}

TEST_F(DuelGachaJourney, ATimedOutTurnLeavesTheChoiceOpenForASecondTry) {
  DrawTheDuel();
  server.Next("gachas/duel_attack").Delay(40);
  player.Tap("攻撃").Tap("攻撃する").Wait(45);
  if (player.CanTap("閉じる")) player.Tap("閉じる");
  player.Sees("攻撃する").Tap("攻撃する");
  player.WaitFor([&] { return server.Count("gachas/duel_attack") == 2; });
  player.WaitFor([&] { return player.CanSee("タップで結果へ") || player.CanSee("すべての敵を倒しました！"); }, 40);
  player.Wait(4).TapAt(CENTRE).ScrollTo("決闘の状況");
}

// A game closed between two turns, on 「決闘はつづく…」, takes the duel up from its gacha in the list: the draw is
// refused while a duel goes on, and the duel's result page was never seen.
TEST_F(DuelGachaJourney, ADuelLeftBetweenTwoTurnsIsTakenUpFromTheList) {
  DrawTheDuel().Tap("攻撃").Tap("攻撃する");
  player.WaitFor("タップで結果へ", 30);
  player.Restart();
  StartGame().Tap("buttonGacha").ScrollTo("決闘を続ける").DoesNotSee("5回引く");
  player.Tap("決闘を続ける");
  WaitForChoice();
  EXPECT_EQ(banner, "duel_text_battlerestart");
  EXPECT_EQ(server.Count("gachas/duel_restart"), 1);
}

// A game closed during a break's cut-in leaves the turn played and its result unseen: the duel's gacha offers that
// result, whether the duel goes on (and is taken up from there) or the break ended it, until it has been seen.
TEST_F(DuelGachaJourney, ATurnTheGameWasClosedDuringIsShownFromTheListWhetherTheDuelGoesOnOrNot) {
  const auto weaken = [&] {
    server::List enemies;
    for (const server::Value& enemy : Duel()["enemy_units"].Items()) {
      enemies.push_back(enemy["hp"].Int() > 0 ? enemy.Fields().With({{"hp", 1}}) : enemy.Fields());
    }
    Duel()["enemy_units"] = enemies;
  };
  // Closed as the break's cut-in plays, once the server has played the turn.
  const auto breakAndClose = [&](int turns) {
    weaken();
    player.Tap("攻撃").Sees("通常攻撃").Tap("ブレイク攻撃");
    player.WaitFor(
        [&] { return server.Count("gachas/duel_attack") == turns && DuelIsIn(DuelState::SkillEffect_State); }, 30);
    player.Restart();
  };
  DrawTheDuel();
  breakAndClose(1);
  ASSERT_FALSE(Duel()["over"].Bool()) << "three of the six fell";
  StartGame().Tap("buttonGacha").ScrollTo("前回の決闘の結果をまだ見ていません。").Shot("gacha/duel_unseen_on_the_list");
  player.Sees("決闘を続ける").DoesNotSee("5回引く");
  player.Tap("決闘の結果を見る").ScrollTo("決闘で倒して仲間にした敵").ScrollTo("これまでに倒した敵：3体");
  player.ScrollTo("ラインナップへ").Tap("ラインナップへ").ScrollTo("決闘を続ける");
  player.DoesNotSee("決闘の結果を見る");
  player.Tap("決闘を続ける");
  WaitForChoice();

  breakAndClose(2);
  ASSERT_TRUE(Duel()["over"].Bool()) << "the last three fell to the break";
  StartGame().Tap("buttonGacha").ScrollTo("前回の決闘の結果をまだ見ていません。").Sees("5回引く");
  player.DoesNotSee("決闘を続ける");
  player.Tap("決闘の結果を見る").ScrollTo("すべての敵を倒しました！").Sees("これまでに倒した敵：6体");
  player.ScrollTo("ラインナップへ").Tap("ラインナップへ").ScrollTo("5回引く").DoesNotSee("決闘の結果を見る");
}

TEST_F(DuelGachaJourney, AnErrorEndsTheVisitAndAFailedRestartStaysOnTheResult) {
  DrawTheDuel();
  server.Next("gachas/duel_attack").Errors("ただいま混み合っています。");
  player.Tap("攻撃").Tap("攻撃する").Sees("ただいま混み合っています。").Tap("閉じる").ScrollTo("決闘の状況");

  server.Next("gachas/duel_restart").Errors("決闘はすでに終わっています。");
  player.ScrollTo("決闘を続ける").Tap("決闘を続ける").Sees("決闘はすでに終わっています。").Tap("閉じる");
  player.ScrollTo("決闘の状況");
  EXPECT_EQ(server.Count("gachas/duel_attack"), 1);
}

// A refused magic ends the visit on the result page, as a refused attack does.
TEST_F(DuelGachaJourney, ARefusedMagicEndsTheVisitAsARefusedAttackDoes) {
  DrawTheDuel();
  server.Next("gachas/duel_magic").Errors("ただいま混み合っています。");
  player.Tap("魔法").Sees("魔法攻撃").Tap("魔法を放つ").Sees("ただいま混み合っています。").Tap("閉じる");
  player.ScrollTo("決闘の状況");
  EXPECT_EQ(server.Count("gachas/duel_magic"), 1);
}

// A duel draw whose answer lacks its duel has no duel to play: the units drawn are shown on the draw's result.
TEST_F(DuelGachaJourney, ADrawWhoseAnswerLacksItsDuelShowsItsResult) {
  server.Next("gachas/lots").Add({{"duel_gacha", nullptr}});
  OpenLineup().ScrollTo("5回引く");
  DrawWith("5回引く");
  PullSword();
  WaitFor(Phase::WAITING_TAP).Tap("スキップ");
  player.WaitFor([] { return PageManager::IsCurrentPage<GachaPage>(); }, 40).WaitFor("5体の仲間が加わりました", 10);
  EXPECT_EQ(server.Count("gachas/duel_attack"), 0);
}

// A drawn unit that this client's masters lack sits out the duel's pictures; the duel goes on with the others.
TEST_F(DuelGachaJourney, AUnitThatTheMastersLackLeavesTheDuelPlayable) {
  DrawTheDuel();
  server.Next("gachas/duel_attack").Errors("ただいま混み合っています。");
  player.Tap("攻撃").Tap("攻撃する").Sees("ただいま混み合っています。").Tap("閉じる");
  server::List units;
  for (const server::Value& unit : Duel()["player_units"].Items()) {
    units.push_back(unit["position"].Int() == 2
                        ? unit.Fields().With({{"card_id", 999}, {"beast_id", 0}, {"kind", "card"}})
                        : unit.Fields());
  }
  Duel()["player_units"] = units;
  player.ScrollTo("決闘を続ける").Tap("決闘を続ける");
  WaitForChoice().Tap("攻撃").Tap("攻撃する");
  player.WaitFor([&] { return server.Count("gachas/duel_attack") == 2; });
  player.WaitFor([&] { return player.CanSee("タップで結果へ") || player.CanSee("すべての敵を倒しました！"); }, 40);
}

// Each enemy's stand for the attack is its own: a dragon's as a dragon's, an orb's as an orb's, and one that this
// client's masters lack stands without one, the duel's choice still open.
TEST_F(DuelGachaJourney, EachEnemyKeepsItsOwnStandAndOneTheMastersLackHasNone) {
  DrawTheDuel();
  server.Next("gachas/duel_attack").Errors("ただいま混み合っています。");
  player.Tap("攻撃").Tap("攻撃する").Sees("ただいま混み合っています。").Tap("閉じる");
  server::List enemies;
  for (const server::Value& enemy : Duel()["enemy_units"].Items()) {
    const std::int64_t position = enemy["position"].Int();
    enemies.push_back(position == 2   ? enemy.Fields().With({{"card_id", 999}, {"beast_id", 0}, {"kind", "card"}})
                      : position == 3 ? enemy.Fields().With({{"card_id", 0}, {"beast_id", 20001}, {"kind", "beast"}})
                      : position == 4 ? enemy.Fields().With({{"card_id", 1}, {"beast_id", 0}, {"kind", "card"}})
                                      : enemy.Fields());
  }
  Duel()["enemy_units"] = enemies;
  player.ScrollTo("決闘を続ける").Tap("決闘を続ける");
  WaitForChoice();
  const auto& stands = World::FindComponent<DuelGachaPage>()->EnemyStandPictures();
  ASSERT_EQ(stands.size(), 6u);
  for (std::size_t at = 0; at < stands.size(); ++at) EXPECT_EQ(stands[at] != nullptr, at != 1) << "position " << at + 1;
}

// The music drops during the UR cut-ins, but the player's own volume is never stored lowered.
TEST_F(DuelGachaJourney, TheMusicLoweredForTheCutInsIsNotKeptAfterAKill) {
  OnlyRarity(3, 4);
  DrawTheDuel();
  const float stored = Setting::Audio::BGMVolume();
  player.Tap("攻撃").Tap("攻撃する");
  player.WaitFor([&] { return DuelIsIn(DuelState::GetUR_State) && AudioManager::getBGMVolume() < stored; }, 40);
  player.Shot("gacha/duel_ur_cutin");
  EXPECT_FLOAT_EQ(Setting::Audio::BGMVolume(), stored);
  player.Restart();
  StartGame();
  EXPECT_FLOAT_EQ(Setting::Audio::BGMVolume(), stored);
  EXPECT_FLOAT_EQ(AudioManager::getBGMVolume(), stored);
}

// A player who has never fought a duel.
class DuelNewcomerJourney : public DuelGachaJourney {
 protected:
  DuelNewcomerJourney() : DuelGachaJourney("duel_newcomer") {}
};

// The first duel shows how it is fought as its buttons come, and keeps them from a tap until the player has read it;
// the next turn goes straight to the choice.
TEST_F(DuelNewcomerJourney, TheFirstDuelShowsHowItIsFoughtBeforeItsButtonsTakeATap) {
  StartGame().Tap("buttonGacha").Sees("決闘ガチャ").ScrollTo("5回引く");
  DrawWith("5回引く");
  PullSword();
  WaitFor(Phase::WAITING_TAP).Tap("スキップ");
  player.WaitFor([&] { return DuelIsIn(DuelState::Wait_State); }, 40).Sees("HelpClose").Wait(0.5f);
  player.Shot("gacha/duel_tutorial");
  for (const char* button : {"攻撃", "HelpBtn"}) EXPECT_FALSE(player.CanTap(button)) << button;
  // Its pages turn as the help's do, both ways.
  player.Tap("HelpRight").Wait(0.5f).Shot("gacha/duel_tutorial_second_page");
  EXPECT_FALSE(player.CanTap("HelpRight")) << "two pages";
  player.Tap("HelpLeft").Wait(0.5f);
  player.Tap("HelpClose").DoesNotSee("HelpClose");
  WaitForChoice().Tap("攻撃").Tap("攻撃する");
  player.WaitFor([&] { return DuelIsIn(DuelState::End_State); }, 30).Wait(1).TapAt(CENTRE);
  player.Sees("5体の仲間が加わりました");
  EXPECT_EQ(server["duel_newcomers"].Count({{"user_id", PLAYER}}), 0) << "the player has now fought one";

  player.ScrollTo("決闘を続ける").Tap("決闘を続ける");
  WaitForChoice();
  EXPECT_FALSE(player.CanSee("HelpClose"));
}

// The line-up leads with the duel for a player who has never fought one: its card, with what a duel is, is the first he
// meets, where it stood third, under the fold, and a player took the sword draw for it.
TEST_F(DuelNewcomerJourney, TheLineupLeadsWithTheDuelAndSaysWhatItIs) {
  StartGame().Tap("buttonGacha").Sees("決闘ガチャ").Sees("5回引く").Sees("出た5体で敵の列に挑み、倒した敵も仲間にな");
  player.Shot("gacha/lineup_duel_first");
}

// Seeded taps from the line-up: they draw, and tap and swipe through the presentations and the duel.
class GachaRandomTapsJourney : public ResilienceTest {
 protected:
  std::mt19937 random{18};
};

TEST_F(GachaRandomTapsJourney, LeadToNoErrorAndNoDeadEnd) {
  server["user_items"].FindBy({{"user_id", PLAYER}, {"item_id", JEWEL}})->operator[]("amount") = 5000;
  // Every other stretch begins with a draw of one of the board variants, whose presentation the taps then meet.
  const char* const variants[] = {"URチケットガチャ", "スクラッチガチャ", "スタンプガチャ", "おたからパネルガチャ"};
  const int draws[] = {2, 3, 4, 5};
  const int stretches = IsFullRun() ? 24 : 8;
  int variantDraws = 0;
  for (int stretch = 0; stretch < stretches; ++stretch) {
    OpenPage<GachaPage>({}).Wait(1);
    // Unless the taps before have left something over the line-up.
    const int variant = stretch / 2 % std::ssize(variants);
    if (stretch % 2 == 1 && !Target(variants[variant]).Matches().empty()) {
      player.ScrollTo(variants[variant]);
      const Target draw = Target("1回引く").Nth(draws[variant]);
      if (player.CanTap(draw)) {
        player.Tap(draw).Sees("ガチャを引く確認").Tap("引く").Wait(2);
        ++variantDraws;
      }
    }
    for (int step = 0; step < 40; ++step) {
      if (step % 7 == 3) player.Swipe(Toward::Up);
      TapOnThePage(random);
    }
    ASSERT_FALSE(HasFailure()) << "stretch " << stretch;
  }
  EXPECT_GT(variantDraws, 0);
  EXPECT_GE(server.Count("gachas/lots"), variantDraws);
  EXPECT_TRUE(FindsTheWayHome());
}

}  // namespace
}  // namespace olvane
