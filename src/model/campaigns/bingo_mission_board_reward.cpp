/*
 * Maps the bingo reward table and links each reward to its board and to the item, card or beast it
 * pays.
 */
#include "model/campaigns/bingo_mission_board_reward.h"

#include "model/core/table.h"

namespace olvane {

TABLE(BingoMissionBoardReward, "bingo_mission_board_rewards",
      COLUMNS(Id, BingoMissionBoardId, Bingo, Completed, ItemId, CardId, BeastId, Level), COUNTS(Amount),
      LINK(BingoMissionBoard, BingoMissionBoardId), LINK(Item, ItemId), LINK(Card, CardId), LINK(Beast, BeastId));

}  // namespace olvane
