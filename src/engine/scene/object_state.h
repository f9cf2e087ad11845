#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace olvane {

// How an object turns and stretches, which most of an interface never does. Read only for objects that do.
struct ObjectShape {
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1};
};

// What a frame reads of a scene object: its pose, its matrix, its box and whether it shows. These lie apart from the
// rest of the object, in `Slots`, so that a walk of the scene reads memory in order instead of picking a few bytes out
// of every object. Two lines of memory each: the matrix, then the rest.
struct alignas(64) ObjectState {
  // Rises with every change of a local pose or a parent anywhere. A matrix checked since then needs no look upward, and
  // one whose own pose and parent's matrix are unchanged is kept, so that moving a list touches no row until it draws.
  static inline std::uint64_t poseEpoch = 1;

  // Drawing reads these first three together.
  Mat4 worldMatrix{1};
  Vec2 size{0};
  Vec2 pivot{0.5f};
  Vec3 localPosition{0};
  int layer = 0;
  // The pose epoch at which the matrix was last checked, the times that it was made, and the parent's count at the
  // last of them.
  std::uint64_t matrixCheckedAt = 0;
  std::uint64_t matrixVersion = 0, parentVersionUsed = 0;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool matrixStale = true;  // its own pose changed

  Rect Box() const { return Rect::FromSize(-pivot * size, size); }
  const Quat& LocalRotation() const { return Shape().localRotation; }
  const Vec3& LocalScale() const { return Shape().localScale; }
  void SetLocalRotation(Quat value);
  void SetLocalScale(Vec3 value);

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

  ObjectShape& Shape() const;

  // Whether it turns or stretches at all.
  bool shaped = false;
  std::uint32_t slot = 0;
};

static_assert(sizeof(ObjectState) == 128);

}  // namespace olvane
