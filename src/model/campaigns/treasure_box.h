#pragma once

#include <optional>

#include "model/core/record.h"

namespace olvane {

// A countdown present: a box that opens after a wait and pays one of its reward groups.
struct TreasureBox : Record<TreasureBox> {
  NESTED_ENUM(KIND, Normal = 1, Silver, Gold, Rainbow);

  int Kind = 0;
  int WaitingHour = 0;
  int ImageNumber = 0;
  std::int64_t PresentReasonId = 0;
  int ExpireDays = 0;
  std::optional<DateTime> StartAt;
  std::optional<DateTime> EndAt;
  int Priority = 0;  // among the boxes of one kind and term, the highest counts

  Many<struct TreasureBoxRewardGroup> TreasureBoxRewardGroups;

  ENUM_COLUMN(Kind, KIND, Normal, Silver, Gold, Rainbow);
};

// One of the possible contents of a box.
struct TreasureBoxRewardGroup : Record<TreasureBoxRewardGroup> {
  std::int64_t TreasureBoxId = 0;

  One<struct TreasureBox> TreasureBox;
  Many<struct TreasureBoxReward> TreasureBoxRewards;
};

// One item of such a group.
struct TreasureBoxReward : Record<TreasureBoxReward> {
  std::int64_t TreasureBoxRewardGroupId = 0;
  std::int64_t ItemId = 0;
  int Amount = 0;

  One<struct Item> Item;

  static RecList<TreasureBoxReward> Rewards(std::int64_t groupId) { return AllBy("TreasureBoxRewardGroupId", groupId); }
};

}  // namespace olvane
