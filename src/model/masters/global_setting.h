#pragma once

#include "model/core/record.h"

namespace olvane {

// The one row of game-wide limits, factors and opening dates.
struct GlobalSetting : Record<GlobalSetting> {
  DateTime RookieSupport1stUpdatedAt;
  float RookieAtkdfnUpRate = 0;
  int RookieAtkdfnUpLimit = 0;
  int RookieAtkdfnUpLimit1stUpdated = 0;
  int RookiePeriodDays1stUpdated = 0;
  int MaxFav = 0;
  int BurstLevel = 0;  // levels that one burst item adds to the maximum
  float LeaderIncreaseRate = 0;
  int MaxDeckCount = 0;
  int MaxDeckCountBeast = 0;
  int MaxHeartCount = 0;
  int GuildBattleBackground1StartHour = 0;
  int GuildBattleBackground2StartHour = 0;
  int GuildBattleBackground3StartHour = 0;
  int GuildBattlePreSeconds = 0;  // how long before a battle joining closes
  std::optional<int> SwitchDayHour;
  bool EnableTwitter = false;
  int MaxBlockCount = 0;       // 0 means 20
  int MaxDailyBlockCount = 0;  // 0 means 5
  int MaxTalkCount = 0;
  int MaxBattleTalkCount = 0;
  bool KingApRecoverSidekiq = false;  // the server, not the client, recovers AP against a king
  int InitialDeckCost = 0;
  int InitialSkillCost = 0;
  int InitialDeckCostBeast = 0;
  int InitialDeckCostSubBeast = 0;
  int RookiePeriodDays = 0;
  int FreePowderUsageCount = 0;
  int DragonBattleHighCostSrBorder = 0;
  DateTime RookieSupportStartAt;
  int RookieExpSupportLevelEnd = 0;
  int MaxDeckTypesCount = 0;
  std::optional<int> GuildBattleInitialLatencyTerm;
  std::optional<int> GuildBattleInitialLatencyWait;
  DateTime DamageRankingStartAt;
  std::string DamageRankingPageUrl;
  DateTime GainSkillLevelStartAt;
  DateTime TreasureBoxStartAt;
  DateTime AlwaysMagicChainStartAt;
  int MaxFollow = 0;
  int MaxSilentFollow = 0;
  DateTime FollowersOpenAt;
  DateTime SkillSortOpenAt;
  DateTime NotifyBattleJoinOpenAt;
  int BattleCurrentLogLimit = 0;
  int GuildBattleReviveSeconds = 0;  // how long a fainted member lies before the server stands him up; 0 untold

  // Null until the table has arrived; of the rules below only `AppChangeDayHour` works without it.
  static Rec<GlobalSetting> instance() { return First(); }

  // The hour at which the game day begins.
  static int AppChangeDayHour();

  // A feature is open once its moment lies strictly in the past.
  static bool IsRookieSupportStart();
  static bool IsRookieSupport1stUpdateStart();
  static bool IsDamageRankingStart();
  static bool IsGainSkillLevelStart();
  static bool IsAlwaysMagicChainStart();
  static bool IsFollowersOpenStart();
  static bool IsSkillSortStart();
  static bool IsNotifyBattleJoinOpenAt();
  // Also needs the player to have a treasure box.
  static bool IsTreasureBoxStart();

  // The rookie values in force: the revised ones once the first revision has begun.
  static int RookieAtkDfnUpLimitIn1stUpdate();
  static int RookiePeriodDaysIn1stUpdate();
  static std::string RookieAtkDfnUpLimitStringIn1stUpdate();
};

}  // namespace olvane
