/*
 * Checks which phase a region battle is in at chosen moments, and how server answers turn into the
 * map, the last battle, the talk and the featured guilds. The fixture loads one player and one
 * battle slot and holds the clock at June 5, 10:00. The phase queries are static and take no time
 * or event, so tables and server time must be set before each question.
 */
#include <gmock/gmock.h>

#include "base/sequences.h"
#include "base/wall_clock.h"
#include "model/region/guild_region_battle.h"
#include "model/region/guild_region_battle_featured_guild.h"
#include "model/region/region_data.h"
#include "tests/support/json_data.h"
#include "tests/support/shorthands.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using namespace RegionBattle;

class RegionBattleTest : public testing::Test {
 protected:
  RegionBattleTest() {
    LoadTable("users", {{"id"}, {1}});
    LoadTable("guild_battle_schedules", {{"id", "guild_battle_text_id", "start_at_time", "end_at_time"},
                                         {3, 7, Cell(June(1, 22).AddSeconds(40)), Cell(June(1, 22, 30))}});
  }

  ManualWallClock clock{June(5, 10)};
};

TEST_F(RegionBattleTest, GoesThroughItsPhases) {
  LoadTable("guild_region_battles",
            {{"id", "prepare_date", "open_at", "start_at", "end_at", "close_at"},
             {1, Cell(June(2, 18)), Cell(June(3)), Cell(June(4, 12)), Cell(June(10, 23, 59)), Cell(June(12))}});
  const auto event = GuildRegionBattle::Find(1);
  // Preparing goes by the day: June 2, 00:00 counts although prepare_date says 18:00. The running
  // term leaves out both start_at and end_at. The last battle counts as finished outside that
  // term, and inside it from 22:30 on June 10, when the slot of the last day ends.
  const std::pair<DateTime, std::string> cases[] = {
      {June(1, 23, 59), "finished"},
      {June(2), "prepare finished"},
      {June(3, 1), "prepare open finished"},
      {June(4, 12), "open finished"},
      {June(9, 23), "open running "},
      {June(10, 22, 29), "open running "},
      {June(10, 22, 30), "open running finished"},
      {June(10, 23, 59), "open unclosed finished"},
      {June(12), "finished"},
  };
  for (const auto& [now, expected] : cases) {
    Times::SetServerTime(now);
    std::string phases;
    if (GuildRegionBattle::PrepareEvent()) phases += "prepare ";
    if (GuildRegionBattle::OpenEvent()) phases += "open ";
    if (GuildRegionBattle::InTerm()) phases += "running ";
    if (event->InUnclosedTerm()) phases += "unclosed ";
    if (GuildRegionBattle::IsLastBattleFinished()) phases += "finished";
    EXPECT_EQ(phases, expected) << now.ToString();
  }
  // Both end days count, so June 4 to June 10 gives 7, though less than six and a half days lie
  // between the two times.
  EXPECT_EQ(event->EventTermDays(), 7);

  Times::SetServerTime(June(10, 22, 31));
  // One minute past the slot's end, a player still marked battle_closing holds the finish back.
  LoadTable("users", {{"id", "battle_closing"}, {1, true}});
  EXPECT_FALSE(GuildRegionBattle::IsLastBattleFinished());
}

TEST_F(RegionBattleTest, ReadsTheMapAndTheTalk) {
  const RegionData data(JsonData(R"({"attackable_regions": [2, 5],
      "region_statuses": [{"owning_union_id": null, "union_contest_p": {"1": 5000000000}}],
      "updated_battle_info": {"date": "2024-06-04", "guild_battle_schedule_id": 7},
      "normal_union_messages": [{"id": 3, "created_at": "2024-06-05 9:05", "user": {"id": 8}},
                                {"id": 2, "created_at": "2024-05-05 9:05"}]})"));
  EXPECT_THAT(data.AttackableRegionIdList.value(), ElementsAre(2, 5));
  EXPECT_FALSE(data.RegionStatuses.at(0)->OwningUnionId);
  // The value does not fit into 32 bits; a union missing from the map reads as 0.
  EXPECT_EQ(data.RegionStatuses.at(0)->ContestPOf(1), 5'000'000'000);
  EXPECT_EQ(data.RegionStatuses.at(0)->ContestPOf(2), 0);
  EXPECT_EQ(data.UnionMessages.at(0)->User()->Id, 8);
  // The clock stands on June 5, so a message of that day shows its time alone and an older one its
  // date as well.
  EXPECT_THAT(Seq::Select(data.UnionMessages, &GuildRegionBattleUnionMessage::TimeString),
              ElementsAre("9:05", "5/5 9:05"));

  // The 7 is matched with guild_battle_text_id, not with the row's id 3, which is why 3 finds
  // nothing below. The slot's 40 seconds are dropped: 22:00:40 becomes 22:00.
  EXPECT_EQ(data.LastBattleInfo->GetBattleSchedule(), June(4, 22));
  const auto bySlotId = data.LastBattleInfo->With([](BattleInfo& info) { info.GuildBattleScheduleId = 3; });
  EXPECT_EQ(bySlotId->GetBattleSchedule(), DateTime::MinValue());

  const RegionData empty(JsonData("{}"));
  EXPECT_FALSE(empty.LastBattleInfo || empty.AttackableRegionIdList || empty.UnionTacticUpdateUserId);
}

TEST_F(RegionBattleTest, FeaturedGuildsKeepTheirGaps) {
  const GuildRegionBattleFeaturedGuild featured(JsonData(R"({"updated_battle_info": {},
      "features": [null, {"guild": {"id": 4}, "guild_score": {"rank": 2}, "guild_battle_history": {"judge": 1}}]})"));
  // A null entry stays as an empty record, so the guild after it keeps index 1.
  EXPECT_FALSE(featured.Features.value().at(0));
  const auto feature = featured.Features.value().at(1);
  EXPECT_EQ(feature->Guild->Id, 4);
  EXPECT_EQ(feature->GuildRegionBattleGuildScore->Rank, 2);
  EXPECT_TRUE(feature->GuildBattleHistory->IsWin());
}

}  // namespace
}  // namespace olvane
