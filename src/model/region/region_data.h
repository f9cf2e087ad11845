#pragma once

#include "model/region/battle_info.h"
#include "model/region/region_message_data.h"
#include "model/region/region_scores.h"

namespace olvane::RegionBattle {

// The state of the region battle, as its page receives it.
struct RegionData {
  explicit RegionData(const Data& answer);

  RecList<GuildRegionBattleUnionScore> UnionScores;
  Rec<GuildRegionBattleGuildScore> GuildScore;
  RecList<GuildRegionBattleRegionStatus> RegionStatuses;  // in the order of the regions' ids
  std::optional<std::vector<std::int64_t>> AttackableRegionIdList;
  Rec<BattleInfo> LastBattleInfo;
  bool EventChanged = false;
  RecList<GuildRegionBattleUnionMessage> UnionMessages;
  RecList<GuildRegionBattleUnionMessage> UnionAuthorityMessages;
  RecList<GuildMessage> GuildMessages;
  DateTime UnionTacticUpdatedAt;
  OptionalId UnionTacticUpdateUserId;
};

}  // namespace olvane::RegionBattle
