#pragma once

#include <string>

#include "server/request.h"

// What the line-up, the draws and the duels of the gacha share.
namespace olvane::server {

// "ジェム×5": what one draw of the gacha costs.
std::string PriceOf(World& world, const Row& gacha);
// Whether the gacha is offered now.
bool IsOnSale(World& world, const Row& gacha);

// A first form of a rarity that the gacha's weights pick, from the orbs or, as often as its share says, the dragons.
Row& DrawUnit(World& world, const Row& gacha, std::int64_t leastRarity = 0);
// Gives the player the orb or dragon of that master row, and answers it as one of "lots".
Row GrantDrawn(World& world, Id userId, const Row& master);

// Keeps a draw's units for its result page; gives the page's address, whole, as the client opens it.
// `extras` names what the draw gave besides its units.
std::string RecordDraw(Request& request, const Row& gacha, const List& units, Id duelId = 0, const List& extras = {});
std::string ResultUrl(const Request& request, Id drawId);

}  // namespace olvane::server
