#include "events/dragon/droprate/drop_rate_texts.h"

#include <gmock/gmock.h>

namespace olvane {
namespace {

// One text for a rate wherever it shows, with the digits of the two-label panes.
TEST(DropRateTexts, AnUltraRareRateKeepsItsTenthAndOthersAreWhole) {
  const float sumOfSteps = 1.3f + 0.1f + 0.1f + 0.1f;  // a hair under 1.6
  const struct {
    double rate;
    bool ultraRare;
    const char* shown;
  } cases[] = {
      {10, true, "10.0"},     {10.3f, true, "10.3"}, {sumOfSteps, true, "1.6"}, {12.299999, true, "12.3"},
      {0.5, true, "0.5"},     {10.7f, true, "10.7"}, {30.3f, true, "30.3"},     {30, false, "30"},
      {59.999f, false, "60"}, {7.4, false, "7"},     {100, false, "100"},       {0, true, "0.0"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(DropRateTexts::Shown(each.rate, each.ultraRare), each.shown) << each.rate << " " << each.ultraRare;
    if (!each.ultraRare) continue;
    // The two labels of a pane read the same digits.
    EXPECT_EQ(DropRateTexts::Whole(each.rate) + DropRateTexts::Tenth(each.rate), std::string(each.shown) + "%")
        << each.rate;
  }
}

}  // namespace
}  // namespace olvane
