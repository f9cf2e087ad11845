#pragma once

#include "model/core/record.h"

namespace olvane {

// A rule that the server puts on single battles, outside any event.
struct GuildBattleSpecialRule : Record<GuildBattleSpecialRule> {
  NESTED_ENUM(KIND, ApControl = 1, InitSkillCount = 2, InitHpAmount = 3, AllFront = 4, ComboPlusAssaultYell = 5,
              FullRecoverOnRevival = 6, IncreaseYell = 7, DecreaseDragonBrakeWaitingTime = 8, BuffAtRevive = 10,
              MagicChainCombo = 11, MagicApControl = 12, ReactiveFireRateControl = 14, ExtendMagic = 15,
              IncreaseHeartGainToLimited = 16, ShootDebuff = 17, ShootApControl = 18, InitShootSkillCount = 19,
              CriticalRatePlus = 20);
  // The two numbers that KIND leaves out.
  NESTED_ENUM(DetailIgnoreId, RevengeBonus = 9, MagicApHalf = 13);

  std::string Label;
  std::string Description;
  std::optional<int> Kind;
  std::optional<float> Factor;
  int ImageVersion = 0;

  ENUM_COLUMN(Kind, KIND, ApControl, InitSkillCount, InitHpAmount, AllFront, ComboPlusAssaultYell, FullRecoverOnRevival,
              IncreaseYell, DecreaseDragonBrakeWaitingTime, BuffAtRevive, MagicChainCombo, MagicApControl,
              ReactiveFireRateControl, ExtendMagic, IncreaseHeartGainToLimited, ShootDebuff, ShootApControl,
              InitShootSkillCount, CriticalRatePlus);
  // The rule has no picture that explains it.
  bool CheckDetailIgnore() const { return ImageVersion == 0; }
};

}  // namespace olvane
