#pragma once

#include <cstdint>

#include "base/date_time.h"
#include "base/params.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"
#include "events/dragon/lists/screens.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Bar;
class BannerCtrl;
class Label;
class Picture;
class Sprite;
struct Dragon;
struct DragonBattleEncountPattern;
struct DragonBattleGuerrillaInfo;

namespace DragonBattle {

// One dragon that can be met on an area: name, cost, rarity, picture and chance, with the player's level, hit points
// and egg drop rate for it, and marks for new, featured and guerrilla dragons.
class EncountDragonListCtrl : public Component {
  COMPONENT(EncountDragonListCtrl, Component);

 public:
  void Init(DateTime currentTime, const Rec<DragonBattleEncountPattern>& pattern, int guerrillaRateSum);
  void Init(const DragonBattleGuerrillaInfo& info);
  int Rate() const { return rate; }
  const Rec<Dragon>& ShownDragon() const { return dragon; }

 private:
  void ShowDragon();
  void ShowUserDragon();
  void viewPickUp(bool pickup);
  Routine LoadIcon();

  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> lvLabel{this, "lvLabel"};
  Wired<Label> costLabel{this, "costLabel"};
  Wired<Label> dropLabel{this, "dropLabel"};
  Wired<Label> hpLabel{this, "hpLabel"};
  Wired<Label> incidenseLabel{this, "incidenseLabel"};
  Wired<Bar> hpBar{this, "hpBar"};
  Wired<SceneObject> newBadge{this, "newBadge"};
  Wired<Picture> iconTexture{this, "iconTexture"};
  Wired<Sprite> raritySprite{this, "raritySprite"};
  Wired<SceneObject> normalBgObject{this, "normalBgObject"};
  Wired<SceneObject> guerrillaBgObject{this, "guerrillaBgObject"};
  Wired<Label> guerrillaAmountLabel{this, "guerrillaAmountLabel"};
  WiredList<SceneObject> pickupObjects{this, "pickupObjects"};
  WiredList<Label> pickupLabels{this, "pickupLabels", Need::Optional};
  WiredList<SceneObject> notPickupObjects{this, "notPickupObjects"};

  Rec<Dragon> dragon;
  int rate = 0;
};

// The dragons that can be met on an area now, with their chances: the running guerrillas first, then the dragons of
// the area's schedule.
class EncountDragonPatternPopup : public BasePopup {
  COMPONENT(EncountDragonPatternPopup, BasePopup);

 public:
  void Init(Params param) override;

 private:
  Routine build(Params param);

  Wired<SceneObject> rootObject{this, "rootObject"};
  Wired<Label> mapNameLabel{this, "mapNameLabel"};
  Wired<Label> mapPatternLabel{this, "mapPatternLabel"};
  Wired<SceneObject> gridRoot{this, "gridRoot"};
  Wired<BannerCtrl> bannerCtrl{this, "bannerCtrl"};
  Template listEncountDragonCtrlPrefab;
};

}  // namespace DragonBattle
}  // namespace olvane
