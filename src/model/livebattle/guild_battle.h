#pragma once

#include "model/guild/guild_message.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_battle_match.h"
#include "model/livebattle/guild_battle_status.h"

namespace olvane {

// The player's side of a battle. Unlike other records it has live parts, which `GuildDataManager` replaces as pushes
// arrive.
struct GuildBattle : Record<GuildBattle, GuildBattleMatch> {
  static constexpr int FRONT_COUNT = 5;

  RecList<GuildBattleLog> HeartLogs;
  // Only those of the latest answer or push.
  mutable RecList<GuildBattleLog> Logs;
  mutable RecList<GuildMessage> Messages;
  mutable Rec<GuildBattleEnemy> Enemy;
  mutable Rec<GuildBattleStatus> Status;
  mutable Rec<GuildBattleStatus> EnemyStatus;

  void SetEnemyMatch(const Rec<GuildBattleMatch>& match) { Enemy = match; }
  void SetEnemyKing(const Rec<GuildBattleKing>& king);
  // Tells each status whose positions number its slots. A king's status gets no match.
  void LinkStatuses() const;
  void OnFilled() override { LinkStatuses(); }
};

}  // namespace olvane
