/*
 * Shows the chosen tab as lit and turns off its collider, so a tap cannot choose it again.
 */
#include "units/sort/skill_kind_tab_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(SkillKindTabCtrl, FIELDS(category), ACTIONS(OnClick));

void SkillKindTabCtrl::UpdateSelected(TAB_KIND chosen) {
  imageObj->SetActive(chosen == category);
  tabCollider->SetEnabled(chosen != category);
}

}  // namespace olvane
