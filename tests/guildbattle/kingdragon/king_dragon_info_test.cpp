/*
 * Runs the info displays of both kings over a live state written by hand, and checks their panels,
 * counters, gauges, models and animations. SetKing plays a message from the server, ShowDisplay
 * builds the display, InitResource adds the models where a test needs them, and Init opens on the
 * current king. A later SetKing shows only after SyncUpdate or UpdateHpAndBarrier, and the
 * animations in between need player.Wait to run. While a display plays something that must not be
 * interrupted, it holds back updates through the live state's EnableUIUpdate.
 */
#include <gmock/gmock.h>

#include "assets/simple_assets.h"
#include "engine/animation/animator.h"
#include "engine/content/asset_bundle.h"
#include "engine/controls/bar.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/times.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_atlas.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_vuvevu.h"
#include "guildbattle/kingeffect/king_stage_screen.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"
#include "platform/paths.h"
#include "shell/labels/sprite_label.h"
#include "tests/support/json_data.h"
#include "tests/support/screen_test.h"

namespace olvane {

// What a presentation moves around itself, held by an object of its own as the stage holds it.
class StageScreenHolder : public Component {
  COMPONENT(StageScreenHolder, Component);

 public:
  KingStageScreen screen{this};
};

// The test of the meteors after an action creates this component from XML by its name.
DEFINE_COMPONENT(StageScreenHolder);

namespace {

// A king display on its panels, over a live state that the test fills by hand.
class KingDisplayTest : public ScreenTest {
 protected:
  KingDisplayTest() {
    // Init is not called on this holder, so it has just the values that SetKing and the tests
    // write.
    live = SceneObject::Create("GuildDataManager")->AddComponent<GuildDataManager>();
    // The king's own cameras draw after the stage's, and its sky covers the screen: as on the page, the panels need
    // a camera of their own above them, and the stage's camera only clears.
    for (Camera* camera : Camera::All()) camera->SetLayerMask(0);
    // Added after the loop above, so this camera keeps its layers while those already there are
    // left with none. Its order of 10 puts it above the king's own cameras.
    ShowXml(R"(<Camera order="10"/>)");
    ShowXml(
        R"(<BlockManager><TouchBlock id="20_TouchBlockPanel"><Object id="touchBlocker" hidden="true"/></TouchBlock></BlockManager>)");
  }

  // HP, barrier and their maxima are held twice, in the king and in the live state, and both have
  // to agree before a display reads them. The phase history is left alone: a test that needs an
  // entry adds it itself.
  void SetKing(const std::string& json) {
    live->GuildBattleKing = JsonData(json).As<GuildBattleKing>();
    live->KingMaxHp = live->GuildBattleKing->MaxHp;
    live->KingHp = live->GuildBattleKing->Hp;
    live->KingMaxBarrier = live->GuildBattleKing->MaxBarrierHp;
    live->KingBarrier = live->GuildBattleKing->BarrierHp;
  }

  // The panels stand where the page's view holds them, near the top of the screen.
  template <class T>
  Ref<T> ShowDisplay(const char* component, const char* panels) {
    // The component's name also picks the camera rig: one ending in Atlas gets AtlasCameraRig, any
    // other VuvevuCameraRig. T has to be the type that the name stands for, because the result is
    // looked up by type.
    return ShowXml(std::string("<Object component=\"") + component +
                   "\" DragonDefeatEffectTemplate=\"GuildBattleEventKing/Display/DragonDefeatEffect\""
                   " DamagePlayerTemplate=\"GuildBattleEventKing/Display/DamagePlayer\""
                   " CameraControlRootTemplate=\"GuildBattleEventKing/Display/" +
                   (std::string(component).ends_with("Atlas") ? "Atlas" : "Vuvevu") +
                   "CameraRig\">"
                   "<Object y=\"205\"><Include template=\"GuildBattleEventKing/" +
                   panels + "\"/></Object><Include template=\"GuildBattleEventKing/KingDisplayOverlay\"/></Object>")
        ->Get<T>();
  }

