#pragma once

#include <array>

#include "model/core/record.h"

namespace olvane {

// The result of one guild battle, as one of its two guilds saw it.
struct GuildBattleHistory : Record<GuildBattleHistory> {
  // A list names each once.
  std::optional<std::int64_t> ListKey() const override { return Id; }

  NESTED_ENUM(JUDGE, Draw = 0, Win = 1, Lose = 2);
  static constexpr int ITEM_SLOT_COUNT = 7;

  std::string Label;  // of the daily slot
  std::array<OptionalId, ITEM_SLOT_COUNT> ItemIds;
  std::array<std::optional<int>, ITEM_SLOT_COUNT> Amounts;
  std::int64_t GuildBattleId = 0;
  std::int64_t GuildBattleScheduleId = 0;
  DateTime StartAt;
  std::int64_t BattleP = 0;
  std::int64_t EnemyBattleP = 0;
  int Judge = 0;
  std::int64_t GuildId = 0;
  std::int64_t EnemyGuildId = 0;
  std::int64_t MvpDamage = 0;
  std::int64_t MaxDamage = 0;
  std::int64_t MaxYell = 0;
  int MaxAssaultCombo = 0;
  int MaxYellCombo = 0;
  int StunCount = 0;
  int CriticalCount = 0;
  int AttendCount = 0;
  OptionalId FrontMvpUserId;
  OptionalId BackMvpUserId;
  std::int64_t GuildBattleTextId = 0;
  OptionalId GuildBattleRewardId;
  std::optional<std::int64_t> MvpYell;
  int MembersCount = 0;
  std::optional<int> AttendPowerSum;
  bool IsRookieJoined = false;

  One<struct Guild> Guild;
  One<struct Guild> EnemyGuild;
  One<struct User> FrontMvpUser;
  One<struct User> BackMvpUser;
  Many<struct UserGuildBattleHistory> UserGuildBattleHistories;

  ENUM_COLUMN(Judge, JUDGE, Draw, Win, Lose);
  // The slots that have a known item and an amount.
  RecList<struct ItemAmount> Items() const;

  // The figures of the one who plays.
  Rec<UserGuildBattleHistory> CurrentUserGuildBattleHistory() const;
  // The figures of the two MVPs; null unless exactly one member row is theirs.
  Rec<UserGuildBattleHistory> FrontUserGuildBattleHistory() const;
  Rec<UserGuildBattleHistory> BackUserGuildBattleHistory() const;
};

}  // namespace olvane
