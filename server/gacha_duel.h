#pragma once

#include "server/request.h"

// The duel of a duel gacha: the drawn units against a row of enemies, one turn per request. An enemy that falls joins
// the player. A player has one duel at a time, kept until every enemy has fallen.
namespace olvane::server {

// Starts the duel of a draw whose units are `drawn`; gives the "duel_gacha" of the draw's answer.
Row StartDuel(Request& request, const Row& gacha, const Rows& drawn);
// The player's duel that goes on, or null.
Row* OpenDuel(Request& request);
// Starts the duel's next round: the drawn units add their points to the gauge once for each round.
void StartRound(Row& duel);
// Its state as the duel page opens it.
Row DescribeDuel(World& world, const Row& duel);
// Plays one turn: an attack hits the first enemies still standing, magic all of them. Gives the turn's "duel_gacha".
Row PlayTurn(Request& request, Row& duel, bool isMagic, bool withBreak);

}  // namespace olvane::server
