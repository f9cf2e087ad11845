/*
 * Opens a series of game screens, one test run per table row, and checks that each countdown label
 * on them changes its text only on a frame where the clock enters a new whole second. A row gives
 * the server scenario, an optional step that prepares data, a step that opens the screen, and the
 * labels to watch. The fixture passes the scenario to its base, and its helpers hold the setup
 * steps that several rows share. The test prepares, opens, finds the labels once, skips close to a
 * rare turn if the row asks, then compares clock and labels on each poll.
 */
#include <algorithm>
#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "events/campaigns/screens.h"
#include "events/dragon/map/screens.h"
#include "events/scout/scout_page.h"
#include "framework/times.h"
#include "home/screens.h"
#include "model/preferences/setting_scout.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "social/profile/screens.h"
#include "tests/support/field_journey_test.h"
#include "tests/support/test_clock.h"

namespace olvane {
namespace {

// Declared ahead because the two types need each other: a row's steps take the fixture by
// reference, while the fixture reads its row and so needs that type complete.
class CountsOnTheSecondJourney;

// A count on the screen: a label's id, or a path of ids from where it is looked for.
struct Count {
  // Where the search starts: all labels in the world, the current page's object, or the front
  // popup's. The narrower two matter when one id stands in both, as userRPTimeLabel does in the
  // raid's powder row.
  enum class In { Screen, Page, FrontPopup };
  // Split at slashes: the last part is the label's own id, the parts before it are ancestors from
  // the outermost inwards. Other objects may lie between them.
  std::string path;
  In in = In::Screen;
};

// A screen and the counts that stand side by side on it, each counting to a moment of whole seconds.
struct Screen {
  // Ends the name of the test, so gtest needs it unique among the rows and made of letters, digits
  // or underscores.
  const char* name;
  const char* scenario = "";
  // May be left out, as the test looks before calling it. The open step is called without a look,
  // so a row must give one.
  std::function<void(CountsOnTheSecondJourney&)> arrange;
  std::function<void(CountsOnTheSecondJourney&)> open;
  // Their order gives the index by which the test pairs each label with its last text, its turns
  // and its first failure.
  std::vector<Count> counts;
  // For a count of minutes, or one whose figure moves once in minutes: the seconds after the world's start at which it
  // turns. The journey skips to just before it.
  int turnsAt = 0;
};

class CountsOnTheSecondJourney : public FieldJourneyTest, public testing::WithParamInterface<Screen> {
 public:
  // gtest sets the parameter before it constructs the fixture, so the row's scenario can already
  // be read here.
  CountsOnTheSecondJourney() : FieldJourneyTest(GetParam().scenario) {}

  using FieldJourneyTest::EnterWith;
  using JourneyTest::OpenPage;
  using JourneyTest::player;
  using JourneyTest::server;
  using JourneyTest::SignIn;
  using JourneyTest::SkipTime;
  using JourneyTest::StartGame;
  using JourneyTest::WaitForPage;

  // The first label shown whose id is the path's last and which lies in objects of its other ids or names, in turn.
  static Ref<Label> Find(const Count& count) {
    Ref<SceneObject> scope;
    if (count.in == Count::In::Page) scope = PageManager::GetCurrentPageObject();
    if (count.in == Count::In::FrontPopup) scope = PopupManager::FindFrontPopupObj();
    // A null scope means the whole world further down. Without this return, an absent popup would
    // widen the search, and the page's label of the same id could pass for the popup's.
    if (count.in != Count::In::Screen && !scope) return nullptr;
    std::vector<std::string> ids;
    for (const auto part : std::views::split(count.path, '/')) ids.emplace_back(part.begin(), part.end());
    const auto names = [](const SceneObject& object, const std::string& id) {
      // The slash in the suffix keeps to whole segments: "list/mission_01" answers to
      // "mission_01", but "submission_01" does not.
      return object.Id() == id || object.Name() == id || object.Name().ends_with("/" + id);
    };
    for (const Ref<Label>& label : scope ? scope->GetAllInChildren<Label>() : World::FindComponents<Label>()) {
      Ref<SceneObject> object = label->Object();
      // Hidden labels are passed over, and the label itself is matched by id alone; only its
      // ancestors may match by name.
      if (!object->ActiveInHierarchy() || object->Id() != ids.back()) continue;
      // For "mission_01/timeLimitLabel" one id is left to match, and the climb goes on until an
      // ancestor answers to mission_01. A path of a single id starts at zero and is accepted
      // without a climb. The climb does not stop at the scope, so ancestors above it count too.
      std::size_t unmatched = ids.size() - 1;
      for (object = object->Parent(); object && unmatched > 0; object = object->Parent()) {
        if (names(*object, ids[unmatched - 1])) --unmatched;
      }
      if (unmatched == 0) return label;
    }
    return nullptr;
  }

