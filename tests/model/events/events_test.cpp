/*
 * Checks how timed events decide what the player meets: which event owns the home screen, which
 * missions, stories and rewards count, and which slimes appear on the field. The fixture starts
 * each test with user 1 and capture event 5 running, and a test then loads or empties tables to
 * start and stop other events. Results follow the server time and the tables at the moment of the
 * call. Some models also keep static state between calls, such as slime tokens already used, touch
 * history and the scout bundle flag, so the order of calls matters within a test.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "base/sequences.h"
#include "base/wall_clock.h"
#include "framework/times.h"
#include "model/account/apply_bot_rule.h"
#include "model/account/bot_util.h"
#include "model/campaigns/free_powder_campaign.h"
#include "model/capture/capture_event.h"
#include "model/capture/capture_reward.h"
#include "model/capture/lottery_slime.h"
#include "model/capture/user_capture.h"
#include "model/dragon/dragon_battle_campaign.h"
#include "model/dragon/dragon_battle_term.h"
#include "model/events/detect_event_term.h"
#include "model/events/event_mission.h"
#include "model/events/event_slime.h"
#include "model/events/event_story.h"
#include "model/events/event_term.h"
#include "model/events/user_event_mission.h"
#include "model/home/user_slime.h"
#include "model/preferences/setting_home.h"
#include "model/scout/scout_event.h"
#include "model/store/sell_term.h"
#include "tests/support/shorthands.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A capture event runs from 02:00 on the last of May.
class EventsTest : public testing::Test {
 protected:
  // The start and end used here are already set, because member initializers run before the
  // constructor's body.
  EventsTest() {
    LoadTable("users", {{"id"}, {1}});
    LoadTable("capture_events", {{"id", "term_from", "term_to"}, {5, Cell(start), Cell(end)}});
  }

  // Puts an event into the given table that is open for the whole span of the capture event, and
  // so at the fixture's present time. It stays open until the test loads that table again.
  void Open(std::string_view table) {
    LoadTable(table, {{"id", "open_at", "start_at", "end_at", "close_at"},
                      {1, Cell(start), Cell(start), Cell(end), Cell(end)}});
  }

  const DateTime start{2024, 5, 31, 2};
  const DateTime end = June(10);
  // Inside the event, and an hour before the missions change for the day.
  ManualWallClock clock{June(1, 3)};
};

TEST_F(EventsTest, EachKindOfTermTreatsItsEndsInItsOwnWay) {
  // Slime 2 has no end and is not taken as endless: its weight of 9 stays out of the total in
  // every case below.
  LoadTable("event_slimes",
            {{"id", "term_from", "term_to", "weight"}, {1, Cell(start), Cell(end), 4}, {2, Cell(start), nullptr, 9}});
  const struct {
    DateTime now;
    bool inclusive, exclusive;
  } cases[] = {{start.AddTicks(-1), false, false},
               {start, true, false},
               {start.AddTicks(1), true, true},
               {end, true, false},
               {end.AddTicks(1), false, false}};
  for (const auto& [now, inclusive, exclusive] : cases) {
    Times::SetServerTime(now);
    EXPECT_EQ(EventTerm::InTerm({start, end}, now), inclusive);
    // A term with neither end is in force at any time.
    EXPECT_TRUE(EventTerm::InTerm({}, now));
    EXPECT_EQ(EventSlime::TotalWeight(), inclusive ? 4 : 0);
    // The capture event excludes both ends, unlike its slimes, whose weight already counts at the
    // exact start.
    EXPECT_EQ(CaptureEvent::CurrentEvent() != nullptr, exclusive);
  }
}

// A term's moment that the server gives past any date, or before the first, is held to that date: a term that begins
// past any date has not begun, one that ended before the first has ended, in every kind of term. Left unread, it was
// taken for a term with no start or no end, and ran (or, of a term that must have both, read as the year 1).
TEST_F(EventsTest, ATermWhoseMomentNoDateHoldsKeepsItsOrder) {
  // These go into the cells as plain numbers, not through Cell, because no DateTime could express
  // them.
  constexpr double PAST_ANY_DATE = 1e15;
  constexpr double BEFORE_ANY_DATE = -1e15;
  const struct {
    const char* name;
    Data from, to;
    bool runs;
  } cases[] = {{"as sent", Cell(start), Cell(end), true},
               {"begins past any date", PAST_ANY_DATE, Cell(end), false},
               {"ended before any date", Cell(start), BEFORE_ANY_DATE, false},
               {"began before any date", BEFORE_ANY_DATE, Cell(end), true},
               {"ends past any date", Cell(start), PAST_ANY_DATE, true}};
  // The same two cells go into five kinds of term. The present time lies well inside the ordinary
  // span, so whether a kind includes its ends makes no difference here.
  for (const auto& [name, from, to, runs] : cases) {
    SCOPED_TRACE(name);
    LoadTable("dragon_battle_terms", {{"id", "start_at", "end_at"}, {1, from, to}});
    LoadTable("dragon_battle_campaigns", {{"id", "start_at", "end_at"}, {1, from, to}});
    LoadTable("free_powder_campaigns", {{"id", "start_at", "end_at"}, {1, from, to}});
    LoadTable("sell_terms", {{"id", "start_at", "end_at"}, {1, from, to}});
    LoadTable("capture_events", {{"id", "term_from", "term_to"}, {5, from, to}});
    EXPECT_EQ(DragonBattleTerm::CurrentTerm() != nullptr, runs) << "the hunt's term";
    EXPECT_EQ(DragonBattleCampaign::IsDragonBattleCampaignTimeNow(), runs) << "the hunt's campaign";
    EXPECT_EQ(FreePowderCampaign::InTerm(), runs) << "the free powder";
    EXPECT_EQ(SellTerm::IsSell(), runs) << "the sale";
    EXPECT_EQ(CaptureEvent::CurrentEvent() != nullptr, runs) << "the capture event";
  }
}

TEST_F(EventsTest, EachEventHidesThoseOfLowerPriority) {
  using enum EventTermType;
  // The capture event alone does not take the home screen away, while each event opened below
  // does.
  EXPECT_TRUE(DetectEventTerm::IsHomeEventTerm());
  LoadTable("capture_events", {{"id"}});
  EXPECT_EQ(DetectEventTerm::GetEventTermType(), None);

  // Runs from the lowest priority to the highest. Tables opened earlier stay open, so every new
  // owner is shown to outrank all those before it; a new event belongs at its place in this order.
  const std::pair<const char*, EventTermType> ladder[] = {
      {"guild_tournament_battles", Event_Tournament},
      {"guild_region_battles", Event_Region},
      {"guild_battle_event_braveries", Event_DamageRanking},
      {"guild_battle_event_leagues", Event_League},
      {"guild_battle_event_kings", Event_King},
      {"guild_ranking_battles", Event_RyugekiGrandprix},
  };
  for (const auto& [table, owner] : ladder) {
    Open(table);
    EXPECT_EQ(DetectEventTerm::GetEventTermType(), owner) << table;
    EXPECT_FALSE(DetectEventTerm::IsHomeEventTerm()) << table;
  }
  LoadTable("guild_battle_event_kings", {{"id"}});
  // The ranking battles are still open. Together with the king's event they gave
  // Event_RyugekiGrandprix, and without it they are the normal one.
  EXPECT_EQ(DetectEventTerm::GetEventTermType(), Event_NormalGrandprix);
  Open("special_reward_guild_battle_terms");
  EXPECT_EQ(DetectEventTerm::GetEventTermType(), Event_SpecialRewardBattle);
  Open("guild_battle_events");
  EXPECT_EQ(DetectEventTerm::GetEventTermType(), Event_SpecialRuleBattle);
  // The tutorial is asked through a callback, not a table, and outranks every event still open.
  DetectEventTerm::SetTutorialTest([] { return true; });
  EXPECT_EQ(DetectEventTerm::GetEventTermType(), Event_TutorialInProgress);
  EXPECT_FALSE(DetectEventTerm::IsHomeEventTerm());
}

TEST_F(EventsTest, MissionDaysChangeJustAfterFourOnTheDatesThatFollowTheStart) {
  // Row 2 stands before row 1 to show that the list is sorted by id. Rows 4 and 6 belong to
  // another type and another event, and must stay out.
  LoadTable("event_missions", {{"id", "event_type", "event_id", "day"},
                               {2, "CaptureEvent", 5, 0},
                               {1, "CaptureEvent", 5, 0},
                               {3, "CaptureEvent", 5, 1},
                               {4, "RaidEvent", 5, 0},
                               {6, "CaptureEvent", 4, 0}});
  // Moves the server time and leaves it there, so the checks that follow a call without setting a
  // time see the same moment.
  const auto todayAt = [](DateTime now) {
    Times::SetServerTime(now);
    return Ids(EventMission::TodayMissionListForCapture().value());
  };
  // Day 0 runs from the start at 02:00 on 31 May through 04:00 on 1 June, 26 hours. Four o'clock
  // on the starting date changes nothing, and 04:00 sharp still belongs to the old day.
  EXPECT_THAT(todayAt(June(1, 4)), ElementsAre(1, 2));
  // The last mission of today is 2, while the last of the whole event is 3, which belongs to day
  // 1.
  EXPECT_EQ(EventMission::TodayLastMission("CaptureEvent")->Id, 2);
  EXPECT_EQ(EventMission::LastMission("CaptureEvent")->Id, 3);
  EXPECT_THAT(todayAt(June(1, 4).AddTicks(1)), ElementsAre(3));
  EXPECT_THAT(todayAt(June(2, 4)), ElementsAre(3));
  // On day 2 the event still runs but has no missions, so the list exists and is empty. For a
  // raid, which is not running, there is no list at all.
  EXPECT_THAT(todayAt(June(2, 4).AddTicks(1)), IsEmpty());
  EXPECT_FALSE(EventMission::TodayLastMission("CaptureEvent"));
  EXPECT_FALSE(EventMission::TodayMissionListForRaid());

  // A raid of the same id lists its own missions only.
  LoadTable("raid_events", {{"id", "term_from", "term_to"}, {5, Cell(start), Cell(end)}});
  // Back to day 0, the day that raid mission 4 belongs to.
  Times::SetServerTime(June(1, 4));
  EXPECT_THAT(Ids(EventMission::TodayMissionListForRaid().value()), ElementsAre(4));
  EXPECT_EQ(EventMission::LastMission("RaidEvent")->Id, 4);
}

TEST_F(EventsTest, TheCurrentMissionAndTheBotRulesFollowTheOwnerOfTheHomeScreen) {
  LoadTable("event_missions", {{"id", "event_type"}, {1, "CaptureEvent"}, {2, "RaidEvent"}});
  // Row 13 is for a raid mission and row 14 for a mission that does not exist. Rows 12 and 11
  // share the capture mission, and 12 is the one taken.
  LoadTable("user_event_missions",
            {{"id", "user_id", "event_mission_id"}, {12, 1, 1}, {11, 1, 1}, {13, 1, 2}, {14, 1, 99}});
  LoadTable("apply_bot_rules", {{"id", "event_category", "event_id"}, {1, 1, 4}, {2, 1, 5}, {3, 3, 5}});
  EXPECT_EQ(UserEventMission::NowUserEventMission()->Id, 12);
  // A rule has to match both the category and the id of the current event: rule 1 names event 4,
  // and rule 3 has another category.
  EXPECT_THAT(Ids(ApplyBotRule::getCurrentEventApplyBotRuleList()), ElementsAre(2));
  Open("guild_battle_events");
  // The capture event is still running, but it no longer owns the home screen, so both its mission
  // and its bot rules fall away.
  EXPECT_FALSE(UserEventMission::NowUserEventMission());
  EXPECT_THAT(ApplyBotRule::getCurrentEventApplyBotRuleList(), IsEmpty());
}

TEST_F(EventsTest, OnlyTheSameSpotPressedOftenEnoughAmongTheLastTenMarksTheDevice) {
  // Rule 7 asks for three presses at one spot and rule 8 for eleven. Rule 9 would be met by a
  // single press, but it is of another category and does not apply.
  LoadTable("apply_bot_rules", {{"id", "event_category", "event_id", "kind", "check_count"},
                                {7, 1, 5, 1, 3},
                                {8, 1, 5, 2, 11},
                                {9, 3, 5, 2, 1}});
  using enum ApplyBotRule::KIND;
  const auto press = [](ApplyBotRule::KIND kind, Vec2 at) {
    BotUtil::SaveTouchPos(at, kind, ApplyBotRule::GetBotRuleIdDictionary().at(kind));
  };
  // Three presses, but only two at the same spot: one unit to the side is already another place.
  for (const Vec2 at : {Vec2{100, 200}, {100, 200}, {101, 200}}) press(RaidAttackButton, at);
  EXPECT_FALSE(BotUtil::IsBot());
  // The third press at (100, 200). The one at (101, 200) in between does not break the count, so
  // the presses need not follow each other.
  press(RaidAttackButton, {100, 200});
  EXPECT_EQ(BotUtil::ApplyBotRuleID(), 7);

  // Clearing forgets the presses too; eleven at one spot leave ten in the history, short of eleven.
  BotUtil::ClearBotFlag();
  // With the three presses from before the clearing this would be the fourth at the spot, and the
  // device would be marked.
  press(RaidAttackButton, {100, 200});
  for (int i = 0; i < 11; ++i) press(RaidRescueListButton, {5, 5});
  EXPECT_FALSE(BotUtil::IsBot());
  // Ten different spots, each pressed once, are far from three at one place.
  for (int i = 0; i < 10; ++i) press(RaidAttackButton, {static_cast<float>(i), 0});
  EXPECT_FALSE(BotUtil::IsBot());
}

TEST_F(EventsTest, AStoryIsItsExactlyNamedLinesById) {
  LoadTable(
      "event_stories",
      {{"id", "event_id", "story_name"}, {3, 5, "capture"}, {1, 5, "capture"}, {2, 5, "Capture"}, {4, 6, "capture"}});
  EXPECT_THAT(Ids(CaptureEvent::CurrentEvent()->Stories()), ElementsAre(1, 3));
  EXPECT_EQ(EventStory::First()->StoryChara(), STORY_CHARA::Dozuzu);
}

TEST_F(EventsTest, CaptureRewardsCountUnsentPointsAndEndInTheLoop) {
  // Reward 4 repeats every 100 points after the last fixed reward at 200, so it first falls due at
  // 300. Reward 2 is of kind 2 and is neither previous nor next: at 60 points the rewards around
  // are 1 and 3.
  LoadTable(
      "capture_rewards",
      {{"id", "capture_event_id", "kind", "point"}, {1, 5, 1, 50}, {2, 5, 2, 60}, {3, 5, 1, 200}, {4, 5, 3, 100}});
  // These 30 points are held on the device and added to those of the row, so a total of 49 is made
  // of 19 and 30.
  Setting::Home::SetSavedCaptureP(30);
  const struct {
    int total, prev, next;
  } cases[] = {{49, 0, 1}, {60, 1, 3}, {200, 3, 4}, {299, 3, 4}, {300, 4, 4}};
  for (const auto& [total, prev, next] : cases) {
    const auto capture = UserCapture::Make([&](UserCapture& row) { row.Point = total - 30; });
    EXPECT_EQ(capture->PrevCaptureReward(), CaptureReward::Find(prev)) << total;
    EXPECT_EQ(capture->NextCaptureReward(), CaptureReward::Find(next)) << total;
  }
  // Points and a repeating reward near the most that a point holds: the repetition is still ahead.
  LoadTable("capture_rewards",
            {{"id", "capture_event_id", "kind", "point"}, {3, 5, 1, 200}, {4, 5, 3, std::numeric_limits<int>::max()}});
  const auto near = UserCapture::Make([&](UserCapture& row) { row.Point = std::numeric_limits<int>::max() - 1000; });
  // The repetition falls due at 200 + 2147483647. Worked out in an int the sum would overflow and
  // could land below the points, and reward 4 would seem reached.
  EXPECT_EQ(near->PrevCaptureReward(), CaptureReward::Find(3));
}

TEST_F(EventsTest, TheNextRareSlimeWaitsForTheBattleAndEndsWithTheEvent) {
  LoadTable("global_settings", {{"id", "guild_battle_pre_seconds"}, {1, 300}});
  LoadTable("guild_battle_schedules",
            {{"id", "start_at_time", "end_at_time"}, {1, Cell(June(1, 19, 30)), Cell(June(1, 20))}});
  const auto after = [](std::optional<DateTime> last, std::optional<int> token = {}) {
    return UserCapture::Make([&](UserCapture& row) {
             row.LastRareCapturedAt = last;
             row.RareToken = token;
           })
        ->NextRareCaptureAt();
  };
  // Without a rare slime so far, the wait of six hours is counted from the start of the event.
  EXPECT_EQ(after({}), start.AddHours(6));
  // Six hours after 13:30 is 19:30, when the battle begins, so the slime is put off to one minute
  // after the battle's end at 20:00.
  EXPECT_EQ(after(June(1, 13, 30)), June(1, 20, 1));
  // A slime due exactly at the end of the event still comes; one due a minute later does not.
  EXPECT_EQ(after(June(9, 18)), end);
  EXPECT_FALSE(after(June(9, 18, 1)));
  // A row that already holds a token has a slime waiting, so no next time is given.
  EXPECT_FALSE(after({}, 7));
}

TEST_F(EventsTest, CaptureSlimesJoinTheFieldAndEachTokenGivesOneSpecialSlime) {
  LoadTable("home_settings", {{"id", "slime_group_1_weight"}, {1, 4}});
  LoadTable("slimes", {{"id", "slime_group_id"}, {1, 1}, {90, 4}, {91, 4}, {92, 4}});
  LoadTable("user_slimes", {{"id", "user_id", "slime_id", "exp"}, {11, 1, 1, 40}});
  LoadTable("event_slimes", {{"id", "capture_event_id", "slime_id", "kind", "weight", "term_from", "term_to"},
                             {21, 5, 90, 1, 4, Cell(start), Cell(end)},
                             {22, 5, 91, 2, 0, nullptr, nullptr}});
  // Without a user_captures row the player has not joined the event, and only their own slime can
  // appear.
  EXPECT_EQ(UserSlime::SelectAppearSlime()->Id, 11);
  EXPECT_FALSE(UserSlime::SelectAppearSpecialSlime());

  // A token is good for one special slime and one lottery slime, and the second request for either
  // gives nothing. Moving from 7 to 8 makes both available again.
  for (const int token : {7, 8}) {
    LoadTable("user_captures", {{"id", "user_id", "rare_token", "lottery_token"}, {1, 1, token, token}});
    EXPECT_EQ(UserSlime::SelectAppearSpecialSlime()->Id, 22);
    EXPECT_FALSE(UserSlime::SelectAppearSpecialSlime());
    EXPECT_EQ(UserSlime::AppearLotterylSlime()->Slime()->Id, 92);
    EXPECT_FALSE(UserSlime::AppearLotterylSlime());
  }
  // Forgetting the used tokens lets token 8 give its slimes a second time. The two kinds remember
  // their tokens apart, so each has its own reset.
  EventSlime::ResetAppearedRareSlimeToken();
  LotterySlime::ResetLotterySlimeToken();
  EXPECT_TRUE(UserSlime::SelectAppearSpecialSlime());
  EXPECT_TRUE(UserSlime::AppearLotterylSlime());
  // The event slime's weight of 4 uses up the whole share of group 1, also 4. Slime 11 has no
  // chance left, which makes this draw certain.
  EXPECT_EQ(UserSlime::SelectAppearSlime()->Id, 21);
  // The slime made anew for 90 shows the 40 exp of the player's own slime.
  EXPECT_EQ(UserSlime::ReCreateSlime(Slime::Find(90))->Exp(), 40);
}

TEST_F(EventsTest, TheFieldDrawsFromTheGroupsThatTheEventsAndThePlayerAllow) {
  LoadTable("users", {{"id", "ap", "max_ap"}, {1, 0, 20}});
  LoadTable("home_settings",
            {{"id", "slime_group_1_weight", "slime_group_2_weight", "slime_group_3_weight", "max_ap_slime_count"},
             {1, 4, 4, 4, 5}});
  LoadTable("slimes", {{"id", "slime_group_id", "weight_base"},
                       {1, 1, 0},
                       {2, 2, 0},
                       {3, 3, 0},
                       {90, 4, 0},
                       {95, 5, 0},
                       {100, 7, 1},
                       {101, 8, 1},
                       {102, 9, 1},
                       {103, 10, 1}});
  LoadTable("user_slimes", {{"id", "user_id", "slime_id", "weight"}, {11, 1, 1, 1}, {12, 1, 2, 1}, {13, 1, 3, 1}});
  LoadTable("event_slimes", {{"id", "capture_event_id", "slime_id", "kind", "weight", "term_from", "term_to"},
                             {21, 5, 90, 1, 2, Cell(start), Cell(end)}});
  // Gathers the ids seen in 400 weighted draws, and the set sorts them and drops repeats. A slime
  // with one chance in 15 would be missed about once in 10^12 runs, so a missing id means that it
  // cannot be drawn.
  const auto drawn = [] {
    std::set<std::int64_t> ids;
    for (int draw = 0; draw < 400; ++draw) ids.insert(UserSlime::SelectAppearSlime()->Id);
    return std::vector(ids.begin(), ids.end());
  };
  EXPECT_THAT(drawn(), ElementsAre(11, 12, 13)) << "no capture slime for a player who has not joined the event";
  LoadTable("user_captures", {{"id", "user_id"}, {1, 1}});
  EXPECT_THAT(drawn(), ElementsAre(11, 12, 13, 21));
  Open("guild_battle_event_kings");
  // User slime 13, of group 3, is the AP slime that drops out; the capture slime stays on the
  // field.
  EXPECT_THAT(drawn(), ElementsAre(11, 12, 21)) << "no AP slime in the king's battle";
  LoadTable("guild_battle_event_kings", {{"id"}});

  // The scout slime only once the event's bundle is there.
  LoadTable("scout_events", {{"id", "term_from", "term_to", "slime_weight"}, {1, Cell(start), Cell(end), 1}});
  EXPECT_THAT(drawn(), ElementsAre(11, 12, 13, 21));
  ScoutEvent::SetAssetBundleDownloaded(true);
  EXPECT_THAT(drawn(), ElementsAre(11, 12, 13, 21, 95));

  // The events' slimes take the gacha-point slimes' share, and never more than all of it.
  LoadTable("raid_events", {{"id", "term_from", "term_to"}, {1, Cell(start), Cell(end)}});
  // The event slimes now weigh 2 for capture, 1 for scout and 4 for the raid, 7 against group 1's
  // share of 4. The share stops at zero and slime 11 is gone, while groups 2 and 3 keep theirs.
  EXPECT_THAT(drawn(), ElementsAre(12, 13, 21, 95, 100, 101, 102, 103));
  LoadTable("raid_events", {{"id"}});
  // Without the raid the event slimes take 3 of the 4, and slime 11 is back with the 1 that
  // remains.
  EXPECT_THAT(drawn(), ElementsAre(11, 12, 13, 21, 95));
  // The flag is static and outlives the fixture, so it is put back for the tests that come after.
  ScoutEvent::SetAssetBundleDownloaded(false);
}

}  // namespace

}  // namespace olvane
