#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/stage/stage_cameras.h"
#include "engine/animation/animator.h"
#include "engine/content/asset_bundle.h"
#include "engine/input/keyboard.h"
#include "engine/input/touch_area.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/combo_ctrl.h"
#include "guildbattle/effect/guild_effect_manager.h"
#include "guildbattle/effect/skill_effect_timing_setting.h"
#include "guildbattle/live/guild_battle_page.h"
#include "guildbattle/live/screens.h"
#include "model/livebattle/guild_data_manager.h"
#include "shell/labels/sprite_label.h"
#include "shell/overlays/block_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/skip_band.h"
#include "tests/support/white_frames.h"

namespace olvane {
namespace {

constexpr char ASSAULT[] = "紅蓮斬";
constexpr char ASSAULT_BUNDLE[] = "skill/3D_00001";
// An assault of three uses, beside the one of one.
constexpr char SECOND[] = "雷光突き";
constexpr char SKIP_HINT[] = "タップでスキップ ▶▶";

// The player's actions in a running battle, as the battle page presents them.
class BattlePresentationJourney : public JourneyTest {
 protected:
  BattlePresentationJourney() : JourneyTest("guild_battle_running") {}

  Player& EnterBattle() {
    SignIn();
    server.PauseActors();
    return OpenPage<GuildBattlePage>({}, "GuildBattle").Sees("暁の旅団");
  }

  static Ref<GuildDataManager> State() { return GuildDataManager::Instance(); }
  static Ref<BattleEffectCtrl> Stage() { return BattleEffectCtrl::Find(); }

  // Something that the presentation has made, by the start of its name.
  static Ref<SceneObject> Made(std::string_view name) {
    for (const auto& root : World::Roots()) {
      if (const Ref<SceneObject> found = Below(root.get(), name)) return found;
    }
    return nullptr;
  }
  static Ref<SceneObject> Below(const Ref<SceneObject>& object, std::string_view name) {
    if (!object->ActiveSelf()) return nullptr;
    if (object->Name().starts_with(name) && object->Name().ends_with("(Clone)")) return object;
    for (const Ref<SceneObject>& child : object->Children()) {
      if (const Ref<SceneObject> found = Below(child, name)) return found;
    }
    return nullptr;
  }
  static bool Has(std::string_view name) { return static_cast<bool>(Made(name)); }

  // Of the frames while the cut-in plays, the largest share of its band drawn near white.
  float WhitestShareOfItsBand(std::string_view cutin) {
    float whitest = 0;
    for (int frame = 0; frame < 360 && Has(cutin); ++frame) {
      whitest = std::max(whitest, WhiteShareOf(*Made(cutin)->FindById("Band")));
      player.Wait(1.0f / 60);
    }
    return whitest;
  }

  static bool AnyEnemyReacts() {
    for (const Ref<Animator>& figure : Stage()->Object()->GetAllInChildren<Animator>(Inactive::Include)) {
      if (figure->Object()->Name().starts_with("stgEnemy") && figure->StateName().starts_with("Damage")) return true;
    }
    return false;
  }

  static Ref<SceneObject> DisplayBlock() {
    return World::FindComponent<GuildBattlePage>()->Object()->FindById("DisplayBlock");
  }

  // The number that the combo cut-in shows now.
  static std::string CutinCount() {
    std::string shown;
    const Ref<SceneObject> cutin = Made("CutinCombo");
    if (!cutin) return shown;
    for (const Ref<ComboDigit>& group : cutin->GetAllInChildren<ComboDigit>()) {
      if (!group->Object()->ActiveInHierarchy()) continue;
      shown.clear();
      for (const Ref<Label>& digit : group->ComboLabels()) shown += digit->PlainText();
    }
    return shown;
  }

  // The player's actions, as the server's log holds them.
  server::Rows OwnLogs() { return server.Peek()["guild_battle_logs"].Where({{"user_id", server.Me().Id()}}); }

