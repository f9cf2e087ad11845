#pragma once

#include "base/params.h"

// Where both live battle screens go when their battle is called off or over, and what they tell of a player joining.
namespace olvane::BattlePageWays {

// The page that tells the battle was called off, over a screen given back to the player.
void ToCancelPage();
// The preparation page, once the battle and its loss time are over.
void ToPreparePage(Params param = {});
// Tells the analytics once for each battle slot that the player has joined it.
void TrackJoin();

}  // namespace olvane::BattlePageWays
