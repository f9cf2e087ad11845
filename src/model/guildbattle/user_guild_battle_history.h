#pragma once

#include "model/core/record.h"

namespace olvane {

// One member's figures in one guild battle. Each has a rank: the member's place in the guild for that figure.
struct UserGuildBattleHistory : Record<UserGuildBattleHistory> {
  static constexpr int FRONT_SLOT_COUNT = 5;

  std::int64_t UserId = 0;
  std::int64_t GuildBattleHistoryId = 0;
  std::int64_t GivenDamage = 0;
  int GivenDamageRank = 0;
  std::int64_t ReceivedDamage = 0;
  int ReceivedDamageRank = 0;
  std::int64_t MaxDamage = 0;
  int MaxDamageRank = 0;
  int GivenStunCount = 0;
  int GivenStunCountRank = 0;
  int ReceivedStunCount = 0;
  int ReceivedStunCountRank = 0;
  int AssaultCount = 0;
  int AssaultCountRank = 0;
  int MagicCount = 0;
  int MagicCountRank = 0;
  int YellCount = 0;
  int YellCountRank = 0;
  std::int64_t MaxYell = 0;
  int MaxYellRank = 0;
  std::int64_t GivenYell = 0;
  int GivenYellRank = 0;
  int CriticalCount = 0;
  int CriticalCountRank = 0;
  int HealCount = 0;
  int HealCountRank = 0;
  int BackupCount = 0;
  int BackupCountRank = 0;
  int ShootCount = 0;
  int ShootCountRank = 0;
  std::optional<DateTime> JoinedAt;
  int Index = 0;  // the slot in the line-up
  std::optional<int> TotalUsedAp;

  One<struct User> User;
  One<struct GuildBattleHistory> GuildBattleHistory;

  bool IsJoined() const { return JoinedAt.has_value(); }
  bool IsFront() const { return Index < FRONT_SLOT_COUNT; }
};

}  // namespace olvane
