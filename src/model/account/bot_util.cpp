/*
 * Records presses per button kind and stores a rule's id when enough of them hit exactly the same
 * position.
 */
#include "model/account/bot_util.h"

#include <algorithm>
#include <deque>
#include <map>

namespace olvane {
namespace {

PerRun<std::map<ApplyBotRule::KIND, std::deque<Vec2>>> touchedPositions;

}  // namespace

void BotUtil::SaveTouchPos(Vec2 screenPosition, ApplyBotRule::KIND kind, std::int64_t applyBotRuleID) {
  std::deque<Vec2>& history = (*touchedPositions)[kind];
  // Dropping the oldest first keeps at most ten presses, so a CheckCount above 10 is never
  // reached.
  if (history.size() >= TOUCHED_POSLIST_MAX_LIMIT) history.pop_front();
  history.push_back(screenPosition);

  const auto checkCounts = ApplyBotRule::GetBotCheckCountDictionary();
  // The matches need not be consecutive, and the new press counts too.
  if (checkCounts.contains(kind) && std::ranges::count(history, screenPosition) >= checkCounts.at(kind)) {
    SetApplyBotRuleID(applyBotRuleID);
  }
}

void BotUtil::ClearBotFlag() {
  SetApplyBotRuleID(0);
  touchedPositions->clear();
}

}  // namespace olvane