  // Into the raid's battle of the guild mate's call that the world holds, through the home's list of calls.
  void EnterTheGuildsCall() {
    EnterWith({});
    player.Tap("raid_support_button").WaitFor("救援要請", 5).Wait(1).Tap("ギルド救援");
    // The entry must have reached the server before the battle's own button is looked for.
    player.WaitFor([&] { return server.Count("raid_event/entry") == 1; }, 10);
    player.WaitFor("raid_attack_guild", 10);
  }
  // The player's own boss summoned, with RP of the raid's record changed so.
  void SummonABoss(const server::Row& raid) {
    server["user_raids"].At(1).Set(server::Row{{"raid_orb_red", 3}, {"raid_orb_green", 3}}.With(raid));
    // Raised on every boss row before the summon, so it holds whichever of them is summoned.
    for (server::Row& boss : server["raid_bosses"].All()) boss.Set({{"hp_up_base", 30000}});
    EnterWith({});
    player.Tap("raid_summon_button");
    player.WaitFor([&] { return server.Count("raid_event/summon") == 1; }, 20);
    player.WaitFor("raid_attack", 20);
  }
  // MP below its cap, regaining, which the hunt's screens count down to its next point.
  void MpToRegain() { server.Me().Set({{"stamina", 40}, {"last_update_stamina", TestServer::START - 70}}); }
  // A rookie whose bonus ends at midnight.
  void ARookie() {
    server.Me().Set({{"is_rookie", true},
                     {"birthday", TestServer::START - 31 * server::kDay},
                     {"tutorial_finished_at", TestServer::START - 30 * server::kDay}});
  }
};

using In = Count::In;

// Designated initializers must follow the order of the members' declaration; a member left out
// keeps its default.
const Screen SCREENS[] = {
    {.name = "TheHeaderBesideTheFootersBox",
     .open = [](CountsOnTheSecondJourney& j) { j.StartGame(); },
     .counts = {{"battleStartTimeLabel"}, {"countdownPresentTimeLimitLabel"}}},
    {.name = "TheFootersHuntBesideTheHeader",
     .scenario = "dragon_battle_chase",
     .arrange =
         [](CountsOnTheSecondJourney& j) {
           // Neither the hunt's first lesson nor a guerrilla's badge takes the chase's place on the button.
           j.server["dragon_battle_guerrillas"].Clear();
           j.server.Me()["dragon_battle_tutorial_finished_at"] = TestServer::START - server::kDay;
         },
     .open = [](CountsOnTheSecondJourney& j) { j.StartGame(); },
     .counts = {{"bossChaseTimeLimitLabel"}, {"battleStartTimeLabel"}}},
    {.name = "TheFootersBattle",
     .scenario = "guild_battle_running",
     .open = [](CountsOnTheSecondJourney& j) { j.StartGame(); },
     .counts = {{"battleTimeLimitLabel"}}},
    {.name = "TheCountdownPresentPage",
     .arrange =
         [](CountsOnTheSecondJourney& j) {
           // Two hours is far beyond the few seconds of watching, so the count cannot run out
           // meanwhile.
           j.server["user_treasure_boxes"].At(1)["acceptable_at"] = j.server.World().Now() + 2 * 3600;
         },
     .open =
         [](CountsOnTheSecondJourney& j) {
           j.StartGame().Tap("countdownPresentButton");
           j.WaitForPage<CountdownPresentPage>().Sees("開封まで");
         },
     .counts = {{"timerLabel", In::Page}}},
    {.name = "TheHuntsMap",
     .scenario = "dragon_battle",
     .arrange = [](CountsOnTheSecondJourney& j) { j.MpToRegain(); },
     .open =
         [](CountsOnTheSecondJourney& j) {
           j.StartGame().Tap("bossButton");
           j.WaitForPage<DragonBattleMapPage>().Sees("そよ風の丘");
         },
     .counts = {{"RemainTimeLabel", In::Page}, {"battleStartTimeLabel"}}},
    {.name = "TheChaseBesideTheMp",
     .scenario = "dragon_battle_chase",
     .arrange = [](CountsOnTheSecondJourney& j) { j.MpToRegain(); },
     .open =
         [](CountsOnTheSecondJourney& j) {
           j.StartGame().Tap("bossButton");
           j.WaitForPage<DragonBattlePreparePage>().Sees("逃亡まで");
         },
     .counts = {{"ChaseRemainTimeLabel", In::Page}, {"RemainTimeLabel", In::Page}}},
    {.name = "TheMpWindowOverTheMp",
     .scenario = "dragon_battle",
     .arrange =
         [](CountsOnTheSecondJourney& j) {
           // With MP at 3 instead of the 40 of MpToRegain, the tap on 探索する brings up the MP回復
           // window whose count this row reads.
           j.server.Me().Set({{"stamina", 3}, {"last_update_stamina", TestServer::START - 70}});
         },
     .open =
         [](CountsOnTheSecondJourney& j) {
           j.StartGame().Tap("bossButton");
           j.WaitForPage<DragonBattleMapPage>().Tap("そよ風の丘");
           j.WaitForPage<DragonBattlePreparePage>().Tap("探索する").Sees("MP回復");
         },
     .counts = {{"regainTimeLabel", In::FrontPopup}, {"RemainTimeLabel", In::Page}}},
    {.name = "TheScoutsFever",
     .scenario = "scout",
     .arrange =
         [](CountsOnTheSecondJourney& j) {
           Setting::ScoutEvent::SetSavedDataEventId(1);
           Setting::ScoutEvent::SetShowedStoryEventId_Home(1);
           Setting::ScoutEvent::SetShowedTalkTutorialEventId(1);
           // The outcome is fixed beforehand because the open step expects the fever to be
           // announced with the result.
           j.server["user_scouts"].At(1).Set({{"scouts_count", 2}, {"_next_outcome", "won"}});
         },
     .open =
         [](CountsOnTheSecondJourney& j) {
           j.SignIn();
           j.OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
           j.player.WaitFor("m_BtnScoutMin", 30).Tap("m_BtnScoutMin");
           j.player.WaitFor("m_LeftBtn", 10).Tap("m_LeftBtn");
           j.player.WaitFor("獲得報酬", 15).Sees("会心フィーバー突入!");
         },
     .counts = {{"criticalFeverRemainTime"}}},
    {.name = "TheHomesRookieFrame",
     .arrange = [](CountsOnTheSecondJourney& j) { j.ARookie(); },
     .open = [](CountsOnTheSecondJourney& j) { j.StartGame().Sees("ルーキー応援中"); },
     .counts = {{"rookieLimitLabel"}, {"battleStartTimeLabel"}},
     .turnsAt = 60},
    {.name = "TheProfilesRookieCount",
     .arrange = [](CountsOnTheSecondJourney& j) { j.ARookie(); },
     .open =
         [](CountsOnTheSecondJourney& j) {
           j.StartGame().Tap("menuButton").Tap("プロフィール");
           j.WaitForPage<ProfilePage>();
         },
     .counts = {{"RookieLimitLabel", In::Page}}},
    {.name = "TheHomesNotice",
     .scenario = "busy_home",
     .arrange =
         [](CountsOnTheSecondJourney& j) {
           for (server::Row& notice : j.server["native_landing_pages"].Where({})) {
             // Every notice gets the same end, so it does not matter which one the home shows.
             notice["end_at"] = j.server.World().Now() + 3 * 3600;
           }
         },
     .open =
         [](CountsOnTheSecondJourney& j) {
           j.player.Tap("startButton");
           j.WaitForPage<HomeQuestPage>().Sees("タップして閉じる").Wait(1.5f);
           // The notice is awaited only after the tap has closed what stood before it.
           j.player.TapAt({360, 640}).DoesNotSee("タップして閉じる").WaitFor("limitTimeLabel", 10);
         },
     .counts = {{"limitTimeLabel", In::FrontPopup}, {"battleStartTimeLabel"}}},
    {.name = "TheRecommendations",
     .open = [](CountsOnTheSecondJourney& j) { j.StartGame().Tap("recommendButton").Sees("mission_01"); },
     .counts = {{"mission_01/timeLimitLabel", In::FrontPopup}, {"battleStartTimeLabel"}}},
    {.name = "TheHomesRaidPanel",
     .scenario = "raid",
     .arrange =
         [](CountsOnTheSecondJourney& j) {
           j.server.PauseActors();
           // The next point comes a minute after the start, and the RP shows beside the orbs of a summon.
           j.server["user_raids"].At(1).Set(
               {{"rp", 80}, {"rp_updated_at", TestServer::START - 120}, {"raid_orb_red", 3}, {"raid_orb_green", 3}});
         },
     .open = [](CountsOnTheSecondJourney& j) { j.EnterWith({}); },
     .counts = {{"rpNumLabel", In::Page}, {"battleStartTimeLabel"}},
     .turnsAt = 60},
    {.name = "TheHomesCallsForHelp",
     .scenario = "raid",
     .arrange = [](CountsOnTheSecondJourney& j) { j.server.PauseActors(); },
     .open =
         [](CountsOnTheSecondJourney& j) {
           j.EnterWith({});
           j.player.Tap("raid_support_button").WaitFor("救援要請", 5);
         },
     .counts = {{"rpTimerLabel", In::FrontPopup}, {"battleStartTimeLabel"}}},
    {.name = "TheRaidBattle",
     .scenario = "raid",
     .arrange = [](CountsOnTheSecondJourney& j) { j.server.PauseActors(); },
     .open = [](CountsOnTheSecondJourney& j) { j.EnterTheGuildsCall(); },
     .counts = {{"userRPTimeLabel", In::Page}}},
    {.name = "TheRaidBattlesCallsOverItsRp",
     .scenario = "raid",
     .arrange = [](CountsOnTheSecondJourney& j) { j.server.PauseActors(); },
     .open =
         [](CountsOnTheSecondJourney& j) {
           // The battle comes first and the list opens over it, so both counts can be read at
           // once.
           j.EnterTheGuildsCall();
           j.player.Tap("raid_help_list").WaitFor("救援一覧", 5);
         },
     .counts = {{"rpTimerLabel", In::FrontPopup}, {"userRPTimeLabel", In::Page}}},
    {.name = "TheRaidsPowderOverItsRp",
     .scenario = "raid",
     .arrange = [](CountsOnTheSecondJourney& j) { j.server.PauseActors(); },
     .open =
         [](CountsOnTheSecondJourney& j) {
           // Too little RP for the attack, which is answered by the popup that carries the first
           // count.
           j.SummonABoss({{"rp", 5}});
           j.player.Tap("raid_attack").WaitFor("RPが足りません", 5);
         },
     .counts = {{"userRPTimeLabel", In::FrontPopup}, {"userRPTimeLabel", In::Page}}},
};

// Each count turns on the frame on which the clock turns its second, and so with the counts beside it: one that looked
// again a second after its last look, at a beat of its own, turned up to a second after them. Read on every frame of a
// short window around the turns of the second.
TEST_P(CountsOnTheSecondJourney, EachCountTurnsOnTheFrameTheClockTurnsItsSecond) {
  const Screen& screen = GetParam();
  if (screen.arrange) screen.arrange(*this);
  screen.open(*this);
  player.Wait(1.2f);
  std::vector<Ref<Label>> labels;
  for (const Count& count : screen.counts) {
    labels.push_back(Find(count));
    // Stops the test here, since the labels are dereferenced without a check from now on.
    ASSERT_TRUE(labels.back()) << "no count " << count.path;
  }
  if (screen.turnsAt > 0) {
    // With turnsAt 60 and 10 s gone on the clock, this skips 60 - 10 - 1.5 = 48.5 s. The short
    // wait after it leaves about 1.4 s before the turn, well inside the 5 s window. If that point
    // has already passed, nothing is skipped.
    const TimeSpan lead = TestClock::Start().AddSeconds(screen.turnsAt) - Times::Now() - TimeSpan::FromSeconds(1.5);
    if (lead > TimeSpan()) SkipTime(lead);
    player.Wait(0.1f);
  }
  constexpr std::int64_t SECOND = TimeSpan::TICKS_PER_SECOND;
  // Whole seconds by integer division, so two readings differ only when a second's boundary lies
  // between them.
  std::int64_t second = Times::Now().Ticks() / SECOND;
  std::vector<std::string> shown;
  for (const Ref<Label>& label : labels) shown.push_back(label->PlainText());
  std::vector<int> turns(labels.size());
  std::vector<std::string> offTheSecond(labels.size());
  int clockTurns = 0;
  player.WaitFor(
      [&] {
        const std::int64_t now = Times::Now().Ticks() / SECOND;
        // Settled before the labels are read and true for this poll alone: a label that changes on
        // the next frame, within the same second, counts as late.
        const bool clockTurned = now != second;
        second = now;
        clockTurns += clockTurned ? 1 : 0;
        for (std::size_t i = 0; i < labels.size(); ++i) {
          const std::string text = labels[i]->PlainText();
          if (text == shown[i]) continue;
          ++turns[i];
          // Keeps only the first change off the second, as old text → new text, for the failure
          // message.
          if (!clockTurned && offTheSecond[i].empty()) offTheSecond[i] = shown[i] + " → " + text;
          shown[i] = text;
        }
        // Two turns of the clock give a count of seconds more than one chance to stray, while a
        // count of minutes needs to change just once.
        return clockTurns >= 2 && std::ranges::all_of(turns, [](int turned) { return turned > 0; });
      },
      5);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(offTheSecond[i], "") << screen.counts[i].path << " turned on a frame within the clock's second";
    // A label that stood still would have no stray change to report, so without this check it
    // would pass.
    EXPECT_GT(turns[i], 0) << screen.counts[i].path << " never turned: " << shown[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CountsOnTheSecondJourney, testing::ValuesIn(SCREENS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace olvane
