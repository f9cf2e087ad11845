#pragma once

#include <functional>
#include <vector>

#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "events/dragon/droprate/screens.h"

namespace olvane {

class Label;
class Picture;
class Sprite;
struct Dragon;
struct UserDragon;

// One dragon's egg drop rate: its picture and name, the rate and its ceiling, how long the dragon stays, and the
// button that opens the raise popup, with the balloons that say why it is off. An ultra-rare dragon's rate moves by a
// tenth and shows its decimal digit in a label of its own.
class DragonDropRatePane : public Component {
  COMPONENT(DragonDropRatePane, Component);

 public:
  // `devilAction` runs after a raise; it may be empty.
  void Init(Rec<UserDragon> row, std::function<void()> devilAction);
  void Refresh();
  void OnClickRateUpButton();
  // The raise popup calls it once the server has raised the rate.
  void setUpRateEffectTrigger();
  // Roll the shown rate, or its ceiling, down from one value to another.
  void CountDownDropRate(float before, float after);
  void CountDownMaxRate(float before, float after);
  void changeButtonActivity();
  void changeCurrentRate();
  void changeMaxRate();
  void changeRemainText();

  const Rec<UserDragon>& Row() const { return userDragon; }
  Rec<Dragon> DragonOf() const;

 private:
  Routine RaiseEffect();
  Routine CountDownWhole(Ref<Label> label, float from, float to);
  Routine CountDownDecimal(Ref<Label> label, float from, float to);
  void FindRowAgain();
  bool isUltraRare() const;

  Wired<Picture> DragonIconTexture{this, "DragonIconTexture"};
  Wired<Sprite> DragonRaritySprite{this, "DragonRaritySprite"};
  Wired<Label> DragonNameLabel{this, "DragonNameLabel"};
  Wired<Label> MaxDropRateLabel{this, "MaxDropRateLabel"};
  Wired<Label> MaxDropRatePercentLabel{this, "MaxDropRatePercentLabel"};
  Wired<Label> CurrentDropRateLabel{this, "CurrentDropRateLabel"};
  Wired<Label> CurrentDropRatePercentLabel{this, "CurrentDropRatePercentLabel"};
  Wired<Label> RemainTimeTextLabel{this, "RemainTimeTextLabel"};
  Wired<Sprite> RemainTimeTextBgSprite{this, "RemainTimeTextBgSprite"};
  Wired<Label> RemainTimeWord{this, "RemainTimeWord"};
  Wired<SceneObject> EnableButton{this, "EnableButton"};
  Wired<SceneObject> DisableButton{this, "DisableButton"};
  Wired<SceneObject> MaxBalloon{this, "MaxBalloon"};
  Wired<SceneObject> FangShortageBalloon{this, "FangShortageBalloon"};
  Wired<Label> ShortageFangLabel{this, "ShortageFangLabel"};
  Wired<SceneObject> EnabledRateUpButtonNormal{this, "EnabledRateUpButtonNormal"};
  Wired<SceneObject> EnabledRateUpButtonAuto{this, "EnabledRateUpButtonAuto"};
  Wired<SceneObject> DisabledRateUpButtonNormal{this, "DisabledRateUpButtonNormal"};
  Wired<SceneObject> DisabledRateUpButtonAuto{this, "DisabledRateUpButtonAuto"};
  Template satanTrappingRateEffect;

  Rec<UserDragon> userDragon;
  std::int64_t dragonId = 0;
  Callback<void()> devilAction{this};
};

}  // namespace olvane
