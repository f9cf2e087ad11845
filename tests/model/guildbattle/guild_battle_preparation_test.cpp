/*
 * Checks the schedules, terms, rules and rewards around guild battles. Slots repeat daily by their
 * time of day in Tokyo, campaigns and events run between two dates, and rules hang on a schedule
 * row in numbered columns. Each test loads its own tables and then asks the models; where the time
 * of day matters, it also moves the server time, since the models judge by that. The edges of each
 * term and the lookups that find no row are tested along with the normal cases.
 */
#include <gmock/gmock.h>

#include "base/sequences.h"
#include "base/wall_clock.h"
#include "framework/date_time_util.h"
#include "framework/times.h"
#include "model/guildbattle/brave_point_campaign.h"
#include "model/guildbattle/guild_battle_event.h"
#include "model/guildbattle/guild_battle_event_schedule.h"
#include "model/guildbattle/guild_battle_history.h"
#include "model/guildbattle/guild_battle_reward.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/guildbattle/guild_battle_special_rule_schedule.h"
#include "model/guildbattle/guild_battle_stamp.h"
#include "model/guildbattle/guild_battle_stamp_reward.h"
#include "model/guildbattle/user_guild_battle_history.h"
#include "model/guildbattle/user_guild_battle_stamp.h"
#include "model/items/item_amount.h"
#include "tests/support/json_data.h"
#include "tests/support/shorthands.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;

class GuildBattlePreparationTest : public testing::Test {
 protected:
  ManualWallClock clock{June(5, 10)};
};

TEST_F(GuildBattlePreparationTest, FindsTheNextSlotByTimeOfDay) {
  EXPECT_FALSE(GuildBattleSchedule::NextBattle(true));
  LoadTable("global_settings", {{"id", "guild_battle_pre_seconds"}, {1, 600}});
  // The rows lie on three different dates and out of order, because only the time of day may
  // count.
  LoadTable("guild_battle_schedules", {{"id", "start_at_time", "end_at_time"},
                                       {3, Cell(June(1, 22)), Cell(June(1, 22, 30))},
                                       {1, Cell(June(2, 12)), Cell(June(2, 12, 30))},
                                       {2, Cell(June(3, 19)), Cell(June(3, 19, 30))}});
  const struct {
    int hour, minute, startsNext, endsNext;
  } cases[] = {{18, 59, 2, 2}, {19, 0, 3, 2}, {19, 30, 3, 3}, {22, 10, 1, 3}, {22, 40, 1, 1}};
  for (const auto& each : cases) {
    Times::SetServerTime(June(5, each.hour, each.minute));
    EXPECT_EQ(GuildBattleSchedule::NextBattle(false)->Id, each.startsNext) << Times::Now().ToString();
    EXPECT_EQ(GuildBattleSchedule::NextBattle(true)->Id, each.endsNext) << Times::Now().ToString();
  }
  // The server time is still 22:40 from the last case. StartAt gives the slot's time on the
  // current day, even when it has passed and the slot was found by going round.
  EXPECT_EQ(GuildBattleSchedule::NextBattle(false)->StartAt(), June(5, 12));
  // Joining closes guild_battle_pre_seconds before the start: 600 seconds before 19:00 is 18:50.
  EXPECT_EQ(GuildBattleSchedule::Find(2)->JoinBlockAt(), June(5, 18, 50));
  EXPECT_EQ(GuildBattleSchedule::Find(2)->MaxLossTimeEndAt(), June(5, 19, 31));
}

// The slots' times of day are Tokyo's: on a device ten hours behind UTC, which is still on the day before, today's
// battles fall at the same moments as in Tokyo.
TEST(GuildBattleScheduleZone, TodaysSlotsAreTokyosInAnyZone) {
  const TimeSpan hawaii(-10, 0, 0);
  // 15:00 on the 11th, ten hours behind UTC, is 01:00 UTC on the 12th, and nine hours more make
  // 10:00 in Tokyo.
  ManualWallClock clock(DateTime(2024, 6, 11, 15, 0, 0), hawaii);  // 10:00 of the 12th in Tokyo
  Times::SetServerTime(DateTime::Now());
  // Takes a time as read in Tokyo and subtracts the game's offset to get the UTC moment that the
  // table stores: 13:00 becomes 04:00 UTC.
  const auto unix = [](int day, int hour, int minute) {
    return DateTimeUtil::UnixTime(DateTime(2024, 6, day, hour, minute, 0, DateTimeKind::Utc) - Times::GAME_UTC_OFFSET);
  };
  LoadTable("guild_battle_schedules", {{"id", "start_at_time", "end_at_time"},
                                       {1, unix(1, 13, 0), unix(1, 13, 30)},
                                       {2, unix(1, 23, 30), unix(1, 23, 59)}});
  const auto tokyo = [](DateTime at) { return at.ToUniversalTime() + Times::GAME_UTC_OFFSET; };
  EXPECT_EQ(tokyo(GuildBattleSchedule::Find(2)->StartAt()), DateTime(2024, 6, 12, 23, 30, 0));
  EXPECT_EQ(tokyo(GuildBattleSchedule::Find(1)->EndAt()), DateTime(2024, 6, 12, 13, 30, 0));
  EXPECT_EQ(GuildBattleSchedule::NextBattle(false)->Id, 1);
  // Four hours later it is 14:00 in Tokyo, past the 13:00 start of slot 1, so slot 2 at 23:30 is
  // next.
  clock.Advance(TimeSpan(4, 0, 0));
  Times::SetServerTime(DateTime::Now());
  EXPECT_EQ(GuildBattleSchedule::NextBattle(false)->Id, 2);
}

