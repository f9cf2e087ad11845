/*
 * Unpacks the answer for the region battle's page into typed members, each read from its own key.
 * The message keys are the ones that `RegionMessageData` reads, so both hold the talks in the same
 * form.
 */
#include "model/region/region_data.h"

#include "model/region/data_name.h"

namespace olvane::RegionBattle {

using namespace DataName;

// Members are initialised in the order of their declaration, so keep this list in that order. The
// attackable regions are read as an optional, which leaves room to tell a missing list from an
// empty one.
RegionData::RegionData(const Data& answer)
    : UnionScores(answer[DATA_UNION_SCORES].AsList<GuildRegionBattleUnionScore>()),
      GuildScore(answer[DATA_GUILD_SCORE].As<GuildRegionBattleGuildScore>()),
      RegionStatuses(answer[DATA_REGION_STATUSES].AsList<GuildRegionBattleRegionStatus>()),
      AttackableRegionIdList(answer[DATA_ATTACKABLE_REGIONS].As<std::optional<std::vector<std::int64_t>>>()),
      LastBattleInfo(answer[DATA_UPDATED_BATTLE_INFO].As<BattleInfo>()),
      EventChanged(answer[DATA_EVENT_CHANGES].ToBool()),
      UnionMessages(answer[DATA_UNION_MESSAGES].AsList<GuildRegionBattleUnionMessage>()),
      UnionAuthorityMessages(answer[DATA_UNION_AUTHORITY_MESSAGES].AsList<GuildRegionBattleUnionMessage>()),
      GuildMessages(answer[DATA_GUILD_MESSAGES].AsList<GuildMessage>()),
      UnionTacticUpdatedAt(answer[DATA_UNION_TACTIC_UPDATED_AT].As<DateTime>()),
      UnionTacticUpdateUserId(answer[DATA_UNION_TACTIC_UPDATED_USER_ID].As<OptionalId>()) {}

}  // namespace olvane::RegionBattle
