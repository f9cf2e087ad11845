/*
 * Turns an amount into the thumb's place on the track, and in `FollowFinger` the finger's place
 * back into an amount. A touch does not move the thumb directly: it raises `onMove`, and the thumb
 * follows when `Show` is called with the new amount.
 */
#include "engine/controls/scroll_bar.h"

#include <algorithm>

#include "engine/input/touches.h"
#include "engine/render/placement.h"

namespace olvane {

DEFINE_COMPONENT(ScrollBar);

namespace {
constexpr float SHORTEST_THUMB = 40;
}

void ScrollBar::Show(float amount, float share) {
  const int axis = Axis();
  const Rect track = Object()->Box();
  const float length = track.Size()[axis];
  Vec2 size = thumb->Size();
  size[axis] = std::min(std::max(length * share, SHORTEST_THUMB), length);
  thumb->SetSize(size);

  Vec2 position = track.Center();
  // Upwards is positive, so a vertical bar starts at the top: on a track of 200, a thumb of 40 at
  // amount 0 stands 160 * 0.5 = 80 above the middle.
  position[axis] += (length - size[axis]) * (axis == 1 ? 0.5f - amount : amount - 0.5f);
  thumb->SetLocalPosition(position.x, position.y);
}

void ScrollBar::OnPress(bool down) {
  Base::OnPress(down);
  if (down) FollowFinger();
}

void ScrollBar::FollowFinger() {
  const int axis = Axis();
  const std::optional<Vec2> finger = Placement(*Object()).ScreenToLocal(Touches::Pointer());
  const float travel = Object()->Size()[axis] - thumb->Size()[axis];
  // A thumb as long as the track has no way to go, and the division below needs one.
  if (!finger || travel <= 0) return;
  const float fromMiddle = (*finger - Object()->Box().Center())[axis] / travel;
  onMove(std::clamp(axis == 1 ? 0.5f - fromMiddle : 0.5f + fromMiddle, 0.0f, 1.0f));
}

}  // namespace olvane
