#pragma once

#include <optional>

#include "model/core/record.h"
#include "model/items/ireward.h"

namespace olvane {

// What a season mission pays.
struct SeasonMissionReward : Record<SeasonMissionReward, IReward> {
  std::int64_t SeasonMissionId = 0;
  std::optional<int> Level;
  std::optional<int> Amount;

  One<struct SeasonMission> SeasonMission;
};

}  // namespace olvane
