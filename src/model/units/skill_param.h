#pragma once

#include "model/core/record.h"

namespace olvane {

// The factor ranges of a skill for one role.
struct SkillParam : Record<SkillParam> {
  std::int64_t SkillId = 0;
  std::string Role;
  float LevelFactorMin = 0;
  float LevelFactorMax = 0;
  float FireRateMin = 0;
  float FireRateMax = 0;
  bool AvailableToKing = false;

  One<struct Skill> Skill;
};

}  // namespace olvane
