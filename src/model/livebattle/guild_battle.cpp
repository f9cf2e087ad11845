/*
 * Fills the player's side of a battle, whose opponent arrives under one of two keys but ends up in
 * the single Enemy field.
 */
#include "model/livebattle/guild_battle.h"

#include "model/core/table.h"
#include "model/king/guild_battle_king.h"

namespace olvane {

RECORD(GuildBattle, EXTRAS(Logs, HeartLogs, Messages, Status, EnemyStatus), SETTER("enemy_match", SetEnemyMatch),
       SETTER("enemy_king", SetEnemyKing));

void GuildBattle::SetEnemyKing(const Rec<GuildBattleKing>& king) { Enemy = king; }

// A Status, EnemyStatus or Enemy replaced later stays unlinked until this runs again.
void GuildBattle::LinkStatuses() const {
  if (Status) Status->GuildBattleMatch.AssignWeak(*this);
  const auto enemyMatch = EnemyExt::AsMatch(Enemy);
  if (EnemyStatus && enemyMatch) EnemyStatus->GuildBattleMatch.AssignWeak(*enemyMatch);
}

}  // namespace olvane
