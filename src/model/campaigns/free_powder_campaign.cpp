/*
 * Finds the campaign that covers the present moment and tells whether the player's last free use
 * fell inside it.
 */
#include "model/campaigns/free_powder_campaign.h"

#include "framework/times.h"
#include "model/core/table.h"
#include "model/user/user.h"

namespace olvane {

TABLE(FreePowderCampaign, "free_powder_campaigns", COLUMNS(Id, UsageCount, RookieUsageCount), MOMENTS(StartAt, EndAt));

Rec<FreePowderCampaign> FreePowderCampaign::CurrentCampaign() {
  return First([now = Times::Now()](const FreePowderCampaign& campaign) { return campaign.Covers(now); });
}

bool FreePowderCampaign::IsUsedAtInCampaign() {
  const Rec<FreePowderCampaign> campaign = CurrentCampaign();
  if (!campaign) return false;
  // The user must be loaded by now. Without a recorded use the answer is false.
  const std::optional<DateTime> usedAt = User::Me()->FreePowderUsedAt;
  return usedAt && campaign->Covers(*usedAt);
}

}  // namespace olvane
