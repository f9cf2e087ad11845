#pragma once

#include <functional>
#include <optional>

#include "base/geometry.h"
#include "base/ref.h"

namespace olvane {

class TouchArea;
class TouchListener;

// Follows one touch from press to release, and tells the areas concerned.
class TouchRouter {
 public:
  // A finger that has moved less than this has not moved.
  static constexpr float DRAG_DISTANCE = 12;

  // Tells the enabled listeners on the area's object. Any of them may destroy it, and one that throws is logged.
  static void Tell(const Ref<TouchArea>& area, const std::function<void(TouchListener&)>& news);
  static void Wheel(Vec2 position, Vec2 notches);

  void Press(Vec2 at);
  void Move(Vec2 to);
  void Release();
  // Ends the touch without a click.
  void Cancel();
  // Once a frame: hands on the tap that a keeping area took, when nothing that keeps taps lies over its point any more,
  // however long the effect played.
  void HandOnKeptTap();
  // Drops the kept tap: the screen has moved on under it (another page, a window that asks something).
  void ForgetKeptTap() { kept.reset(); }
  bool HasKeptTap() const { return kept.has_value(); }

 private:
  void BeginDrag();
  void SetOver(bool value);
  void TellPress(bool down);

  struct KeptTap {
    Vec2 at{0};
  };
  // Only the last: a second tap at a dead screen is the same wish again, and a popup that the first opens would take
  // the second as a choice in it.
  std::optional<KeptTap> kept;
  Ref<TouchArea> pressed;
  Vec2 start{0};
  Vec2 position{0};
  bool dragging = false;
  bool over = false;
  bool mayClick = false;
};

}  // namespace olvane
