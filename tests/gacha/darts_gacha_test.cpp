#include "gacha/variants/darts_gacha.h"

#include <gtest/gtest.h>

namespace olvane {
namespace {

using C = DartsGachaMain::CutInType;

TEST(DartsGachaMain, TheHitsRarityAndADrawChooseTheCutIn) {
  const std::tuple<int, int, C> cases[] = {{1, 0, C::Nothing},  {1, 1, C::Nothing},  {1, 2, C::Orange},
                                           {1, 19, C::Orange},  {1, 20, C::Rainbow}, {1, 99, C::Rainbow},
                                           {2, 39, C::Nothing}, {2, 40, C::Orange},  {3, 99, C::Nothing}};
  for (const auto& [rarity, roll, cutin] : cases) {
    EXPECT_EQ(DartsGachaMain::CutInFor(rarity, roll), cutin) << rarity << " " << roll;
  }
}

TEST(DartsGachaMain, TheStoppedWheelTurnsTheHitPanelUnderTheDart) {
  EXPECT_FLOAT_EQ(DartsGachaMain::StopRotation(3, 8, {0, 1}, {0, 0}), -90);
  EXPECT_FLOAT_EQ(DartsGachaMain::StopRotation(1, 8, {1, 0}, {0, 0}), -90);
  EXPECT_FLOAT_EQ(DartsGachaMain::StopRotation(2, 4, {0, -1}, {0, 0}), -270);
}

}  // namespace
}  // namespace olvane