TEST_F(GuildBattlePreparationTest, AHistoryPrefersTheRowsOfItsAnswer) {
  LoadTable("users", {{"id"}, {1}});
  LoadTable("items", {{"id"}, {11}, {41}});
  LoadTable("user_guild_battle_histories", {{"id", "user_id", "guild_battle_history_id"}, {9, 1, 5}});
  const auto battle = JsonData(R"({"id": 5, "judge": 3, "front_mvp_user_id": 2, "back_mvp_user_id": 3,
      "item_id0": 11, "amount0": 4, "item_id1": 99, "amount1": 1, "item_id2": 41, "item_id6": 41, "amount6": 7,
      "user_guild_battle_histories": [{"id": 1, "user_id": 2}, {"id": 2, "user_id": 2},
                                      {"id": 3, "user_id": 3, "index": 5}]})")
                          .As<GuildBattleHistory>();
  // Item 99 has no row and item_id2 comes without an amount, so both are dropped. Slots 0 and 6
  // remain, with 4 and 7.
  EXPECT_THAT(Seq::Select(battle->Items(), &ItemAmount::Amount), ElementsAre(4, 7));
  // The answer brings rows of its own but none for user 1, and the matching row 9 in the table is
  // not used in their place.
  EXPECT_FALSE(battle->CurrentUserGuildBattleHistory());
  // User 2 has two rows in the answer and none is returned, while user 3 has a single one, at
  // index 5, and is found in the back.
  EXPECT_FALSE(battle->FrontUserGuildBattleHistory());
  EXPECT_FALSE(battle->BackUserGuildBattleHistory()->IsFront());
  EXPECT_FALSE(battle->IsDraw());
  EXPECT_EQ(battle->JudgeEnum(), GuildBattleHistory::JUDGE::Draw);

  LoadTable("guild_battle_histories", {{"id", "item_id3", "amount3"}, {5, 11, 2}});
  // Read from the table, the battle carries no rows of its own, and now row 9 is found.
  EXPECT_EQ(GuildBattleHistory::Find(5)->CurrentUserGuildBattleHistory()->Id, 9);
  EXPECT_EQ(GuildBattleHistory::Find(5)->Items().size(), 1u);
}

TEST_F(GuildBattlePreparationTest, RewardTermsIncludeTheirEndsAndEventTermsDoNot) {
  for (const char* table :
       {"guild_battle_rewards", "brave_point_campaigns", "guild_battle_events", "guild_battle_stamps"}) {
    // Row 1 has no end and therefore never counts, not even on day 1 at its own start. What the
    // loop sees comes from row 2 alone.
    LoadTable(table, {{"id", "start_at", "end_at"}, {1, Cell(June(1)), nullptr}, {2, Cell(June(2)), Cell(June(4))}});
  }
  for (const int day : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(day);
    Times::SetServerTime(June(day));
    // At midnight of the 2nd and of the 4th, the two ends of row 2, rewards and campaigns are
    // already or still running. Events and stamps exclude both moments, which leaves the 3rd.
    EXPECT_EQ(!GuildBattleReward::FindsInTerm().empty(), day >= 2 && day <= 4);
    EXPECT_EQ(BravePointCampaign::FindInTerm() != nullptr, day >= 2 && day <= 4);
    EXPECT_EQ(GuildBattleEvent::InTerm(), day == 3);
    EXPECT_EQ(GuildBattleStamp::CurrentGuildBattleStamp() != nullptr, day == 3);
  }
  // A single tick after the start is enough for the event to be running.
  EXPECT_EQ(GuildBattleEvent::CurrentEvent(June(2).AddTicks(1))->Id, 2);
}

TEST_F(GuildBattlePreparationTest, TheFirstCampaignOfTheHighestPriorityWins) {
  const Data start = Cell(June(1)), end = Cell(June(9));
  // Row 4 has the highest priority but no start, so it is out. Rows 3 and 2 tie at 5, and the
  // earlier one in the table wins, not the lower id.
  LoadTable("brave_point_campaigns", {{"id", "priority", "start_at", "end_at"},
                                      {1, 1, start, end},
                                      {3, 5, start, end},
                                      {2, 5, start, end},
                                      {4, 9, nullptr, end}});
  EXPECT_EQ(BravePointCampaign::FindInTerm()->Id, 3);
}

