#include "model/account/apply_bot_rule.h"

#include "model/core/table.h"

namespace olvane {

TABLE(ApplyBotRule, "apply_bot_rules", COLUMNS(Id, EventCategory, EventId, Kind, CheckCount));

RecList<ApplyBotRule> ApplyBotRule::getCurrentEventApplyBotRuleList() {
  // TODO(events): the rows with the category and id of the capture, scout or raid event that DetectEventTerm names.
  return {};
}

std::map<ApplyBotRule::KIND, int> ApplyBotRule::GetBotCheckCountDictionary() {
  std::map<KIND, int> counts;
  for (const auto& rule : getCurrentEventApplyBotRuleList()) counts.emplace(rule->KindEnum(), rule->CheckCount);
  return counts;
}

std::map<ApplyBotRule::KIND, std::int64_t> ApplyBotRule::GetBotRuleIdDictionary() {
  std::map<KIND, std::int64_t> ids;
  for (const auto& rule : getCurrentEventApplyBotRuleList()) ids.emplace(rule->KindEnum(), rule->Id);
  return ids;
}

}  // namespace olvane
