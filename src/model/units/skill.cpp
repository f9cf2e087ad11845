/*
 * Binds Skill to its table and works out what its raw columns mean for lists and battle effects.
 * DisplayKind picks the list, and the labels and sort keys build on it. GetEffectId picks the
 * asset id, from which the effect name is formatted.
 */
#include "model/units/skill.h"

#include <fmt/format.h>

#include "framework/ks_strings.h"
#include "model/core/table.h"
#include "model/masters/publish_term.h"
#include "model/units/skill_effect.h"

namespace olvane {

TABLE(Skill, "skills",
      COLUMNS(ActivateSwitchKind, Refactored, InternalFire, TargetCanExtend, Id, Label, Text, Tag, FlavorText, Kind,
              SkillActionName, Marker, SkillEffectId, SkillSideEffect1Id, SkillSideEffect2Id, Ap, Cost, AvailableNum,
              MaxAvailableNum, MaxLevel, EffectType, FireStatus, Effect3dId, Effect2dId, IconId, ParticleKind, Version,
              SeId, PublishAt, AvailableToKing, ChangeToKing, ResonanceKind),
      LINK(SkillEffect, SkillEffectId), LINK(SkillSideEffect1, SkillSideEffect1Id),
      LINK(SkillSideEffect2, SkillSideEffect2Id), LINK(Icon, IconId), LINK_BY(SkillParams, SkillId),
      LINK_BY(CardSkills, SkillId));

Skill::DISPLAY_KIND Skill::DisplayKind() const {
  if (IsAssault() || IsMagic() || IsHeal()) return DISPLAY_KIND::Front;
  if (IsBackup() || IsShoot() || IsYell()) return DISPLAY_KIND::Back;
  // Plain Reactive, both sided reactive kinds, Heart, Limit and an unset Kind all end here.
  return DISPLAY_KIND::Reactive;
}

// Orders skills inside one display kind, following the three THIRD sort enums: Assault, Backup and
// Reactive give 0, and so does any kind not tested here.
int Skill::DisplayKindSortDetail() const {
  if (IsMagic() || IsShoot() || IsFrontReactive()) return 1;
  if (IsHeal() || IsYell() || IsBackReactive()) return 2;
  return 0;
}

std::string Skill::DisplayKindLabel() const {
  if (IsDisplayFront()) return KsStrings::SKILL_FRONT;
  return IsDisplayBack() ? KsStrings::SKILL_BACK : KsStrings::SKILL_REACTIVE;
}

std::string Skill::SortKey(DISPLAY_KIND_SECONDSORT group) const {
  // Two-digit padding makes text order agree with number order. A Yell skill in the IsLimit group
  // gives "_01_03_02": Back is 1, IsLimit is 3 and Yell is 2.
  return fmt::format("_{:02}_{:02}_{:02}", static_cast<int>(DisplayKind()), static_cast<int>(group),
                     DisplayKindSortDetail());
}

RecList<Skill> Skill::SkillsHasIcon() {
  return Where([](const Skill& skill) { return Icon::Find(skill.IconId) != nullptr; });
}

bool Skill::IsTargetCanExtend() const {
  // The && binds tighter than the ?:, so the null check guards just the old path, and a skill
  // without an effect record gives false.
  return Refactored ? TargetCanExtend : SkillEffect() && SkillEffect()->TargetCanExtend;
}

bool Skill::IsInternalFire() const {
  return Refactored ? InternalFire : SkillEffect() && SkillEffect()->IsInternalFire();
}

bool Skill::IsPublishing() const { return PublishTerm::IsPublished(PublishAt); }

std::int64_t Skill::GetEffectId() const {
  if (IsEffect2d()) return Get2DEffectId();
  // An EffectType of None, or one outside the enum, gives -1.
  return IsEffect3d() ? Get3DEffectId() : -1;
}

std::string Skill::GetSkillEffectName() const {
  const std::int64_t id = GetEffectId();
  // The format width counts the minus sign, so -1 needs 6 to become "-00001", while 12 needs 5 to
  // become "00012".
  const int width = id < 0 ? 6 : 5;  // five digits, not counting the sign
  return fmt::format("{}_{:0{}}", GetSkillEffectNamePrefix(), id, width);
}

}  // namespace olvane
