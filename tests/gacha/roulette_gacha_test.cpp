#include "gacha/variants/roulette_gacha.h"

#include <gtest/gtest.h>

#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using K = RouletteEaseType;
using RS = RouletteGachaRoulettePatternManager::RotationState;

TEST(RoulettePattern, TheEasesAreThoseOfTheirNames) {
  const Curve none;
  const std::tuple<K, float, float> cases[] = {
      {K::QuadIn, 0.5f, 0.25f},
      {K::QuadOut, 0.5f, 0.75f},
      {K::QuadInOut, 0.25f, 0.125f},
      {K::QuadInOut, 0.75f, 0.875f},
      {K::CubicIn, 0.5f, 0.125f},
      {K::CubicOut, 0.5f, 0.875f},
      {K::CubicInOut, 0.75f, 0.9375f},
      {K::SinInOut, 0.5f, 0.5f},
      {K::CircIn, 1, 1},
      {K::CircOut, 0, 0},
      {K::Custom, 1, 4.26f},
      {K::CircInOut, 0.5f, 0.5f},
  };
  for (const auto& [kind, p, value] : cases) {
    EXPECT_NEAR(RouletteGachaRoulettePatternManager::GetEaseValue(p, kind, none), value, 1e-4) << EnumName(kind) << p;
  }
  EXPECT_EQ(RouletteGachaRoulettePatternManager::GetEaseValue(0.5f, static_cast<K>(12), none), 0);
}

using RoulettePatternRun = ScreenTest;

// Whatever the board's share already won, the slowing steps end on the won position.
TEST_F(RoulettePatternRun, TheRunStopsOnTheWonPosition) {
  for (const auto& [total, board, end] : {std::tuple{9, 9, 4}, std::tuple{5, 9, 0}, std::tuple{20, 30, 19}}) {
    const Ref<RouletteGachaRoulettePatternManager> run =
        SceneObject::Create("roulette")->AddComponent<RouletteGachaRoulettePatternManager>();
    RouletteRotationParamSettingsObj param;
    param.MaxSpeed = 10;
    run->SetData(0, end, total, param, board);
    bool stopped = false;
    run->m_FinisTermhEndCallback = [&] { stopped = true; };
    run->StartRotationFirstTerm();
    for (int frame = 0; frame < 200; ++frame) run->Tick(1 / 60.0f);
    run->StartRotationFinishTerm();
    for (int frame = 0; frame < 3000 && !stopped; ++frame) run->Tick(1 / 60.0f);
    EXPECT_TRUE(stopped) << total;
    EXPECT_TRUE(run->IsComplete());
    EXPECT_EQ(run->CurrentPosition(), end) << total << " " << board;
    run->Object()->Destroy();
  }
}

// The more of the board is already won, the slower the light runs and the fewer steps it slows down over; the nine
// panel board has settings of its own.
TEST_F(RoulettePatternRun, TheShareOfTheBoardAlreadyWonSetsTheSpeedAndTheSlowing) {
  RouletteRotationParamSettingsObj param;
  param.MaxSpeed = 20;
  param.MovePanelToStopUR10 = 10;
  param.ChangeAmountPanelMoveUR10 = 4;
  param.MovePanelToStopUR30 = 30;
  param.ChangeAmountPanelMoveUR30 = 12;
  param.RotationSpeedCurveForUR10 = Curve::Parse("0: 1; 1: 0.5");
  param.DecelerateEaseCurve = K::QuadIn;
  param.DecelerateCoefficient = 2;
  const Ref<RouletteGachaRoulettePatternManager> run =
      SceneObject::Create("roulette")->AddComponent<RouletteGachaRoulettePatternManager>();
  const struct {
    int total, board;
    float speed;
    int steps;
  } cases[] = {{9, 9, 20, 10}, {3, 9, 20 * (1 - 0.5f * 2 / 3), 8}, {15, 30, 20, 24}};
  for (const auto& [total, board, speed, steps] : cases) {
    // A second run of the same board slows down over as many steps as the first.
    for (int again = 0; again < 2; ++again) run->SetData(0, 0, total, param, board);
    EXPECT_NEAR(run->MaxSpeed(), speed, 1e-4) << total << "/" << board;
    EXPECT_EQ(run->DecelerateSteps(), steps) << total << "/" << board;
    ASSERT_EQ(std::ssize(run->DecelerateSpeeds()), steps) << total << "/" << board;
    EXPECT_FLOAT_EQ(run->DecelerateSpeeds()[steps / 2], 0.5f) << total << "/" << board;
  }
  run->Object()->Destroy();
}

}  // namespace
}  // namespace olvane
