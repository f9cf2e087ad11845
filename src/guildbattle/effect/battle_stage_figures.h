#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

// The enemy figures of the battle's 3D stage: placed in a row of slots for an action, in the odd row for an odd count
// and the even row for an even one, and parked under the shelter between actions. The stage owns them and says which
// figure stands where; a figure or a slot that is not there is left out, so that the action still plays to its end.
class BattleStageFigures {
 public:
  using Slots = std::vector<Ref<SceneObject>>;

  explicit BattleStageFigures(Component* owner) : owner(owner) {}

  int Count() const { return static_cast<int>(figures.size()); }
  // Null for a number that names no figure.
  Ref<SceneObject> Figure(int figure) const;
  // The quad that carries the figure's picture; null when there is none.
  Ref<SceneObject> Picture(int figure) const;
  const Slots& SlotsFor(int count) const { return count % 2 == 1 ? oddSlots : evenSlots; }
  const Slots& OddSlots() const { return oddSlots; }

  // Stands the figure in its idle pose at the slot, `z` before it so that figures side by side never flicker.
  void Place(int figure, const Slots& slots, int slot, float z, bool resetPose) const;
  void Park() const;
  // Plays a state of the figure's animator, if it has one.
  void Play(int figure, const std::string& state) const;

 private:
  Component* const owner;
  WiredList<SceneObject> figures{owner, "stgEnemies"};
  WiredList<SceneObject> oddSlots{owner, "oddEnemyPositions"};
  WiredList<SceneObject> evenSlots{owner, "evenEnemyPositions"};
  Wired<SceneObject> shelter{owner, "enemyShelter"};
};

}  // namespace olvane
