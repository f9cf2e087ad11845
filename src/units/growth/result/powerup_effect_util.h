#pragma once

#include "engine/scene/component.h"

namespace olvane {

class Label;
class Sprite;

// Counting and filling for experience displays. Each routine runs on the widget that it moves.
struct PowerupEffectUtil {
  static constexpr float GAUGE_WIDTH = 616;

  static Routine IncreaseExpValueImpl(int previous, int current, float seconds, Ref<Label> label);
  // `secondsWhenWhole` is the time from empty to full.
  static Routine IncreaseExpGaugeImpl(float fromRatio, float toRatio, float secondsWhenWhole, Ref<Sprite> gauge);
};

}  // namespace olvane
