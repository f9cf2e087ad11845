#pragma once

#include "engine/scene/component.h"

namespace olvane {

// Lets animation move an object relative to where layout or code has put it. Whatever else changes the pose thereby
// sets a new rest. Added on demand.
class RestPose : public Component {
  COMPONENT(RestPose, Component);

 public:
  // Added to the position.
  Vec3 Offset() const { return state.offset; }
  void SetOffset(Vec3 value);
  // Multiplies the scale.
  Vec3 Grow() const { return state.grow; }
  void SetGrow(Vec3 value);
  // Degrees about the object's own axes.
  Vec3 Turn() const { return state.turn; }
  void SetTurn(Vec3 degrees);

  // The object's angles as last set here, which its rotation alone cannot tell (400 from 40).
  Vec3 Euler() const;
  void SetEuler(Vec3 degrees);

 private:
  struct State {
    Vec3 offset{0}, restPosition{0}, shownPosition{0};
    Vec3 grow{1}, restScale{1}, shownScale{1};
    Vec3 turn{0}, euler{0};
    Quat restRotation{1, 0, 0, 0}, shownRotation{1, 0, 0, 0};
  };

  void CopyFrom(const Component& original) override { state = static_cast<const RestPose&>(original).state; }
  void AdoptRotation();

  State state;
};

}  // namespace olvane
