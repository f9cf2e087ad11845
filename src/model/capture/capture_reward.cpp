/*
 * Maps the capture reward table and links each reward to its event, its position and the item,
 * card or beast it pays.
 */
#include "model/capture/capture_reward.h"

#include "model/core/table.h"

namespace olvane {

TABLE(CaptureReward, "capture_rewards", COLUMNS(Id, Kind, Point, CardId, BeastId, ItemId), COUNTS(Amount),
      COLUMNS(Level, PositionId, Extra, CaptureEventId), LINK(Item, ItemId), LINK(Card, CardId), LINK(Beast, BeastId),
      LINK(Position, PositionId), LINK(CaptureEvent, CaptureEventId));

}  // namespace olvane
