/*
 * Keeps the one finger's touch and moves it through its phases, from Began to Ended or Canceled. A
 * press, move or release goes first to the router, which tells the touched controls, and then to
 * the down, swipe and up events. BeginFrame has to come before a frame's inputs: it clears a
 * finished touch and zeroes the frame's movement.
 */
#include "engine/input/touches.h"

#include <cmath>

#include "base/per_run.h"
#include "engine/input/touch_router.h"

namespace olvane {

float Swipe::Angle() const {
  const float degrees = glm::degrees(std::atan2(end.y - start.y, end.x - start.x));
  // atan2 gives -180 to 180, so a swipe straight down comes out as -90 and becomes 270.
  return degrees < 0 ? degrees + 360 : degrees;
}

namespace Touches {
namespace {

struct State {
  std::optional<Touch> touch;
  Vec2 pointer{0};
  bool swiping = false;
  TouchRouter router;
  Event<Vec2> down, up;
  Event<const Swipe&> swipe;
};
PerRun<State> state;

bool InPhase(TouchPhase phase) { return state->touch && state->touch->phase == phase; }

}  // namespace

int Count() { return state->touch ? 1 : 0; }
const std::optional<Touch>& Current() { return state->touch; }
Vec2 Pointer() { return state->pointer; }

bool Began() { return InPhase(TouchPhase::Began); }
bool Ended() { return InPhase(TouchPhase::Ended); }
bool Held() { return state->touch && !Ended() && !InPhase(TouchPhase::Canceled); }

Event<Vec2>& Down() { return state->down; }
Event<Vec2>& Up() { return state->up; }
Event<const Swipe&>& Swiping() { return state->swipe; }

void ForgetKeptTap() { state->router.ForgetKeptTap(); }
bool HasKeptTap() { return state->router.HasKeptTap(); }

void BeginFrame() {
  state->router.HandOnKeptTap();
  if (!Held()) return state->touch.reset();
  state->touch->phase = TouchPhase::Stationary;
  state->touch->delta = Vec2(0);
}

void Press(Vec2 position) {
  if (Held()) return;
  state->pointer = position;
  state->touch = Touch{.position = position, .start = position};
  state->swiping = false;
  state->router.Press(position);
  state->down(position);
}

void Move(Vec2 position) {
  state->pointer = position;
  if (!Held() || position == state->touch->position) return;
  Touch& touch = *state->touch;
  touch.phase = TouchPhase::Moved;
  // Adds up, since several moves can come between two calls of BeginFrame.
  touch.delta += position - touch.position;
  touch.position = position;
  state->router.Move(position);

  const Swipe swipe{touch.start, position};
  // Once past the distance it stays set, so a finger that comes back near its start still raises
  // swipes.
  state->swiping = state->swiping || swipe.Length() > TouchRouter::DRAG_DISTANCE;
  if (state->swiping) state->swipe(swipe);
}

void Release(Vec2 position) {
  // Brings the last stretch to the listeners first. A handler may cancel the touch meanwhile,
  // hence the check after it.
  Move(position);
  if (!Held()) return;
  state->touch->phase = TouchPhase::Ended;
  state->router.Release();
  state->up(position);
}

void Cancel() {
  if (!Held()) return;
  state->touch->phase = TouchPhase::Canceled;
  state->router.Cancel();
}

}  // namespace Touches
}  // namespace olvane
