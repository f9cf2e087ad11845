#pragma once

#include <cstdint>
#include <span>

#include "server/request.h"

// The parts of a draw's answer that the roulette, scratch, stamp and treasure gachas add: each keeps the player's
// progress on the server and gives what it pays at once.
namespace olvane::server {

// "ur_ticket": the roulette turns and one panel not yet won is won; its rate adds to the player's UR bonus.
Row SpinRoulette(Request& request, const Row& gacha);
// "scratch_gacha": one area of the sheet is scratched, two in a fever; the points add up towards the next fever.
Row ScratchSheet(Request& request, const Row& gacha);
// The points an area may hold, each as likely as the others.
std::span<const std::int64_t> ScratchPoints();
// "stamp_gacha": the card gets its next stamp, and the box at that step pays out.
Row StampCard(Request& request, const Row& gacha);
// "panel_gacha": one closed panel of the board opens and pays out; when the last one opens a new board begins.
Row OpenPanel(Request& request, const Row& gacha);

// What each of them gave besides the units, for the result page.
List VariantExtras(World& world, const Row& gacha, const Value& part);

}  // namespace olvane::server
