#pragma once

#include "model/core/record.h"

namespace olvane {

// A king dragon that guilds fight.
struct King : Record<King> {
  int FinisherAttackSec = 0;
  std::string Name;
  std::string Label;
  std::string FlavorText;
  int RegionCount = 0;
  std::optional<DateTime> PublishAt;
  std::int64_t BeastId = 0;
  std::int64_t SpecialId = 0;

  One<struct Special> Special;
  Many<struct KingParameter> KingParameters;
};

}  // namespace olvane
