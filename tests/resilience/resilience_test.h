#pragma once

#include <random>

#include "tests/support/journey_test.h"

namespace olvane {

// Whether `./check --full` has asked for the long form of the tests that have one.
bool IsFullRun();

// A journey on which anything may go wrong, as long as the player can carry on.
class ResilienceTest : public JourneyTest {
 protected:
  using JourneyTest::JourneyTest;

  // Gets back to an idle home page with what any player would try: the buttons on the screen, taps, swipes and the
  // back key.
  testing::AssertionResult FindsTheWayHome();

  // The points at which a touch would reach a control.
  static std::vector<Vec2> TappablePoints();

  void OnLaunched() override;
  // Starts the app again if the player has quit it.
  void RestartIfQuit();
  // Nine times in ten a control of the page (not of the header or footer), else the back key; then a player's pause.
  void TapOnThePage(std::mt19937& random);

 private:
  void TryToGetOn(int attempt);
};

}  // namespace olvane
