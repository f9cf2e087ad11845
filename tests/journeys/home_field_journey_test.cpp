#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/story/home_story_ctrl.h"
#include "engine/audio/audio_source.h"
#include "engine/controls/bar.h"
#include "engine/render/camera.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "framework/web_page_urls.h"
#include "home/field/home_me_ctrl.h"
#include "home/field/home_monster_ctrl.h"
#include "home/field/home_quest_ctrl.h"
#include "home/home_quest_page.h"
#include "home/hud/exp_frame_ctrl.h"
#include "home/hud/home_dozuzu_ctrl.h"
#include "home/screens.h"
#include "model/home/home_setting.h"
#include "model/home/slime_prefs.h"
#include "model/preferences/setting_home.h"
#include "model/user/user.h"
#include "shell/application/application_manager.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/sound/bgm_names.h"
#include "shell/web/screens.h"
#include "tests/support/field_journey_test.h"
#include "tests/support/story_steps.h"
#include "tests/support/test_device.h"

namespace olvane {
namespace {

using Setting::Home;

constexpr int GACHA_SLIME = 1;
constexpr int GIL_SLIME = 2;
constexpr int AP_SLIME = 3;

using HomeFieldJourney = FieldJourneyTest;

TEST_F(HomeFieldJourney, ASlideHuntsThreeSlimesInOrderAndSendsTheGainsOnce) {
  EnterWith({GACHA_SLIME, GIL_SLIME, GACHA_SLIME});
  const int exp = User::Me()->Exp;
  const int gil = Owned(Item::Types::Penny);
  const int gachaPoints = Owned(Item::Types::Gachap);
  const HomeQuestCtrl::Monsters slimes = Slimes();
  ASSERT_EQ(slimes.size(), 3u);
  // On one steep line, as a level slide would turn the field.
  slimes[0]->Object()->SetLocalPosition({-1.2f, 0, -3.6f});
  slimes[1]->Object()->SetLocalPosition({-1.6f, 0, -2});
  slimes[2]->Object()->SetLocalPosition({-0.6f, 0, 0.4f});

  player.Press(PointOf(slimes[0]));
  for (const auto& slime : slimes) player.MoveTo(PointOf(slime) + Vec2(2), 0.05f);
  player.Release().Shot("field/hunt_1", 0);
  EXPECT_EQ(Clock::TimeScale(), 1.5f);
  EXPECT_FALSE(slimes[1]->IsDamaged());
  player.WaitFor([&] { return slimes[1]->IsDamaged(); }).Shot("field/hunt_2", 0.02f);
  EXPECT_TRUE(slimes[0]->IsDamaged());
  EXPECT_FALSE(slimes[2]->IsDamaged());
  player.WaitFor([&] { return slimes[2]->IsDamaged(); }).Shot("field/hunt_3", 0.1f).Shot("field/hunt_4", 0.35f);

  WaitForSendings(1);
  player.Wait(3);
  EXPECT_EQ(server.Count(GET_ITEMS), 1);
  EXPECT_EQ(server.Last(GET_ITEMS).Field("slime_p"), "3");
  EXPECT_GT(User::Me()->Exp, exp);
  EXPECT_GT(Owned(Item::Types::Penny), gil);
  EXPECT_GT(Owned(Item::Types::Gachap), gachaPoints);
  EXPECT_EQ(Home::SavedExp() + Home::SavedPenny() + Home::SavedGachaP() + Home::SavedSlimeHuntCount(), 0);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_EQ(SlimePrefs::AllCount(), 0);
}

// A quick finger crosses a slime between two frames: the slide is followed along its way, from where it began, and
// hunts what it crossed. A slide beside the slime hunts nothing.
TEST_F(HomeFieldJourney, AQuickSlideHuntsTheSlimeThatItCrossedBetweenTwoFrames) {
  EnterWith({GIL_SLIME});
  const Ref<HomeMonsterCtrl> slime = Slimes().at(0);
  slime->Object()->SetLocalPosition({0, 0, -2});
  player.Wait(0.05f);
  const Vec2 at = PointOf(slime);
  player.Press(at + Vec2(-300, 300)).MoveTo(at + Vec2(300, 300), 0).Release().Wait(0.5f);
  EXPECT_FALSE(slime->IsDamaged()) << "a slide well below it hunted it";
  slime->Object()->SetLocalPosition({0, 0, -2});
  player.Wait(0.05f);
  player.Press(at - Vec2(300, 0)).MoveTo(at + Vec2(300, 0), 0).Release();
  player.WaitFor([&] { return slime->IsDamaged(); });
}

// A level slash across slimes hunts them and keeps the field where it is, whether it starts on a slime or on the grass
// before them, and either way: it turned the field to the next area too. A level swipe over the grass still turns it.
TEST_F(HomeFieldJourney, ALevelSlashAcrossSlimesHuntsThemAndTurnsNothing) {
  EnterWith({GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME});
  const auto slash = [&](Vec2 from, Vec2 to) {
    player.Press(from);
    for (int step = 1; step <= 8; ++step) player.MoveTo(from + (to - from) * (static_cast<float>(step) / 8), 0.02f);
    player.Release();
  };
  struct Slash {
    float from, to;  // across the screen, in its width
  };
  // From the screen's edge, the finger crosses more grass than a turning swipe needs before it meets a slime.
  for (const Slash& way : {Slash{0.05f, 0.95f}, Slash{0.95f, 0.05f}, Slash{0.3f, 0.7f}}) {
    SCOPED_TRACE(::testing::Message() << way.from << " to " << way.to);
    const HomeQuestCtrl::Monsters slimes = Slimes();
    ASSERT_GE(slimes.size(), 2u);
    slimes[0]->Object()->SetLocalPosition({-0.8f, 0, -2});
    slimes[1]->Object()->SetLocalPosition({0.8f, 0, -2});
    player.Wait(0.1f);
    const float y = PointOf(slimes[0]).y;
    slash({720 * way.from, y}, {720 * way.to, y});
    player.WaitFor([&] { return slimes[0]->IsDamaged() && slimes[1]->IsDamaged(); });
    WaitUntilFree();
    EXPECT_EQ(Field()->CurrentPartitionId(), 0) << "the slash turned the field";
    if (way.from < way.to) player.Shot("field/slash_across_slimes", 0);
  }
  slash({80, 300}, {640, 300});
  player.WaitFor([&] { return Field()->CurrentPartitionId() != 0; }, 5);
}

// Slimes hunted one after another, faster than the header's look of every second, show in its EXP bar as each falls:
// it stood a slime or two behind the field's own bar until the hero rested. A hunt that reaches the next level shows
// the level full under its number until the gains are sent, and then the new level under the new number.
TEST_F(HomeFieldJourney, TheHeadersExpBarFollowsEachSlimeOfAHunt) {
  struct Hunt {
    const char* what;
    int exp;  // of level 10, from 4,500 to 5,500, whose 1,000 EXP a slime's gain moves by hundredths
    int levelAfter;
  };
  bool started = false;
  for (const Hunt& hunt : {Hunt{"within the level", 4500, 10}, Hunt{"into the next level", 5470, 11}}) {
    SCOPED_TRACE(hunt.what);
    server.Me().Set({{"level", 10}, {"exp", hunt.exp}, {"prev_level_exp", 4500}, {"next_level_exp", 5500}});
    if (started) player.Restart();
    started = true;
    EnterWith({GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME,
               GIL_SLIME, GIL_SLIME, GIL_SLIME});
    const HomeQuestCtrl::Monsters slimes = Slimes();
    ASSERT_EQ(slimes.size(), 12u);
    // On one steep line, which one slide hunts in a row.
    for (std::size_t i = 0; i < slimes.size(); ++i) {
      const float along = static_cast<float>(i) / static_cast<float>(slimes.size() - 1);
      slimes[i]->Object()->SetLocalPosition({-1.2f + 0.6f * along, 0, -3.6f + 4 * along});
    }
    player.Wait(0.1f);
    const Ref<SceneObject> header = World::Find("UIRoot/UIMain2DCamera/CommonHeader");
    const Ref<Bar> headerBar = header->Find("barRoot/levelProgressBar")->Get<Bar>();
    const Ref<Label> headerLevel = header->FindById("levelLabel")->Get<Label>();
    const int sendings = server.Count(GET_ITEMS);
    player.Press(PointOf(slimes[0]));
    for (const auto& slime : slimes) player.MoveTo(PointOf(slime) + Vec2(2), 0.05f);
    player.Release();
    // The header may show a hit a frame after it: never longer. Its level is the record's until the gains are sent.
    double behindSince = -1, longestBehind = 0;
    bool fullUnderTheOldLevel = false;
    player.WaitFor([&] {
      // The level's answer moves the record: the header follows it at its next look.
      const bool behind =
          User::Me()->Level == 10 && std::abs(headerBar->Value() - User::Me()->ExpProgressValue()) > 0.001f;
      if (!behind) behindSince = -1;
      if (behind && behindSince < 0) behindSince = Clock::RealTime();
      if (behind) longestBehind = std::max(longestBehind, Clock::RealTime() - behindSince);
      fullUnderTheOldLevel |= User::Me()->Level == 10 && headerLevel->PlainText() == "10" && headerBar->Value() == 1;
      return std::ranges::all_of(slimes,
                                 [](const Ref<HomeMonsterCtrl>& slime) { return !slime || slime->IsDamaged(); });
    });
    WaitForSendings(sendings + 1);
    EXPECT_LT(longestBehind, 0.1) << "the header's EXP bar stood behind the field's hunt";
    EXPECT_EQ(fullUnderTheOldLevel, hunt.levelAfter > 10);
    player.WaitFor([&] { return User::Me()->Level == hunt.levelAfter; }, 10).Wait(1.5f);
    EXPECT_EQ(headerLevel->PlainText(), std::to_string(hunt.levelAfter));
    EXPECT_NEAR(headerBar->Value(), User::Me()->ExpProgressValue(), 0.001f);
    EXPECT_GT(User::Me()->ExpProgressValue(), 0.02f);
    EXPECT_LT(User::Me()->ExpProgressValue(), hunt.levelAfter > 10 ? 0.5f : 1);
    if (hunt.levelAfter > 10) player.Shot("field/header_after_a_level");
  }
}

// A hunt whose every slime moves the field's bar by a hundredth, faster than it counts, keeps the bar a hundredth
// behind the world all the while. Each share still shows within the counter's time of being reached, which is all the
// watch holds it to; a bar that stands a whole second behind the hunt is still found.
class ExpBarChaseJourney : public FieldJourneyTest {
 protected:
  // Twelve slimes' EXP, one every 0.3 s, as the field's gauge shows them `behind` seconds late.
  void Chase(double behind) {
    // Half a hundredth into level 29, whose 2,900 EXP a slime's 29 moves by a hundredth.
    server.Me().Set({{"level", 29}, {"exp", 40'614}, {"prev_level_exp", 40'600}, {"next_level_exp", 43'500}});
    EnterWith({});
    const Ref<Bar> bar = World::Find("expBar")->Get<Bar>();
    const Ref<Label> words = World::Find("expLabel")->Get<Label>();
    // The shares that the hunt has reached, and when.
    std::vector<std::pair<double, float>> reached{{Clock::Time(), User::Me()->ExpProgressValue()}};
    const double start = Clock::Time();
    player.WaitFor([&] {
      const double now = Clock::Time();
      if (now - reached.back().first >= 0.3 && reached.size() <= 12) {
        Setting::Home::SetSavedExp(Setting::Home::SavedExp() + 29);
        reached.emplace_back(now, User::Me()->ExpProgressValue());
      }
      float shown = reached.front().second;
      for (const auto& [at, share] : reached) {
        if (at <= now - behind) shown = share;
      }
      bar->SetValue(shown);
      words->SetText(fmt::format("EXP {}%", static_cast<int>(std::floor(shown * 100))));
      return now - start > 0.3 * 12 + behind + 0.2;
    });
    EXPECT_NEAR(bar->Value(), (14.0f + 12 * 29) / 2'900, 0.001f);
  }
};

TEST_F(ExpBarChaseJourney, AGaugeAStepBehindAHuntFollowsIt) { Chase(0.28); }

TEST_F(ExpBarChaseJourney, AGaugeASecondBehindAHuntIsFound) {
  testing::TestPartResultArray failures;
  {
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    Chase(1.0);
  }
  std::string told;
  for (int i = 0; i < failures.size(); ++i) told += failures.GetTestPartResult(i).message();
  for (const char* gauge : {"expBar reads", "expLabel reads"}) EXPECT_NE(told.find(gauge), std::string::npos) << gauge;
}

// Slimes hunted just in front of the hero pop their gains beside the hero's EXP gauge, never over it, so that both
// read.
TEST_F(HomeFieldJourney, AGainsNumberRisesClearOfTheHerosExpGauge) {
  EnterWith({GIL_SLIME, GIL_SLIME, GIL_SLIME});
  const Vec3 hero = Field()->MeCtrl()->Object()->LocalPosition();
  const HomeQuestCtrl::Monsters slimes = Slimes();
  ASSERT_EQ(slimes.size(), 3u);
  for (std::size_t i = 0; i < slimes.size(); ++i) {
    slimes[i]->Object()->SetLocalPosition(hero + Vec3(0.5f * (static_cast<float>(i) - 1), 0, -0.9f));
  }
  int numbersSeen = 0;
  for (const Ref<HomeMonsterCtrl>& slime : slimes) {
    Defeat(slime);
    for (float waited = 0; waited < 1.5f; waited += 0.05f) {
      player.Wait(0.05f);
      for (const Ref<Label>& number : World::FindComponents<Label>()) {
        if (number->FontName() != "field_exp" || !Sight::Shows(*number->Object())) continue;
        ++numbersSeen;
        if (numbersSeen == 1) player.Shot("field/exp_beside_gauge", 0);
        const Rect shown = Placement(*number->Object()).Bounds();
        for (const char* part : {"expBar", "expLabel"}) {
          if (!Sight::Shows(*player.Find(part))) continue;
          EXPECT_TRUE(shown.Intersect(Placement(*player.Find(part)).Bounds()).Empty())
              << number->Text() << " over " << part;
        }
      }
    }
  }
  EXPECT_GT(numbersSeen, 0) << "no gain was shown";
}

// The guide stands clear of the hero's EXP gauge while it counts, wherever the hunt takes the hero across the field:
// her balloon covered it for its three seconds when he stood low on the field.
TEST_F(HomeFieldJourney, TheGuidesBalloonStandsClearOfTheHerosExpGauge) {
  EnterWith({});
  const Ref<HomeQuestPage> page = PageManager::GetCurrentPage()->Get<HomeQuestPage>();
  const Ref<SceneObject> hero = Field()->MeCtrl()->Object();
  const Vec3 start = hero->LocalPosition();
  page->Get<ExpFrameCtrl>()->Show();
  page->Get<HomeDozuzuCtrl>()->PublishMessage("Lv43になったね！\nふりわけPを3獲得したよ♪", 0, true);
  int framesBeside = 0;
  bool shotRaised = false;
  // From the back of the field to its front and back again, as a hunt leads him.
  for (float waited = 0; waited < 4.5f; waited += 0.05f) {
    const float along = std::abs(std::fmod(waited / 1.5f, 2.0f) - 1);
    hero->SetLocalPosition({start.x, start.y, 1.2f - 4.8f * along});
    page->Get<ExpFrameCtrl>()->Show();
    player.Wait(0.05f);
    const Ref<HomeStoryCtrl> balloon = World::FindComponent<HomeStoryCtrl>();
    if (!balloon) continue;
    for (const char* part : {"balloon", "figure"}) {
      const Ref<SceneObject> guide = balloon->Object()->FindById(part);
      if (!guide || !Sight::Shows(*guide)) continue;
      const Rect shown = Placement(*guide).Bounds();
      for (const char* gauge : {"expBar", "expLabel"}) {
        if (!Sight::Shows(*player.Find(gauge))) continue;
        ++framesBeside;
        if (!std::exchange(shotRaised, shotRaised || balloon->Object()->LocalPosition().y > 0)) {
          if (shotRaised) player.Shot("field/guide_above_the_exp_gauge", 0);
        }
        if (shown.Intersect(Placement(*player.Find(gauge)).Bounds()).Empty()) continue;
        player.Shot("failed/guide_over_the_exp_gauge", 0);
        FAIL() << "the guide's " << part << " covers the hero's " << gauge << " with the hero at "
               << hero->LocalPosition().z;
      }
    }
  }
  EXPECT_GT(framesBeside, 40) << "the guide never spoke beside the gauge";
}

// A record that comes already at the level's end, with nothing of the field's to send, does not hold the field: the
// level-up is asked for with the next gains.
TEST_F(HomeFieldJourney, ABarFullWithNothingToSendLeavesTheFieldFree) {
  server.Me()["exp"] = server.Me()["next_level_exp"].Int();
  EnterWith({GACHA_SLIME});
  const int level = User::Me()->Level;
  Defeat(Slimes().at(0));
  WaitForSendings(1);
  player.Sees(fmt::format("Lv{}", level + 1));
  WaitUntilFree();
}

TEST_F(HomeFieldJourney, ALevelUpBringsSlimesAndATurnSurvivesARestart) {
  StandJustUnderTheNextLevel();
  EnterWith({GACHA_SLIME});
  const int level = User::Me()->Level;
  const std::size_t bonus = HomeSetting::instance()->SlimeCountByLevelup;

  const auto expShown = [] { return World::FindComponent<HomeQuestPage>()->IsExpFrameVisible(); };
  EXPECT_FALSE(expShown()) << "the experience shows only while the hero hunts";
  Defeat(Slimes().at(0));
  WaitForSendings(1);
  player.Shot("field/level_up", 0.8f).Sees(fmt::format("Lv{}", level + 1));
  WaitUntilFree();
  EXPECT_EQ(Slimes().size(), bonus);
  EXPECT_EQ(server.Count(GET_ITEMS), 1);
  player.WaitFor([&] { return !expShown(); }, 5);

  player.Tap("rightArrow").Shot("field/run", 0.1f);
  WaitUntilFree();
  player.Restart();
  StartGame();
  WaitUntilFree();
  EXPECT_EQ(Field()->CurrentPartitionId(), 1);
  EXPECT_TRUE(Slimes().empty());

  // A perfectly level swipe counts, either way.
  player.DragAt({600, 800}, {300, 800});
  WaitUntilFree();
  EXPECT_EQ(Slimes().size(), bonus);
  player.DragAt({300, 800}, {600, 800});
  EXPECT_EQ(Field()->CurrentPartitionId(), 1);
}

TEST_F(HomeFieldJourney, GainsOutliveARefusalAndATimeOutAndCountOnce) {
  StandJustUnderTheNextLevel();
  EnterWith({GIL_SLIME, GIL_SLIME, GIL_SLIME});
  const int level = User::Me()->Level;
  const int gil = Owned(Item::Types::Penny);
  int dropped = 0;
  for (const auto& slime : Slimes()) dropped += slime->ItemAmount();

  // One short of the level's end, the bar reads its last whole percent and not the level reached.
  const auto expRead = [] { return World::Find("expLabel")->Get<Label>()->Text(); };
  ASSERT_GE(User::Me()->NextLevelExp - User::Me()->PrevLevelExp, 100);
  player.Wait(1);
  EXPECT_EQ(expRead(), "EXP 99%");

  server.Next(GET_ITEMS).Errors("ただいま受け取れません。");
  Defeat(Slimes().at(0));
  player.Sees("ただいま受け取れません。");
  CloseAlert();
  // The refused level-up leaves the bar at the level's end, where it waits for the next sending.
  player.Wait(1);
  EXPECT_EQ(expRead(), "EXP MAX");
  EXPECT_FLOAT_EQ(World::Find("expBar")->Get<Bar>()->Value(), 1.f);
  EXPECT_EQ(User::Me()->Level, level);
  EXPECT_EQ(Home::SavedSlimeHuntCount(), 1);
  EXPECT_FALSE(Field()->IsUIActionBlock());

  server.Next(GET_ITEMS).Drop().Delay(600);
  Defeat(Slimes().at(0));
  player.Wait(3);
  EXPECT_FALSE(KsLoadingManager::IsShowing());
  player.WaitFor(KsLoadingManager::IsShowing).WaitFor([] { return !KsLoadingManager::IsShowing(); }, 60);
  WaitUntilFree();
  EXPECT_EQ(Home::SavedSlimeHuntCount(), 2);

  Defeat(Slimes().at(0));
  WaitForSendings(3);
  EXPECT_EQ(server.Last(GET_ITEMS).Field("slime_p"), "3");
  EXPECT_EQ(Owned(Item::Types::Penny), gil + dropped);
  EXPECT_EQ(User::Me()->Level, level + 1);
  EXPECT_EQ(Home::SavedPenny(), 0);
}

// A gain stops at the most that can be held: a player one short of it keeps one gil of a slime's drop, however much
// it drops, until the sending takes it.
// While the hero runs to a slime, every button of the home waits for the field: a tap leaves nothing behind, neither a
// page, a popup nor a request, and the field hunts on. The battle's button stands only while the guild fights, and the
// dragon battle's leads somewhere only within its term.
struct HomeButtonsJourney : FieldJourneyTest, testing::WithParamInterface<bool> {
  HomeButtonsJourney() : FieldJourneyTest("dragon_battle") {}
};

TEST_P(HomeButtonsJourney, EveryButtonOfTheHomeWaitsWhileTheHeroRuns) {
  const bool inBattle = GetParam();
  if (inBattle)
    server.Me().Set({{"battle_start_at", TestServer::START - 60}, {"battle_end_at", TestServer::START + 3600}});
  EnterWith({GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME});
  const auto within = [](Ref<SceneObject> object, const Ref<SceneObject>& root) {
    for (; object; object = object->Parent()) {
      if (object == root) return true;
    }
    return false;
  };
  std::vector<std::string> tapped;
  for (const char* id : {"bossButton", "countdownPresentButton", "missionButton", "homeBattleButton", "newsButton",
                         "powderButton", "recommendButton", "homeTalkButton"}) {
    const Ref<SceneObject> button = World::Find(id);
    if (!button || !button->ActiveInHierarchy()) continue;
    const auto slimes = Slimes();
    const auto standing = std::ranges::find_if(slimes, [](const auto& slime) { return !slime->IsDamaged(); });
    ASSERT_NE(standing, slimes.end()) << id;
    const Vec2 point = player.Reach(id);
    const std::size_t sent = server.Paths().size();
    player.TapAt(PointOf(*standing)).WaitFor([] { return Field()->IsUIActionBlock(); });
    player.TapAt(point);
    ASSERT_TRUE(player.Pressed() && within(player.Pressed()->Object(), button))
        << id << " untouched: " << player.Touched();
    EXPECT_TRUE(Field()->IsUIActionBlock()) << id << " tapped after the run";
    player.WaitFor([] { return !Field()->IsUIActionBlock(); }).Wait(1);
    EXPECT_TRUE(PageManager::IsCurrentPage<HomeQuestPage>()) << id;
    EXPECT_FALSE(PopupManager::IsPopupShowing()) << id;
    std::vector<std::string> asked;
    const std::vector<std::string> paths = server.Paths();
    for (std::size_t i = sent; i < paths.size(); ++i) {
      if (paths[i] != GET_ITEMS) asked.push_back(paths[i]);
    }
    EXPECT_EQ(asked, std::vector<std::string>()) << id;
    tapped.emplace_back(id);
  }
  // The advice steps aside while the guild fights.
  const std::vector<std::string> expected =
      inBattle ? std::vector<std::string>{"bossButton", "countdownPresentButton", "missionButton", "homeBattleButton",
                                          "newsButton", "powderButton",           "homeTalkButton"}
               : std::vector<std::string>{"bossButton",   "countdownPresentButton", "missionButton", "newsButton",
                                          "powderButton", "recommendButton",        "homeTalkButton"};
  EXPECT_EQ(tapped, expected);
}

INSTANTIATE_TEST_SUITE_P(Battle, HomeButtonsJourney, testing::Bool(),
                         [](const auto& info) { return info.param ? "InABattle" : "OutOfBattle"; });

TEST_F(HomeFieldJourney, GainsStopAtTheMostThatCanBeHeld) {
  const std::int64_t most = server["items"].At(static_cast<int>(Item::Types::Penny))["max_amount"].Int();
  server["user_items"].AtBy({{"user_id", 1}, {"item_id", static_cast<int>(Item::Types::Penny)}})["amount"] = most - 1;
  EnterWith({GIL_SLIME});
  ASSERT_GT(Slimes().at(0)->ItemAmount(), 1);
  server.Next(GET_ITEMS).Errors("ただいま受け取れません。");
  Defeat(Slimes().at(0));
  player.Sees("ただいま受け取れません。");
  CloseAlert();
  EXPECT_EQ(Home::SavedPenny(), 1);
}

TEST_F(HomeFieldJourney, GainsThatTheServerCountedWithoutAnsweringAreNotSentAgain) {
  EnterWith({GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME, GIL_SLIME});
  const int gil = Owned(Item::Types::Penny);
  const std::int64_t hunted = User::Me()->SlimeP;
  int dropped = 0;
  const auto hunt = [&] {
    const Ref<HomeMonsterCtrl> slime = Slimes().at(0);
    dropped += slime->ItemAmount();
    Defeat(slime);
    player.Wait(2);
    player.WaitFor([] { return !BlockManager::IsBlock(); }, 60);
  };

  server.Next(GET_ITEMS).Delay(40);
  hunt();
  // While the player's record cannot be had either, the gains wait.
  server.Next("init/resume").Drop();
  hunt();
  EXPECT_EQ(server.Count(GET_ITEMS), 1);
  server.Next(GET_ITEMS).Garble();
  hunt();
  EXPECT_EQ(server.Last(GET_ITEMS).Field("slime_p"), "2");

  // Any answer that brings the record settles it.
  player.Tap("missionButton").Tap("閉じる").Wait(1);
  EXPECT_EQ(Home::SavedSlimeHuntCount(), 0);
  hunt();
  EXPECT_EQ(server.Count("init/resume"), 2);
  EXPECT_EQ(User::Me()->SlimeP, hunted + 4);
  EXPECT_EQ(Owned(Item::Types::Penny), gil + dropped);
}

TEST_F(HomeFieldJourney, AnApSlimeRestoresApAtOnce) {
  server.Me()["ap"] = 0;
  EnterWith({AP_SLIME});
  const int ap = Slimes().at(0)->UserSlime()->Ap();
  Defeat(Slimes().at(0));
  // The header's AP moves as the number that it gains floats up, not a second later.
  const Ref<Label> header = player.Find("apLabel")->Get<Label>();
  player.WaitFor([&] { return player.CanSee(fmt::format("#{}", ap)); });
  const double floated = Clock::Time();
  player.WaitFor([&] { return header->Text() != "0"; }, 2);
  EXPECT_LE(Clock::Time() - floated, 0.1) << "the header's AP stood still under the number that it gains";
  player.Sees(fmt::format("#{}", ap)).Shot("field/ap", 0.3f);
  EXPECT_EQ(User::Me()->Ap, ap);
  EXPECT_EQ(SlimePrefs::ApSlimeCount(), 0);
}

// A level that another sending carried (a page's, before the field's own) is presented all the same, once, with its
// bonus slimes: the level rose 3, 4, 5, 6 with no word, the header's gauge full at the old level meanwhile.
TEST_F(HomeFieldJourney, ALevelUpThatAnotherSendingCarriedIsPresentedOnceAndDoesNotBlockThePage) {
  StandJustUnderTheNextLevel();
  EnterWith({GACHA_SLIME});
  const int level = User::Me()->Level;
  Defeat(Slimes().at(0));
  ASSERT_TRUE(Field()->IsLevelupAnimating());
  ApplicationManager::GetItems(false);
  player.WaitFor(fmt::format("Lv{}", level + 1), 10).Shot("field/level_up_carried", 0.3f);
  WaitUntilFree();
  EXPECT_EQ(server.Count(GET_ITEMS), 1);
  EXPECT_EQ(User::Me()->Level, level + 1);
  EXPECT_EQ(Slimes().size(), HomeSetting::instance()->SlimeCountByLevelup) << "the level's bonus slimes came";
  EXPECT_EQ(Setting::Home::LastLevelup(), level + 1);
}

// While a level-up plays, the field's buttons do nothing; once it is over they lead on again.
TEST_F(HomeFieldJourney, TheFieldsButtonsWaitForALevelUpToEnd) {
  StandJustUnderTheNextLevel();
  EnterWith({GACHA_SLIME});
  Defeat(Slimes().at(0));
  player.WaitFor([] { return Field()->IsLevelupAnimating(); });
  player.Tap("missionButton").Tap("countdownPresentButton").Wait(0.5f);
  EXPECT_TRUE(Field()->IsLevelupAnimating()) << "the taps fell while the level-up played";
  EXPECT_FALSE(PopupManager::IsPopupShowing());
  EXPECT_TRUE(PageManager::IsCurrentPage<HomeQuestPage>());
  WaitUntilFree();
  player.Tap("missionButton").WaitFor(PopupManager::IsPopupShowing);
}

TEST_F(HomeFieldJourney, LeavingTheFieldSendsWhatIsLeft) {
  EnterWith({GIL_SLIME});
  Defeat(Slimes().at(0));
  OpenPage<WebViewPage>({.url = KsConst::WEB_PAGE_URL_HELP()});
  WaitForSendings(1);
  EXPECT_EQ(Home::SavedPenny(), 0);
}

TEST_F(HomeFieldJourney, WithoutANetworkATouchGivesOneAlertAndNoLockOn) {
  EnterWith({GACHA_SLIME});
  TestDevice::Install().isOnline = false;
  const Vec2 point = PointOf(Slimes().at(0));
  player.Press(point).MoveTo(point + Vec2(10)).Release().Sees("通信エラーが発生しました。");
  CloseAlert();
  EXPECT_FALSE(KsDialogManager::IsAlertShowing());
  EXPECT_EQ(Slimes().size(), 1u);
}

TEST_F(HomeFieldJourney, PowderFillsThePartitionUntilItsButtonDims) {
  EnterWith({1, 1, 1, 2, 2, 3});
  player.Shot("field/meadow");
  Field()->PostUseSlimePowder();
  EXPECT_TRUE(BlockManager::IsBlock());
  player.Shot("field/powder", 1.2f).Wait(4);
  EXPECT_EQ(std::ssize(Slimes()), 6 + HomeSetting::instance()->SlimeCountByPowder);
  player.Tap("powderButton").Shot("field/full").Sees("スライムがいっぱいだよ！");

  // The dimmed button keeps its taps: a slime standing behind it is not hunted, and the balloon says what brings the
  // button back.
  player.Wait(2.5f).DoesNotSee("スライムがいっぱいだよ！");
  const Ref<HomeMonsterCtrl> behind = Slimes().front();
  const Vec2 button = Placement(*player.Find("powderButton")).Bounds().Center();
  Vec3 best = behind->Object()->LocalPosition();
  float nearest = glm::distance(PointOf(behind), button);
  for (float x = -4; x <= 4; x += 0.1f) {
    for (float z = -5; z <= 3; z += 0.1f) {
      behind->Object()->SetLocalPosition({x, best.y, z});
      if (const float distance = glm::distance(PointOf(behind), button); distance < nearest) {
        nearest = distance;
        best = {x, best.y, z};
      }
    }
  }
  behind->Object()->SetLocalPosition(best);
  ASSERT_LT(glm::distance(PointOf(behind), button), 30.f);
  const int hunts = Home::SavedSlimeHuntCount();
  player.TapAt(PointOf(behind)).Sees("倒して減らすとまた使えるよ").Wait(2);
  EXPECT_FALSE(behind->IsDamaged());
  EXPECT_EQ(Home::SavedSlimeHuntCount(), hunts);
  EXPECT_EQ(std::ssize(Slimes()), 6 + HomeSetting::instance()->SlimeCountByPowder);
}

TEST_F(HomeFieldJourney, TheHeroStrikesATreasureBoxAndNoSlime) {
  EnterWith({GACHA_SLIME});
  bool struck = false;
  Field()->ShowBossBattleRewardCutin.Set([&] { struck = true; });
  Field()->PlayGetTreasure = nullptr;
  const Routine opening = Field()->AppearTreasureBox({});
  player.WaitFor([&] { return struck; }).Shot("field/treasure", 0.8f);
  player.WaitFor([&] { return !opening.IsRunning(); });
  EXPECT_EQ(Slimes().size(), 1u);
  EXPECT_FALSE(Field()->IsUIActionBlock());
}

TEST_F(HomeFieldJourney, TheEveningHasItsOwnLightAndMusic) {
  SkipTime(TimeSpan(0, 7, 0, 0));
  EnterWith({1, 2, 3, 1, 2});
  player.Shot("field/evening", 1);
  EXPECT_EQ(AudioManager::CurrenBGMName(), BgmNames::HomeEvening);
  Defeat(Slimes().at(0));
  player.Shot("field/evening_hunt", 0.3f);
}

TEST_F(HomeFieldJourney, SlimesComeByThemselvesUpToTheCapAtAnyHour) {
  server["home_settings"].First()["max_slime_count"] = 16;
  SkipTime(TimeSpan(0, 12, 0, 0));
  EnterWith({});
  // The spawns heard from the other areas, more quietly than those here.
  const auto heardFarOff = std::make_shared<int>(0);
  AudioManager::Instance()->onEffect.Add([heardFarOff](const std::string& name) {
    const Ref<SceneObject> sources = AudioManager::Instance()->Object();
    const float volume = sources->FindById("seAudioSource")->Get<AudioSource>()->Volume();
    if (name == "se_slime_003" && volume < AudioManager::getSEVolume() * 0.8f) ++*heardFarOff;
  });
  player.Wait(1);
  SkipTime(TimeSpan(0, 0, 1, 0));
  player.Wait(2);
  EXPECT_EQ(SlimePrefs::AllCount(), 16);
  EXPECT_TRUE(SlimePrefs::Reserves().empty());
  // The first area, where the player stands, has its share; the others are heard arriving.
  EXPECT_THAT(SlimePrefs::PartitionSlimeIds().at(0), testing::Not(testing::IsEmpty()));
  EXPECT_GT(*heardFarOff, 0);
  for (int partition = 0; partition < HomeQuestCtrl::HomeBgCount; ++partition) {
    EXPECT_EQ(Slimes().size(), SlimePrefs::PartitionSlimeIds().at(partition).size());
    player.Shot(fmt::format("field/night_{}", partition)).Tap("rightArrow");
    WaitUntilFree();
  }
  EXPECT_EQ(Field()->CurrentPartitionId(), 0);
}

// A saved slime that can no longer be made, an event's slime after its event, leaves the saved field too.
TEST_F(HomeFieldJourney, ASavedSlimeThatCannotBeMadeIsForgotten) {
  EnterWith({GACHA_SLIME, 90, GIL_SLIME});
  EXPECT_EQ(Slimes().size(), 2u);
  EXPECT_THAT(SlimePrefs::PartitionSlimeIds().at(0), testing::ElementsAre(GACHA_SLIME, GIL_SLIME));
  EXPECT_EQ(SlimePrefs::AllCount(), 2);
}

}  // namespace
}  // namespace olvane
