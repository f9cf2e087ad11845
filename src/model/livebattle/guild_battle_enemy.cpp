/*
 * Narrows an opponent to its concrete kind; both record headers are included because the casts
 * need the complete types.
 */
#include "model/livebattle/guild_battle_enemy.h"

#include "model/king/guild_battle_king.h"
#include "model/livebattle/guild_battle_match.h"

namespace olvane::EnemyExt {

Rec<GuildBattleMatch> AsMatch(const Rec<GuildBattleEnemy>& enemy) { return enemy.As<GuildBattleMatch>(); }

Rec<GuildBattleKing> AsKing(const Rec<GuildBattleEnemy>& enemy) { return enemy.As<GuildBattleKing>(); }

}  // namespace olvane::EnemyExt
