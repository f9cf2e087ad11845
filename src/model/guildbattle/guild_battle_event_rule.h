#pragma once

#include "model/core/record.h"

namespace olvane {

// A rule that a special-rule event can put on a battle. The server applies it.
struct GuildBattleEventRule : Record<GuildBattleEventRule> {
  NESTED_ENUM(KIND, ApControl = 1, InitSkillCount = 2, InitHpAmount = 3, AllFront = 4, ComboPlusAssaultYell = 5,
              FullRecoverOnRevival = 6, IncreaseYell = 7, DecreaseDragonBrakeWaitingTime = 8, RevengeBonus = 9,
              BuffAtRevive = 10, MagicChainCombo = 11, MagicApControl = 12);

  std::string Label;
  std::string Description;
  std::optional<int> Kind;
  std::optional<float> Factor;

  ENUM_COLUMN(Kind, KIND, ApControl, InitSkillCount, InitHpAmount, AllFront, ComboPlusAssaultYell, FullRecoverOnRevival,
              IncreaseYell, DecreaseDragonBrakeWaitingTime, RevengeBonus, BuffAtRevive, MagicChainCombo,
              MagicApControl);
};

}  // namespace olvane
