/*
 * Checks what a guild and its members derive from the tables: ranks by power, wishes for the back
 * row, sort orders, seat bonuses, attendance, and the texts shown for them. The fixture loads one
 * guild of seven members, plus an eighth row for a guild that has no row of its own. Tests replace
 * single tables where they need other values and leave the rest as loaded. Guilds and histories
 * that come as an answer are parsed from JSON and use the tables only for what the answer lacks.
 */
#include <gmock/gmock.h>

#include <limits>

#include "base/sequences.h"
#include "base/wall_clock.h"
#include "model/guild/guild_grade_border.h"
#include "model/guild/guild_message.h"
#include "model/guild/guild_position.h"
#include "model/guild/guild_summary.h"
#include "model/guild/guild_user.h"
#include "model/guild/guild_user_sort_order.h"
#include "model/guild/history_battle_data_container.h"
#include "model/guild/other_guild.h"
#include "model/guild/position_search_order.h"
#include "model/guild/stamp.h"
#include "model/guild/stamp_group.h"
#include "model/guildbattle/guild_battle_reward_item.h"
#include "model/user/user.h"
#include "tests/support/json_data.h"
#include "tests/support/shorthands.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;

class GuildTest : public testing::Test {
 protected:
  GuildTest() {
    // The limit caps a rookie's doubled power: 450 would become 900 and stops at 800, while 300
    // becomes 600 and stays below it.
    LoadTable("global_settings", {{"id", "rookie_atkdfn_up_limit_1st_updated"}, {1, 800}});
    LoadTable("users", {{"id", "level"}, {71, 30}});
    LoadTable("guilds", {{"id", "users_count"}, {1, 25}});
    // With the rookie bonus the powers are 900, 800, 800, 700, 600, 500 and 400.
    LoadTable("guild_users", {{"id", "user_id", "guild_id", "atk_dfn_sum", "is_rookie", "serve_p", "want_back_side1"},
                              {1, 71, 1, 900, false, 5, true},
                              {2, 72, 1, 450, true, 5, false},
                              {3, 73, 1, 800, false, 5, false},
                              {4, 74, 1, 700, false, 9, false},
                              {5, 75, 1, 300, true, 1, false},
                              {6, 76, 1, 500, false, 5, false},
                              {7, 77, 1, 400, false, 5, false},
                              {8, 78, 2, 999, false, 0, false}});
  }

  // The last day of a month, late in the evening: tomorrow is 1 July, and 30 May has the same day
  // number as today. Tests on dates rely on both.
  const DateTime now{2024, 6, 30, 23, 0, 0};
  ManualWallClock clock{now};
};

TEST_F(GuildTest, RanksMembersByPowerWithTheRookieBonus) {
  const Rec<Guild> guild = Guild::Find(1);
  // Members 2 and 3 share rank 2, and the next rank is 4. The delta is the distance to the next
  // higher power, not to a member of equal power, so both of them have 900 - 800 = 100 and the
  // first has none.
  EXPECT_THAT(Seq::Select(guild->GuildUsers(), &GuildUser::AtkDfnRank), ElementsAre(1, 2, 2, 4, 5, 6, 7));
  EXPECT_THAT(Seq::Select(guild->GuildUsers(), &GuildUser::AtkDfnDelta),
              ElementsAre(std::nullopt, 100, 100, 100, 100, 100, 100));
  // Member 4 leads with 9 points, five members share rank 2 with 5 points, and member 5 comes
  // seventh.
  EXPECT_THAT(Seq::Select(guild->GuildUsers(), &GuildUser::ServePRank), ElementsAre(2, 2, 2, 1, 7, 2, 2));
  // The bonus is included: 4700 / 7 = 671.4, cut to 671.
  EXPECT_EQ(guild->AtkDfnAvg(), 671);
  EXPECT_TRUE(GuildUser::Find(1)->IsAce());

  // Guild 2 has no row, so there is nobody to rank this member against, not even as the only one.
  const Rec<GuildUser> stray = GuildUser::Find(8);
  EXPECT_FALSE(stray->AtkDfnRank() || stray->ServePRank() || stray->AtkDfnDelta() || stray->IsAce());

  LoadTable("global_settings",
            {{"id", "rookie_atkdfn_up_limit_1st_updated", "rookie_support_start_at"}, {1, 800, Cell(now)}});
  // From the very moment the support starts, the limit no longer applies: the bonus is the full
  // 450 instead of the 350 that lead up to 800.
  EXPECT_EQ(GuildUser::Find(2)->AtkDfnSumAdd(), 450);
}

