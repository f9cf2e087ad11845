#pragma once

#include "model/core/record.h"

namespace olvane {

// A skill, at a level, attached to a deck.
struct DragonBattleSkill : Record<DragonBattleSkill> {
  std::int64_t SkillId = 0;
  int Level = 0;
  std::int64_t DeckId = 0;
  std::string Label;

  One<struct Skill> Skill;
};

}  // namespace olvane
