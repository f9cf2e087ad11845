#pragma once

#include "base/geometry.h"
#include "model/account/apply_bot_rule.h"
#include "model/preferences/preference.h"

namespace olvane {

// Keeps the last presses of the watched buttons, and marks the device when a rule fires.
class BotUtil {
 public:
  static constexpr auto KEY_APPLY_BOT_RULE_ID = "ApplyBotRuleID";
  static constexpr int TOUCHED_POSLIST_MAX_LIMIT = 10;

  // The rule that fired, or 0.
  PREFERENCE(Long, ApplyBotRuleID, KEY_APPLY_BOT_RULE_ID);
  // The server has accepted the last report.
  RUN_VALUE(bool, IsBotJudgedAPISuccess);

  static void SaveTouchPos(Vec2 screenPosition, ApplyBotRule::KIND kind, std::int64_t applyBotRuleID);
  static bool IsBot() { return ApplyBotRuleID() > 0; }
  static void ClearBotFlag();
};

}  // namespace olvane
