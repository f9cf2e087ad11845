#pragma once

#include "base/enum.h"
#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Label;
class Picture;
class Sprite;
struct IUnit;
struct IUserUnit;

// What the thumbnails of orbs and of dragons share. A thumbnail is 160 x 160 round its origin, takes no touches, and is
// set up once. That of an owned unit follows the unit's lock by itself.
class ThumbCtrl : public Component {
  COMPONENT(ThumbCtrl, Component);

 public:
  NESTED_ENUM(DECK_ICON, Main = 0, Sub = 1, None = 2);

  static constexpr float SIZE = 160;

  // Null for the thumbnail of a master record, and once the unit has left the tables.
  const Rec<IUserUnit>& UserUnit() const { return userUnit; }
  const Ref<Picture>& GetThumbTexture() const { return thumbTexture; }

  // A count of 0 shows a tick in place of the number.
  void SetSelected(bool isSelected, int count);

  void SetIsMaskedWhenLocked(bool value) { isMaskedWhenLocked = value; }
  void ShowLockIcon();
  void HideLockIcon();
  void SetLockIcon(bool locked) { locked ? ShowLockIcon() : HideLockIcon(); }

 protected:
  void Update() override;
  void ShowDeckIcon(DECK_ICON deckIcon);
  void viewBoostUI(const Rec<IUnit>& unit);

  Wired<Picture> thumbTexture{this, "thumbTexture"};
  Wired<Sprite> raritySprite{this, "raritySprite"};
  Wired<SceneObject> selectedRoot{this, "selectedRoot"};
  Wired<Sprite> selectedImage{this, "selectedImage"};
  Wired<Label> selectedNumLabel{this, "selectedNumLabel"};
  Rec<IUserUnit> userUnit;

 private:
  Wired<SceneObject> boostRoot{this, "boostRoot"};
  WiredList<Sprite> boostMakers{this, "boostMakers"};
  Wired<Sprite> deckSprite{this, "deckSprite", Need::Optional};
  Wired<SceneObject> lockSprite{this, "lockSprite", Need::Optional};
  Wired<SceneObject> blackMaskSprite{this, "blackMaskSprite"};
  bool isMaskedWhenLocked = false;
  float updateInterval = 0;
};

}  // namespace olvane
