#pragma once

#include <optional>

#include "base/geometry.h"
#include "engine/scene/callback.h"

namespace olvane {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are on the screen: 720 x 1280 from the bottom left.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 start{0};
  Vec2 delta{0};  // since the last frame
};

struct Swipe {
  Vec2 start{0};
  Vec2 end{0};

  float Length() const { return glm::distance(start, end); }
  // In degrees, from 0 up to 360: 0 is to the right and 90 is upward.
  float Angle() const;
};

// The finger on the screen, whatever it is over. The mouse is one finger while its button is down. A touch never
// begins and ends in the same frame.
namespace Touches {

// A finger still counts in the frame in which it lifts.
int Count();
const std::optional<Touch>& Current();
// Where the finger is or last was.
Vec2 Pointer();

// In this frame.
bool Began();
bool Ended();
bool Held();

// Raised before the frame's updates, and after the touched control has reacted. Subscribe with `Add(this, handler)`.
Event<Vec2>& Down();
Event<Vec2>& Up();
// On every move of a finger that has left the place where it came down.
Event<const Swipe&>& Swiping();

// Drops the tap that a cover of an effect keeps for what lies beneath: the screen has moved on under it.
void ForgetKeptTap();
bool HasKeptTap();

// For `InputQueue`.
void BeginFrame();
void Press(Vec2 position);
void Move(Vec2 position);
void Release(Vec2 position);
void Cancel();

}  // namespace Touches
}  // namespace olvane
