/*
 * Binds the table of rules that event schedules refer to.
 */
#include "model/guildbattle/guild_battle_event_rule.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GuildBattleEventRule, "guild_battle_event_rules", COLUMNS(Id, Label, Description, Kind, Factor));

}  // namespace olvane