TEST_F(GuildTest, AGuildFromAnAnswerRanksItsOwnMembers) {
  const auto guild = JsonData(R"({"id": 9, "apply_dummy_rating": true, "guild_summary": {"max_rating": 250},
      "guild_users": [{"id": 1, "user_id": 8, "atk_dfn_sum": 5}, {"id": 2, "user_id": 3, "atk_dfn_sum": 5},
                      {"id": 3, "atk_dfn_rank": 40}]})")
                         .As<OtherGuild>();
  // Users 8 and 3 have equal power, and the lower user id decides. Both still share rank 1, while
  // the third member keeps the rank 40 that the answer gave.
  EXPECT_EQ(guild->Ace()->UserId, 3);
  EXPECT_THAT(Seq::Select(guild->GuildUsers(), &GuildUser::AtkDfnRank), ElementsAre(1, 1, 40));
  EXPECT_EQ(guild->GuildSummary()->GetMaxRating(), "----");
  EXPECT_FALSE(guild->IsMyGuild() || guild->GuildGradeBorder());

  const auto own = JsonData(R"({"id": 1})").As<OtherGuild>();
  EXPECT_TRUE(own->IsMyGuild());
  // The answer has no members for guild 1, so the seven from the table stand in.
  EXPECT_EQ(own->GuildUsers().size(), 7);
}

TEST_F(GuildTest, ADaysWishOverridesTheStandingOneOnThatDateOnly) {
  // Row 1 must not count for today, although it is also a 30th. In row 2 the null leaves side 1 to
  // the standing wish, which is true, while side 2 is set for 1 July only.
  LoadTable("daily_want_backs", {{"id", "guild_user_id", "at", "want_back_side1", "want_back_side2"},
                                 {1, 1, Cell(DateTime(2024, 5, 30)), false, true},
                                 {2, 1, Cell(DateTime(2024, 7, 1)), nullptr, true},
                                 {3, 2, Cell(DateTime(2024, 6, 30)), true, nullptr}});
  const Rec<GuildUser> ace = GuildUser::Find(1);
  EXPECT_TRUE(ace->IsWantBackToday1() && ace->IsWantBackTomorrow1() && ace->IsWantBackTomorrow2());
  EXPECT_FALSE(ace->IsWantBackToday2() || ace->IsWantBackTomorrow3());

  // Those who do not wish for the back come first, by power; members 1 and 2 follow, also by
  // power. Member 2 is there because of the daily row alone.
  EXPECT_THAT(Ids(Guild::Find(1)->RankedGuildUsers(&GuildUser::IsWantBackToday1)), ElementsAre(3, 4, 5, 6, 7, 1, 2));
  EXPECT_TRUE(ace->ExpectRankToday(1).IsBack());
  EXPECT_EQ(ace->ExpectRankToday(1).Rank(), 2);
  EXPECT_EQ(ace->ExpectRankWithoutDaily(2).Rank(), 1);
  // Tomorrow only member 1 wishes for the back on side 2, so member 6 moves up from sixth to
  // fifth.
  EXPECT_EQ(GuildUser::Find(6)->ExpectRankTomorrow(2).Rank(), 5);
}