TEST_F(GuildBattlePreparationTest, AnEventRuleCountsInAnyPosition) {
  LoadTable("guild_battle_events", {{"id"}, {1}});
  LoadTable("guild_battle_event_rules", {{"id", "kind"}, {1, nullptr}, {2, 4}});
  // Rule 1 has no kind and rule 99 does not exist; neither keeps the rule of kind 4 in the fourth
  // column from being found.
  LoadTable("guild_battle_event_schedules",
            {{"id", "guild_battle_event_id", "guild_battle_schedule_id", "guild_battle_event_rule1_id",
              "guild_battle_event_rule2_id", "guild_battle_event_rule4_id"},
             {1, 1, 3, 1, 99, 2}});
  const auto event = GuildBattleEvent::Find(1);
  EXPECT_FALSE(event->GuildBattleEventScheduleFromGuildBattleScheduleId(2));
  EXPECT_TRUE(event->GuildBattleEventScheduleFromGuildBattleScheduleId(3)->IsAllFront());
  EXPECT_FALSE(event->GuildBattleEventScheduleFromGuildBattleScheduleId(3)->IsMagicChainCombo());
}

TEST_F(GuildBattlePreparationTest, SpecialRulesGoByCalendarDayAndPosition) {
  using Schedule = GuildBattleSpecialRuleSchedule;
  LoadTable("guild_battle_special_rules", {{"id", "kind", "factor", "image_version"},
                                           {1, 8, 0.7, 1},
                                           {2, 8, 0.5, 0},
                                           {3, 4, nullptr, 2},
                                           {4, 8, nullptr, 0}});
  LoadTable("guild_battle_special_rule_schedules",
            {{"id", "date", "guild_battle_schedule_id", "guild_battle_special_rule1_id",
              "guild_battle_special_rule2_id", "guild_battle_special_rule5_id", "guild_battle_special_rule10_id"},
             {1, Cell(June(4, 23, 59)), 1, 4, nullptr, nullptr, nullptr},
             {2, Cell(June(5, 20)), 1, 99, 1, 2, 3}});
  EXPECT_FALSE(Schedule::GetGuildBattleSpecialRuleSchedule(June(5), 2));
  // Five past midnight on the 5th is only six minutes after the date of row 1, yet row 2 is
  // chosen, because the calendar day decides and its hour does not.
  const auto schedule = Schedule::GetGuildBattleSpecialRuleSchedule(June(5, 0, 5), 1);
  EXPECT_EQ(Schedule::GuildBattleSpecialRuleCount(schedule), 2);
  // All four filled columns count here, even the one that points to the missing rule 99.
  EXPECT_EQ(Schedule::GuildBattleSpecialRuleCountAll(schedule), 4);
  EXPECT_TRUE(schedule->IsAllFront());
  // The first rule of kind 8 that exists gives the factor: 45 × 0.7 = 31.5, cut to 31. The 0.5 of
  // the later rule is not applied on top.
  EXPECT_EQ(schedule->CalculationLatencySecs(45), 31);
  EXPECT_EQ(schedule->CalculationLatencySecs(10), 7);  // 6 in double precision
  // Rule 4 is of the same kind but has no factor, so the time stays as it is.
  EXPECT_EQ(Schedule::Find(1)->CalculationLatencySecs(45), 45);
}

TEST_F(GuildBattlePreparationTest, AStampRewardNeedsItsExactCount) {
  LoadTable("guild_battle_stamps", {{"id"}, {1}});
  LoadTable("guild_battle_stamp_rewards",
            {{"id", "guild_battle_stamp_id", "counter"}, {1, 2, 3}, {2, 1, 1}, {3, 1, 3}});
  LoadTable("user_guild_battle_stamps", {{"id", "guild_battle_stamp_id", "counter"}, {1, 2, 3}, {2, 1, 3}, {3, 1, 2}});
  // For stamp 1 the user's row 2 comes first, and its counter of 3 matches reward 3.
  EXPECT_EQ(
      UserGuildBattleStamp::TargetUserGuildBattleStamp(GuildBattleStamp::Find(1))->CurrentGuildBattleStampReward()->Id,
      3);
  // Reward 1 would fit by stamp and counter, but stamp 2 itself has no row.
  EXPECT_FALSE(UserGuildBattleStamp::Find(1)->CurrentGuildBattleStampReward());
  // A counter of 2 lies between the rewards at 1 and 3 and gets neither; a lower reward is not
  // used in its place.
  EXPECT_FALSE(UserGuildBattleStamp::Find(3)->CurrentGuildBattleStampReward());
}

}  // namespace
}  // namespace olvane
