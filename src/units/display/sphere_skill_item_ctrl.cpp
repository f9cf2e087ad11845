/*
 * Dresses a small skill label with a background named after the skill's line and kind, and with a
 * caption that depends on how far the skill is known.
 */
#include "units/display/sphere_skill_item_ctrl.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "model/owned/user_card_skill.h"
#include "units/display/unit_display_util.h"

namespace olvane {

DEFINE_COMPONENT(SphereSkillItemCtrl);

std::string SphereSkillItemCtrl::MakeSkillSpriteName(const Rec<UserCardSkill>& skill) {
  const Rec<Skill> master = skill->Skill();
  // A skill for both lines is "common", and one that is not for the front is "back". A reactive
  // flag replaces the kind, so a front-only reactive skill gives "skill_front_reactive" whatever
  // its kind.
  const char* line = !master->IsFront() ? "back" : master->IsBack() ? "common" : "front";
  const bool reactsInOneLine = master->IsFrontReactive() || master->IsBackReactive();
  return Format("skill_{0}_{1}", line, reactsInOneLine ? "reactive" : ToLower(EnumName(master->KindEnum())));
}

void SphereSkillItemCtrl::Init(const Rec<UserCardSkill>& skill) {
  // Both steps below read the master without asking, so a skill without one leaves the label as it
  // was.
  if (!skill->Skill()) return;
  DispSkillName(skill);
  BGSprite->SetSprite(MakeSkillSpriteName(skill));
}

int SphereSkillItemCtrl::GetHeght() const { return static_cast<int>(BGSprite->Height()); }

void SphereSkillItemCtrl::DispSkillName(const Rec<UserCardSkill>& skill) {
  // The first test wins when both hold. Only the last branch writes a level, padded to two places:
  // 5 gives "Lv. 5".
  if (skill->IsNotLearnInherits()) {
    UnitDisplayUtil::ShowName(SkillNameLabel, resoIconSprite, KsStrings::CARD_SKILL_INHERT,
                              Skill::SkillResonanceIconSpriteName(skill->Skill()->ResonanceKindEnum()));
  } else if (skill->IsSecret()) {
    UnitDisplayUtil::ShowName(SkillNameLabel, resoIconSprite, KsStrings::CARD_SKILL_SECRET);
  } else {
    UnitDisplayUtil::ShowName(SkillNameLabel, resoIconSprite, *skill->Skill());
    SkillLevelLabel->SetText(Format("Lv.{0,2}", skill->Level));
  }
}

}  // namespace olvane
