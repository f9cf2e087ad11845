/*
 * Maps three tables that form a chain: a box has reward groups, and a group has item rewards.
 */
#include "model/campaigns/treasure_box.h"

#include "model/core/table.h"

namespace olvane {

TABLE(TreasureBox, "treasure_boxes",
      COLUMNS(Id, Kind, WaitingHour, ImageNumber, PresentReasonId, ExpireDays, StartAt, EndAt, Priority),
      LINK_BY(TreasureBoxRewardGroups, TreasureBoxId));

TABLE(TreasureBoxRewardGroup, "treasure_box_reward_groups", COLUMNS(Id, TreasureBoxId),
      LINK(TreasureBox, TreasureBoxId), LINK_BY(TreasureBoxRewards, TreasureBoxRewardGroupId));

// Has no link back to its group; Rewards finds the rows by TreasureBoxRewardGroupId.
TABLE(TreasureBoxReward, "treasure_box_rewards", COLUMNS(Id, TreasureBoxRewardGroupId, ItemId), COUNTS(Amount),
      LINK(Item, ItemId));

}  // namespace olvane
