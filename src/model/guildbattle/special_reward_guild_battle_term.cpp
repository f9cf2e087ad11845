/*
 * Maps the special reward terms, which consist of an id and their moments alone.
 */
#include "model/guildbattle/special_reward_guild_battle_term.h"

#include "model/core/table.h"

namespace olvane {

TABLE(SpecialRewardGuildBattleTerm, "special_reward_guild_battle_terms", COLUMNS(Id),
      MOMENTS(OpenAt, StartAt, EndAt, CloseAt), COLUMNS(RewardTimingAt));

}  // namespace olvane
