#include "model/campaigns/user_treasure_box.h"

#include <algorithm>

#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

TABLE(UserTreasureBox, "user_treasure_boxes", COLUMNS(Id, UserId, TreasureBoxId, TreasureBoxRewardGroupId),
      MOMENTS(AcceptableAt), COLUMNS(AcceptedCount, Limit, NotifiedCount), LINK(User, UserId),
      LINK(TreasureBox, TreasureBoxId));

// A box that the server gives no moment (left at the earliest date) never opens, as one whose moment cannot be read.
bool UserTreasureBox::IsReceive() const {
  return AcceptableAt != DateTime::MinValue() &&
         Term::HasCome(AcceptableAt, Times::Now(), {.ends = Term::Ends::Excluded});
}

TimeSpan UserTreasureBox::LimitTime() const { return std::max(AcceptableAt - Times::Now(), TimeSpan::Zero()); }

Rec<TreasureBox> UserTreasureBox::getTreasureBoxByKind(olvane::TreasureBox::KIND kind) const {
  const auto current = TreasureBox();
  if (!current) return nullptr;
  const auto boxes = olvane::TreasureBox::Where([&](const olvane::TreasureBox& box) {
    return box.StartAt == current->StartAt && box.EndAt == current->EndAt && box.KindEnum() == kind;
  });
  return Seq::MaxBy(boxes, &olvane::TreasureBox::Priority);
}

}  // namespace olvane