  // Several sprites share one id, one for each digit. Their names come in tree order, hidden ones
  // included, and the counter keeps its ones first: 17 reads as 7, 1 and a blank.
  std::vector<std::string> Digits(const char* id) const {
    std::vector<std::string> names;
    for (const Ref<Sprite>& sprite : root->GetAllInChildren<Sprite>(Inactive::Include)) {
      if (sprite->Object()->Id() == id) names.push_back(sprite->SpriteName());
    }
    return names;
  }

  float BarValue(const char* id) const { return Get<Bar>(id)->Value(); }

  // The stage that the models join, and the king's bundle as the server serves it.
  static std::shared_ptr<IAssets> KingBundle(const char* name) {
    // Tests pass the result straight to InitResource, so the stage and its DataRoot already stand
    // when the display starts loading its models.
    const Ref<SceneObject> stage = SceneObject::Create("3DObjRootForGuildBattleEventKing");
    stage->SetLayer(1);
    SceneObject::Create("DataRoot", stage);
    return std::make_shared<SimpleAssets>(
        AssetBundle::Open(Paths::Baked() / "served/asset_bundle/v1/android/event" / (std::string(name) + ".zip")),
        nullptr);
  }

  Ref<GuildDataManager> live;
};

// Gives a moment relative to now as whole Unix seconds, ready to be put into the JSON. The
// fraction is cut off, so the moment can lie up to a second earlier than asked.
std::string Unix(TimeSpan fromNow) {
  return std::to_string(
      static_cast<std::int64_t>(((Times::Now() + fromNow).ToUniversalTime() - DateTime::UnixEpoch()).TotalSeconds()));
}

TEST(KingMeteorCounter, TheClipTellsHowManyDigitsChange) {
  struct Case {
    int from, to;
    const char* clip;
  };
  // An unchanged lower digit does not lower the clip's number: from 300 to 250 the ones stay 0 and
  // the clip is still the third. From 10 to 9 the tens disappear, which counts as a change.
  for (const Case& c :
       {Case{5, 4, "ButtonComboNum01"}, Case{10, 9, "ButtonComboNum02"}, Case{20, 19, "ButtonComboNum02"},
        Case{100, 99, "ButtonComboNum03"}, Case{21, 19, "ButtonComboNum02"}, Case{300, 250, "ButtonComboNum03"}}) {
    EXPECT_EQ(KingDragonInfoCtrlForAtlas::getMeteoriteCountAnimationName(c.from, c.to), c.clip) << c.from;
  }
}

TEST(KingFinisherCountdown, ShowsMinutesAndSecondsOfWhatIsLeft) {
  EXPECT_EQ(KingDragonInfoCtrlForAtlas::FinisherCountdownText(TimeSpan::Zero()), "0:00");
  EXPECT_EQ(KingDragonInfoCtrlForAtlas::FinisherCountdownText(TimeSpan::FromSeconds(75)), "1:15");
  // Minutes are not folded into hours: 10875 seconds are 181 minutes and 15 seconds. Seconds are
  // padded to two digits, minutes are not.
  EXPECT_EQ(KingDragonInfoCtrlForAtlas::FinisherCountdownText(TimeSpan::FromSeconds(3 * 3600 + 75)), "181:15");
}

TEST_F(KingDisplayTest, ASecondKingWithoutAShieldCountShowsNoMeteorsLeftAndCountsOnceOneArrives) {
  SetKing(R"({"id": 1, "king_id": 2, "level": 1, "hp": 50000, "max_hp": 50000, "battle_phase": 1,
              "max_barrier_hp": 15000})");
  const auto display = ShowDisplay<KingDragonInfoCtrlForAtlas>("KingDragonInfoCtrlForAtlas", "KingInfoForAtlas");
  display->Init();
  display->SyncUpdate();
  EXPECT_TRUE(display->IsMeteorPhase());
  // A king whose JSON has no shield_count is counted as having 0, and its counter shows blanks
  // instead of a zero.
  EXPECT_EQ(display->PrevMeteoriteCount(), 0);
  // Each also holds for an empty list; the three names compared further down show that the counter
  // really has digits.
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
  // The label names the last level beaten, one below the current: level 4 shows 3. At level 1
  // there is none, so the whole root is hidden.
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
    // The king carries the values of all three phases each time and only battle_phase differs, so
    // the panel can only have been chosen by the phase. The finisher is 73 seconds away, well
    // beyond the wait of 4.
    SetKing(R"({"id": 1, "king_id": 2, "level": 3, "hp": 30000, "max_hp": 80000, "battle_phase": )" +
            std::to_string(c.phase) + R"(, "shield_count": 5, "barrier_kind": 2, "barrier_hp": 9000,
                "max_barrier_hp": 15000, "status": 4, "block_count": 2, "finisher_attack_at": )" +
            Unix(TimeSpan::FromSeconds(73)) + "}");
    const auto display = ShowDisplay<KingDragonInfoCtrlForAtlas>("KingDragonInfoCtrlForAtlas", "KingInfoForAtlas");
    display->Init();
    // Init starts the phase's opening and the display counts as changing until it has played. Only
    // after the wait and the updates may the screen take updates again.
    EXPECT_TRUE(display->IsPhaseChanging()) << c.panel;
    player.Wait(4);
    display->SyncUpdate();
    display->AlwaysUpdate();
    EXPECT_TRUE(live->EnableUIUpdate()) << c.panel;
    EXPECT_FALSE(display->IsPhaseChanging()) << c.panel;
    EXPECT_TRUE(root->FindById(c.panel)->ActiveInHierarchy()) << c.panel;
    player.Shot(c.shot);
    // The next display uses the same ids under the same root, so this one has to be gone before
    // FindById is asked again.
    display->Object()->Destroy();
    player.Wait(0.1f);
  }
}

