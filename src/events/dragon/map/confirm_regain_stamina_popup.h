#pragma once

#include <functional>

#include "base/params.h"
#include "engine/scene/routine.h"
#include "events/dragon/map/screens.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;
class Picture;

// Asks the player, who lacks the MP for a battle, to drink an MP potion; without one it leads to the shop. Shows the
// MP and the time to the next point meanwhile.
class ConfirmRegainStaminaPopup : public BasePopup {
  COMPONENT(ConfirmRegainStaminaPopup, BasePopup);

 public:
  void Init(Params param) override;
  void OnClickRegainStamina();
  void OnClickOpenShop();

 private:
  Routine UpdateTimeLabel();
  Routine regain();

  Wired<Label> mpLeftLabel{this, "mpLeftLabel"};
  Wired<Label> mpRightLabel{this, "mpRightLabel"};
  Wired<Label> mpRegainTimeLabel{this, "mpRegainTimeLabel"};
  Wired<SceneObject> mpRegainTimeRow{this, "mpRegainTimeRow"};
  Wired<SceneObject> regainTimeBalloon{this, "regainTimeBalloon"};
  Wired<Label> regainTimeLabel{this, "regainTimeLabel"};
  Wired<Picture> itemTexture{this, "itemTexture"};
  Wired<Label> itemNameLabel{this, "itemNameLabel"};
  Wired<Label> itemCountLabel{this, "itemCountLabel"};
  Wired<Label> itemTextLabel{this, "itemTextLabel"};
  Wired<Label> alertLabel{this, "alertLabel"};
  Wired<SceneObject> DecideButton{this, "DecideButton"};
  Wired<SceneObject> OpenShopButton{this, "OpenShopButton"};
  Callback<void()> onRegainStamina{this};
};

// Asks whether to give up the chase; on yes the chase ends and the player is back on the dragon battle map.
class ConfirmGiveUpPopup : public BasePopup {
  COMPONENT(ConfirmGiveUpPopup, BasePopup);

 public:
  void Init(Params param) override {}
  void OnClickCancelChase();
};

}  // namespace olvane
