#include <gmock/gmock.h>

#include "base/sequences.h"
#include "events/raid/battle/raid_rescue_parts.h"
#include "model/raid/battle_data.h"
#include "model/raid/raid_api.h"
#include "tests/support/json_data.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

// The calls for help: a rare boss that a guild mate asks help against first, then the battles the player has joined,
// then the guild's calls, then those of whom the player follows, each group in the order the server gave; the player's
// own battles are left out, joined or asked.
TEST(RaidRescueOrder, TheCallsStandByRareGuildBossJoinedGuildAndFollowedAndLeaveThePlayersOwnOut) {
  LoadTable("raid_bosses", {{"id", "kind"}, {1, 1}, {2, 2}});
  constexpr std::int64_t ME = 7;
  const auto answer = JsonData(R"({
      "joined_battles": [
        {"id": 11, "raid_boss_id": 1, "user_id": 30},
        {"id": 12, "raid_boss_id": 2, "user_id": 7, "has_guild_user": true}],
      "rescue_battles": [
        {"id": 21, "raid_boss_id": 2, "user_id": 31},
        {"id": 22, "raid_boss_id": 1, "user_id": 32, "has_follower_user": true},
        {"id": 23, "raid_boss_id": 1, "user_id": 33, "has_guild_user": true},
        {"id": 24, "raid_boss_id": 2, "user_id": 34, "has_guild_user": true},
        {"id": 25, "raid_boss_id": 1, "user_id": 35},
        {"id": 26, "raid_boss_id": 1, "user_id": 7, "has_guild_user": true},
        {"id": 27, "raid_boss_id": 2, "user_id": 36, "has_follower_user": true}]})")
                          .As<Raid::RescueListAnswer>();
  const std::vector<Rec<Raid::RescueData>> ordered = OrderedRescueList(*answer, ME);
  EXPECT_THAT(Seq::Select(ordered, &Raid::RescueData::Id), testing::ElementsAre(24, 11, 23, 22, 27, 21, 25));
  // Only the copies of the joined battles say that the player fights there.
  EXPECT_THAT(Seq::Select(ordered, &Raid::RescueData::isJoined),
              testing::ElementsAre(false, true, false, false, false, false, false));
}

}  // namespace
}  // namespace olvane