  void WaitUntilFree() {
    player.WaitFor([] { return State()->EnableUIUpdate() && !DisplayBlock()->ActiveSelf(); }, 15);
  }
};

TEST_F(BattlePresentationJourney, AThreeDimensionalAssaultPlaysItsComboOnTheStage) {
  EnterBattle();
  server.StepActors();
  player.Wait(1).Tap("攻撃").Tap(ASSAULT);
  player.WaitFor([] { return Has("CutinCombo"); }).Wait(0.4f).Shot("battle_effect/live_cutin", 0);
  player.WaitFor([] { return Has("SkillName"); });
  player.WaitFor([] { return Stage()->CanSkip3DEffect(); }).Wait(0.9f).Shot("battle_effect/live_skill", 0);
  player.WaitFor([] { return AnyEnemyReacts(); }).Shot("battle_effect/live_hits", 0);
  player.WaitFor([] { return Has("DamagePlayerSkill"); }, 6);
  const std::string damage = Made("DamagePlayerSkill")->GetInChildren<SpriteLabel>()->Text();
  EXPECT_NE(damage.find(','), std::string::npos) << damage;
  player.Wait(0.8f).Shot("battle_effect/live_damage", 0);
  WaitUntilFree();
  EXPECT_EQ(server.Last("guild_battles/action").Field("kind"), "Assault");
  EXPECT_TRUE(player.CanTap("攻撃"));
}

// The cut-in's flash lights its band as the band lands: the frames before show no white sheet over an empty band.
TEST_F(BattlePresentationJourney, TheCutInFlashesOnlyOnceItsBandHasLanded) {
  EnterBattle().Tap("攻撃").Tap(ASSAULT);
  player.WaitFor([] {
    const Ref<SceneObject> cutin = Made("CutinCombo");
    const Ref<Animator> clip = cutin ? cutin->Get<Animator>() : nullptr;
    return clip && clip->Enabled() && clip->StateName() == "play";
  });
  player.Wait(0.08f);
  const Ref<SceneObject> flash = Made("CutinCombo")->FindById("Flash");
  EXPECT_LT(Placement(*flash).Alpha(), 0.2f) << "a white sheet before the band is there";
  WaitUntilFree();
}

// Nor does a cut-in's flash wash its picture white: on every frame of a combo's cut-in and of a dragon break's, as it
// lands and as the break takes effect, most of the band shows the card's or the dragon's picture and the band's
// colours, not a white sheet.
TEST_F(BattlePresentationJourney, ACutInsFlashNeverWashesItsPictureWhite) {
  EnterBattle().Tap("攻撃").Tap(ASSAULT);
  player.WaitFor([] { return Has("CutinCombo"); });
  EXPECT_LT(WhitestShareOfItsBand("CutinCombo"), MOSTLY_PICTURE) << "the combo's band washed white";
  WaitUntilFree();
  player.Tap("ドラブレ").Tap("発動する");
  player.WaitFor([] { return Has("DragonInvokePlayer"); }, 60);
  EXPECT_LT(WhitestShareOfItsBand("DragonInvokePlayer"), MOSTLY_PICTURE) << "the dragon break's band washed white";
}

TEST_F(BattlePresentationJourney, ATapDuringTheSkillSkipsItsHitsAndASecondSkillWorks) {
  EnterBattle().Tap("攻撃").Tap(ASSAULT);
  player.WaitFor([] { return Stage()->CanSkip3DEffect(); }).Tap("DisplayBlock");
  bool reacted = false;
  player.WaitFor([&] {
    reacted = reacted || AnyEnemyReacts();
    return Has("DamagePlayerSkill");
  });
  EXPECT_FALSE(reacted) << "no hit plays after the skip";
  WaitUntilFree();
  player.Tap("攻撃").Tap(ASSAULT);
  player.WaitFor([this] { return server.Count("guild_battles/action") == 2; });
  WaitUntilFree();
}

// A tap that lands while a skill plays is neither lost nor spent twice: it opens what it was aimed at once the
// effect lets the player back in.
TEST_F(BattlePresentationJourney, ATapOnAControlDuringTheEffectOpensItWhenTheEffectEnds) {
  EnterBattle();
  const Vec2 heal = Placement(*player.Find("回復")).Bounds().Center();
  player.Tap("攻撃").Tap(ASSAULT);
  player.WaitFor([] { return Has("CutinCombo"); });
  EXPECT_FALSE(player.CanTap("回復")) << "the effect covers the controls";
  player.TapAt(heal).Wait(0.3f).TapAt(heal);
  const Ref<SceneObject> button = player.Find("HealButton");
  WaitUntilFree();
  player.Wait(0.5f).Sees("ヒール").Shot("battle_effect/live_kept_tap");
  EXPECT_EQ(button->LocalScale().x, 1) << "回復 stays pressed once its window is open";
  EXPECT_EQ(server.Count("guild_battles/action"), 1) << "the kept tap fired nothing of itself";
}

// A player who taps ahead through an action, at any step of it, cuts the rest short and goes on where the taps lead:
// the first tap opens the attacks at once, and the second, at the place of a skill in them, fires it.
TEST_F(BattlePresentationJourney, TapsAheadThroughAnActionSkipItAndFireTheSkillTappedNext) {
  EnterBattle();
  const Vec2 attacks = Placement(*player.Find("攻撃")).Bounds().Center();
  player.Tap("攻撃");
  const Vec2 skill = Placement(*player.Find(SECOND)).Bounds().Center();
  player.Tap(ASSAULT);
  for (const auto& [step, reached] : std::vector<std::pair<std::string, std::function<bool()>>>{
           {"its cut-in", [] { return Has("CutinCombo") && Stage()->PresentationInSight(); }},
           {"its skill", [] { return Stage()->CanSkip3DEffect(); }},
           // Its own damage band: the band that the action before left goes as this action's cut-in comes.
           {"its damage", [] { return Has("DamagePlayerSkill") && Stage()->CanSkipAction(); }},
       }) {
    player.WaitFor(reached, 15);
    EXPECT_TRUE(player.CanSee(SKIP_HINT)) << "nothing says at " << step << " that a tap skips the action";
    player.TapAt(attacks);
    player.WaitFor([] { return State()->EnableUIUpdate() && !DisplayBlock()->ActiveSelf(); }, 0.5f);
    EXPECT_FALSE(Has("CutinCombo") || Has("SkillName")) << "skipped at " << step;
    EXPECT_FALSE(player.CanSee(SKIP_HINT)) << "the hint stays after the skip at " << step;
    const int sent = server.Count("guild_battles/action");
    player.Wait(0.5f).TapAt(skill);
    player.WaitFor([&] { return server.Count("guild_battles/action") == sent + 1; }, 3);
  }
  WaitUntilFree();
  EXPECT_EQ(server.Count("guild_battles/action"), 4);
  EXPECT_FALSE(Has("CutinCombo")) << "nothing of a skipped action stays on the stage";
  player.Shot("battle_effect/live_after_skips");
}

// The chat stays the player's while an action plays: the band that says a tap skips lies over the log's tabs, clear of
// the log's rows and of the chat's row, and the action's cover leaves the row open. A tap on the input takes the
// keyboard and leaves the action playing, and the line typed goes out. A tap on the band skips and does nothing else:
// not while the action plays, nor just after the action ended by itself and the band went from under the finger, when
// the tab under it would have it. A moment later the tabs are the player's again.
TEST_F(BattlePresentationJourney, TheChatStaysOpenUnderAnActionAndATapOnTheSkipBandOnlySkips) {
  EnterBattle().Tap("チャット").Wait(0.5f);
  player.Tap("攻撃").Tap(ASSAULT);
  player.WaitFor([] { return Has("CutinCombo") && Stage()->PresentationInSight(); }, 15);
  EXPECT_EQ(WhatOfTheChatRowTheActionCovers(), "");
  player.Shot("battle_effect/chat_open_under_the_action", 0);
  const int said = server.Count("my_guilds/message");
  player.TapAt(Placement(*player.Find("chatInput")).Bounds().Center()).Wait(0.2f);
  EXPECT_TRUE(Keyboard::Focused()) << "a tap on the chat's input during the action did not take the keyboard";
  EXPECT_TRUE(Stage()->IsActionPlaying()) << "a tap on the chat's input skipped the action";
  player.Type("がんばろう").PressKey(Key::Enter);
  player.WaitFor([&] { return server.Count("my_guilds/message") == said + 1; }, 5);
  WaitUntilFree();
  player.Tap("戦況").Wait(0.5f);
  player.Tap("攻撃").Tap(ASSAULT);
  player.WaitFor([] { return Has("CutinCombo") && Stage()->PresentationInSight(); }, 15);
  player.TapAt(Placement(*player.Find(SKIP_HINT)).Bounds().Center());
  player.WaitFor([] { return !Stage()->IsActionPlaying(); }, 0.5f);
  EXPECT_FALSE(Has("CutinCombo")) << "the tap on the band did not skip";
  player.Tap("攻撃").Tap(ASSAULT);
  player.WaitFor([this] { return player.CanSee(SKIP_HINT); }, 15);
  const Vec2 band = Placement(*player.Find(SKIP_HINT)).Bounds().Center();
  player.WaitFor([this] { return !player.CanSee(SKIP_HINT); }, 15);
  player.Wait(0.15f).TapAt(band);
  EXPECT_EQ(player.Touched(), "SkipTaps") << "a tap aimed at the band as the action ended reached what lies under it";
  WaitUntilFree();
  player.Wait(0.5f).TapAt(band);
  EXPECT_NE(player.Touched(), "SkipTaps") << "the band stays over the tabs once the action has ended";
}

// The band goes a moment before the action gives the screen back. A tap aimed at it that lands in that moment, past
// the band's own grace, is spent there: the screen's cover kept it for the チャット tab under the band, and switched
// the tab as it went.
TEST_F(BattlePresentationJourney, ATapOnTheBandsPlaceWhileTheActionStillHoldsTheScreenOnlySkips) {
  EnterBattle().Wait(0.5f);
  player.Tap("攻撃").Tap(ASSAULT);
  player.WaitFor([this] { return player.CanSee(SKIP_HINT); }, 15);
  const Vec2 band = Placement(*player.Find(SKIP_HINT)).Bounds().Center();
  ASSERT_EQ(TouchArea::Beneath(band, player.Find("SkipTaps")->Get<TouchArea>())->Object()->Name(), "DisplayBlock");
  player.WaitFor([this] { return !player.CanSee(SKIP_HINT); }, 15);
  const double left = Clock::Time();
  player.WaitFor([&] { return Clock::Time() - left > BattleEffectStage::TAPS_PAST_THE_BAND_SECONDS + 0.05; });
  ASSERT_TRUE(DisplayBlock()->ActiveSelf()) << "the screen was given back before the tap";
  player.TapAt(band);
  EXPECT_EQ(player.Touched(), "SkipTaps");
  WaitUntilFree();
  player.Wait(1);
  const Ref<SceneObject> chat = World::Find("ChatRoot");
  EXPECT_FALSE(chat && chat->ActiveInHierarchy()) << "the tap on the band's place switched the tab under it";
  player.Wait(0.5f).TapAt(band);
  EXPECT_NE(player.Touched(), "SkipTaps") << "the band's place stays the band's once the screen is free";
}

// The total damage rises away over the page after the screen is free again; a window the player opens then covers it.
TEST_F(BattlePresentationJourney, AWindowOpenedWhileTheTotalDamageRisesAwayDrawsOverIt) {
  EnterBattle().Tap("攻撃").Tap(ASSAULT);
  player.WaitFor([] { return Has("DamagePlayerSkill"); }, 15);
  player.WaitFor([] { return !DisplayBlock()->ActiveSelf(); }, 5);
  ASSERT_TRUE(Has("DamagePlayerSkill")) << "the total damage is still in sight once the screen is free";
  player.Tap("攻撃").Sees("攻撃スキル");
  const Ref<SceneObject> damage = Made("DamagePlayerSkill");
  ASSERT_TRUE(damage) << "the window opened after the total damage had gone";
  player.Shot("battle_effect/window_over_total_damage", 0);
  const Ref<SceneObject> plate = damage->FindById("Plate");
  for (const char* part : {"攻撃スキル", SECOND}) {
    EXPECT_GT(Placement(*player.Find(part)).Order(), Placement(*plate).Order()) << part << " under the total damage";
  }
}

// A slow machine's frames are longer than the cut-in's steps. Its count still reaches the combo that the log gives
// before the cut-in goes, the action gives the battle back, and nothing says a tap skips it once it shows nothing.
TEST_F(BattlePresentationJourney, OnASlowMachineAChainedAttackCountsToItsComboAndGivesTheBattleBack) {
  EnterBattle();
  frameSeconds = 1.0f / 8;
  server.PauseActors(false);
  int chained = 0;
  bool hintOverNothing = false;
  for (int action = 0; action < 10 && chained < 2; action++) {
    std::string counted;
    player.Wait(6).Tap("攻撃").Tap(action % 2 ? "たたかう" : ASSAULT).WaitFor([&] {
      counted = Has("CutinCombo") ? CutinCount() : counted;
      return Stage()->IsActionPlaying() || player.CanTap("閉じる");
    });
    if (!Stage()->IsActionPlaying()) {  // fainted
      player.Tap("閉じる");
      continue;
    }
    player.WaitFor(
        [&] {
          counted = Has("CutinCombo") ? CutinCount() : counted;
          hintOverNothing = hintOverNothing || (player.CanSee(SKIP_HINT) && !Stage()->PresentationInSight());
          return !Stage()->IsActionPlaying() && State()->EnableUIUpdate();
        },
        12);
    const server::Row& log = OwnLogs().back();
    // Four cards and more roll the count through as many steps.
    if (log["combo_card_ids"].Items().size() < 4) continue;
    chained++;
    EXPECT_EQ(counted, std::to_string(log["combos"].Int())) << "the cut-in stopped short of the log's combo";
  }
  EXPECT_EQ(chained, 2) << "the mates gave the player's attacks no combo of four cards";
  EXPECT_FALSE(hintOverNothing) << "「タップでスキップ」 stood over no presentation";
}

// An action that has shown nothing for three seconds is finished as a skip would finish it: a step left waiting long
// after the damage has gone from the screen still gives the battle back.
TEST_F(BattlePresentationJourney, AnActionThatShowsNothingForItsLongestIsFinished) {
  EnterBattle();
  Stage()->Object()->FindById("SkillEffectTimingSetting")->Get<SkillEffectTimingSetting>()->DelayBuffHealEffect = 60;
  player.Tap("攻撃").Tap(ASSAULT);
  player.WaitFor([] { return Has("DamagePlayerSkill"); }, 15);
  player.WaitFor([] { return !Stage()->PresentationInSight(); }, 15);
  ASSERT_TRUE(Stage()->IsActionPlaying());
  const double unseen = Clock::Time();
  player.WaitFor([] { return !Stage()->IsActionPlaying(); }, 10);
  EXPECT_NEAR(Clock::Time() - unseen, BattleEffectStage::LONGEST_UNSEEN_SECONDS, 0.1);
  WaitUntilFree();
  player.Tap("攻撃").Sees(ASSAULT);
}

TEST_F(BattlePresentationJourney, AHealPlaysOverTheHealedWithoutACutin) {
  EnterBattle().Tap("回復").Tap("ヒール");
  player.WaitFor([] { return Has("EffectMask"); });
  EXPECT_FALSE(Made("CutinCombo")) << "a heal has no cut-in";
  const Ref<SceneObject> effects = World::Find("UISkillEffectRoot");
  player.WaitFor([&] { return effects->ChildCount() > 0; }).Wait(0.4f).Shot("battle_effect/live_heal", 0);
  EXPECT_EQ(server.Last("guild_battles/action").Field("kind"), "Heal");
  player.WaitFor([] { return !Has("EffectMask"); }, 8);
  WaitUntilFree();
}

TEST_F(BattlePresentationJourney, ADragonBreakIsPreparedAndCutsInOnceWhenItActs) {
  EnterBattle().Tap("ドラブレ").Tap("発動する");
  player.WaitFor([] { return Has("DragonPrepare"); }).Wait(1.5f).Shot("battle_effect/live_dragon_prepare", 0);
  player.WaitFor([] { return !Has("DragonPrepare"); }, 8);
  player.WaitFor([] { return Has("DragonInvokePlayer"); }, 60).Wait(0.8f).Shot("battle_effect/live_dragon_cutin", 0);
  player.WaitFor([] { return !Has("DragonInvokePlayer"); }, 10);
  OpenPage<GuildBattlePage>({}, "GuildBattle").Wait(3);
  EXPECT_FALSE(Made("DragonInvokePlayer")) << "the cut-in played once";
}

// The player's own dragon break, prepared and cutting in, says that a tap skips it, as an action does: a tap on the
// band hurries it to its end, which gives the screen back, and presses nothing under the band. Neither part showed
// the band, and each held the screen its seconds whatever the player tapped.
TEST_F(BattlePresentationJourney, TheOwnDragonBreakSaysATapSkipsItAndATapOnTheBandDoes) {
  const auto tapTheBand = [&](const char* what) {
    SCOPED_TRACE(what);
    player.WaitFor([this] { return player.CanSee(SKIP_HINT); }, 3);
    EXPECT_TRUE(player.CanSee(SKIP_HINT));
    player.Shot(std::string("battle_effect/skip_band_") + what, 0);
    player.TapAt(Placement(*World::Find("SkipTaps")).Bounds().Center());
  };
  EnterBattle().Tap("ドラブレ").Tap("発動する");
  player.WaitFor([] { return Has("DragonPrepare"); });
  tapTheBand("dragon_prepare");
  // The preparation holds the screen 4.5 s left alone.
  player.WaitFor([] { return !Has("DragonPrepare") && State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 1.5f);
  player.WaitFor([] { return Has("DragonInvokePlayer"); }, 60);
  tapTheBand("dragon_cutin");
  player.WaitFor([] { return !Has("DragonInvokePlayer") && State()->EnableUIUpdate() && !BlockManager::IsBlock(); },
                 1.5f);
  player.Wait(1);
  EXPECT_FALSE(player.CanSee(SKIP_HINT));
  const Ref<SceneObject> chat = World::Find("ChatRoot");
  EXPECT_FALSE(chat && chat->ActiveInHierarchy()) << "a tap on the band opened the chat's tab under it";
}

TEST_F(BattlePresentationJourney, TheStageStaysWithItsSceneAndComesBackWithIt) {
  EnterBattle().Tap("ホーム");
  player.WaitFor([] { return !BattleEffectCtrl::Find(); });
  OpenPage<GuildBattlePage>({}, "GuildBattle").Sees("暁の旅団").Tap("攻撃").Tap(ASSAULT);
  WaitUntilFree();
  for (const Ref<SceneObject>& managers :
       {World::FindComponent<CameraManager>()->Object(), World::FindComponent<GuildEffectManager>()->Object()}) {
    EXPECT_FALSE(managers->IsKeptAcrossScenes()) << "nothing of the battle outlives its scene";
  }
}

TEST_F(BattlePresentationJourney, AFailedBundleOrARefusedDragonBreakLeavesTheScreenFree) {
  EnterBattle();
  std::filesystem::remove(AssetBundleCache::FileOf(ASSAULT_BUNDLE, 1));
  server.Next("asset_bundle/*").Status(404);
  player.Tap("攻撃").Tap(ASSAULT).Sees("通信中にエラーが発生しました").Tap("閉じる");
  EXPECT_EQ(server.Count("guild_battles/action"), 0);
  WaitUntilFree();
  player.Tap("閉じる");

  server.Next("guild_battles/action").Errors("ドラゴンブレイクは発動できません。");
  player.Tap("ドラブレ").Tap("発動する").Sees("ドラゴンブレイクは発動できません。").Tap("閉じる");
  player.Wait(1);
  EXPECT_FALSE(Made("DragonPrepare"));
  WaitUntilFree();
  EXPECT_TRUE(player.CanTap("攻撃"));
}

TEST_F(BattlePresentationJourney, TheBattleGoesOnBehindARefusedDragonBreak) {
  EnterBattle();
  server.Next("guild_battles/action").Errors("ほかのドラゴンブレイクが発動中です。");
  player.Tap("ドラブレ").Tap("発動する").Sees("ほかのドラゴンブレイクが発動中です。");
  player.Wait(1);
  EXPECT_TRUE(State()->EnableUIUpdate()) << "the battle's displays stand still behind the refusal";
  EXPECT_FALSE(Made("DragonPrepare"));
  player.Tap("閉じる");
  WaitUntilFree();
  EXPECT_TRUE(player.CanTap("攻撃"));
}

// Taps made while an action is still on its way to the server (a slow answer) are the player's next action: they are
// kept, and once the action has played they open the attacks and fire the skill tapped, where both were lost.
TEST_F(BattlePresentationJourney, TapsMadeWhileAnActionIsOnItsWayFollowItOnceItHasPlayed) {
  EnterBattle();
  const Vec2 attacks = Placement(*player.Find("攻撃")).Bounds().Center();
  player.Tap("攻撃");
  const Vec2 plain = Placement(*player.Find("たたかう")).Bounds().Center();
  server.Next("guild_battles/action").Delay(1.0);
  player.Tap("たたかう").Wait(0.3f).TapAt(attacks).Wait(0.5f).TapAt(plain);
  EXPECT_EQ(server.Count("guild_battles/action"), 1) << "a tap made while the action was on its way fired at once";
  player.WaitFor([this] { return server.Count("guild_battles/action") == 2; }, 15);
  WaitUntilFree();
  EXPECT_EQ(server.Count("guild_battles/action"), 2) << "the taps were spent twice";
}

}  // namespace
}  // namespace olvane
