#pragma once

#include "model/core/record.h"
#include "model/units/skill.h"

namespace olvane {

// A skill that a deck has set on one of its lines.
struct UserDeckSkill : Record<UserDeckSkill> {
  // A deck names each of its slots once; a slot the server sent without an id names none.
  std::optional<std::int64_t> ListKey() const override { return Id ? std::optional(Id) : std::nullopt; }

  NESTED_ENUM(LINE, All = 0, Front = 1, Back = 2);

  mutable int UsableNum = 0;  // a guild battle counts it down between reloads
  int AvailableNum = 0;
  std::int64_t UserId = 0;
  OptionalId UserDeckId;
  OptionalId SkillId;
  int Line = 0;

  One<struct UserDeck> UserDeck;
  One<struct Skill> Skill;

  ENUM_COLUMN(Line, LINE, All, Front, Back);

  // This skill on the deck's orbs: the highest level first, then the rarest orb.
  RecList<struct UserCardSkill> SkillHolders() const;
  Rec<UserCardSkill> MaxUserCardSkill() const;
};

}  // namespace olvane
