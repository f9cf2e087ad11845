#pragma once

#include "model/core/record.h"

namespace olvane {

// What one limit-break step gives. Orbs and dragons each have a table of these.
struct LimitbreakPattern : Record<LimitbreakPattern> {
  NESTED_ENUM(EFFECT_KIND, AssaultAtk = 1, AssaultDfn = 2, MagicAtk = 3, MagicDfn = 4, All = 5, GiveSkill = 10,
              MaxSkillup = 20);

  std::int64_t LimitbreakPatternId = 0;
  int Step = 0;
  int EffectKind = 0;
  int Value = 0;  // stat points, or skill levels for MaxSkillup

  ENUM_COLUMN(EffectKind, EFFECT_KIND, AssaultAtk, AssaultDfn, MagicAtk, MagicDfn, All, GiveSkill, MaxSkillup);
};

struct CardLimitbreakPattern : Record<CardLimitbreakPattern, LimitbreakPattern> {
  // The steps that are drawn as one group of stars.
  static constexpr int DEFAULT_STEP5 = 5;
};

struct BeastLimitbreakPattern : Record<BeastLimitbreakPattern, LimitbreakPattern> {};

// One entry of a unit's list of limit-break effects; each kind of unit adds what its `GiveSkill` step brings.
struct LimitbreakStepEffect {
  Rec<LimitbreakPattern> Pattern;

  int Step() const { return Pattern->Step; }
  int Value() const { return Pattern->Value; }
  LimitbreakPattern::EFFECT_KIND EffectKind() const { return Pattern->EffectKindEnum(); }
};

}  // namespace olvane
