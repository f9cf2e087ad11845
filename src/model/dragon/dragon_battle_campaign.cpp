#include "model/dragon/dragon_battle_campaign.h"

#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

TABLE(DragonBattleCampaign, "dragon_battle_campaigns", COLUMNS(Id, StartAt, EndAt));

bool DragonBattleCampaign::IsDragonBattleCampaignTimeNow() {
  const DateTime now = Times::Now();
  return First([now](const DragonBattleCampaign& each) { return each.StartAt < now && now < each.EndAt; }) != nullptr;
}

}  // namespace olvane
