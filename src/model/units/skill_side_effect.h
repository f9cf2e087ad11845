#pragma once

#include "model/core/record.h"
#include "model/units/effect_targeting.h"

namespace olvane {

// An effect that comes before or after the main one of a skill.
struct SkillSideEffect : Record<SkillSideEffect>, EffectTargeting {
  NESTED_ENUM(TIMING, BeforePrepare = 50, BeforeMain = 1, AfterMain = 2, BeforeKnocked = 11, AfterKnocked = 12,
              Always = 20);

  int Timing = 0;
  int SupportKind = 0;
  std::optional<bool> OnLog;
  std::optional<bool> ResponseAssault;
  std::optional<bool> ResponseMagic;
  std::optional<bool> ResponseHeal;
  std::optional<bool> ResponseBackup;
  std::optional<bool> ResponseShoot;
  std::optional<bool> ResponseYell;
  std::optional<bool> AvailableToKing;

  ENUM_COLUMN(Timing, TIMING, BeforePrepare, BeforeMain, AfterMain, BeforeKnocked, AfterKnocked, Always);
};

}  // namespace olvane
