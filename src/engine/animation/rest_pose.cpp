/*
 * Keeps a rest value and the value last written for position, scale and rotation. When the object
 * no longer shows what was last written, something else has moved it, and the setters take the
 * present value as the new rest before they apply theirs.
 */
#include "engine/animation/rest_pose.h"

namespace olvane {
namespace {

// With a rest of 10 and an offset of 5, x shows 15; if code then sets 40, the rest becomes 40,
// while untouched axes keep theirs.
void AdoptChangedAxes(Vec3& rest, Vec3 shown, Vec3 actual) {
  for (int axis = 0; axis < 3; ++axis) {
    if (actual[axis] != shown[axis]) rest[axis] = actual[axis];
  }
}

}  // namespace

DEFINE_COMPONENT(RestPose);

void RestPose::SetOffset(Vec3 value) {
  AdoptChangedAxes(state.restPosition, state.shownPosition, Object()->LocalPosition());
  state.offset = value;
  state.shownPosition = state.restPosition + value;
  Object()->SetLocalPosition(state.shownPosition);
}

void RestPose::SetGrow(Vec3 value) {
  AdoptChangedAxes(state.restScale, state.shownScale, Object()->LocalScale());
  state.grow = value;
  state.shownScale = state.restScale * value;
  Object()->SetLocalScale(state.shownScale);
}

void RestPose::SetTurn(Vec3 degrees) {
  AdoptRotation();
  state.turn = degrees;
  Object()->SetLocalRotation(state.restRotation * FromEuler(degrees));
  // Read back from the object, so that later equality tests compare like with like.
  state.shownRotation = Object()->LocalRotation();
}

Vec3 RestPose::Euler() const {
  return Object()->LocalRotation() == state.shownRotation ? state.euler : Object()->LocalEuler();
}

void RestPose::SetEuler(Vec3 degrees) {
  Object()->SetLocalEuler(degrees);
  state.euler = degrees;
  state.restRotation = state.shownRotation = Object()->LocalRotation();
}

void RestPose::AdoptRotation() {
  // Adopting an unchanged rotation would make the current turn part of the rest and apply it
  // twice.
  if (Object()->LocalRotation() == state.shownRotation) return;
  state.euler = Object()->LocalEuler();
  state.restRotation = state.shownRotation = Object()->LocalRotation();
}

}  // namespace olvane
