/*
 * Maps day rewards to their table and works out a day's place in its sheet. The day methods look
 * at the rows that share this row's `LoginRewardId`, fetched anew through `SheetRows` on each
 * call.
 */
#include "model/login/login_reward_item.h"

#include "base/sequences.h"
#include "model/core/table.h"

namespace olvane {

TABLE(LoginRewardItem, "login_reward_items", COLUMNS(Id, LoginRewardId, Counter, CardId, BeastId, ItemId),
      COUNTS(Amount), COLUMNS(Level, MilestoneLoginRewardItemId), LINK(LoginReward, LoginRewardId),
      LINK(NextMilestoneLoginRewardItem, MilestoneLoginRewardItemId), LINK(Item, ItemId), LINK(Card, CardId),
      LINK(Beast, BeastId));

RecList<LoginRewardItem> LoginRewardItem::SheetRows() const {
  return Where([&](const LoginRewardItem& row) { return row.LoginRewardId == LoginRewardId; });
}

bool LoginRewardItem::IsLast() const {
  const int rows = Seq::Count(SheetRows());
  // With 7 rows, days 7 and 14 both end a cycle. The check for rows also prevents a division by
  // zero.
  return rows > 0 && Counter % rows == 0;
}

int LoginRewardItem::TotalCount() const {
  return Seq::Count(Seq::Distinct(Seq::Select(SheetRows(), &LoginRewardItem::Counter)));
}

Rec<LoginRewardItem> LoginRewardItem::NextLoginRewardItem(bool isLoop) const {
  if (IsLast() && !isLoop) return nullptr;
  // The last day wraps to day 1 in a loop. A day without a row gives null.
  const int nextDay = IsLast() ? 1 : Counter + 1;
  return Seq::FirstOrNull(SheetRows(), [&](const auto& row) { return row->Counter == nextDay; });
}

// True when some row names this one as its milestone.
bool LoginRewardItem::IsMilestoneLoginRewardItem() const { return !AllBy("MilestoneLoginRewardItemId", Id).empty(); }

}  // namespace olvane
