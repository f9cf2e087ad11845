#pragma once

#include <string>
#include <utility>
#include <vector>

#include "server/request.h"

// What the line-up, the draws and the duels of the gacha share.
namespace olvane::server {

// "ジェム×5": what one draw of the gacha costs.
std::string PriceOf(World& world, const Row& gacha);
// "10回引く": the caption of the button that draws it.
std::string DrawCaption(const Row& gacha);
// Whether the gacha is offered now.
bool IsOnSale(World& world, const Row& gacha);

// A first form of a rarity that the gacha's weights pick, from the orbs or, as often as its share says, the dragons.
Row& DrawUnit(World& world, const Row& gacha, std::int64_t leastRarity = 0);
// How likely `DrawUnit` is to give each master row, by the same rules: the rarity's weight, then the dragons' share,
// a rarity without units passing on to the next.
std::vector<std::pair<const Row*, double>> UnitChances(World& world, const Row& gacha, std::int64_t leastRarity = 0);
// Gives the player the orb or dragon of that master row, and answers it as one of "lots".
Row GrantDrawn(World& world, Id userId, const Row& master);

// The page of its own that a gacha's pages were opened from, which the ways back lead to: one that lists it by its
// `_page`, as the festival's, named by the request's "from". Empty for its line-up's tab, or for a page that does not
// list it.
std::string OriginOf(const Request& request, const Row& gacha);

// Keeps a draw's units, and the page it was drawn from, for its result page; gives the page's address, whole, as the
// client opens it. `extras` names what the draw gave besides its units.
std::string RecordDraw(Request& request, const Row& gacha, const List& units, Id duelId = 0, const List& extras = {});
std::string ResultUrl(const Request& request, Id drawId);
// The last turn of the player's last duel, while its result page has not been shown: a game closed during the turn
// leaves what it did unseen, which the duel's gacha offers to show.
const Row* UnseenDuelResult(World& world, Id userId);
// The result of a duel's turn, and those before it, have been shown.
void SeeDuelResult(World& world, const Row& draw);

}  // namespace olvane::server
