/*
 * Maps the rungs of a raid event's reward ladders and pairs a fixed kind with its loop kind in
 * both directions.
 */
#include "model/raid/raid_event_reward.h"

#include "model/core/table.h"

namespace olvane {

TABLE(RaidEventReward, "raid_event_rewards", COLUMNS(Id, Kind, Point, CardId, BeastId, ItemId), COUNTS(Amount),
      COLUMNS(Level, PositionId, RaidEventId), LINK(Item, ItemId), LINK(Card, CardId), LINK(Beast, BeastId),
      LINK(Position, PositionId), LINK(RaidEvent, RaidEventId));

// `GetOnceKind` must stay the mirror of this: User gives UserLoop, which gives User again. A kind
// that already loops has no further partner and gives 0.
RaidEventReward::KIND RaidEventReward::GetLoopKind(KIND onceKind) {
  switch (onceKind) {
    case KIND::User: return KIND::UserLoop;
    case KIND::Guild: return KIND::GuildLoop;
    case KIND::UserScore: return KIND::UserScoreLoop;
    default: return {};
  }
}

RaidEventReward::KIND RaidEventReward::GetOnceKind(KIND loopKind) {
  switch (loopKind) {
    case KIND::UserLoop: return KIND::User;
    case KIND::GuildLoop: return KIND::Guild;
    case KIND::UserScoreLoop: return KIND::UserScore;
    default: return {};
  }
}

}  // namespace olvane
