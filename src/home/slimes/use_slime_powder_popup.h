#pragma once

#include <string>

#include "common/makeover_popup.h"

namespace olvane {

class Label;
class Sprite;
struct User;

// Offers one use of slime powder, free or paid, and leads to the shop and to the slimes' power-up.
// Told once the powder is used, and able to ask whether the field is full.
class UseSlimePowderPopup : public MakeoverPopup {
  COMPONENT(UseSlimePowderPopup, MakeoverPopup);

 public:
  void Init(Params param) override;

 private:
  Routine InitImpl();
  void ShowOffer(const User& me);
  void ShowFreeUses(const Ref<SceneObject>& badge, int perDay, int left);
  void OnClickUseButton();
  void OnUsed();
  void OnClickBuyButton();
  void OnClickSlimeLevelupButton();
  void OnClickCancel();
  void FadeIn();
  void FadeOut();
  void EndFadeOut() { Close(); }

  Wired<Sprite> useButton{this, "useButton"};
  Wired<SceneObject> buyButton{this, "buyButton"};
  Wired<SceneObject> cancelButton{this, "cancelButton"};
  Wired<Label> descriptionLabel{this, "descriptionLabel"};
  Wired<Picture> itemTexture{this, "itemTexture"};
  Wired<Label> itemNameLabel{this, "itemNameLabel"};
  Wired<Label> itemDescriptionLabel{this, "itemDescriptionLabel"};
  Wired<Label> itemCountLabel{this, "itemCountLabel"};
  Wired<SceneObject> rookieBadge{this, "rookieBadge"};
  Wired<SceneObject> freePowderBonusBadge{this, "freePowderBonusBadge"};
  Callback<void()> onUse{this};
  Callback<bool()> IsSlimeCountOverLimit{this};
  bool canceled = false;
};

}  // namespace olvane
