#include "engine/scene/object_state.h"

#include "engine/scene/slots.h"

namespace olvane {

void ObjectState::Refresh(const ObjectState* above) {
  const std::uint64_t parentVersion = above ? above->matrixVersion : 0;
  if (matrixStale || parentVersion != parentVersionUsed) {
    if (localRotation == Quat(1, 0, 0, 0) && localScale == Vec3(1)) {
      // Most of an interface only moves, and then the parent's axes are the object's.
      worldMatrix = above ? above->worldMatrix : Mat4(1);
      worldMatrix[3] = above ? above->worldMatrix * Vec4(localPosition, 1) : Vec4(localPosition, 1);
    } else {
      Mat4 local = glm::mat4_cast(localRotation);
      for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
      local[3] = Vec4(localPosition, 1);
      worldMatrix = above ? above->worldMatrix * local : local;
    }
    parentVersionUsed = parentVersion;
    ++matrixVersion;
    matrixStale = false;
  }
  matrixCheckedAt = poseEpoch;
}

ObjectState* ObjectState::Take() { return Slots<ObjectState>::Take(); }
void ObjectState::Give(ObjectState* state) { Slots<ObjectState>::Give(state); }

}  // namespace olvane
