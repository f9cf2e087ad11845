#include <gmock/gmock.h>

#include "engine/controls/bar.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/times.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_atlas.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_vuvevu.h"
#include "model/livebattle/guild_data_manager.h"
#include "shell/labels/sprite_label.h"
#include "tests/support/json_data.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

// A king display on its panels, over a live state that the test fills by hand.
class KingDisplayTest : public ScreenTest {
 protected:
  KingDisplayTest() {
    live = SceneObject::Create("GuildDataManager")->AddComponent<GuildDataManager>();
    ShowXml(
        R"(<BlockManager><TouchBlock id="20_TouchBlockPanel"><Object id="touchBlocker" hidden="true"/></TouchBlock></BlockManager>)");
  }

  void SetKing(const std::string& json) {
    live->GuildBattleKing = JsonData(json).As<GuildBattleKing>();
    live->KingMaxHp = live->GuildBattleKing->MaxHp;
    live->KingHp = live->GuildBattleKing->Hp;
    live->KingMaxBarrier = live->GuildBattleKing->MaxBarrierHp;
    live->KingBarrier = live->GuildBattleKing->BarrierHp;
  }

  template <class T>
  Ref<T> ShowDisplay(const char* component, const char* panels) {
    return ShowXml(std::string("<Object component=\"") + component +
                   "\" DragonDefeatEffectTemplate=\"GuildBattleEventKing/Display/DragonDefeatEffect\""
                   " DamagePlayerTemplate=\"GuildBattleEventKing/Display/DamagePlayer\">"
                   "<Include template=\"GuildBattleEventKing/" +
                   panels + "\"/><Include template=\"GuildBattleEventKing/KingDisplayOverlay\"/></Object>")
        ->Get<T>();
  }

  std::vector<std::string> Digits(const char* id) const {
    std::vector<std::string> names;
    for (const Ref<Sprite>& sprite : root->GetAllInChildren<Sprite>(Inactive::Include)) {
      if (sprite->Object()->Id() == id) names.push_back(sprite->SpriteName());
    }
    return names;
  }

  float BarValue(const char* id) const { return Get<Bar>(id)->Value(); }

  Ref<GuildDataManager> live;
};

std::string Unix(TimeSpan fromNow) {
  return std::to_string(
      static_cast<std::int64_t>(((Times::Now() + fromNow).ToUniversalTime() - DateTime::UnixEpoch()).TotalSeconds()));
}

TEST(KingMeteorCounter, TheClipTellsHowManyDigitsChange) {
  struct Case {
    int from, to;
    const char* clip;
  };
  for (const Case& c :
       {Case{5, 4, "ButtonComboNum01"}, Case{10, 9, "ButtonComboNum02"}, Case{20, 19, "ButtonComboNum02"},
        Case{100, 99, "ButtonComboNum03"}, Case{21, 19, "ButtonComboNum02"}, Case{300, 250, "ButtonComboNum03"}}) {
    EXPECT_EQ(KingDragonInfoCtrlForAtlas::getMeteoriteCountAnimationName(c.from, c.to), c.clip) << c.from;
  }
}

TEST(KingFinisherCountdown, ShowsMinutesAndSecondsOfWhatIsLeft) {
  EXPECT_EQ(KingDragonInfoCtrlForAtlas::FinisherCountdownText(TimeSpan::Zero()), "0:00");
  EXPECT_EQ(KingDragonInfoCtrlForAtlas::FinisherCountdownText(TimeSpan::FromSeconds(75)), "1:15");
  EXPECT_EQ(KingDragonInfoCtrlForAtlas::FinisherCountdownText(TimeSpan::FromSeconds(3 * 3600 + 75)), "1:15");
}

TEST_F(KingDisplayTest, ASecondKingWithoutAShieldCountShowsNoMeteorsLeftAndCountsOnceOneArrives) {
  SetKing(R"({"id": 1, "king_id": 2, "level": 1, "hp": 50000, "max_hp": 50000, "battle_phase": 1,
              "max_barrier_hp": 15000})");
  const auto display = ShowDisplay<KingDragonInfoCtrlForAtlas>("KingDragonInfoCtrlForAtlas", "KingInfoForAtlas");
  display->Init();
  display->SyncUpdate();
  EXPECT_TRUE(display->IsMeteorPhase());
  EXPECT_EQ(display->PrevMeteoriteCount(), 0);
  EXPECT_THAT(Digits("meteoriteCountSprites2"), testing::Each(std::string("font_limit_num_~")));

  SetKing(R"({"id": 2, "king_id": 2, "level": 1, "hp": 50000, "max_hp": 50000, "battle_phase": 1,
              "shield_count": 17})");
  display->SyncUpdate();
  EXPECT_EQ(display->PrevMeteoriteCount(), 17);
  EXPECT_EQ(Digits("meteoriteCountSprites2"),
            (std::vector<std::string>{"font_limit_num_7", "font_limit_num_1", "font_limit_num_~"}));
}

