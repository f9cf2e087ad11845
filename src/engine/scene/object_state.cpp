/*
 * Caches the world matrix of each scene object and rebuilds it when its own pose or the matrix
 * above it has changed. Rotation and scale lie in blocks of their own, found by the state's slot
 * number. The setters note whether either differs from rest, and `Refresh` skips the full matrix
 * product if neither does.
 */
#include "engine/scene/object_state.h"

#include <memory>
#include <vector>

#include "engine/scene/slots.h"

namespace olvane {
namespace {

// The shapes of the states, in blocks beside theirs: a state's shape is the one in its slot.
std::vector<std::unique_ptr<ObjectShape[]>>& ShapeBlocks() {
  static auto* const blocks = new std::vector<std::unique_ptr<ObjectShape[]>>();
  return *blocks;
}

}  // namespace

ObjectShape& ObjectState::Shape() const {
  return ShapeBlocks()[slot / Slots<ObjectState>::PER_BLOCK][slot % Slots<ObjectState>::PER_BLOCK];
}

// Leaves `matrixStale` and `poseEpoch` to the caller; without both, `Matrix` goes on giving the
// old matrix.
void ObjectState::SetLocalRotation(Quat value) {
  Shape().localRotation = value;
  shaped = !(value == Quat(1, 0, 0, 0) && Shape().localScale == Vec3(1));
}

void ObjectState::SetLocalScale(Vec3 value) {
  Shape().localScale = value;
  shaped = !(Shape().localRotation == Quat(1, 0, 0, 0) && value == Vec3(1));
}

// If the parent's count goes from 3 to 4, an object that last used 3 is rebuilt and raises its own
// count, which its children compare in turn.
void ObjectState::Refresh(const ObjectState* above) {
  const std::uint64_t parentVersion = above ? above->matrixVersion : 0;
  if (matrixStale || parentVersion != parentVersionUsed) {
    if (!shaped) {
      // Most of an interface only moves, and then the parent's axes are the object's.
      worldMatrix = above ? above->worldMatrix : Mat4(1);
      worldMatrix[3] = above ? above->worldMatrix * Vec4(localPosition, 1) : Vec4(localPosition, 1);
    } else {
      const ObjectShape& shape = Shape();
      Mat4 local = glm::mat4_cast(shape.localRotation);
      for (int axis = 0; axis < 3; ++axis) local[axis] *= shape.localScale[axis];
      local[3] = Vec4(localPosition, 1);
      worldMatrix = above ? above->worldMatrix * local : local;
    }
    parentVersionUsed = parentVersion;
    ++matrixVersion;
    matrixStale = false;
  }
  matrixCheckedAt = poseEpoch;
}

ObjectState* ObjectState::Take() {
  ObjectState* state = Slots<ObjectState>::Take();
  auto& blocks = ShapeBlocks();
  while (blocks.size() <= state->slot / Slots<ObjectState>::PER_BLOCK) {
    blocks.push_back(std::make_unique<ObjectShape[]>(Slots<ObjectState>::PER_BLOCK));
  }
  // The slot may have had an earlier owner, whose shape would still be there.
  state->Shape() = ObjectShape();
  return state;
}

void ObjectState::Give(ObjectState* state) {
  Slots<ObjectState>::Give(state);
  auto& blocks = ShapeBlocks();
  if (blocks.size() > Slots<ObjectState>::Blocks()) blocks.resize(Slots<ObjectState>::Blocks());
}

}  // namespace olvane
