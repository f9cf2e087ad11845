#include "engine/scene/object_state.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace olvane {
namespace {

constexpr std::uint32_t SLOTS_PER_BLOCK = 1024;

// Only memory, as the heap is: a slot holds nothing once given back, so no state passes from one run to the next. It
// is never freed, since an object may be released after every other piece of state has gone.
struct Slots {
  std::vector<std::unique_ptr<ObjectState[]>> blocks;
  // A heap of the free slots, the lowest on top.
  std::vector<std::uint32_t> free;
};

Slots& AllSlots() {
  static Slots* const slots = new Slots();
  return *slots;
}

}  // namespace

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

ObjectState* ObjectState::Take() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    const auto first = static_cast<std::uint32_t>(slots.blocks.size() * SLOTS_PER_BLOCK);
    slots.blocks.push_back(std::make_unique<ObjectState[]>(SLOTS_PER_BLOCK));
    for (std::uint32_t slot = first; slot < first + SLOTS_PER_BLOCK; ++slot) slots.free.push_back(slot);
    std::ranges::make_heap(slots.free, std::greater{});
  }
  std::ranges::pop_heap(slots.free, std::greater{});
  const std::uint32_t slot = slots.free.back();
  slots.free.pop_back();
  ObjectState* state = &slots.blocks[slot / SLOTS_PER_BLOCK][slot % SLOTS_PER_BLOCK];
  *state = ObjectState();
  state->slot = slot;
  return state;
}

void ObjectState::Give(ObjectState* state) {
  Slots& slots = AllSlots();
  slots.free.push_back(state->slot);
  std::ranges::push_heap(slots.free, std::greater{});
}

}  // namespace olvane
