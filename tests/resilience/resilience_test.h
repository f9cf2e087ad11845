#pragma once

#include <map>
#include <random>
#include <string>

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
  // Whether the window in front is one that the way home's own tap opened, and that it has opened before on the page
  // that it has long stood on: closing it led nowhere, so its controls are the way on, as the powder window's attack in
  // a raid battle whose RP has run out and whose back key does nothing. Then takes one of them, the next each time.
  bool TakesAWindowThatClosingLedNowhere(int attempt);
  void TapOnTheWay(Vec2 at);

  // The windows that the way home's own taps opened on the page that it stands on, and how often each.
  struct OwnWindows {
    std::string page;
    // The attempt at which the way home found itself on it.
    int since = 0;
    // What stood in front as the last tap went down, if the last thing tried was a tap.
    std::optional<std::string> frontAtTap;
    std::string opened;
    std::map<std::string, int> times;
    int taken = 0;
  } own;
};

}  // namespace olvane
