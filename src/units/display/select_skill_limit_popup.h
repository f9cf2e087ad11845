#pragma once

#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/wired.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Table;
struct Skill;
struct UserCardSkill;

// Asks which of an orb's skills an item is to raise the cap of, and hands its own parameters on to the item's popup.
// It reads "userCard" (`Rec<IUserUnit>`) and "unSelectedLimitSkills", and writes "selectedLimitSkill" (both
// `RecList<UserCardSkill>`).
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
  Params popupParam;
  RecList<UserCardSkill> userCardSkillsList;
};

}  // namespace olvane
