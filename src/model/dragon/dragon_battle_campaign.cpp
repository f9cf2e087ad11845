/*
 * Tells whether some dragon battle campaign is running now.
 */
#include "model/dragon/dragon_battle_campaign.h"

#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

TABLE(DragonBattleCampaign, "dragon_battle_campaigns", COLUMNS(Id), MOMENTS(StartAt, EndAt));

bool DragonBattleCampaign::IsDragonBattleCampaignTimeNow() {
  const DateTime now = Times::Now();
  return First([now](const DragonBattleCampaign& each) {
           // Both ends are excluded, so a campaign does not count at the exact moment of StartAt
           // or EndAt.
           return Term::Holds(each.StartAt, each.EndAt, now, Term::BOTH_ENDS_EXCLUDED);
         }) != nullptr;
}

}  // namespace olvane
