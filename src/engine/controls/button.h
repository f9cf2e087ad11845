#pragma once

#include <optional>
#include <string>

#include "engine/input/touch_area.h"

namespace olvane {

class Label;

// A touch area that sinks under the finger. One that is not interactable is grey and swallows its touches.
class Button : public TouchArea {
  COMPONENT(Button, TouchArea);

 public:
  Button();
  ~Button() override;

  // Every click of every interactable button, before its handlers: the place to play `Sound`.
  static Event<Button&>& AnyClicked();

  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  // Empty for the usual one.
  const std::string& Sound() const { return sound; }
  void SetSound(std::string name) { sound = std::move(name); }
  // The label with the id "caption".
  const Ref<Label>& Caption() const { return caption; }
  void SetText(const std::string& text);
  // Its object's scale, were it not sunk.
  Vec3 RestingScale() const { return restingScale.value_or(Object()->LocalScale()); }

  void OnPress(bool down) override;
  void OnClick() override;
  void OnDragOut() override;
  void OnDragOver() override { SetSunk(interactable); }
  void ShowTapKept(bool kept) override { SetSunk(kept && interactable); }

 protected:
  // What a click does, once the button has accepted it.
  virtual void Activate() { Raise(onClick); }

  void OnLoaded() override;
  void OnDisable() override { SetSunk(false); }

 private:
  void SetSunk(bool sunk);
  void ShowInteractable();

  Wired<Label> caption;
  std::string sound;
  float pressedScale = 0.94f;
  bool interactable = true;
  std::optional<Vec3> restingScale;
};

}  // namespace olvane
