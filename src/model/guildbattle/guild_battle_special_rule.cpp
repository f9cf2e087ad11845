/*
 * Maps a special rule to its table; the record has no links to others.
 */
#include "model/guildbattle/guild_battle_special_rule.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GuildBattleSpecialRule, "guild_battle_special_rules",
      COLUMNS(Id, Label, Description, Kind, Factor, ImageVersion));

}  // namespace olvane