TEST_F(KingDisplayTest, TheFirstKingRaisesItsBarrierAndMarksItOnlyOnceItChanges) {
  SetKing(R"({"id": 1, "king_id": 1, "level": 2, "hp": 60000, "max_hp": 60000, "barrier_kind": 1,
              "barrier_hp": 12000, "max_barrier_hp": 12000})");
  const auto display = ShowDisplay<KingDragonInfoCtrlForVuvevu>("KingDragonInfoCtrlForVuvevu", "KingInfoForVuvevu");
  display->BarrierPhysicEffectTemplate = Template::Load("GuildBattleEventKing/Display/BarrierPhysicEffect");
  // The models have to be loaded before Init, which already sets the barrier's animator.
  display->InitResource(KingBundle("event_king_for_vuvevu_1"));
  ASSERT_TRUE(display->KingDragon());
  display->Init();
  EXPECT_EQ(display->BarrierAnimator()->GetInteger("BarrierState"), 1) << "the assault barrier went up";
  EXPECT_EQ(root->FindById("_2DEffectRoot")->ChildCount(), 0) << "nothing is marked before a change is seen";
  player.Wait(0.3f);
  // The first update sees the barrier as a change and adds one badge. The later one finds the same
  // barrier and adds none.
  display->SyncUpdate();
  EXPECT_EQ(root->FindById("_2DEffectRoot")->ChildCount(), 1);
  player.Wait(1.5f);
  display->SyncUpdate();
  EXPECT_EQ(root->FindById("_2DEffectRoot")->ChildCount(), 1);
  player.Shot("king/vuvevu_barrier");

  // The server's next level: the king dies and comes back, and the screen waits for it.
  SetKing(R"({"id": 2, "king_id": 1, "level": 3, "hp": 75000, "max_hp": 75000, "barrier_kind": 2,
              "barrier_hp": 12000, "max_barrier_hp": 12000})");
  // The level went from 2 to 3, which starts the death. Until it is over the display reports an
  // atomic motion and the live state takes no updates; the second SyncUpdate must not start the
  // death again.
  display->SyncUpdate();
  EXPECT_TRUE(display->IsPlayingAtomicMotion);
  EXPECT_FALSE(live->EnableUIUpdate());
  EXPECT_EQ(display->KingDragonAnimator()->StateName(), "Death");
  display->SyncUpdate();
  EXPECT_EQ(display->KingDragonAnimator()->StateName(), "Death") << "one death for one level";
  player.Wait(3.2f);
  EXPECT_FALSE(display->IsPlayingAtomicMotion);
  EXPECT_TRUE(live->EnableUIUpdate());
  // The new barrier and its badge wait for the fall's banner, which still fades.
  ASSERT_TRUE(display->BannerStands());
  // The motion is over, but the barrier stays at state 0 while the banner stands. Only an update
  // after the banner has gone raises it, with the new level's kind 2 as its state.
  display->SyncUpdate();
  EXPECT_EQ(display->BarrierAnimator()->GetInteger("BarrierState"), 0) << "the barrier rose under the fall's banner";
  player.WaitFor([&] { return !display->BannerStands(); }, 2);
  display->SyncUpdate();
  EXPECT_EQ(display->BarrierAnimator()->GetInteger("BarrierState"), 2) << "the new level's magic barrier";
}

