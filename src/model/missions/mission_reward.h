#pragma once

#include <optional>

#include "model/items/ireward.h"

namespace olvane {

// One reward of a rookie or board mission.
struct MissionReward : Record<MissionReward, IReward> {
  std::int64_t MissionId = 0;
  std::optional<int> Level;
  std::optional<int> Amount;

  One<struct Mission> Mission;

  static Rec<MissionReward> FindByMissionId(std::int64_t missionId);
};

}  // namespace olvane
