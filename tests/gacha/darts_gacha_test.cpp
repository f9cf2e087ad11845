/*
 * Checks three static rules of the darts gacha: the cut-in for a rarity and a roll, the panel that
 * the answer's effect picks, and the angle at which the wheel stops.
 */
#include "gacha/variants/darts_gacha.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "tests/support/json_data.h"

namespace olvane {
namespace {

using C = DartsGachaMain::CutInType;

TEST(DartsGachaMain, TheHitsRarityAndADrawChooseTheCutIn) {
  // For rarity 1 the colour changes at rolls 2 and 20, for rarity 2 at 40.
  const std::tuple<int, int, C> cases[] = {{1, 0, C::Nothing},  {1, 1, C::Nothing},  {1, 2, C::Orange},
                                           {1, 19, C::Orange},  {1, 20, C::Rainbow}, {1, 99, C::Rainbow},
                                           {2, 39, C::Nothing}, {2, 40, C::Orange},  {3, 99, C::Nothing}};
  for (const auto& [rarity, roll, cutin] : cases) {
    EXPECT_EQ(DartsGachaMain::CutInFor(rarity, roll), cutin) << rarity << " " << roll;
  }
}

TEST(DartsGachaMain, TheLastBoardEntryOfTheHitsEffectIsTheHitPanel) {
  // Panels count from one and zero means no match; in the last case 7 stands first and third, and
  // the third wins.
  const std::tuple<std::vector<int>, int, int> cases[] = {
      {{}, 7, 0}, {{3, 5, 7}, 4, 0}, {{3, 5, 7}, 3, 1}, {{3, 5, 7}, 7, 3}, {{7, 5, 7, 2}, 7, 3}};
  for (const auto& [effects, hitEffect, hitNum] : cases) {
    std::vector<std::string> board;
    for (const int effect : effects) board.push_back(fmt::format(R"({{"rarity": 2, "effect_id": {}}})", effect));
    GachaDartParam param;
    param.setParseData(JsonData(fmt::format(R"({{"dart_gacha": {{"hit_effect_id": {}, "board_effects": [{}]}}}})",
                                            hitEffect, fmt::join(board, ","))));
    EXPECT_EQ(DartsGachaMain::HitNumOf(param), hitNum) << testing::PrintToString(effects) << " " << hitEffect;
  }
}

TEST(DartsGachaMain, TheStoppedWheelTurnsTheHitPanelUnderTheDart) {
  // The angles fit the dart's direction, less 90, less the panels before the hit one: 90 - 90 - 2
  // * 45 = -90.
  EXPECT_FLOAT_EQ(DartsGachaMain::StopRotation(3, 8, {0, 1}, {0, 0}), -90);
  EXPECT_FLOAT_EQ(DartsGachaMain::StopRotation(1, 8, {1, 0}, {0, 0}), -90);
  EXPECT_FLOAT_EQ(DartsGachaMain::StopRotation(2, 4, {0, -1}, {0, 0}), -270);
}

}  // namespace
}  // namespace olvane
