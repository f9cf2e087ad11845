#pragma once

#include "model/core/record.h"

namespace olvane {

// A period in which the dragon battle shows its campaign mark. It excludes both its ends.
struct DragonBattleCampaign : Record<DragonBattleCampaign> {
  DateTime StartAt;
  DateTime EndAt;

  static bool IsDragonBattleCampaignTimeNow();
};

}  // namespace olvane
