/*
 * Lists the state of a king in a guild battle, from its health and barrier to its counts of
 * actions, and tells a king's kind from its id. The record has no table name, and its one link
 * leads to the king.
 */
#include "model/king/guild_battle_king.h"

#include "model/core/table.h"

namespace olvane {

RECORD(GuildBattleKing, EXTRAS(CreatedAt),
       COLUMNS(Id, GuildBattleMatchId, KingId, Hp, MaxHp, Level, AiPattern, Status, PowerFactor, DamageFactor,
               AssaultAtkSum, AssaultDfnSum, MagicAtkSum, MagicDfnSum, AssaultAtkGain, AssaultDfnGain, MagicAtkGain,
               MagicDfnGain, BarrierKind, NextBarrierKind, MaxBarrierHp, BarrierHp, LastDragonDamage, BarrierBrokeAt),
       COLUMNS(BarrierRestoreAt, AngryEndAt, HpActedAt, CounterActedAt, ApRecoverInterval, ApRecoverAmount,
               ApRecoveredAt, SpecialEnabledAt, SpecialInvokedAt, SpecialLastDamage, StunAt, RevivedAt, UserId,
               AttendAtkDfnSum, ReceivedDamage, GivenYell, MaxDamage, MaxYell, GivenStunCount, ReceivedStunCount,
               AssaultCount, MagicCount, HealCount, BackupCount),
       COLUMNS(ShootCount, YellCount, CriticalCount, CountComboChain, AutoAt, NextApRecoverAt, LastHpActionId,
               DownCount, BattlePhase, ShieldCount, BlockCount, FinisherAttackAt),
       LINK(King, KingId));

GuildBattleKing::KING_KIND GuildBattleKing::KindOf(OptionalId kingId) {
  // The enum values are themselves the king ids, so a further kind needs an entry in this list
  // too. An id without a value equals neither kind.
  for (const KING_KIND kind : {KING_KIND::vuvevu, KING_KIND::atlas}) {
    if (kingId == static_cast<int>(kind)) return kind;
  }
  // An unlisted king gives the enum's zero value, not an error.
  return {};
}

}  // namespace olvane
