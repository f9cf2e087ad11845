#pragma once

#include "model/core/record.h"

namespace olvane {

// The hero whose special attack any member may call against a king.
struct Special : Record<Special> {
  std::string Name;
  std::string Label;
  std::string Text;
  std::string FlavorText;
  std::optional<int> MinimumDamage;
  std::optional<float> AtkDfnSumFactor;
  OptionalId CardId;
  OptionalId SkillId;  // whose effect the attack plays

  One<struct Card> Card;
  One<struct Skill> Skill;
};

}  // namespace olvane
