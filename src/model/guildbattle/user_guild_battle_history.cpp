/*
 * Maps one member's battle figures and links them to the user and to the battle's history.
 * JoinedAt may be unset, which IsJoined reads as not having taken part, and an Index below 5 puts
 * the member in the front line.
 */
#include "model/guildbattle/user_guild_battle_history.h"

#include "model/core/table.h"

namespace olvane {

TABLE(UserGuildBattleHistory, "user_guild_battle_histories",
      COLUMNS(Id, UserId, GuildBattleHistoryId, GivenDamage, GivenDamageRank, ReceivedDamage, ReceivedDamageRank,
              MaxDamage, MaxDamageRank, GivenStunCount, GivenStunCountRank, ReceivedStunCount, ReceivedStunCountRank,
              AssaultCount, AssaultCountRank, MagicCount, MagicCountRank, YellCount, YellCountRank, MaxYell,
              MaxYellRank, GivenYell, GivenYellRank, CriticalCount, CriticalCountRank, HealCount, HealCountRank,
              BackupCount, BackupCountRank, ShootCount, ShootCountRank, JoinedAt, Index, TotalUsedAp),
      LINK(User, UserId), LINK(GuildBattleHistory, GuildBattleHistoryId));

}  // namespace olvane
