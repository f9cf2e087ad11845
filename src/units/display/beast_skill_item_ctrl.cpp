/*
 * Fills one compact label with the name and level of a dragon's heart or subbreak. Both Init
 * overloads end in DispSkillName, and the subbreak one also swaps the background sprite.
 */
#include "units/display/beast_skill_item_ctrl.h"

#include "base/format.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_beast_subbreak.h"
#include "model/units/heart.h"
#include "model/units/subbreak.h"
#include "units/display/unit_display_util.h"

namespace olvane {

DEFINE_COMPONENT(BeastSkillItemCtrl);

void BeastSkillItemCtrl::Init(const Rec<UserBeastHeart>& heart) { DispSkillName(heart->Heart(), heart->Level); }

void BeastSkillItemCtrl::Init(const Rec<UserBeastSubbreak>& subbreak) {
  DispSkillName(subbreak->Subbreak(), subbreak->Level);
  BGSprite->SetSprite("small_label_skill_subdra");
}

int BeastSkillItemCtrl::GetHeight() const { return static_cast<int>(BGSprite->Height()); }

void BeastSkillItemCtrl::DispSkillName(const Rec<IBeastSkill>& skill, int level) {
  // With no skill the name, icon and level stay as the template has them, though the subbreak
  // overload still swaps the background.
  if (!skill) return;
  UnitDisplayUtil::ShowName(SkillNameLabel, DragonResoIcon, *skill);
  SkillLevelLabel->SetText(Format("Lv. {0,2}", level));
}

}  // namespace olvane
