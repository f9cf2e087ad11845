#include "model/guildbattle/brave_point_campaign.h"

#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

TABLE(BravePointCampaign, "brave_point_campaigns", COLUMNS(Id, ExchangeRate, ItemId), COUNTS(Amount),
      COLUMNS(FrontApBonus, BackApBonus, RequireCombo, Priority, StartAt, EndAt), LINK(Item, ItemId));

Rec<BravePointCampaign> BravePointCampaign::FindInTerm() {
  const auto running = Where([now = Times::Now()](const BravePointCampaign& campaign) {
    return campaign.StartAt && campaign.EndAt && *campaign.StartAt <= now && now <= *campaign.EndAt;
  });
  return Seq::MaxBy(running, &BravePointCampaign::Priority);
}

}  // namespace olvane
