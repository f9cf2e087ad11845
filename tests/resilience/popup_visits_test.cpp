#include <gmock/gmock.h>

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/text.h"
#include "model/preferences/setting_scout.h"
#include "tests/support/drawn_over.h"
#include "tests/support/journey_test.h"
#include "tests/support/popup_visiting.h"
#include "tests/support/story_steps.h"

namespace olvane {
namespace {

constexpr int TIMES_A_VISIT = 2;
constexpr float MOMENT_SECONDS = 60;

// The worlds that the visits are made in, each once.
std::vector<std::string> VisitWorlds() {
  std::vector<std::string> worlds;
  for (const auto& [world, visits] : PopupVisitsByWorld()) worlds.push_back(world);
  return worlds;
}

// Every popup of the visits is opened as its visit opens it, on the page its visit begins on, and once each tap of its
// visit has been made, nothing outside the popup in front takes a tap, whatever a seed of the random taps happens to
// open: not the page's controls, not the header's or the footer's, not those of a popup behind it. Each visit is made
// twice, as the benchmark's first visits are, so that the next begins from what a visit leaves as the benchmark's do.
class PopupVisitsJourney : public PopupVisiting<JourneyTest>, public testing::WithParamInterface<std::string> {
 protected:
  PopupVisitsJourney() : PopupVisiting(GetParam()) {
    // On the scout's world the player has hunted the scout's slime as often as its gate asks, and the home page offers
    // the way there.
    if (GetParam() == "scout") {
      Setting::ScoutEvent::SetSavedDataEventId(1);
      Setting::ScoutEvent::SetIsEncouted(true);
    }
    // The ways that the visits take are the journeys' and the random taps' to hold: these only look under popups.
    isMoving = true;
  }

  void AfterVisitTap(const PopupVisit& visit) override {
    if (const std::string under = TakesATapUnderTheFrontPopup(); !under.empty()) {
      ADD_FAILURE() << under << ", as the visit to " << visit.popup << " taps " << visit.taps << " on "
                    << (*visit.page ? visit.page : "the home page") << " (tap " << player.Touched() << ")";
    }
  }
};

TEST_P(PopupVisitsJourney, OpenEachPopupWithNothingOutsideItTakingATap) {
  const std::vector<PopupVisit> visits = PopupVisitsByWorld().at(GetParam());
  if (std::ranges::all_of(visits, [](const PopupVisit& visit) { return visit.page == TITLE; })) {
    Launch();
    player.WaitFor([this] { return player.CanTap("startButton"); }, 120);
  } else {
    StartGame();
    SkipMiniTutorials();
    ComeHome();
  }
  for (const PopupVisit& visit : visits) {
    GoTo(visit.page);
    // On a page where the other players act by themselves, as in a running battle, they stand still while the popup
    // is visited, as the benchmark has them.
    server.PauseActors();
    player.Wait(1);
    for (int time = 0; time < TIMES_A_VISIT; ++time) {
      // A battle's moment may keep a visit's button from opening its popup (the king's break, during a barrier
      // break that the benchmark's many visits before it outlast): the visit is made again once it has passed.
      try {
        Visit(visit);
      } catch (const std::runtime_error& error) {
        std::cout << error.what() << "; again in " << MOMENT_SECONDS << " s\n";
        server.PauseActors(false);
        player.Wait(MOMENT_SECONDS);
        GoTo(visit.page);
        server.PauseActors();
        Visit(visit);
      }
    }
    server.PauseActors(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Worlds, PopupVisitsJourney, testing::ValuesIn(VisitWorlds()),
                         [](const auto& info) { return Replace(info.param, ",", "_"); });

}  // namespace
}  // namespace olvane
