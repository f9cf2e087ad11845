/*
 * Binds the king events to their table, tells whether one is open at a given time, and chooses the
 * AP ceiling.
 */
#include "model/king/guild_battle_event_king.h"

#include "model/core/table.h"
#include "model/user/user.h"

namespace olvane {

TABLE(GuildBattleEventKing, "guild_battle_event_kings", COLUMNS(Id), MOMENTS(OpenAt, StartAt, EndAt, CloseAt),
      COLUMNS(RewardTimingAt, GuildRankingBattleId, Label, Description, Kind, LimitRecoverAp),
      LINK(GuildRankingBattle, GuildRankingBattleId));

bool GuildBattleEventKing::IsOpen(DateTime time) {
  return First([time](const GuildBattleEventKing& event) { return event.IsOpenAt(time); }) != nullptr;
}

int GuildBattleEventKing::MaxAp() {
  const Rec<GuildBattleEventKing> event = CurrentEvent();
  // An event without a limit of its own leaves the player's MaxAp in force. A limit of 0 has a
  // value and so counts as set.
  return event && event->LimitRecoverAp ? *event->LimitRecoverAp : User::Me()->MaxAp;
}

}  // namespace olvane
