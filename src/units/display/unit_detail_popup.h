/*
 * Declares the detail view of a unit, which is opened through one of the two Open functions with
 * an owned unit or a bare master. Two states drive it: the layout, which decides the visible
 * panel, and the flavour text tab within one of those panels. Neither is stored; each switch
 * writes the state straight into the wired objects. The button handlers are thin and lead to these
 * switches, apart from those for the lock and the power-up page.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/enum.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"
#include "engine/scene/wired.h"
#include "shell/popups/base_popup.h"
#include "units/display/screens.h"

namespace olvane {

class Label;
class Picture;
class ScrollView;
class Sprite;
class Table;
struct Beast;
struct Card;
struct ImageInfo;
struct CardLimitbreakSkill;
struct IUnit;
struct IUserUnit;
struct Skill;
struct UserCard;
struct UserCardSkill;

// The full-screen view of one orb or dragon, with four tabs over its picture. An owned unit can also be locked here,
// and taken to the power-up page.
class UnitDetailPopup : public BasePopup {
  COMPONENT(UnitDetailPopup, BasePopup);

 public:
  // Status to FlavorText open a tab, with Skill for orbs and Heart for dragons in the same place.
  // Default and ScaleUp show the picture with no tab open.
  NESTED_ENUM(LAYOUT_STATE, Default = 0, Status = 1, Skill = 2, Heart = 3, LimitBreak = 4, FlavorText = 5, ScaleUp = 6);
  // From Evol1 on, the value is also the evolution step an orb must have reached for the text to
  // be readable.
  NESTED_ENUM(FLAVOR_TEXT_STATE, Introduction = 0, Evol1 = 1, Evol2 = 2, Evol3 = 3, Evol4 = 4);

  // `onClose` runs when the popup closes, but not when the player leaves through the power-up
  // button, which removes it first.
  static Ref<SceneObject> Open(const Rec<IUserUnit>& userUnit, std::function<void()> onClose = {});
  static Ref<SceneObject> Open(const Rec<IUnit>& unit);

  void Init(Params param) override;
  // Releases the standing picture from memory before the usual close.
  void OnClickClose() override;
  // The owned unit shown; none for a unit shown from its master alone.
  const Rec<IUserUnit>& ShownUnit() const { return userUnit; }

  // The skill table's order: greatest name first. The table lays it out from the bottom, so that each caption band,
  // named just below its row, stands above it.
  static bool SortByNameDesc(const SceneObject& a, const SceneObject& b);

 private:
  void initImage();
  // A figure stands in for a picture that cannot be had.
  Routine ShowStandPicture(ImageInfo info, Ref<Picture> picture);
  void initStatus();
  void initHeart(const Rec<Beast>& beast);
  void AddBreakRow(const Rec<Beast>& beast);
  void initSkill(const Rec<Card>& card);
  void AddOwnedSkillRows(const UserCard& userCard);
  void AddMasterSkillRows(const Card& card);
  void AddLockedSkillRows(const Card& card, const RecList<Skill>& learnedSkills);
  void AddSkillRow(const std::string& name, const Rec<Skill>& skill, RecList<UserCardSkill> owned, bool learned);
  void addSkillInfoLabel(const Ref<Table>& parentTable, std::string label, std::string_view spriteName,
                         std::string objName);
  void initLimitBreak();
  void initFlavorText();

  // Sets the visibility of all the panels but plays nothing, so the handlers start their own
  // animations.
  void switchLayout(LAYOUT_STATE state);
  // Writes the orb's text label only; a dragon's text stays as initFlavorText set it.
  void switchFlavorText(FLAVOR_TEXT_STATE state);
  // Switches the layout and replays the entrance of the information panel.
  void OpenTab(LAYOUT_STATE state);
  void showScaleAnimation(bool isScaleUp);

  void OnClickStatus() { OpenTab(LAYOUT_STATE::Status); }
  void OnClickSkill();
  void OnClickLimitBreak() { OpenTab(LAYOUT_STATE::LimitBreak); }
  void OnClickFlavorText() { OpenTab(LAYOUT_STATE::FlavorText); }
  // Closes the open tab and leaves the picture, without an animation of the panel.
  void OnClickDefault() { switchLayout(LAYOUT_STATE::Default); }
  void OnClickFlavorTab(int state);
  void OnClickScaleUp();
  void OnClickScaleDown();
  // Asks the server first and changes the buttons only after it has answered without an error.
  Routine OnClickLockToggle();
  // Does nothing without an owned unit; otherwise closes this popup on the way to the power-up
  // page.
  void OnClickPowerup();

  Wired<SceneObject> imageRoot{this, "imageRoot"};
  Wired<SceneObject> scaleUpRoot{this, "scaleUpRoot"};
  Wired<SceneObject> scaleDownRoot{this, "scaleDownRoot"};
  Wired<SceneObject> scaleUpButton{this, "scaleUpButton"};
  Wired<Picture> bgTexture{this, "bgTexture"};
  // Only one of these two is loaded, by the kind of unit; the dragon's is also scaled to suit its
  // figure.
  Wired<Picture> cardTexture{this, "cardTexture"};
  Wired<Picture> beastTexture{this, "beastTexture"};
  // Switched once the load has ended, on only if no picture could be had.
  Wired<SceneObject> noPictureFigure{this, "noPictureFigure"};
  Wired<Label> unitNameLabel{this, "unitNameLabel"};
  Wired<Sprite> unitRaritySprite{this, "unitRaritySprite"};
  Wired<Label> illustratorNameLabel{this, "illustratorNameLabel"};
  Wired<Sprite> illustratorNameBG{this, "illustratorNameBG"};

  Wired<SceneObject> unitInfoRoot{this, "unitInfoRoot"};
  // Shown behind the tabs, and hidden while the picture stands alone.
  Wired<SceneObject> infoBlack{this, "infoBlack"};
  Wired<SceneObject> statusRoot{this, "statusRoot"};
  Wired<SceneObject> skillRoot{this, "skillRoot"};
  Wired<SceneObject> heartRoot{this, "heartRoot"};
  Wired<SceneObject> limitBreakRoot{this, "limitBreakRoot"};
  Wired<SceneObject> flavorTextRoot{this, "flavorTextRoot"};
  // Status, skills, limit break and flavour text.
  WiredList<Sprite> tabs{this, "tab"};
  // By `FLAVOR_TEXT_STATE`.
  WiredList<Sprite> flavorTabs{this, "flavorTab"};

  Wired<Table> statusTable{this, "statusTable"};
  Wired<ScrollView> skillScrollView{this, "skillScrollView"};
  Wired<Table> skillTable{this, "skillTable"};
  Wired<SceneObject> noSkill{this, "noSkill"};
  Wired<Table> normalHeartTable{this, "normalHeartTable"};
  // Shown in place of the list for a unit that cannot limit break.
  Wired<SceneObject> noLimitBreak{this, "noLimitBreak"};
  Wired<SceneObject> flavorTextCardRoot{this, "flavorTextCardRoot"};
  Wired<Label> flavorTextCardLabel{this, "flavorTextCardLabel"};
  Wired<SceneObject> flavorTextBeastRoot{this, "flavorTextBeastRoot"};
  Wired<Label> flavorTextBeastLabel{this, "flavorTextBeastLabel"};

  // At most one of the pair shows, and neither for a unit that is not owned.
  Wired<SceneObject> powerupCardButton{this, "powerupCardButton"};
  Wired<SceneObject> powerupBeastButton{this, "powerupBeastButton"};
  // Shown while the unit is locked, its counterpart while it is not; the toggle depends on the two
  // being opposite.
  Wired<SceneObject> LockOnButton{this, "LockOnButton"};
  Wired<SceneObject> LockOffButton{this, "LockOffButton"};

  Template skillInfoLabelTemplate;
  Template listItemSkillCtrlTemplate;
  Rec<IUserUnit> userUnit;
  // Set for owned units too, so code that needs no ownership reads this one.
  Rec<IUnit> unit;
};

}  // namespace olvane
