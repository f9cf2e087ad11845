#pragma once

#include "model/core/record.h"

namespace olvane {

// What a potential and its steps share: which of the player's limits they raise, by how much and for how many points.
struct PotentialRaise : IModel {
  NESTED_ENUM(KIND, Ap = 1, DeckCost = 2, SkillCost = 3, CardCapacity = 4, BeastCost = 5, GuildBattleHp = 10,
              RaidBattleHp = 11);

  int Kind = 0;
  int Value = 0;
  int Point = 0;

  ENUM_COLUMN(Kind, KIND, Ap, DeckCost, SkillCost, CardCapacity, BeastCost, GuildBattleHp, RaidBattleHp);
  std::string KindLabel() const;
};

}  // namespace olvane
