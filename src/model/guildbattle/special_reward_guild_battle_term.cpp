#include "model/guildbattle/special_reward_guild_battle_term.h"

#include "model/core/table.h"

namespace olvane {

TABLE(SpecialRewardGuildBattleTerm, "special_reward_guild_battle_terms",
      COLUMNS(Id, OpenAt, StartAt, EndAt, CloseAt, RewardTimingAt));

}  // namespace olvane
