#pragma once

#include <cstdint>

#include "server/units.h"
#include "server/world.h"

namespace olvane::server {

// The ids of the items that have a fixed role.
namespace item {
inline constexpr Id kGachap = 11;
inline constexpr Id kPotion = 21;
inline constexpr Id kJewel = 31;
inline constexpr Id kPenny = 41;
inline constexpr Id kMedal = 51;
inline constexpr Id kGuildPenny = 71;
inline constexpr Id kHomePoint = 81;
inline constexpr Id kMpElixir = 91;
inline constexpr Id kCostReset = 401;
inline constexpr Id kRaidFever = 31002;
inline constexpr Id kKingScale = 30000;
}  // namespace item

std::int64_t AmountOf(World& world, Id userId, Id itemId);
// The guild's funds that a member is given go to the member's guild, which keeps them.
void GrantItem(World& world, Id userId, Id itemId, std::int64_t amount);
// Refuses the request when the player has too few.
void SpendItem(World& world, Id userId, Id itemId, std::int64_t amount);

// Gives the number of levels gained.
int GrantExp(World& world, Id userId, std::int64_t exp);

// A reward is any row with one of "item_id", "card_id" and "beast_id", and an "amount" (1 if it has none).
void Grant(World& world, Id userId, const Row& reward);
// Puts it into the present box instead.
Row& SendPresent(World& world, Id userId, const Row& reward, const std::string& reason);

// A ladder of an event's rewards by a measure: each of kind `once` at its "point", then the one of kind `loop` again
// every its "point" past the last of them. Each rung that the measure passed on its way from `before` to `after` is
// sent as a present; past that many rungs of the loop, no more.
struct Ladder {
  std::int64_t once;
  std::int64_t loop;
  const char* reason;
};
constexpr std::int64_t kMostLoopRewards = 100;
void PayLadder(World& world, Id userId, const Rows& rewards, const Ladder& ladder, std::int64_t before,
               std::int64_t after);

}  // namespace olvane::server
