#pragma once

#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/wired.h"
#include "model/items/item_use.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Table;
struct Skill;
struct UserCardSkill;

// Asks which of an orb's skills an item is to raise the cap of, and hands the use on to the item's popup with the skill
// chosen.
class SelectSkillLimitPopup : public BasePopup {
  COMPONENT(SelectSkillLimitPopup, BasePopup);

 public:
  void Init(Params param) override;

 private:
  void addSkills(const RecList<UserCardSkill>& unSelectedLimitSkillsList);
  void onClickSelect(Rec<Skill> skill);
  void openConfirmPopup(const Rec<UserCardSkill>& userCardSkill);
  void ShowFrame();

  Wired<Table> skilItemstable{this, "skilItemstable"};
  Wired<SceneObject> popUpFrame{this, "Window"};
  Template skilItemTemplate;
  ItemUse use;
  RecList<UserCardSkill> userCardSkillsList;
};

}  // namespace olvane
