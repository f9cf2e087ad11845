/*
 * Binds the campaigns and finds the running one by its term and then its priority.
 */
#include "model/guildbattle/brave_point_campaign.h"

#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

TABLE(BravePointCampaign, "brave_point_campaigns", COLUMNS(Id, ExchangeRate, ItemId), COUNTS(Amount),
      COLUMNS(FrontApBonus, BackApBonus, RequireCombo, Priority), MOMENTS(StartAt, EndAt), LINK(Item, ItemId));

Rec<BravePointCampaign> BravePointCampaign::FindInTerm() {
  // The time is taken once, so that all campaigns are judged at the same moment.
  const auto running = Where([now = Times::Now()](const BravePointCampaign& campaign) {
    // A campaign whose start or end is unset never runs.
    return Term::Holds(campaign.StartAt, campaign.EndAt, now, {.unset = Term::Unset::NeverHolds});
  });
  return Seq::MaxBy(running, &BravePointCampaign::Priority);
}

}  // namespace olvane
