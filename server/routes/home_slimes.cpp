// Slime powder, and the levels of the player's slimes.

#include "server/home_slimes.h"

#include <algorithm>

#include "server/missions.h"
#include "server/rewards.h"
#include "server/route.h"

namespace olvane::server {
namespace {

// Meters free powder by the day, takes potions as paid powder, and raises a slime's level for two
// costs. The user's row keeps a use count and the time of the last use; nothing here resets them
// when the day changes, as a count from an earlier day reads as zero.
std::int64_t FreeUsesToday(World& world, const Row& user) {
  const Time dayChange = world["global_settings"].First()["switch_day_hour"].Int() * kHour;
  // Both times move back by the change hour first: with a change at 4:00, uses at 3:00 and 5:00
  // fall on different days.
  const bool usedToday =
      StartOfDay(user["free_powder_used_at"].Int() - dayChange) == StartOfDay(world.Now() - dayChange);
  return usedToday ? user["free_powder_used_count"].Int() : 0;
}

}  // namespace

std::int64_t FreePowderUsesPerDay(World& world, const Row& user) {
  const bool isRookie = user["is_rookie"].Bool();
  for (const Row& campaign : world["free_powder_campaigns"].All()) {
    if (campaign["start_at"].Int() <= world.Now() && world.Now() <= campaign["end_at"].Int()) {
      // The first campaign found running decides, even when it allows less than usual.
      return std::max<std::int64_t>(campaign[isRookie ? "rookie_usage_count" : "usage_count"].Int(), 1);
    }
  }
  return isRookie ? world["global_settings"].First()["free_powder_usage_count"].Int() : 1;
}

std::int64_t FreePowderUsesLeft(World& world, const Row& user) {
  // The allowance can shrink during a day, as when a campaign ends: 3 used of 1 gives 0, not -2.
  return std::max<std::int64_t>(FreePowderUsesPerDay(world, user) - FreeUsesToday(world, user), 0);
}

void UseFreePowder(World& world, Row& user, std::int64_t uses) {
  // Must come before the time is overwritten, or an old day's count would pass for today's.
  user["free_powder_used_count"] = FreeUsesToday(world, user) + uses;
  user["free_powder_used_at"] = world.Now();
}

ROUTE("home/use_free_powder") {
  Row& user = world["users"].At(request.userId);
  Require(FreePowderUsesLeft(world, user) > 0, "本日の無料分は使用済みです。");
  UseFreePowder(world, user, 1);
  AdvanceMissions(world, request.userId, MissionKind::SlimePowder);
}

ROUTE("home/use_powder") {
  Require(request.Int("item_id") == item::kPotion && request.Int("amount") > 0, "このアイテムは使用できません。");
  SpendItem(world, request.userId, item::kPotion, request.Int("amount"));
  AdvanceMissions(world, request.userId, MissionKind::SlimePowder, request.Int("amount"));
}

ROUTE("home/powerup_slime") {
  const Row& master = world["slimes"].At(request.Int("slime_id"));
  const Rows owned = world["user_slimes"].Where({{"user_id", request.userId}, {"slime_id", master.Id()}});
  Require(!owned.empty(), "このスライムは強化できません。");
  Row& slime = *owned.begin();
  Require(slime["level"].Int() < master["max_level"].Int(), "これ以上強化できません。");
  // Checked before the points are spent, so a shortage here stops the upgrade with neither cost
  // taken.
  Require(AmountOf(world, request.userId, item::kPenny) >= slime["penny_cost"].Int(), "ギルが足りません。");
  SpendItem(world, request.userId, item::kHomePoint, slime["point_cost"].Int());
  SpendItem(world, request.userId, item::kPenny, slime["penny_cost"].Int());
  slime["level"] += 1;
}

}  // namespace olvane::server
