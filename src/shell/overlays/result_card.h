#pragma once

#include "engine/scene/routine.h"

// How a battle's outcome stands before the player. Its card is the player's to read and to dismiss: a player who was
// tapping at the battle as it ended goes on tapping at the same beat, and those taps reach nothing (neither the card,
// its buttons, nor the footer under it) until the card has stood long enough to be read. The next tap dismisses it.
namespace olvane::ResultCard {

// Seconds in sight, whatever the time scale and however long a frame stood.
inline constexpr double READ_SECONDS = 3.0;

// Says that a card has just come up, and returns the `Clock::SeenTime` to read it from. A tap that the screen kept
// from the battle for when its effects end was meant for the battle, not for the card: it is dropped.
double ComesUp();

// Takes every tap off the screen from now until the card that has just come up has stood `READ_SECONDS` in sight.
Routine StandToBeRead();

// Whether `since`, a `Clock::SeenTime` at which a card came up, is long enough ago for a tap to dismiss it.
bool HasBeenRead(double since);

}  // namespace olvane::ResultCard
