/*
 * Binds the dragons, their parameters by level and their rewards to their tables, and answers
 * which dragons appear at a given time and which count as costly.
 */
#include "model/dragon/dragon.h"

#include "model/core/table.h"
#include "model/masters/global_setting.h"
#include "model/units/beast.h"

namespace olvane {

TABLE(Dragon, "dragons",
      COLUMNS(DropRateUpCost, DropRateUpCostV2, DropRate, MaxDropRate, RewardPenny, RewardGachaP, Id, OriginBeastId,
              ParameterSetId, RewardSetId, Guerrilla),
      MOMENTS(StartAt, EndAt), LINK(Beast, OriginBeastId));

TABLE(DragonParameter, "dragon_parameters", COLUMNS(Id, ParameterSetId, Level, Hp, DragonMissionP));

TABLE(DragonReward, "dragon_rewards",
      COLUMNS(Id, RewardSetId, LevelFrom, LevelTo, Kind, ItemId, AmountFrom, AmountTo, Level, Rate, Rarity),
      LINK(Item, ItemId));

RecList<Dragon> Dragon::GetDragonsByDateTime(DateTime time) {
  // The caller passes the time, so one moment can serve several queries.
  return Where([time](const Dragon& dragon) { return EventTerm::InTerm(dragon, time); });
}

bool Dragon::IsHighCostSr() const {
  // Without the settings there is no border to reach.
  const auto beast = Beast();
  const auto setting = GlobalSetting::instance();
  // The border itself counts: at a border of 20, a super rare dragon of cost 20 qualifies and one
  // of 19 does not.
  return beast && setting && beast->IsSuperRare() && beast->Cost >= setting->DragonBattleHighCostSrBorder;
}

}  // namespace olvane
