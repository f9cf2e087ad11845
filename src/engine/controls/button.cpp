/*
 * Adds a sunk state and a disabled state to the touch handling of the base class. The touch
 * handlers go through `SetSunk`, which shrinks the object and remembers its scale, and a click
 * that is accepted is announced to `AnyClicked` before `Activate` raises the button's own event.
 */
#include "engine/controls/button.h"

#include <utility>

#include "base/per_run.h"
#include "engine/widgets/label.h"

namespace olvane {

DEFINE_COMPONENT(Button, FIELDS(sound, pressedScale, interactable));

namespace {
PerRun<Event<Button&>> anyClicked;
}

Button::Button() : caption(this, "caption", Need::Optional) {}
Button::~Button() = default;

Event<Button&>& Button::AnyClicked() { return *anyClicked; }

void Button::SetInteractable(bool value) {
  if (std::exchange(interactable, value) == value) return;
  SetSunk(false);
  ShowInteractable();
}

void Button::SetText(const std::string& text) { caption->SetText(text); }

void Button::OnPress(bool down) {
  SetSunk(down && interactable);
  // A press that began while the button was interactable must still end if it was turned off
  // meanwhile, so that release is passed on.
  if (interactable || IsPressed()) Base::OnPress(down);
}

void Button::OnClick() {
  if (!interactable) return;
  (*anyClicked)(*this);
  Activate();
}

void Button::OnDragOut() {
  SetSunk(false);
  if (interactable) Base::OnDragOut();
}

void Button::OnLoaded() {
  if (!interactable) ShowInteractable();
}

void Button::SetSunk(bool sunk) {
  // `restingScale` holds a value just while sunk, so a repeated call cannot shrink the object
  // twice.
  if (sunk == restingScale.has_value()) return;
  SceneObject& object = *Object();
  if (sunk) {
    restingScale = object.LocalScale();
    object.SetLocalScale(*restingScale * pressedScale);
    return;
  }
  // An animation that has scaled it meanwhile has the last word.
  if (object.LocalScale() == *restingScale * pressedScale) object.SetLocalScale(*restingScale);
  restingScale.reset();
}

void Button::ShowInteractable() {
  // Hidden widgets are included, so that they have the right look when they are shown later.
  for (const Ref<Widget>& widget : Object()->GetAllInChildren<Widget>(Inactive::Include)) {
    widget->SetGrey(!interactable);
  }
}

}  // namespace olvane
