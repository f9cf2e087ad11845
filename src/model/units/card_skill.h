#pragma once

#include "model/core/record.h"
#include "model/units/skill.h"

namespace olvane {

// A skill that one form of an orb has.
struct CardSkill : Record<CardSkill> {
  OptionalId CardId;
  OptionalId SkillId;

  One<struct Card> Card;
  One<struct Skill> Skill;

  // This is a row of the line's final form.
  bool IsSecretInLibrary() const;
  bool IsSecret() const;
  bool IsLearnedSecret() const;

  // The text by which the dictionary orders an orb's skills.
  static std::string librarySkillSort(const Rec<CardSkill>& row);
};

}  // namespace olvane
