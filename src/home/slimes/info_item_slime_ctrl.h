/*
 * Declares the card that shows a slime and sells its next level. Its popup creates it, calls Init
 * once, and later calls UpdateLabels after a purchase and hides or shows the body when something
 * covers the cards.
 */
#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "home/slimes/confirm_use_home_point_popup.h"
#include "model/home/user_slime.h"

namespace olvane {

class Label;
class Sprite;

// One card of `SlimeLevelupPopup`: a slime, what it gives now, and the price of its next level.
class InfoItemSlimeCtrl : public Component {
  COMPONENT(InfoItemSlimeCtrl, Component);

 public:
  // The model may be null.
  void Init(const Rec<olvane::Slime>& master, const Template& model);
  // This method hides the type of the same name inside the class, which is why the record is
  // written olvane::Slime here.
  const Rec<olvane::Slime>& Slime() const { return slime; }
  void UpdateLabels();
  void HideSlime() { SetBodyShown(false); }
  void ShowSlime() { SetBodyShown(true); }
  // The popup is closing, so the card takes no more taps.
  void ActivateForceCloseFlag() { forceClosePopupFlag = true; }

 private:
  // Needs userSlime to be set; UpdateLabels calls it only after finding the record and below the
  // top level.
  void UpdatePrice();
  void SetBodyShown(bool shown);
  void OnClickPowerup();
  ConfirmUseHomePointPopup::Param Confirmation();
  void SendPowerup();
  void OnPoweredUp();

  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> levelLabel{this, "levelLabel"};
  Wired<Label> levelMaxLabel{this, "levelMaxLabel"};
  Wired<Label> expLabel{this, "expLabel"};
  Wired<Label> itemLabel{this, "itemLabel"};
  Wired<Sprite> itemFrame{this, "itemFrame"};
  Wired<SceneObject> notMaxRoot{this, "notMaxRoot"};
  Wired<SceneObject> maxRoot{this, "maxRoot"};
  Wired<SceneObject> powerupButton{this, "powerupButton"};
  Wired<SceneObject> disableButton{this, "disableButton"};
  Wired<SceneObject> alertNotFang{this, "alertNotFang"};
  Wired<SceneObject> alertNotPenny{this, "alertNotPenny"};
  Wired<SceneObject> alertNotPennyAndFang{this, "alertNotPennyAndFang"};
  Wired<SceneObject> openContents{this, "openContents"};
  Wired<Label> fangCost{this, "fangCost"};
  Wired<Label> pennyCost{this, "pennyCost"};
  Wired<Label> flaverTextLabel{this, "flaverTextLabel"};
  Wired<SceneObject> slimeRoot{this, "slimeRoot"};

  Rec<olvane::Slime> slime;
  // Null until UpdateLabels finds the player's record. The purchase methods read it without a
  // check.
  Rec<UserSlime> userSlime;
  // Stays null if Init got no model.
  Ref<SceneObject> slimeObject;
  // Kept from the tap until the reply, so that OnPoweredUp can destroy the confirmation.
  Ref<SceneObject> confirmPopup;
  bool forceClosePopupFlag = false;
};

}  // namespace olvane
