/*
 * Runs the experience label and gauge through a timed rise and checks them at once, halfway and at
 * the end.
 */
#include "units/growth/result/powerup_effect_util.h"

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using ExperienceSweep = ScreenTest;

TEST_F(ExperienceSweep, RunsOverItsTimeAndEndsExactly) {
  ShowXml(R"(<Object><Label id="value"/><Sprite id="gauge" sprite="gauge_green"/></Object>)");
  const Ref<Label> label = Get<Label>("value");
  const Ref<Sprite> gauge = Get<Sprite>("gauge");
  PowerupEffectUtil::IncreaseExpValueImpl(0, 7, 0, label);
  EXPECT_EQ(label->Text(), "7");

  PowerupEffectUtil::IncreaseExpValueImpl(100, 200, 1, label);
  PowerupEffectUtil::IncreaseExpGaugeImpl(0.25f, 0.75f, 2, gauge);
  player.Wait(0.5f);
  // Half of the one second has passed: 100 + 0.5 * 100 = 150, give or take a few frames.
  EXPECT_NEAR(std::stoi(label->Text()), 150, 5);
  EXPECT_NEAR(gauge->Width(), 308, 15);
  player.Wait(0.6f);
  EXPECT_EQ(label->Text(), "200");
  // The full width is 616, so 0.75 of it is exactly 462; halfway, 0.5 gave 308.
  EXPECT_EQ(gauge->Width(), 462);
}

}  // namespace
}  // namespace olvane
