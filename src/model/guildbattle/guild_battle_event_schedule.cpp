/*
 * Binds a slot's schedule to its event, its daily slot and its four rule places, and tells whether
 * a rule of a given kind is among them. `IsAllFront` and `IsMagicChainCombo` in the header both
 * ask through `HasRule`.
 */
#include "model/guildbattle/guild_battle_event_schedule.h"

#include "base/sequences.h"
#include "model/core/table.h"

namespace olvane {

TABLE(GuildBattleEventSchedule, "guild_battle_event_schedules",
      COLUMNS(Id, GuildBattleEventId, GuildBattleScheduleId, Label, ShortLabel, Description, GuildBattleEventRule1Id,
              GuildBattleEventRule2Id, GuildBattleEventRule3Id, GuildBattleEventRule4Id, Point),
      LINK(GuildBattleEvent, GuildBattleEventId), LINK(GuildBattleSchedule, GuildBattleScheduleId),
      LINK(GuildBattleEventRule1, GuildBattleEventRule1Id), LINK(GuildBattleEventRule2, GuildBattleEventRule2Id),
      LINK(GuildBattleEventRule3, GuildBattleEventRule3Id), LINK(GuildBattleEventRule4, GuildBattleEventRule4Id));

bool GuildBattleEventSchedule::HasRule(KIND kind) const {
  const std::array rules{GuildBattleEventRule1(), GuildBattleEventRule2(), GuildBattleEventRule3(),
                         GuildBattleEventRule4()};
  // An unset place gives a null rule, which is skipped before its kind is read, so the rules may
  // stand in any of the four places.
  return Seq::Any(rules, [kind](const auto& rule) { return rule && rule->KindEnum() == kind; });
}

}  // namespace olvane
