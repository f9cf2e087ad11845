#pragma once

#include "model/core/record.h"

namespace olvane {

// Places a guild member on one side of a battle. The live values are in `GuildBattleStatus`, not here.
struct GuildBattleMember : Record<GuildBattleMember> {
  DateTime CreatedAt;
  std::int64_t GuildBattleMatchId = 0;
  int Index = 0;  // the position, from 0; the front row comes first
  std::int64_t GuildUserId = 0;
  int Hp = 0;
  int MaxHp = 0;
  std::optional<int> OriginHp;
  std::int64_t AssaultAtkGain = 0;
  std::int64_t AssaultDfnGain = 0;
  std::int64_t MagicAtkGain = 0;
  std::int64_t MagicDfnGain = 0;
  std::int64_t AssaultAtkCapExtension = 0;
  std::int64_t AssaultDfnCapExtension = 0;
  std::int64_t MagicAtkCapExtension = 0;
  std::int64_t MagicDfnCapExtension = 0;
  std::optional<DateTime> StunAt;
  std::optional<DateTime> JoinedAt;
  std::int64_t UserId = 0;
  std::optional<int> AttendAtkDfnSum;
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
  std::optional<DateTime> RevivedAt;
  std::optional<DateTime> ApRecoveredAt;
  int FreeSkillCount = 0;

  One<struct GuildUser> GuildUser;  // null for a member of the enemy guild
  One<struct User> User;
};

}  // namespace olvane
