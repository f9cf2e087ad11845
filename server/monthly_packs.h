#pragma once

#include <optional>

#include "server/request.h"

namespace olvane::server {

// A bought monthly pack gives items every day of its term, by the present box. A pack bought while another runs runs
// beside it with its own days; its first day's items come at once, so that nothing bought waits unseen.
void StartMonthlyPack(World& world, Id userId, Id packId);
// Sends today's items of the player's packs to the present box, and names those packs in "monthly_pack_ids".
void GrantMonthlyPackItems(Request& request);
// The whole days left of the player's running pack that ends last, or none while none of the pack runs.
std::optional<std::int64_t> MonthlyPackDaysLeft(World& world, Id userId, Id packId);

}  // namespace olvane::server
