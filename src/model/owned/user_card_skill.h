#pragma once

#include "model/core/record.h"
#include "model/units/skill.h"

namespace olvane {

// One skill slot of an owned orb: a skill of its line, an inherited skill, or an empty slot for one.
struct UserCardSkill : Record<UserCardSkill> {
  int RemainSkillupCount = 0;  // how often the cap can still be raised
  int Level = 0;
  int MaxLevel = 0;
  bool Inherited = false;
  std::int64_t UserId = 0;
  std::int64_t UserCardId = 0;
  std::int64_t SkillId = 0;

  One<struct Skill> Skill;
  One<struct UserCard> UserCard;

  // An empty inherit slot.
  bool IsNotLearnInherits() const { return IsPlaceholder() && !Inherited; }
  // An inherit slot, empty or filled.
  bool IsInherits() const { return IsPlaceholder() || Inherited; }
  bool IsPlaceholder() const { return Skill() && Skill()->IsInherit(); }

  // Locked until the orb reaches its final form.
  bool IsSecret() const;
  bool IsLearnedSecret() const;
  bool IsLimitbreakSecret() const;
  bool IsUseable() const { return !IsNotLearnInherits() && !IsSecret(); }

  bool IsMaxLevel() const { return Level >= MaxLevel; }
  // The cap can still rise.
  bool IsNotLimitLevelMax() const { return (Skill() && MaxLevel < Skill()->MaxLevel) || RemainSkillupCount > 0; }

  // Null without a master skill.
  std::optional<olvane::Skill::DISPLAY_KIND> DisplayKind() const;
  // The text by which lists order an orb's skills.
  static std::string SkillSort(const Rec<UserCardSkill>& row);

 private:
  Rec<struct Card> MasterCard() const;
  // Neither inherited nor a skill of the line's first form.
  bool IsBeyondFirstForm(const struct Card& master) const;
};

// A skill whose level, or whose cap, a growth step has raised.
struct SkillUp {
  Rec<struct UserCardSkill> UserCardSkill;
  int LevelUp = 0;
};

}  // namespace olvane
