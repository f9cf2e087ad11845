#pragma once

#include <string>

#include "engine/controls/button.h"

namespace olvane {

// A button that stays on or off: a checkbox or, in a group, a radio button or a tab. It shows the objects inside it
// with the id "on" or those with the id "off".
class Toggle : public Button {
  COMPONENT(Toggle, Button);

 public:
  bool IsOn() const { return value; }
  // Turning one on turns the rest of its group off. Those that change raise `onChange`, this one last.
  void SetOn(bool on);

  Event<bool> onChange{this, "change"};

 protected:
  void Activate() override;
  void OnLoaded() override;

 private:
  // All in the scene that have its group name.
  std::vector<Ref<Toggle>> Group() const;
  void ShowValue();

  WiredList<SceneObject> whileOn{this, "on", Need::Optional};
  WiredList<SceneObject> whileOff{this, "off", Need::Optional};
  std::string group;
  bool value = false;
};

}  // namespace olvane