TEST_F(KingDisplayTest, TheFirstKingBreaksWhileItsBarrierIsDownAndStaysBroken) {
  // The barrier fell 5 seconds ago and returns in 55, so it stays down throughout the 2.7 seconds
  // that the test waits.
  SetKing(R"({"id": 1, "king_id": 1, "level": 1, "hp": 60000, "max_hp": 60000, "barrier_kind": 1, "status": 3,
              "barrier_hp": 0, "max_barrier_hp": 12000, "barrier_broke_at": )" +
          Unix(TimeSpan::FromSeconds(-5)) + R"(, "barrier_restore_at": )" + Unix(TimeSpan::FromSeconds(55)) + "}");
  const auto display = ShowDisplay<KingDragonInfoCtrlForVuvevu>("KingDragonInfoCtrlForVuvevu", "KingInfoForVuvevu");
  display->InitResource(KingBundle("event_king_for_vuvevu_1"));
  display->Init();
  EXPECT_EQ(display->KingDragonAnimator()->GetInteger("State"), 2);
  player.Wait(1.5f);
  display->SyncUpdate();
  EXPECT_EQ(display->KingDragonAnimator()->StateName(), "Break_Loop");
  // During the break a blow plays DamageB and has to end in Break_Loop again, not in the standing
  // pose.
  display->PlayDamageMotion();
  EXPECT_EQ(display->KingDragonAnimator()->StateName(), "DamageB");
  player.Wait(1.2f);
  EXPECT_EQ(display->KingDragonAnimator()->StateName(), "Break_Loop") << "the blow settles back into the break";
  player.Shot("king/vuvevu_break");
}

TEST_F(KingDisplayTest, TheSecondKingsMeteorsBreakByTheCountOfTheBlow) {
  SetKing(R"({"id": 1, "king_id": 2, "level": 1, "hp": 50000, "max_hp": 50000, "battle_phase": 1,
              "shield_count": 5})");
  const auto display = ShowDisplay<KingDragonInfoCtrlForAtlas>("KingDragonInfoCtrlForAtlas", "KingInfoForAtlas");
  display->InitResource(KingBundle("event_king_for_atlas_1"));
  display->Init();
  player.Wait(4);
  const Ref<SceneObject> meteors = World::Find("KDMeteo(Clone)");
  ASSERT_TRUE(meteors);
  // Draws the five meteors as a string from the first to the fifth, o for one that stands and a
  // dot for one that has burst.
  const auto standing = [&] {
    std::string shown;
    for (int i = 1; i <= 5; ++i)
      shown += meteors->Find("Root0" + std::to_string(i) + "/Meteo")->ActiveSelf() ? 'o' : '.';
    return shown;
  };
  EXPECT_EQ(standing(), "ooooo");
  player.Shot("king/atlas_meteors");
  // The counter steps down with what the blow breaks; the battle, which still holds five, brings them back as the
  // stage does after an action.
  struct Case {
    int count;
    const char* left;
    int counted;
  };
  // Meteors burst from the first on, so a blow of 2 leaves the last three. A count of 0 bursts all
  // five, as 5 does, while 6 is more than there are and leaves both meteors and counter as they
  // were.
  for (const Case& c : {Case{2, "..ooo", 3}, Case{0, ".....", 0}, Case{6, "ooooo", 5}, Case{5, ".....", 0}}) {
    display->MeteoriteAllAppearance();
    display->SyncUpdate();
    ASSERT_EQ(standing(), "ooooo");
    display->PlayDamageMotion(c.count);
    EXPECT_EQ(standing(), c.left) << c.count;
    EXPECT_EQ(display->PrevMeteoriteCount(), c.counted) << c.count;
  }
}