TEST_F(GuildTest, SortOrdersBreakTiesByRawPower) {
  using enum GuildUserSortOrder::ORDER;
  const auto sorted = [](auto order) {
    return Ids(GuildUserSortOrder::SortGuildUsers(Guild::Find(1)->GuildUsers(), order));
  };
  // Members 2 and 3 are equal at 800 with the bonus, but 3 has 800 of its own and 2 only 450. The
  // ascending order is the exact reverse, ties included.
  EXPECT_THAT(sorted(AtkDfnSumDesc), ElementsAre(1, 3, 2, 4, 5, 6, 7));
  EXPECT_THAT(sorted(AtkDfnSumAsc), ElementsAre(7, 6, 5, 4, 2, 3, 1));
  // Sorted by serve_p from low to high, but the five members with 5 points stand by raw power from
  // high to low: 900, 800, 500, 450, 400.
  EXPECT_THAT(sorted(GuildPAsc), ElementsAre(5, 1, 3, 6, 2, 7, 4));
  EXPECT_THAT(sorted(GuildUserSortOrder::ORDER{10}), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(GuildTest, SeatsGiveBonusesWithinTheirLevels) {
  LoadTable("positions", {{"id", "name", "level_from", "level_to", "slime_exp_rate", "slime_exp_coop_rate"},
                          {1, "leader_a", 1, 99, 0.9, 0.0},
                          {2, "sub_leader", 10, 30, 0.2, 0.01},
                          {3, "trainer", 1, 99, 0.4, 0.0}});
  LoadTable("guild_positions", {{"id", "guild_id", "position_id", "guild_user_id"},
                                {1, 1, 1, 2},
                                {2, 1, 3, nullptr},
                                {3, 1, 2, 1},
                                {4, 1, 99, 3}});
  LoadTable("position_search_orders", {{"id"}, {2}, {5}});
  // The two orders list seats 3 and 2 in opposite directions. Seat 1 of the leader and seat 4,
  // whose position 99 does not exist, appear in neither.
  EXPECT_THAT(Ids(Guild::Find(1)->GetSortedGuildPositions(PositionSearchOrder::Find(2))), ElementsAre(3, 2));
  EXPECT_THAT(Ids(Guild::Find(1)->GetSortedGuildPositions(PositionSearchOrder::Find(5))), ElementsAre(2, 3));
  EXPECT_TRUE(GuildUser::Find(1)->HasGuildMasterRole());
  EXPECT_FALSE(GuildUser::Find(3)->HasGuildMasterRole());

  // Level 30 is still inside the band of 10 to 30. The shared part is multiplied by the guild's
  // users_count of 25, not by its seven rows, which gives 1.45; at level 31 the rate is back to 1.
  EXPECT_EQ(User::PositionSlimeExpRate(), (0.2f + 1) + 0.01f * 25);
  LoadTable("users", {{"id", "level"}, {71, 31}});
  EXPECT_EQ(User::PositionSlimeExpRate(), 1);
}

TEST_F(GuildTest, AttendanceCountsOnlyTheFlagsThereAre) {
  // Attend0, Attend2 and Attend9 are set. Three battles look at the first three flags: 2 / 3 is
  // 66, cut. With 25 battles the divisor stops at the ten flags there are, and 3 / 10 is 30.
  for (const auto& [battles, rate] : {std::pair(0, 0), {-1, 0}, {1, 100}, {3, 66}, {25, 30}}) {
    const auto member = GuildUser::Make([&](GuildUser& made) {
      made.CurrentBattlesCount = battles;
      made.Attend0 = made.Attend2 = made.Attend9 = true;
    });
    EXPECT_EQ(member->CurrentAttendRate(), rate) << battles;
  }
}

TEST_F(GuildTest, WritesRanksRatingsAndTimes) {
  LoadTable("guilds", {{"id", "rank", "diff_rating", "birthday"},
                       {1, 0, 25, Cell(now.AddHours(-23))},
                       {2, 12, -7, nullptr},
                       {3, 1, std::numeric_limits<int>::min(), nullptr}});
  EXPECT_THAT(Seq::Select(Guild::All(), Guild::GetRank), ElementsAre("-位", "12位", "1位"));
  // The lowest int marks a guild without a difference, so guild 3 is filtered out before a sign is
  // written.
  EXPECT_THAT(Seq::Select(Guild::Where(Guild::IsDiffRating), Guild::GetDiffRatingWithSign), ElementsAre("+25", "-7"));
  // 23 hours before now is midnight of the same day; the day of founding already counts as 1.
  EXPECT_EQ(Guild::Find(1)->PassDays(), 1);

  const auto writtenAt = [](DateTime at) {
    return GuildMessage::Make([&](GuildMessage& made) { made.CreatedAt = at; })->TimeString();
  };
  EXPECT_EQ(writtenAt(DateTime(2024, 6, 30, 9, 5)), "9:05");
  // The date is added although the day number equals today's, so the month is compared as well.
  EXPECT_EQ(writtenAt(DateTime(2024, 5, 30, 9, 5)), "5/30 9:05");
}

TEST_F(GuildTest, AHistoryPaysTheItemsOfItsRewardSets) {
  LoadTable("guild_battle_reward_items", {{"id", "set_id"}, {3, 7}, {2, 9}, {1, 8}});
  const HistoryBattleDataContainer page(JsonData(R"({
      "histories": {"list": [{"id": 1}, {"id": 2}], "current_page": 1, "total_pages": 2},
      "history_reward_set": [{"history_id": 1, "reward_ids": [7, 8]}]})"));
  // The reward_ids are set ids, not item ids: set 7 holds item 3 and set 8 holds item 1. The
  // result is sorted by id, whereas both the table and the answer would give 3 first.
  EXPECT_THAT(Ids(page.GetBattleRewardByHistory(page.History.List.at(0))), ElementsAre(1, 3));
  EXPECT_TRUE(page.GetBattleRewardByHistory(page.History.List.at(1)).empty());
  EXPECT_EQ(page.History.NextPage(), 2);
  EXPECT_TRUE(HistoryBattleDataContainer().History.IsLastPage());
}

TEST_F(GuildTest, StampsAreNumberedByIdAndPublishedStrictlyAfterTheirMoment) {
  LoadTable("stamps", {{"id", "stamp_group_id"}, {9, 1}, {4, 1}, {2, 2}});
  LoadTable("stamp_groups", {{"id", "publish_from"}, {1, nullptr}, {2, Cell(now)}, {100, Cell(now.AddSeconds(-1))}});
  // In group 1 stamp 4 is the first and 9 the second, whatever their order in the table.
  EXPECT_EQ(Stamp::Find(9)->SpriteName(), "s_02");
  EXPECT_THAT(Ids(StampGroup::PublishedStampGroups()), ElementsAre(1, 100));
}

}  // namespace
}  // namespace olvane
