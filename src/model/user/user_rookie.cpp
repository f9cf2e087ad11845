/*
 * Works out how many free slime powder uses remain, and when the rookie period ends. Rookie and
 * campaign allowances draw on one shared daily count, and the rookie one goes first: the campaign
 * check refuses while a rookie use is available.
 */
#include "framework/game_day.h"
#include "framework/times.h"
#include "model/campaigns/free_powder_campaign.h"
#include "model/guild/rookie.h"
#include "model/masters/global_setting.h"
#include "model/user/user.h"

namespace olvane {

int User::FreePowderUsedCountResetByDayByDay() const {
  if (!FreePowderUsedAt) return 0;
  const bool isNewDay = Extentions::IsForwardDay(Times::Now(), FreePowderUsedAt, GlobalSetting::AppChangeDayHour());
  // On a new game day the count merely reads as 0; the stored field keeps its old value.
  return isNewDay ? 0 : FreePowderUsedCount;
}

bool User::UsableFreeSlimePowderForRookie() const {
  return GlobalSetting::IsRookieSupportStart() && IsRookieLimitOver() && FreePowderRestCountForRookie() > 0;
}

int User::FreePowderMaxUsageCountForRookie() const {
  const Rec<FreePowderCampaign> campaign = FreePowderCampaign::CurrentCampaign();
  return campaign ? campaign->RookieUsageCount : GlobalSetting::instance()->FreePowderUsageCount;
}

int User::FreePowderRestCountForRookie() const {
  // The allowance depends on the current campaign and can shrink after use. With 4 used and an
  // allowance now of 3, the floor gives 0 instead of -1.
  return std::max(FreePowderMaxUsageCountForRookie() - FreePowderUsedCountResetByDayByDay(), 0);
}

bool User::UsableFreeSlimePowderByCampaign() const {
  return FreePowderCampaign::InTerm() && !UsableFreeSlimePowderForRookie() &&
         FreePowderUsedCountResetByDayByDay() < FreePowderMaxUsageCountByCampaign();
}

int User::FreePowderMaxUsageCountByCampaign() const {
  const Rec<FreePowderCampaign> campaign = FreePowderCampaign::CurrentCampaign();
  return campaign ? campaign->UsageCount : 0;
}

int User::FreePowderRestCountByCampaign() const {
  // Today's uses are deducted only if IsUsedAtInCampaign holds. With an allowance of 3 and 2 used,
  // the rest is 1 in that case and 3 otherwise.
  const int used = FreePowderCampaign::IsUsedAtInCampaign() ? FreePowderUsedCountResetByDayByDay() : 0;
  return std::max(FreePowderMaxUsageCountByCampaign() - used, 0);
}

DateTime User::RookieLimitTime() const {
  if (!TutorialFinishedAt) return Times::Now();
  // Counts from midnight of the finishing day. With a period of 7 days, finishing on the 1st at
  // 15:00 gives 00:00 on the 9th.
  return TutorialFinishedAt->Date().AddDays(GlobalSetting::RookiePeriodDaysIn1stUpdate() + 1);
}

bool User::IsRookieLimitOver() const { return Rookie::IsRookieLimitOver(IsRookie, RookieLimitTime()); }
bool User::IsRookiePowerBonus() const { return Rookie::IsRookiePowerBonus(IsRookie, AtkDfnSum); }
int User::AtkDfnSumAdd() const { return Rookie::GetRookieAtkDfnSum(IsRookiePowerBonus(), AtkDfnSum); }

}  // namespace olvane
