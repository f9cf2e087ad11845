/*
 * Lists the skills it is given as rows and passes the pressed one on together with the item use.
 * Init stores the use and the unit's owned skills first, because a row reports back a master skill
 * that is then looked up among them. The item's popup opens while this window is hidden, and its
 * closing brings the window back.
 */
#include "units/display/select_skill_limit_popup.h"

#include "base/bind.h"
#include "base/format.h"
#include "engine/controls/table.h"
#include "engine/scene/component_class.h"
#include "model/owned/user_card.h"
#include "shell/popups/popup_manager.h"
#include "units/display/list_item_skill_ctrl.h"
#include "units/display/screens.h"
#include "units/items/screens.h"

namespace olvane {

DEFINE_COMPONENT(SelectSkillLimitPopup, FIELDS(skilItemTemplate));

void SelectSkillLimitPopup::Init(Params param) {
  const auto args = ArgsOf<SelectSkillLimitPopup>(param);
  use = args.use;
  userCardSkillsList = use.unit.As<UserCard>()->UserCardSkills();
  addSkills(args.skills);
}

void SelectSkillLimitPopup::addSkills(const RecList<UserCardSkill>& unSelectedLimitSkillsList) {
  for (const auto& owned : unSelectedLimitSkillsList) {
    const auto row = skilItemTemplate.Instantiate<ListItemSkillCtrl>(skilItemstable->Object());
    // Six digits keep ids in number order when names are compared as text: a sort value of 1 with
    // id 45 gives "02_skill1_000045".
    row->Object()->SetName(Format("02_skill{0}_{1:000000}", UserCardSkill::SkillSort(owned), owned->SkillId));
    row->Init(owned->Skill(), {owned}, ListItemSkillCtrl::BUTTON_TYPE::SelectLimitSkill,
              Bind(this, &SelectSkillLimitPopup::onClickSelect));
  }
  skilItemstable->Reposition();
}

void SelectSkillLimitPopup::onClickSelect(Rec<Skill> skill) {
  // The row hands back the master, not the owned record that UseItemPopup needs. Without a match
  // nothing opens.
  for (const auto& owned : userCardSkillsList) {
    if (owned->Skill() == skill) openConfirmPopup(owned);
  }
}

void SelectSkillLimitPopup::openConfirmPopup(const Rec<UserCardSkill>& userCardSkill) {
  PopupManager::CreatePopup<UseItemPopup>({.use = use, .limitSkills = {userCardSkill}},
                                          Bind(this, &SelectSkillLimitPopup::ShowFrame));
  // Only the window is hidden; the popup itself stays, so that ShowFrame can be called back.
  popUpFrame->SetActive(false);
}

void SelectSkillLimitPopup::ShowFrame() {
  if (popUpFrame) popUpFrame->SetActive(true);
}

}  // namespace olvane
