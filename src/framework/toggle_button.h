#pragma once

#include "engine/controls/button.h"
#include "engine/widgets/sprite.h"

namespace olvane {

// A button with two states, each with its own sprite and handlers, which run before those of the click.
class ToggleButton : public Button {
  COMPONENT(ToggleButton, Button);

 public:
  // Neither runs a handler.
  void switchStatus() { setStatus(!isOn); }
  void setStatus(bool on);
  bool getStatus() const { return isOn; }
  void updateSprite();

  Event<> onStatusOn{this, "statusOn"};
  Event<> onStatusOff{this, "statusOff"};

 private:
  void Start() override { updateSprite(); }
  void Activate() override;

  Wired<Sprite> onSprite{this, "onSprite"};
  Wired<Sprite> offSprite{this, "offSprite"};
  bool isOn = false;
};

}  // namespace olvane
