#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/clock.h"
#include "shell/overlays/result_card.h"
#include "tests/support/player.h"

namespace olvane {

// How a battle's result card stood under a player who goes on tapping at a fast beat.
struct CardUnderTaps {
  // Seconds in sight from the first frame that showed the card to the first that did not.
  double stood = 0;
  bool seen = false;
  bool gone = false;
};

// Taps `at` every tenth of a second, from the last blow on, until the card has come and gone (or `seconds` pass).
inline CardUnderTaps TapEveryTenthThroughTheCard(Player& player, Vec2 at, const std::function<bool()>& card,
                                                 float seconds = 40) {
  CardUnderTaps seen;
  double came = 0;
  const double until = Clock::RealTime() + seconds;
  while (Clock::RealTime() < until) {
    player.TapAt(at).Wait(0.1f);
    const bool shows = card();
    if (shows && !seen.seen) {
      seen.seen = true;
      came = Clock::SeenTime();
    }
    if (seen.seen && !shows) {
      seen.stood = Clock::SeenTime() - came;
      seen.gone = true;
      return seen;
    }
  }
  if (seen.seen) seen.stood = Clock::SeenTime() - came;
  return seen;
}

// The card stood to be read, and the tap after that dismissed it.
inline void ExpectTheCardReadThenDismissed(const CardUnderTaps& card) {
  EXPECT_TRUE(card.seen) << "the card never came up";
  EXPECT_TRUE(card.gone) << "the taps never dismissed the card";
  EXPECT_GE(card.stood, ResultCard::READ_SECONDS - 0.15) << "a tap aimed at the battle took the card away unread";
  EXPECT_LE(card.stood, ResultCard::READ_SECONDS + 1.5) << "the card held on past the taps once it had been read";
}

}  // namespace olvane