// While the king holds more shields than the stage has meteors, those that a blow bursts stand again once the action
// is over.
TEST_F(KingDisplayTest, AfterAnActionTheSecondKingsMeteorsStandForTheShieldsLeft) {
  SetKing(R"({"id": 1, "king_id": 2, "level": 1, "hp": 50000, "max_hp": 50000, "battle_phase": 1,
              "shield_count": 17})");
  const auto display = ShowDisplay<KingDragonInfoCtrlForAtlas>("KingDragonInfoCtrlForAtlas", "KingInfoForAtlas");
  display->InitResource(KingBundle("event_king_for_atlas_1"));
  display->Init();
  player.Wait(4);
  // The reference points into the component, so it holds only as long as that object stays in the
  // scene.
  KingStageScreen& screen =
      ShowXml(
          R"(<Object component="StageScreenHolder"><Object id="StageScrollView"/><Camera id="SkillCamera"/></Object>)")
          ->Get<StageScreenHolder>()
          ->screen;
  ASSERT_TRUE(screen.IsAtlasMeteorPhase());
  struct Case {
    int blow;
    int left;
  };
  // The shields run on from case to case: 17 - 2 = 15, 15 - 5 = 10 and 10 - 1 = 9. All stay above
  // the stage's five meteors, so all five have to return each time.
  for (const Case& c : {Case{2, 15}, Case{5, 10}, Case{1, 9}}) {
    screen.PlayKingReaction(
        GuildBattleLog::Make([&](GuildBattleLog& log) { log.Meteors.Set(GuildUser::Make(), c.blow); }));
    EXPECT_EQ(display->StandingMeteors(), 5 - c.blow) << "the blow's burst";
    // The king's count is lowered only after the burst has been checked, and before
    // BringMeteorsBack, which sets the counter to the shields left: 15 after the first blow.
    live->GuildBattleKing = live->GuildBattleKing->With([&](GuildBattleKing& king) { king.ShieldCount = c.left; });
    screen.BringMeteorsBack();
    EXPECT_EQ(display->StandingMeteors(), 5) << c.left << " left";
    EXPECT_EQ(display->PrevMeteoriteCount(), c.left);
  }
}

