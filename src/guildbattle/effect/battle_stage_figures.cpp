/*
 * Moves the enemy figures between battle slots and the shelter by changing their parents, so none
 * is created or destroyed here. Lookups by number go through Figure, and its null result makes
 * Place and Play return without effect.
 */
#include "guildbattle/effect/battle_stage_figures.h"

#include "engine/animation/animator.h"

namespace olvane {

Ref<SceneObject> BattleStageFigures::Figure(int figure) const {
  return figure >= 0 && figure < Count() ? figures[figure] : nullptr;
}

Ref<SceneObject> BattleStageFigures::Picture(int figure) const {
  const Ref<SceneObject> object = Figure(figure);
  return object ? object->Find("RotateControl/Chara") : nullptr;
}

// Position is set on each call, but scale and rotation only with resetPose; without it the figure
// keeps the local ones it already has.
void BattleStageFigures::Place(int figure, const Slots& slots, int slot, float z, bool resetPose) const {
  const Ref<SceneObject> object = Figure(figure);
  if (!object || slot < 0 || slot >= static_cast<int>(slots.size())) return;
  object->SetParent(slots[slot]);
  object->SetLocalPosition({0, 0, z});
  if (resetPose) {
    object->SetLocalScale(1);
    object->SetLocalEuler(Vec3(0));
  }
  object->SetActive(true);
  Play(figure, "Idle");
}

void BattleStageFigures::Park() const {
  for (const Ref<SceneObject>& figure : figures) {
    figure->SetParent(shelter);
    figure->SetActive(false);
  }
}

void BattleStageFigures::Play(int figure, const std::string& state) const {
  const Ref<SceneObject> object = Figure(figure);
  if (!object) return;
  if (const Ref<Animator> animator = object->Get<Animator>()) {
    animator->SetEnabled(true);
    animator->Play(state, 0);
  }
}

}  // namespace olvane
