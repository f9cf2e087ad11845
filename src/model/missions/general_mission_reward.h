#pragma once

#include <optional>

#include "model/items/ireward.h"

namespace olvane {

// One reward of a general mission.
struct GeneralMissionReward : Record<GeneralMissionReward, IReward> {
  std::int64_t GeneralMissionId = 0;
  std::optional<int> Level;
  std::optional<int> Amount;

  One<struct GeneralMission> GeneralMission;
};

}  // namespace olvane
