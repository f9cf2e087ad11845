/*
 * Moves a number label or a gauge from one value to another over time. Both public routines hand
 * their range and a function that draws one value to Sweep, which calls it once per frame.
 */
#include "units/growth/result/powerup_effect_util.h"

#include <cmath>
#include <functional>

#include "base/format.h"
#include "base/numbers.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/text_operations.h"

namespace olvane {

namespace {

// A duration of zero or less skips the loop and shows the end value at once.
Routine Sweep(Host, double from, double to, float seconds, std::function<void(double)> show) {
  for (float elapsed = 0; seconds > 0 && elapsed <= seconds; elapsed += Clock::DeltaTime()) {
    show(std::lerp(from, to, static_cast<double>(elapsed / seconds)));
    co_await NextFrame();
  }
  // Frames seldom land exactly on the end, so the final value is shown separately.
  show(to);
}

}  // namespace

Routine PowerupEffectUtil::IncreaseExpValueImpl(int previous, int current, float seconds, Ref<Label> label) {
  return Sweep(label, previous, current, seconds,
               [label](double value) { label->SetText(Extentions::ToCommaString(FloorToInt(value))); });
}

Routine PowerupEffectUtil::IncreaseExpGaugeImpl(float fromRatio, float toRatio, float secondsWhenWhole,
                                                Ref<Sprite> gauge) {
  // The time shrinks with the distance: from 0.25 to 0.75 at two seconds for the whole takes one
  // second, ending at width 462. A falling ratio gives a negative time, so the gauge jumps.
  return Sweep(gauge, fromRatio, toRatio, secondsWhenWhole * (toRatio - fromRatio),
               [gauge](double ratio) { gauge->SetWidth(std::trunc(static_cast<float>(ratio) * GAUGE_WIDTH)); });
}

}  // namespace olvane
