#pragma once

#include "model/campaigns/treasure_box.h"
#include "model/core/record.h"

namespace olvane {

// The player's countdown present. Opening it replaces this row with that of the next box.
struct UserTreasureBox : Record<UserTreasureBox> {
  std::int64_t UserId = 0;
  std::int64_t TreasureBoxId = 0;
  std::int64_t TreasureBoxRewardGroupId = 0;  // what this box will pay
  DateTime AcceptableAt;
  int AcceptedCount = 0;
  int Limit = 0;
  int NotifiedCount = 0;

  One<struct User> User;
  One<struct TreasureBox> TreasureBox;

  // The box can be opened.
  bool IsReceive() const;
  // Until then; never negative.
  TimeSpan LimitTime() const;
  // The box of that kind in the same term as the player's, or null.
  Rec<olvane::TreasureBox> getTreasureBoxByKind(olvane::TreasureBox::KIND kind) const;
};

}  // namespace olvane
