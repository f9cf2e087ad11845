/*
 * Declares the popup that sums up a growth, with the prefab parts it writes to and the few values
 * its steps hand to one another. Init drives the private methods in a fixed order: the Show
 * methods fill the parts and the Fit methods then size the frames around them. Unit() has a
 * meaningful result after Init has run.
 */
#pragma once

#include "engine/scene/wired.h"
#include "shell/popups/base_popup.h"
#include "units/growth/powerup_effect_param.h"
#include "units/growth/result/screens.h"

namespace olvane {

class Bar;
class Grid;
class Label;
class LimitBreakInfoCtrl;
class Sprite;
class Table;
class Widget;

// The outcome of a growth operation in one window, for a player who skips the result page.
class PowerupSkipPopup : public BasePopup {
  COMPONENT(PowerupSkipPopup, BasePopup);

 public:
  // Meant for one call per window, since the skill count adds up and the frames grow from their
  // current size.
  void Init(Params param) override;
  // The unit that the growth raised, as its records stand after it.
  const Rec<IUserUnit>& Unit() const { return powerupUnit; }

 private:
  void ShowTitle();
  void ShowDragon(const Rec<UserBeast>& dragon);
  void showSkillBeast(const HeartUp& heartUp);
  void showSkillCard();
  int CapGainOf(const UserCardSkill& skill) const;
  void ShowLimitBreakStars();
  void ShowLimitBreakEffect();
  void ShowLevel();
  void ShowStatus();
  void FitUnitFrame();
  void FitPopupFrame();

  // Each string is the key by which a part is looked up, so it has to agree with the prefab; the
  // field's own name is free to differ.
  Wired<SceneObject> titleUI{this, "titleUI"};
  Wired<SceneObject> buttonUI{this, "buttonUI"};
  Wired<Sprite> popupFrameSprite{this, "popupFrameSprite"};
  Wired<Sprite> unitInfoFrameSprite{this, "unitInfoFrameSprite"};
  Wired<Sprite> medalFrameSprite{this, "medalFrameSprite"};
  Wired<Table> mainInfoTable{this, "mainInfoTable"};
  Wired<Table> unitInfoTable{this, "unitInfoTable"};
  Wired<Label> titleLabel{this, "titleLabel"};
  Wired<Label> resultLabel{this, "resultLabel"};
  Wired<Label> medalLabel{this, "medalLabel"};

  // One of the two icon roots receives a thumbnail, by whether the unit is a card or a dragon.
  Wired<SceneObject> cardIconRoot{this, "cardIconRoot"};
  Wired<SceneObject> beastIconRoot{this, "beastIconRoot"};
  Wired<SceneObject> beastEvolUI{this, "beastEvolUI"};
  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> lvLabel{this, "lvLabel"};
  Wired<Label> lvPercentLabel{this, "lvPercentLabel"};
  Wired<Label> costLabel{this, "costLabel"};
  Wired<Bar> lvBar{this, "lvBar"};
  Wired<Bar> beastEvolBar{this, "beastEvolBar"};
  Wired<Sprite> beastEvolStep2Sprite{this, "beastEvolStep2Sprite"};
  Wired<Sprite> beastEvolStep3Sprite{this, "beastEvolStep3Sprite"};

  Wired<Widget> limitBrakeArea{this, "limitBrakeArea"};
  Wired<LimitBreakInfoCtrl> limitBreakInfoCtrl{this, "limitBreakInfoCtrl"};
  Wired<SceneObject> limitBrakeYellow{this, "limitBrakeYellow"};
  Wired<SceneObject> limitBrakeRainbow{this, "limitBrakeRainbow"};
  // The length of each list caps how many stars can be lit.
  WiredList<Sprite> limitBreakYellowSprite{this, "limitBreakYellowSprite"};
  WiredList<Sprite> limitBreakRainbowSprite{this, "limitBreakRainbowSprite"};
  Wired<Label> limitBreakAfterLabel{this, "limitBreakAfterLabel"};

  Wired<Widget> stateArea{this, "stateArea"};
  Wired<Label> assaultAtkLabel{this, "assaultAtkLabel"};
  Wired<Label> assaultDfnLabel{this, "assaultDfnLabel"};
  Wired<Label> magicAtkLabel{this, "magicAtkLabel"};
  Wired<Label> magicDfnLabel{this, "magicDfnLabel"};
  Wired<Label> assaultAtkAddLabel{this, "assaultAtkAddLabel"};
  Wired<Label> assaultDfnAddLabel{this, "assaultDfnAddLabel"};
  Wired<Label> magicAtkAddLabel{this, "magicAtkAddLabel"};
  Wired<Label> magicDfnAddLabel{this, "magicDfnAddLabel"};

  Wired<Widget> skillArea{this, "skillArea"};
  Wired<Grid> skillGrid{this, "skillGrid"};
  Wired<Sprite> heartSprite{this, "heartSprite"};
  Wired<Sprite> heartResoIcon{this, "heartResoIcon"};
  Wired<Label> heartNameLabel{this, "heartNameLabel"};
  Wired<Label> heartLevelLabel{this, "heartLevelLabel"};

  // The popup's own copy of the outcome, from which the steps after Init's first line read.
  PowerupEffectParam unitParam;
  // The same record as the outcome's card or dragon, seen through the interface they share.
  Rec<IUserUnit> powerupUnit;
  // Rows shown in the skill area; 0 hides it, and otherwise it multiplies the area's height.
  int skillCount = 0;
  bool isLimitBrake = false;
};

}  // namespace olvane
