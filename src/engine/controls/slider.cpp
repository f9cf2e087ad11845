/*
 * Sets the bar from where the finger lies between its left and right edges, on a press and during
 * a drag.
 */
#include "engine/controls/slider.h"

#include <cmath>

#include "engine/input/touches.h"
#include "engine/render/placement.h"

namespace olvane {

DEFINE_COMPONENT(Slider, FIELDS(steps));

void Slider::OnPress(bool down) {
  if (down) FollowFinger();
}

void Slider::FollowFinger() {
  const std::optional<Vec2> finger = Placement(*Object()).ScreenToLocal(Touches::Pointer());
  if (!finger) return;
  const float share = (finger->x - Left()) / (Right() - Left());
  const auto intervals = static_cast<float>(steps - 1);
  // With 5 steps, a share of 0.6 gives round(2.4) / 4 = 0.5.
  SetValue(steps > 1 ? std::round(share * intervals) / intervals : share);
}

}  // namespace olvane
