/*
 * Registers the base of the battle controls, whose hooks default to nothing.
 */
#include "guildbattle/live/guild_battle_ctrl_base.h"

namespace olvane {

DEFINE_COMPONENT(GuildBattleCtrlBase);

}  // namespace olvane
