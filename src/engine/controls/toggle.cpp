/*
 * Keeps an on or off value, shows the objects that match it, and turns the others of a group off
 * through their own SetOn.
 */
#include "engine/controls/toggle.h"

namespace olvane {

DEFINE_COMPONENT(Toggle, FIELDS(group, value));

void Toggle::SetOn(bool on) {
  if (on == value) return;
  // Set before the others are told, so that their handlers already find this one on.
  value = on;
  ShowValue();
  if (on) {
    for (const Ref<Toggle>& other : Group()) {
      if (other && other != this) other->SetOn(false);
    }
  }
  onChange(on);
}

void Toggle::Activate() {
  // In a group, a press on the one that is on leaves it on.
  SetOn(!value || !group.empty());
  Base::Activate();
}

void Toggle::OnLoaded() {
  Base::OnLoaded();
  ShowValue();
}

std::vector<Ref<Toggle>> Toggle::Group() const {
  if (group.empty()) return {};
  std::vector<Ref<Toggle>> members = Object()->Root()->GetAllInChildren<Toggle>(Inactive::Include);
  std::erase_if(members, [this](const Ref<Toggle>& other) { return other->group != group; });
  return members;
}

void Toggle::ShowValue() {
  for (const Ref<SceneObject>& object : whileOn) object->SetActive(value);
  for (const Ref<SceneObject>& object : whileOff) object->SetActive(!value);
}

}  // namespace olvane
