#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace olvane {

// What a frame reads of a scene object: its pose, its matrix, its box and whether it shows. These lie apart from the
// rest of the object, in `Slots`, so that a walk of the scene reads memory in order instead of picking a few bytes out
// of every object.
struct alignas(32) ObjectState {
  // Rises with every change of a local pose or a parent anywhere. A matrix checked since then needs no look upward, and
  // one whose own pose and parent's matrix are unchanged is kept, so that moving a list touches no row until it draws.
  static inline std::uint64_t poseEpoch = 1;

  // Drawing reads these first three together.
  Mat4 worldMatrix{1};
  Vec2 size{0};
  Vec2 pivot{0.5f};
  Vec3 localPosition{0};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1};
  // The pose epoch at which the matrix was last checked, the times that it was made, and the parent's count at the
  // last of them.
  std::uint64_t matrixCheckedAt = 0;
  std::uint64_t matrixVersion = 0, parentVersionUsed = 0;
  int layer = 0;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool matrixStale = true;  // its own pose changed

  Rect Box() const { return Rect::FromSize(-pivot * size, size); }

  // The matrix, made anew if the object's own pose or the matrix above it changed. `above` is the parent's state,
  // already checked at this epoch, or null at the top of the scene.
  const Mat4& Matrix(const ObjectState* above) {
    if (matrixCheckedAt != poseEpoch) Refresh(above);
    return worldMatrix;
  }
  void Refresh(const ObjectState* above);

  // A fresh state in the lowest free slot.
  static ObjectState* Take();
  static void Give(ObjectState* state);

 private:
  template <class>
  friend class Slots;
  std::uint32_t slot = 0;
};

}  // namespace olvane
