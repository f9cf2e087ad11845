#include "tests/support/journey_test.h"

namespace olvane {
namespace {

using HomePageJourney = JourneyTest;

TEST_F(HomePageJourney, Looks) { StartGame().Wait(2).Shot("home/page"); }

}  // namespace
}  // namespace olvane