TEST_F(KingDisplayTest, TheDefeatedLevelsShowFromTheSecondLevelOn) {
  SetKing(R"({"id": 1, "king_id": 2, "level": 1, "hp": 50000, "max_hp": 50000, "battle_phase": 1,
              "shield_count": 5})");
  const auto display = ShowDisplay<KingDragonInfoCtrlForAtlas>("KingDragonInfoCtrlForAtlas", "KingInfoForAtlas");
  display->Init();
  EXPECT_FALSE(root->FindById("kingCrushingCountRoot")->ActiveSelf());
  SetKing(R"({"id": 2, "king_id": 2, "level": 4, "hp": 80000, "max_hp": 80000, "battle_phase": 1,
              "shield_count": 5})");
  display->SyncUpdate();
  EXPECT_TRUE(root->FindById("kingCrushingCountRoot")->ActiveSelf());
  EXPECT_EQ(Get<Label>("kingCrushingCountLabel")->PlainText(), "竜王Lv.3 撃破");
}

TEST_F(KingDisplayTest, EachPhaseOpensOnItsOwnPanelAndGivesTheScreenBack) {
  struct Case {
    int phase;
    const char* panel;
    const char* shot;
  };
  for (const Case& c :
       {Case{1, "meteoriteInfoRoot", "king/atlas_panel_meteor"}, Case{2, "barrierInfoRoot", "king/atlas_panel_defend"},
        Case{3, "kingInfoRoot", "king/atlas_panel_defeat"}}) {
    SetKing(R"({"id": 1, "king_id": 2, "level": 3, "hp": 30000, "max_hp": 80000, "battle_phase": )" +
            std::to_string(c.phase) + R"(, "shield_count": 5, "barrier_kind": 2, "barrier_hp": 9000,
                "max_barrier_hp": 15000, "status": 4, "block_count": 2, "finisher_attack_at": )" +
            Unix(TimeSpan::FromSeconds(73)) + "}");
    const auto display = ShowDisplay<KingDragonInfoCtrlForAtlas>("KingDragonInfoCtrlForAtlas", "KingInfoForAtlas");
    display->Init();
    EXPECT_TRUE(display->IsPhaseChanging()) << c.panel;
    player.Wait(4);
    display->SyncUpdate();
    display->AlwaysUpdate();
    EXPECT_TRUE(live->EnableUIUpdate) << c.panel;
    EXPECT_FALSE(display->IsPhaseChanging()) << c.panel;
    EXPECT_TRUE(root->FindById(c.panel)->ActiveInHierarchy()) << c.panel;
    player.Shot(c.shot);
    display->Object()->Destroy();
    player.Wait(0.1f);
  }
}

TEST_F(KingDisplayTest, AFirstKingWithoutMaximaDrawsEmptyGauges) {
  SetKing(R"({"id": 1, "king_id": 1, "level": 1, "hp": 0, "max_hp": 0, "barrier_hp": 0, "max_barrier_hp": 0})");
  const auto display = ShowDisplay<KingDragonInfoCtrlForVuvevu>("KingDragonInfoCtrlForVuvevu", "KingInfoForVuvevu");
  display->Init();
  player.Wait(2.5f);
  for (const char* bar : {"kingHpMainColorProgressBar", "kingHpSubColorProgressBar", "kingBarrierMainColorProgressBar",
                          "kingBarrierSubColorProgressBar"}) {
    EXPECT_EQ(BarValue(bar), 0) << bar;
  }
}

TEST_F(KingDisplayTest, ABrokenBarrierCountsDownToItsReturnAndMarksALongerWait) {
  SetKing(R"({"id": 1, "king_id": 1, "level": 1, "hp": 60000, "max_hp": 60000, "barrier_hp": 0,
              "max_barrier_hp": 12000, "barrier_broke_at": )" +
          Unix(TimeSpan::FromSeconds(-10)) + R"(, "barrier_restore_at": )" + Unix(TimeSpan::FromSeconds(20)) + "}");
  const auto display = ShowDisplay<KingDragonInfoCtrlForVuvevu>("KingDragonInfoCtrlForVuvevu", "KingInfoForVuvevu");
  display->BreakTimeExtensionEffectTemplate = Template::Load("GuildBattleEventKing/Display/BreakTimeExtensionEffect");
  display->Init();
  EXPECT_FALSE(root->FindById("kingBarrierAsyncChanger")->ActiveSelf());
  EXPECT_NEAR(BarValue("kingBarrierRegainSlider"), 10.0f / 30, 0.01f);
  EXPECT_EQ(Get<Label>("kingBarrierRegainTimeLabel")->PlainText(), "回復まで 20 秒");

  SetKing(R"({"id": 2, "king_id": 1, "level": 1, "hp": 60000, "max_hp": 60000, "barrier_hp": 0,
              "max_barrier_hp": 12000, "barrier_broke_at": )" +
          Unix(TimeSpan::FromSeconds(-10)) + R"(, "barrier_restore_at": )" + Unix(TimeSpan::FromSeconds(35)) + "}");
  display->UpdateHpAndBarrier();
  const auto labels = root->FindById("_2DEffectRoot")->GetAllInChildren<SpriteLabel>(Inactive::Include);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->Text(), "+15'()");
  display->UpdateHpAndBarrier();
  EXPECT_EQ(root->FindById("_2DEffectRoot")->GetAllInChildren<SpriteLabel>(Inactive::Include).size(), 1u)
      << "the same restore time marks nothing more";
  player.Shot("king/vuvevu_barrier_regain");
}

}  // namespace
}  // namespace olvane
