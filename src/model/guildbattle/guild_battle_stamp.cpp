/*
 * Maps stamp cards and their rewards, and finds the card whose term is running.
 */
#include "model/guildbattle/guild_battle_stamp.h"

#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

TABLE(GuildBattleStamp, "guild_battle_stamps", COLUMNS(Id, Label), MOMENTS(StartAt, EndAt),
      LINK_BY(GuildBattleStampRewards, GuildBattleStampId));

Rec<GuildBattleStamp> GuildBattleStamp::CurrentGuildBattleStamp() {
  // The time is taken once, so all cards are tested against the same moment.
  return First([now = Times::Now()](const GuildBattleStamp& card) {
    return Term::Holds(card.StartAt, card.EndAt, now, Term::BOTH_ENDS_EXCLUDED);
  });
}

}  // namespace olvane
