/*
 * Binds the settings row to its table and answers whether a dated feature has opened. Each opening
 * test names one date member and leaves the comparison to `HasBegun`, so all of them share the
 * same clock and the same answer for a missing row. The rookie getters use one of those tests to
 * choose between an original column and its revised twin, and the string getter formats the number
 * chosen.
 */
#include "model/masters/global_setting.h"

#include <fmt/format.h>

#include "framework/times.h"
#include "model/core/table.h"
#include "model/user/user.h"

namespace olvane {
namespace {

// Before the settings have come, nothing has begun; a moment left unset (the earliest date) has long begun, and one
// that could not be read never begins.
bool HasBegun(DateTime GlobalSetting::* moment) {
  // Held in a local so that the null test and the read below concern the same row.
  const Rec<GlobalSetting> setting = GlobalSetting::instance();
  // With the ends excluded, a moment equal to the current time has not begun yet; the feature
  // opens just after it.
  return setting && Term::HasCome((*setting).*moment, Times::Now(), {.ends = Term::Ends::Excluded});
}

}  // namespace

// Date members stand under MOMENTS here and the rest under COLUMNS; `HasBegun` can take only the
// former, as it expects a plain `DateTime` member.
TABLE(GlobalSetting, "global_settings", MOMENTS(RookieSupport1stUpdatedAt),
      COLUMNS(RookieAtkdfnUpRate, RookieAtkdfnUpLimit, RookieAtkdfnUpLimit1stUpdated, RookiePeriodDays1stUpdated, Id,
              MaxFav, BurstLevel, LeaderIncreaseRate, MaxDeckCount, MaxDeckCountBeast, MaxHeartCount,
              GuildBattleBackground1StartHour, GuildBattleBackground2StartHour, GuildBattleBackground3StartHour,
              GuildBattlePreSeconds, SwitchDayHour, EnableTwitter, MaxBlockCount, MaxDailyBlockCount, MaxTalkCount,
              MaxBattleTalkCount, KingApRecoverSidekiq, InitialDeckCost, InitialSkillCost, InitialDeckCostBeast,
              InitialDeckCostSubBeast, RookiePeriodDays, FreePowderUsageCount, DragonBattleHighCostSrBorder),
      MOMENTS(RookieSupportStartAt),
      COLUMNS(RookieExpSupportLevelEnd, MaxDeckTypesCount, GuildBattleInitialLatencyTerm,
              GuildBattleInitialLatencyWait),
      MOMENTS(DamageRankingStartAt), COLUMNS(DamageRankingPageUrl),
      MOMENTS(GainSkillLevelStartAt, TreasureBoxStartAt, AlwaysMagicChainStartAt), COLUMNS(MaxFollow, MaxSilentFollow),
      MOMENTS(FollowersOpenAt, SkillSortOpenAt, NotifyBattleJoinOpenAt),
      COLUMNS(BattleCurrentLogLimit, GuildBattleReviveSeconds));

// Hour 0 is the answer in two cases: no row yet, or a row whose `SwitchDayHour` is unset.
int GlobalSetting::AppChangeDayHour() { return instance() ? instance()->SwitchDayHour.value_or(0) : 0; }

bool GlobalSetting::IsRookieSupportStart() { return HasBegun(&GlobalSetting::RookieSupportStartAt); }
// Also decides which rookie columns the getters below read.
bool GlobalSetting::IsRookieSupport1stUpdateStart() { return HasBegun(&GlobalSetting::RookieSupport1stUpdatedAt); }
bool GlobalSetting::IsDamageRankingStart() { return HasBegun(&GlobalSetting::DamageRankingStartAt); }
bool GlobalSetting::IsGainSkillLevelStart() { return HasBegun(&GlobalSetting::GainSkillLevelStartAt); }
bool GlobalSetting::IsAlwaysMagicChainStart() { return HasBegun(&GlobalSetting::AlwaysMagicChainStartAt); }
bool GlobalSetting::IsFollowersOpenStart() { return HasBegun(&GlobalSetting::FollowersOpenAt); }
bool GlobalSetting::IsSkillSortStart() { return HasBegun(&GlobalSetting::SkillSortOpenAt); }
bool GlobalSetting::IsNotifyBattleJoinOpenAt() { return HasBegun(&GlobalSetting::NotifyBattleJoinOpenAt); }

bool GlobalSetting::IsTreasureBoxStart() {
  // The player is tested before the treasure box is looked up, so this is plain false while no
  // player is loaded.
  return HasBegun(&GlobalSetting::TreasureBoxStartAt) && User::Me() && User::Me()->UserTreasureBox.Any();
}

// The row must have arrived: without it the test gives false, but the second branch still reads
// through `instance()`.
int GlobalSetting::RookieAtkDfnUpLimitIn1stUpdate() {
  return IsRookieSupport1stUpdateStart() ? instance()->RookieAtkdfnUpLimit1stUpdated : instance()->RookieAtkdfnUpLimit;
}

int GlobalSetting::RookiePeriodDaysIn1stUpdate() {
  return IsRookieSupport1stUpdateStart() ? instance()->RookiePeriodDays1stUpdated : instance()->RookiePeriodDays;
}

std::string GlobalSetting::RookieAtkDfnUpLimitStringIn1stUpdate() {
  // 万 is ten thousand, and the integer division drops the remainder: a limit of 125000 gives 12万,
  // and one below 10000 gives 0万.
  return fmt::format("{0}万", RookieAtkDfnUpLimitIn1stUpdate() / 10000);
}

}  // namespace olvane