TEST_F(KingDisplayTest, APhaseTheServerSkippedIsShownOnTheWayWithoutTheKingsFinisher) {
  SetKing(R"({"id": 1, "king_id": 2, "level": 1, "hp": 50000, "max_hp": 50000, "battle_phase": 1,
              "shield_count": 5, "barrier_kind": 1, "max_barrier_hp": 15000, "status": 1})");
  const auto display = ShowDisplay<KingDragonInfoCtrlForAtlas>("KingDragonInfoCtrlForAtlas", "KingInfoForAtlas");
  display->DragonBreakUIEffectTemplate = Template::Load("GuildBattleEventKing/Display/DragonBreakUIEffect");
  display->InitResource(KingBundle("event_king_for_atlas_1"));
  display->Init();
  player.Wait(4);

  // One push took the king from its meteors straight to its last phase.
  SetKing(R"({"id": 2, "king_id": 2, "level": 1, "hp": 50000, "max_hp": 50000, "battle_phase": 3,
              "shield_count": 0, "barrier_kind": 2, "max_barrier_hp": 15000, "status": 4})");
  // SetKing does not write the history, so the push is recorded here. It holds only the last
  // phase; the barrier phase between is one that the display has to add by itself.
  live->GuildBattleKingPhaseChangeHistoriesForAtlas.push_back(live->GuildBattleKing);
  display->SyncUpdate();
  // The first update stops at the barrier phase, though the king is already in phase 3, and shows
  // the new king's barrier kind 2, not the 1 it had before. The update after the wait moves on to
  // the last phase.
  EXPECT_TRUE(display->IsDefendPhase());
  EXPECT_TRUE(display->IsMagicBarrier());
  player.Wait(6);
  EXPECT_TRUE(root->FindById("barrierInfoRoot")->ActiveInHierarchy());
  display->SyncUpdate();
  EXPECT_TRUE(display->IsDefeatPhase());
  EXPECT_FALSE(display->IsNormalStatus());
  player.Wait(1);
  EXPECT_EQ(root->FindById("UIStartEffectRootTransform")->ChildCount(), 0) << "no finisher for a broken barrier";
  player.Wait(3);
  // One more update, with nothing left in the history, must not play a phase again.
  display->SyncUpdate();
  EXPECT_TRUE(display->IsDefeatPhase()) << "the history is used up";
  EXPECT_TRUE(root->FindById("kingInfoRoot")->ActiveInHierarchy());
  EXPECT_TRUE(root->FindById("barrierBreakBB")->ActiveSelf());
  player.Shot("king/atlas_defeat");
}

TEST_F(KingDisplayTest, AFirstKingWithoutMaximaDrawsEmptyGauges) {
  SetKing(R"({"id": 1, "king_id": 1, "level": 1, "hp": 0, "max_hp": 0, "barrier_hp": 0, "max_barrier_hp": 0})");
  const auto display = ShowDisplay<KingDragonInfoCtrlForVuvevu>("KingDragonInfoCtrlForVuvevu", "KingInfoForVuvevu");
  display->Init();
  // With a maximum of 0 a gauge cannot be HP divided by maximum. The wait lets the slower second
  // bars settle, and all four have to stand at exactly 0.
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
  // Ten of the 30 seconds between break and return have passed, a third of the slider. The
  // tolerance of 0.01 allows for about 0.3 seconds of running time.
  EXPECT_NEAR(BarValue("kingBarrierRegainSlider"), 10.0f / 30, 0.01f);
  EXPECT_EQ(Get<Label>("kingBarrierRegainTimeLabel")->PlainText(), "回復まで 20 秒");

  // The break began at the same moment but now ends in 35 seconds instead of 20, so the mark says
  // 15 more.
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

  // Once the barrier is back, the next break waits as long as it says: nothing lengthened it.
  SetKing(R"({"id": 3, "king_id": 1, "level": 1, "hp": 60000, "max_hp": 60000, "barrier_hp": 12000,
              "max_barrier_hp": 12000, "barrier_restore_at": )" +
          Unix(TimeSpan::FromSeconds(-1)) + "}");
  // This update sees the barrier standing and has to come before the next break. Otherwise the 60
  // seconds would be compared with the earlier 35 and marked as 25 more.
  display->UpdateHpAndBarrier();
  SetKing(R"({"id": 4, "king_id": 1, "level": 1, "hp": 60000, "max_hp": 60000, "barrier_hp": 0,
              "max_barrier_hp": 12000, "barrier_broke_at": )" +
          Unix(TimeSpan::FromSeconds(-1)) + R"(, "barrier_restore_at": )" + Unix(TimeSpan::FromSeconds(60)) + "}");
  display->UpdateHpAndBarrier();
  // The label from the first extension is still counted here, so another mark would make it two.
  EXPECT_EQ(root->FindById("_2DEffectRoot")->GetAllInChildren<SpriteLabel>(Inactive::Include).size(), 1u)
      << "a new break was marked as a longer wait";
  EXPECT_TRUE(root->FindById("kingBarrierRegainTimeLabel")->ActiveSelf()) << "the next break counts down again";
  EXPECT_EQ(Get<Label>("kingBarrierRegainTimeLabel")->PlainText(), "回復まで 60 秒");
}

}  // namespace
}  // namespace olvane
