#pragma once

#include "engine/scene/routine.h"

// How a battle's outcome stands before the player. Its card is the player's to read and to dismiss: a player who was
// tapping at the battle as it ended goes on tapping at the same beat, and those taps reach nothing (neither the card,
// its buttons, nor the footer under it) until the card has stood long enough to be read and the hand has rested a
// moment, or, for a hand that never rests, until it has stood `READ_MOST_SECONDS`. The next tap dismisses it. A tap
// that the player gave the card before then is not lost: it is kept, and the card goes as soon as it has been read.
namespace olvane::ResultCard {

// Seconds in sight, whatever the time scale and however long a frame stood.
inline constexpr double READ_SECONDS = 3.0;
// How long the hand rests, with no touch coming down, before a card that has stood `READ_SECONDS` is read: the beat of
// the battle's taps went on into its result, and took each of its pages away as soon as it had stood its seconds.
inline constexpr double HAND_RESTS_SECONDS = 2.0;
// How long a card stands at most under a hand that goes on tapping.
inline constexpr double READ_MOST_SECONDS = 6.0;

// Says that a card has just come up, and returns the `Clock::SeenTime` to read it from. A tap that the screen kept
// from the battle for when its effects end was meant for the battle, not for the card: it is dropped.
double ComesUp();

// Takes every tap off the screen from now until the card that has just come up has been read. Says whether a touch
// came down on it meanwhile: that tap is the one that dismisses the card.
Coroutine<bool> StandToBeRead();

// Whether `since`, a `Clock::SeenTime` at which a card came up, is long enough ago for a tap to dismiss it.
bool HasBeenRead(double since);

// Whether a touch has come down since `since`, a `Clock::SeenTime`.
bool TappedSince(double since);

}  // namespace olvane::ResultCard
