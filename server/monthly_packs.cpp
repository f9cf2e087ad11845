#include "server/monthly_packs.h"

#include <fmt/format.h>

#include "server/rewards.h"

namespace olvane::server {
namespace {

constexpr Time kRenewal = 4 * kHour;

Time StartOfPackDay(Time time) { return StartOfDay(time - kRenewal) + kRenewal; }

}  // namespace

void StartMonthlyPack(World& world, Id userId, Id packId) {
  const std::int64_t days = world["monthly_packs"].At(packId)["valid_days"].Int();
  world["user_monthly_packs"].Insert({{"user_id", userId},
                                      {"monthly_pack_id", packId},
                                      {"counter", 0},
                                      {"max_counter", days},
                                      {"expired_at", StartOfPackDay(world.Now()) + days * kDay}});
}

void GrantMonthlyPackItems(Request& request) {
  World& world = request.world;
  for (Row& owned : request.Mine("user_monthly_packs")) {
    const bool isRunning = owned["expired_at"].Int() > world.Now() && owned["counter"] < owned["max_counter"];
    if (!isRunning || owned["_granted_at"].Int() >= StartOfPackDay(world.Now())) continue;
    const Row& pack = world["monthly_packs"].At(owned["monthly_pack_id"]);
    owned["counter"] += 1;
    owned["_granted_at"] = world.Now();
    SendPresent(world, request.userId, {{"item_id", pack["_item_id"]}, {"amount", pack["_amount"]}},
                fmt::format("{}{}日目のアイテムです。", pack["label"].Text(), owned["counter"].Int()));
    request.answer["monthly_pack_ids"].Add(pack.Id());
  }
}

}  // namespace olvane::server
