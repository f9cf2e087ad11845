/*
 * Finds the player's progress on a stamp card and the reward that matches it.
 */
#include "model/guildbattle/user_guild_battle_stamp.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/guildbattle/guild_battle_stamp.h"
#include "model/guildbattle/guild_battle_stamp_reward.h"

namespace olvane {

TABLE(UserGuildBattleStamp, "user_guild_battle_stamps", COLUMNS(Id, UserId, GuildBattleStampId, Counter),
      LINK(GuildBattleStamp, GuildBattleStampId));

Rec<UserGuildBattleStamp> UserGuildBattleStamp::TargetUserGuildBattleStamp(const Rec<struct GuildBattleStamp>& card) {
  // `card` must not be null, so test the result of CurrentGuildBattleStamp before passing it in.
  return Seq::FirstOrNull(AllBy("GuildBattleStampId", card->Id));
}

Rec<GuildBattleStampReward> UserGuildBattleStamp::CurrentGuildBattleStampReward() const {
  const auto card = GuildBattleStamp();
  if (!card) return nullptr;
  // The counts must be equal, not merely reached: with rewards at 3 and 5, a Counter of 4 gives
  // null.
  return Seq::FirstOrNull(card->GuildBattleStampRewards(),
                          [&](const auto& reward) { return reward->Counter == Counter; });
}

}  // namespace olvane
