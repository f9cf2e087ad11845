/*
 * Looks up the special rules set for one slot on one day and answers questions about them. A row
 * holds ten numbered places, each an optional id with a link to its rule. Rules() gathers the
 * filled places for counting, while FirstRule() searches them for one kind and carries both the
 * yes-or-no checks of the header and the dragon break factor, from which the preparation time is
 * worked out.
 */
#include "model/guildbattle/guild_battle_special_rule_schedule.h"

#include "base/numbers.h"
#include "base/sequences.h"
#include "model/core/table.h"

namespace olvane {

TABLE(
    GuildBattleSpecialRuleSchedule, "guild_battle_special_rule_schedules",
    COLUMNS(Id, Date, GuildBattleScheduleId, Label, ShortLabel, Description, GuildBattleSpecialRule1Id,
            GuildBattleSpecialRule2Id, GuildBattleSpecialRule3Id, GuildBattleSpecialRule4Id, GuildBattleSpecialRule5Id,
            GuildBattleSpecialRule6Id, GuildBattleSpecialRule7Id, GuildBattleSpecialRule8Id, GuildBattleSpecialRule9Id,
            GuildBattleSpecialRule10Id, Point),
    LINK(GuildBattleSchedule, GuildBattleScheduleId), LINK(GuildBattleSpecialRule1, GuildBattleSpecialRule1Id),
    LINK(GuildBattleSpecialRule2, GuildBattleSpecialRule2Id), LINK(GuildBattleSpecialRule3, GuildBattleSpecialRule3Id),
    LINK(GuildBattleSpecialRule4, GuildBattleSpecialRule4Id), LINK(GuildBattleSpecialRule5, GuildBattleSpecialRule5Id),
    LINK(GuildBattleSpecialRule6, GuildBattleSpecialRule6Id), LINK(GuildBattleSpecialRule7, GuildBattleSpecialRule7Id),
    LINK(GuildBattleSpecialRule8, GuildBattleSpecialRule8Id), LINK(GuildBattleSpecialRule9, GuildBattleSpecialRule9Id),
    LINK(GuildBattleSpecialRule10, GuildBattleSpecialRule10Id));

Rec<GuildBattleSpecialRuleSchedule> GuildBattleSpecialRuleSchedule::GetGuildBattleSpecialRuleSchedule(
    DateTime time, std::int64_t guildBattleScheduleId) {
  return First([&](const GuildBattleSpecialRuleSchedule& schedule) {
    // Both sides are cut to their calendar day, so `time` may be any moment of the day. The slot
    // id must match too, as one day can have several battles.
    return schedule.Date.Date() == time.Date() && schedule.GuildBattleScheduleId == guildBattleScheduleId;
  });
}

int GuildBattleSpecialRuleSchedule::GuildBattleSpecialRuleCount(const Rec<GuildBattleSpecialRuleSchedule>& schedule) {
  // Reads through `schedule` without a null test, so a caller that got null for a battle with the
  // usual rules must not pass it on.
  return Seq::Count(schedule->Rules(), [](const auto& rule) { return !rule->CheckDetailIgnore(); });
}

int GuildBattleSpecialRuleSchedule::GuildBattleSpecialRuleCountAll(
    const Rec<GuildBattleSpecialRuleSchedule>& schedule) {
  // Counts ids rather than records. With three ids set, of which one is not in the rule table and
  // one belongs to a rule with ImageVersion 0, this gives 3 and GuildBattleSpecialRuleCount gives
  // 1.
  const std::array ids{
      schedule->GuildBattleSpecialRule1Id,  schedule->GuildBattleSpecialRule2Id, schedule->GuildBattleSpecialRule3Id,
      schedule->GuildBattleSpecialRule4Id,  schedule->GuildBattleSpecialRule5Id, schedule->GuildBattleSpecialRule6Id,
      schedule->GuildBattleSpecialRule7Id,  schedule->GuildBattleSpecialRule8Id, schedule->GuildBattleSpecialRule9Id,
      schedule->GuildBattleSpecialRule10Id,
  };
  return Seq::Count(ids, [](OptionalId id) { return id.has_value(); });
}

RecList<GuildBattleSpecialRule> GuildBattleSpecialRuleSchedule::Rules() const {
  const std::array positions{
      GuildBattleSpecialRule1(), GuildBattleSpecialRule2(),  GuildBattleSpecialRule3(), GuildBattleSpecialRule4(),
      GuildBattleSpecialRule5(), GuildBattleSpecialRule6(),  GuildBattleSpecialRule7(), GuildBattleSpecialRule8(),
      GuildBattleSpecialRule9(), GuildBattleSpecialRule10(),
  };
  // Empty places are dropped here, which lets callers use each rule without a null test.
  return Seq::Where(positions, [](const auto& rule) { return rule != nullptr; });
}

Rec<GuildBattleSpecialRule> GuildBattleSpecialRuleSchedule::FirstRule(KIND kind) const {
  // Asked on every tick of a battle: looks through the ten places without gathering them first.
  const std::array positions{
      GuildBattleSpecialRule1(), GuildBattleSpecialRule2(),  GuildBattleSpecialRule3(), GuildBattleSpecialRule4(),
      GuildBattleSpecialRule5(), GuildBattleSpecialRule6(),  GuildBattleSpecialRule7(), GuildBattleSpecialRule8(),
      GuildBattleSpecialRule9(), GuildBattleSpecialRule10(),
  };
  for (const auto& rule : positions) {
    // The null test has to come first, since places may be empty at any position. If two rules
    // share a kind, the one in the lower place wins and its Factor is the one used.
    if (rule && rule->KindEnum() == kind) return rule;
  }
  return nullptr;
}

std::optional<float> GuildBattleSpecialRuleSchedule::DecreaseDragonBreakeWaitingTimeRate() const {
  const auto rule = FirstRule(KIND::DecreaseDragonBrakeWaitingTime);
  // No rule gives 1, but a rule without a Factor gives an unset value, so callers can tell the two
  // apart.
  return rule ? rule->Factor : 1.0f;
}

int GuildBattleSpecialRuleSchedule::CalculationLatencySecs(int latencySecs) const {
  // An unset rate counts as 1 here and leaves the time as it is. The product is rounded down: 15
  // seconds at a factor of 0.5 give 7.5, hence 7.
  return FloorToInt(static_cast<float>(latencySecs) * DecreaseDragonBreakeWaitingTimeRate().value_or(1.0f));
}

}  // namespace olvane
