/*
 * Carries one report of a king's state as plain columns: HP, barrier, timers and running totals.
 * It derives from GuildBattleEnemy, so GuildBattle::Enemy can hold either a king or a rival
 * guild's match, and EnemyExt::AsKing gets the king back. The columns keep raw numbers, which the
 * nested enums name. Which king it is follows from KingId through KindOf, not from a column of its
 * own.
 */
#pragma once

#include "model/core/record.h"
#include "model/livebattle/guild_battle_enemy.h"

namespace olvane {

// The king dragon of a running battle, as last reported. Each push brings a new one.
struct GuildBattleKing : Record<GuildBattleKing, GuildBattleEnemy> {
  NESTED_ENUM(KING_KIND, vuvevu = 1, atlas = 2);
  NESTED_ENUM(STATUS, Normal = 1, Angry = 2, Broken = 3, Weak = 4);
  NESTED_ENUM(BARRIER_KIND, Assault = 1, Magic = 2);
  NESTED_ENUM(NEXT_BARRIER_KIND, NextAssault = 1, NextMagic = 2);
  // Default is 0, so a BattlePhase that holds 0 is not the same as an unset one; test the
  // optional, not the number.
  NESTED_ENUM(BATTLE_PHASE, Default = 0, Meteor = 1, Defend = 2, Defeat = 3);

  DateTime CreatedAt;
  OptionalId GuildBattleMatchId;
  OptionalId KingId;
  std::int64_t Hp = 0;
  // Stays 0 until filled, so code that works out a whole percentage for KingHpAction::IsInBand
  // must check it before dividing.
  std::int64_t MaxHp = 0;
  int Level = 0;
  int AiPattern = 0;
  // Starts as 0, which STATUS does not name.
  int Status = 0;
  int PowerFactor = 0;
  int DamageFactor = 0;
  int AssaultAtkSum = 0;
  int AssaultDfnSum = 0;
  int MagicAtkSum = 0;
  int MagicDfnSum = 0;
  int AssaultAtkGain = 0;
  int AssaultDfnGain = 0;
  int MagicAtkGain = 0;
  int MagicDfnGain = 0;
  std::optional<int> BarrierKind;
  std::optional<int> NextBarrierKind;
  int MaxBarrierHp = 0;
  int BarrierHp = 0;  // below 1 the barrier is down
  std::int64_t LastDragonDamage = 0;
  std::optional<DateTime> BarrierBrokeAt;
  std::optional<DateTime> BarrierRestoreAt;
  std::optional<DateTime> AngryEndAt;
  std::optional<DateTime> HpActedAt;
  std::optional<DateTime> CounterActedAt;
  int ApRecoverInterval = 0;  // seconds
  int ApRecoverAmount = 0;
  std::optional<DateTime> ApRecoveredAt;
  std::optional<DateTime> SpecialEnabledAt;  // when the hero can be called again
  std::optional<DateTime> SpecialInvokedAt;
  std::optional<int> SpecialLastDamage;
  std::optional<DateTime> StunAt;
  std::optional<DateTime> RevivedAt;
  std::int64_t UserId = 0;
  int AttendAtkDfnSum = 0;
  std::int64_t ReceivedDamage = 0;
  std::int64_t GivenYell = 0;
  std::int64_t MaxDamage = 0;
  std::int64_t MaxYell = 0;
  int GivenStunCount = 0;
  int ReceivedStunCount = 0;
  int AssaultCount = 0;
  int MagicCount = 0;
  int HealCount = 0;
  int BackupCount = 0;
  int ShootCount = 0;
  int YellCount = 0;
  int CriticalCount = 0;
  int CountComboChain = 0;
  std::optional<DateTime> AutoAt;
  std::optional<DateTime> NextApRecoverAt;  // when the server does the recovering
  OptionalId LastHpActionId;
  int DownCount = 0;
  std::optional<int> BattlePhase;  // only Atlas has phases
  std::optional<int> ShieldCount;
  int BlockCount = 0;  // Defend phases already passed
  std::optional<DateTime> FinisherAttackAt;

  // The struct keyword both declares the type, whose header is not included here, and tells it
  // apart from the member of the same name.
  One<struct King> King;

  ENUM_COLUMN(Status, STATUS, Normal, Angry, Broken, Weak);
  ENUM_COLUMN(BarrierKind, BARRIER_KIND, Assault, Magic);
  ENUM_COLUMN(NextBarrierKind, NEXT_BARRIER_KIND, NextAssault, NextMagic);
  ENUM_COLUMN(BattlePhase, BATTLE_PHASE, Default, Meteor, Defend, Defeat);

  // 0 for an id that names neither king.
  static KING_KIND KindOf(OptionalId kingId);
  KING_KIND KingKindEnum() const { return KindOf(KingId); }
  // An id that names neither king makes both this and IsAtlas false, so the one being false does
  // not imply the other.
  bool IsVuvevu() const { return KingKindEnum() == KING_KIND::vuvevu; }
  bool IsAtlas() const { return KingKindEnum() == KING_KIND::atlas; }
};

}  // namespace olvane
