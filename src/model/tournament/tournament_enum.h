#pragma once

#include "base/enum.h"

namespace olvane::TournamentBattle::TournamentEnum {

// Which result the page presents: that of a stage, or of the player's prediction.
NAMED_ENUM(RESULT_ANIMATOR_TYPE, NONE, FIRST, SECOND, THIRD, FORECAST);
// How far the bracket has come, as the number of finished matches.
NAMED_ENUM(BATTLE_END_COUNT, START = 0, FIRST_END = 4, SECOND_END = 8, THIRD_END = 12);
// The stage of a match, and which earlier matches its guilds have lost.
NAMED_ENUM(BATTLE_PHASE, START, FIRST, SECOND, THIRD, FIRST_LOSE, SECOND_LOSE, FIRST_LOSE_SECOND_WIN,
           FIRST_SECOND_LOSE);
// How a guild has moved in the qualifying top eight.
NAMED_ENUM(RANK_STATUS_BADGE, UP, STAY, DOWN, NEW);

}  // namespace olvane::TournamentBattle::TournamentEnum
