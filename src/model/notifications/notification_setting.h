#pragma once

#include <optional>
#include <string>

#include "model/core/record.h"

namespace olvane {

// A notification switch that the server keeps, rather than the device.
struct NotificationSetting : Record<NotificationSetting> {
  NESTED_ENUM(KIND, Capture = 1, Scout, Raid, TreasureBox, BattleJoin);

  int Kind = 0;
  std::string Label;

  // The switch of the running capture, scout or raid event, in that order of precedence.
  static std::optional<KIND> GetCurrentEventKind();

  ENUM_COLUMN(Kind, KIND, Capture, Scout, Raid, TreasureBox, BattleJoin);
};

}  // namespace olvane
