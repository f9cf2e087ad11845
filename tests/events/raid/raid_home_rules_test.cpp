/*
 * Checks two calculations of the raid home by plain calls, with cases on both sides of each limit.
 */
#include <gtest/gtest.h>

#include "events/raid/raid_event_home_component.h"

namespace olvane {
namespace {

using Home = RaidEventHomeComponent;

TEST(RaidHome, TheCombosDigitsMoveAsideByItsLength) {
  // One digit gives -30, and each further digit adds 15.
  const std::pair<int, float> cases[] = {{0, -30}, {9, -30}, {10, -15}, {99, -15}, {100, 0}, {999, 0}};
  for (const auto& [combo, x] : cases) EXPECT_EQ(RaidEventHomeBossPanel::ComboPositionX(combo), x) << combo;
}

TEST(RaidHome, WhatAColourStillNeedsStaysWithinNoneAnd999) {
  // 3 - 5 would fall below zero and gives 0; 1200 - 100 is 1100 and is cut to 999.
  const std::tuple<int, int, int> cases[] = {{3, 0, 3}, {3, 2, 1},        {3, 3, 0},
                                             {3, 5, 0}, {1200, 100, 999}, {1099, 100, 999}};
  for (const auto& [need, held, left] : cases) EXPECT_EQ(Home::OrbLimitCount(need, held), left) << need << " " << held;
}

}  // namespace
}  // namespace olvane
