#pragma once

#include "model/core/record.h"
#include "model/livebattle/guild_battle_enemy.h"
#include "model/livebattle/guild_battle_member.h"

namespace olvane {

// One side of a guild battle: its guild, times and positions. Columns that `GuildBattleStatus` also has are live only
// there.
struct GuildBattleMatch : Record<GuildBattleMatch, GuildBattleEnemy> {
  NESTED_ENUM(SIDE, A = 1, B = 2);
  NESTED_ENUM(WIN_KIND, Win = 1, Lose = 2, Draw = 0);

  RecList<GuildBattleMember> GuildBattleMembers;
  std::string Label;
  float ApRate = 0;
  float GlobalApReduceRate = 0;
  float MagicApReduceRate = 0;
  float ShootApReduceRate = 0;
  int FrontCount = 0;  // positions of the front row, taken or not
  std::int64_t GuildBattleId = 0;
  int Side = 0;
  int UsersCount = 0;
  DateTime StartAt;
  DateTime EndAt;
  std::int64_t GuildBattleMatchStatusId = 0;
  std::int64_t GuildId = 0;
  int LossTime = 0;  // seconds that the battle runs on after EndAt
  OptionalId HeartBootBeastId;
  std::optional<int> HeartTempData;
  std::optional<bool> HeartEffectiveWaiting;
  OptionalId SubbreakId;
  OptionalId SubbreakBootGuildUserId;
  OptionalId SubbreakBeastId;
  std::optional<int> SubbreakLevel;
  std::optional<DateTime> SubbreakStartAt;
  std::optional<DateTime> SubbreakLimitAt;
  std::optional<int> SubbreakTempData;
  std::optional<bool> SubbreakEffectiveWaiting;
  std::optional<bool> SubbreakEffectiveTerm;
  std::optional<std::int64_t> MaxDamage;
  std::optional<std::int64_t> MaxYell;
  int MaxAssaultCombo = 0;
  int MaxShootCombo = 0;
  int MaxYellCombo = 0;
  std::optional<int> AllResonanceCount;
  std::optional<int> GroundResonanceCount;
  std::optional<int> AngelResonanceCount;
  std::optional<int> DarknessResonanceCount;
  std::optional<int> WinKind;  // unset while undecided
  int AttendCount = 0;
  std::int64_t GuildBattleTextId = 0;
  int HeartBooterAssaultAtk = 0;
  int HeartBooterAssaultDfn = 0;
  int HeartBooterMagicAtk = 0;
  int HeartBooterMagicDfn = 0;
  bool IsKingBattle = false;
  float DefaultAssaultApReduceRate = 0;
  float SkillAssaultApReduceRate = 0;
  float DefaultMagicApReduceRate = 0;
  float SkillMagicApReduceRate = 0;
  float DefaultHealApReduceRate = 0;
  float SkillHealApReduceRate = 0;
  float DefaultBackupApReduceRate = 0;
  float SkillBackupApReduceRate = 0;
  float DefaultShootApReduceRate = 0;
  float SkillShootApReduceRate = 0;
  float DefaultYellApReduceRate = 0;
  float SkillYellApReduceRate = 0;
  float DefaultMagicComboApReduceRate = 0;
  float DefaultMagicNoComboApReduceRate = 0;
  float SkillMagicComboApReduceRate = 0;
  float SkillMagicNoComboApReduceRate = 0;
  bool RequireComboToGetBravePoint = false;
  std::optional<float> BravePointFrontApBonus;
  std::optional<float> BravePointBackApBonus;
  OptionalId BravePointCampaignId;

  One<struct BravePointCampaign> BravePointCampaign;
  One<struct Guild> Guild;

  ENUM_COLUMN(Side, SIDE, A, B);
  ENUM_COLUMN(WinKind, WIN_KIND, Win, Lose, Draw);

  static Rec<GuildBattleMatch> NewFromTimes(DateTime start, DateTime end, int lossTime);

  DateTime EndAtWithLossTime() const { return EndAt.AddSeconds(LossTime); }
  bool IsEnemyDecided() const;
  bool IsBattling() const;
  bool IsBattlingWithoutLossTime() const;
  // From five minutes before the end, and ever after.
  bool IsHurrying() const;
  // Within a minute of the end, on either side of it.
  bool InLastOneMinute() const;
  bool IsBattleEnd() const;
  bool IsTotaling() const { return IsBattleEnd(); }

  int ForwardsCount() const;
  // The member's position, or -1 for one who is not on this side.
  int No(const Rec<olvane::GuildUser>& gu) const;
  bool IsFront(const Rec<olvane::GuildUser>& gu) const { return No(gu) < FrontCount; }
  // The position within the member's own row.
  int NoInLine(const Rec<olvane::GuildUser>& gu) const;
  Rec<olvane::GuildUser> GuildUser(int no) const;
  // By position, as of the first call; null for a member whom neither guild's table knows.
  const RecList<olvane::GuildUser>& MatchedGuildUsers() const;
  // Not on this side.
  bool IsEnemy(const Rec<olvane::GuildUser>& gu) const;

 private:
  mutable std::optional<RecList<olvane::GuildUser>> matchedGuildUsers;
};

}  // namespace olvane
