#pragma once

#include <map>

#include "model/core/record.h"

namespace olvane {

// A button that is watched during an event for the taps of a tool, which hit the same pixel again and again.
struct ApplyBotRule : Record<ApplyBotRule> {
  NESTED_ENUM(EVENT_CATEGORY, CaptureEvent = 1, ScoutEvent, RaidEvent);
  NESTED_ENUM(KIND, RaidAttackButton = 1, RaidRescueListButton);

  int EventCategory = 0;
  std::int64_t EventId = 0;
  int Kind = 0;
  int CheckCount = 0;  // so many identical positions among the last presses fire the rule

  // The rules of the event that owns the home screen.
  static RecList<ApplyBotRule> getCurrentEventApplyBotRuleList();
  // Over those rules; of two with the same kind the first counts.
  static std::map<KIND, int> GetBotCheckCountDictionary();
  static std::map<KIND, std::int64_t> GetBotRuleIdDictionary();

  ENUM_COLUMN(EventCategory, EVENT_CATEGORY, CaptureEvent, ScoutEvent, RaidEvent);
  ENUM_COLUMN(Kind, KIND, RaidAttackButton, RaidRescueListButton);
};

}  // namespace olvane
