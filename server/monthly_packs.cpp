/*
 * Keeps one user_monthly_packs row for each purchase and sends its items at most once a pack day,
 * which starts four hours after midnight. Buying a pack and the daily grant both go through
 * GrantToday, so they share the same check against a second grant. A day without a grant isn't
 * made up later: the expiry is fixed at purchase, and the counter moves only with a grant.
 */
#include "server/monthly_packs.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/rewards.h"

namespace olvane::server {
namespace {

constexpr Time kRenewal = 4 * kHour;

// 03:00 on the 2nd shifts back to 23:00 on the 1st, whose midnight plus four hours gives 04:00 on
// the 1st.
Time StartOfPackDay(Time time) { return StartOfDay(time - kRenewal) + kRenewal; }

bool IsRunning(const World& world, const Row& owned) {
  return owned["expired_at"].Int() > world.Now() && owned["counter"] < owned["max_counter"];
}

// Gives the owned pack today's items unless they were given already; says whether they were.
bool GrantToday(World& world, Row& owned) {
  if (!IsRunning(world, owned) || owned["_granted_at"].Int() >= StartOfPackDay(world.Now())) return false;
  const Row& pack = world["monthly_packs"].At(owned["monthly_pack_id"]);
  // Raised before the present is sent, so that its text names the day being given, starting with
  // 1.
  owned["counter"] += 1;
  owned["_granted_at"] = world.Now();
  SendPresent(world, owned["user_id"].Int(), {{"item_id", pack["_item_id"]}, {"amount", pack["_amount"]}},
              fmt::format("{}{}日目のアイテムです。", pack["label"].Text(), owned["counter"].Int()));
  return true;
}

}  // namespace

void StartMonthlyPack(World& world, Id userId, Id packId) {
  const std::int64_t days = world["monthly_packs"].At(packId)["valid_days"].Int();
  Row& owned = world["user_monthly_packs"].Insert({{"user_id", userId},
                                                   {"monthly_pack_id", packId},
                                                   {"counter", 0},
                                                   {"max_counter", days},
                                                   {"expired_at", StartOfPackDay(world.Now()) + days * kDay}});
  GrantToday(world, owned);
}

void GrantMonthlyPackItems(Request& request) {
  std::vector<Id> granted;
  for (Row& owned : request.Mine("user_monthly_packs")) {
    const Id packId = owned["monthly_pack_id"].Int();
    // GrantToday stands first so that a second copy of a pack still sends its items when its id is
    // already listed.
    if (GrantToday(request.world, owned) && std::ranges::find(granted, packId) == granted.end()) {
      granted.push_back(packId);
    }
  }
  // One announcement for each pack: two of one pack bought side by side are told by the one that ends last.
  for (const Id packId : granted) request.answer["monthly_pack_ids"].Add(packId);
}

std::optional<std::int64_t> MonthlyPackDaysLeft(World& world, Id userId, Id packId) {
  std::optional<std::int64_t> left;
  for (const Row& owned : world["user_monthly_packs"].Where({{"user_id", userId}, {"monthly_pack_id", packId}})) {
    if (!IsRunning(world, owned)) continue;
    // Division drops the part day: 36 hours left give 1, and under 24 give 0, which still means
    // running. A pack whose counter has reached its maximum was skipped above, even before it
    // expires.
    left = std::max(left.value_or(0), (owned["expired_at"].Int() - world.Now()) / kDay);
  }
  return left;
}

}  // namespace olvane::server
