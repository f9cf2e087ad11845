/*
 * Finds the bot rules of the event now running and offers them as maps by button kind. The event's
 * type picks the category and the current event, RulesOf filters the table by both, and the two
 * maps are built from that list.
 */
#include "model/account/apply_bot_rule.h"

#include "model/capture/capture_event.h"
#include "model/core/table.h"
#include "model/events/detect_event_term.h"
#include "model/raid/raid_event.h"
#include "model/scout/scout_event.h"

namespace olvane {
namespace {

RecList<ApplyBotRule> RulesOf(ApplyBotRule::EVENT_CATEGORY category, const Rec<IModel>& event) {
  // With no current event nothing matches, and the null check comes first because the last test
  // reads the event's id.
  return ApplyBotRule::Where([&](const ApplyBotRule& rule) {
    return event && rule.EventCategoryEnum() == category && rule.EventId == event->Id;
  });
}

}  // namespace

TABLE(ApplyBotRule, "apply_bot_rules", COLUMNS(Id, EventCategory, EventId, Kind, CheckCount));

RecList<ApplyBotRule> ApplyBotRule::getCurrentEventApplyBotRuleList() {
  switch (DetectEventTerm::GetEventTermType()) {
    case EventTermType::Event_Capture: return RulesOf(EVENT_CATEGORY::CaptureEvent, CaptureEvent::CurrentEvent());
    case EventTermType::Event_Scout: return RulesOf(EVENT_CATEGORY::ScoutEvent, ScoutEvent::CurrentEvent());
    case EventTermType::Event_Raid: return RulesOf(EVENT_CATEGORY::RaidEvent, RaidEvent::CurrentEvent());
    // Other event types have no rules, so both maps come out empty.
    default: return {};
  }
}

std::map<ApplyBotRule::KIND, int> ApplyBotRule::GetBotCheckCountDictionary() {
  std::map<KIND, int> counts;
  // Here and in GetBotRuleIdDictionary, emplace keeps an existing entry, so the count and the id
  // of a kind come from the same rule.
  for (const auto& rule : getCurrentEventApplyBotRuleList()) counts.emplace(rule->KindEnum(), rule->CheckCount);
  return counts;
}

std::map<ApplyBotRule::KIND, std::int64_t> ApplyBotRule::GetBotRuleIdDictionary() {
  std::map<KIND, std::int64_t> ids;
  for (const auto& rule : getCurrentEventApplyBotRuleList()) ids.emplace(rule->KindEnum(), rule->Id);
  return ids;
}

}  // namespace olvane
