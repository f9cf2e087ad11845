/*
 * Finds the player's items by kind, and tells whether one can awaken a given orb. RowsOf picks the
 * rows by a test on the item's name. The inherit, re-inherit and reset finders then narrow them to
 * the current player, while the other finders do not look at the owner.
 */
#include "model/items/user_item.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/items/item.h"
#include "model/user/user.h"

namespace olvane {
namespace {

template <class Test>
RecList<UserItem> RowsOf(Test isOfKind) {
  return UserItem::Where([&](const UserItem& held) {
    const Rec<Item> item = held.Item();
    // Rows with an unknown item are dropped here, so those who use the result may read the item
    // without a test. The invoke takes member functions and lambdas alike.
    return item && std::invoke(isOfKind, *item);
  });
}

// While there is no current player, no row counts as mine.
bool IsMine(const Rec<UserItem>& held) { return User::Me() && held->UserId == User::Me()->Id; }
bool IsMineAndLeft(const Rec<UserItem>& held) { return IsMine(held) && held->Amount > 0; }

}  // namespace

TABLE(UserItem, "user_items", COLUMNS(Id), COUNTS(Amount), COLUMNS(UserId, ItemId), LINK(Item, ItemId),
      LINK(User, UserId));

Rec<UserItem> UserItem::FindInheritItem() { return Seq::FirstOrNull(RowsOf(&olvane::Item::IsInherit), IsMineAndLeft); }

Rec<UserItem> UserItem::FindReInheritItem() {
  return Seq::FirstOrNull(RowsOf(&olvane::Item::IsReInherit), IsMineAndLeft);
}

// The amount is not tested, so the row may hold 0.
Rec<UserItem> UserItem::FindResetItem() { return Seq::FirstOrNull(RowsOf(&olvane::Item::IsReset), IsMine); }

Rec<UserItem> UserItem::Jewel() {
  return Seq::FirstOrNull(RowsOf([](const olvane::Item& item) { return item.Name == "jewel"; }));
}

RecList<UserItem> UserItem::GachaTicket() { return RowsOf(&olvane::Item::IsTicket); }
RecList<UserItem> UserItem::BurstItem() { return RowsOf(&olvane::Item::IsBurstCard); }

bool UserItem::IsAvailableBurstItem(std::int64_t evolOriginId, int rarity, int unitCost) {
  return Seq::Any(BurstItem(), [&](const Rec<UserItem>& held) {
    const auto item = held->Item();
    // An item without a limit fits every orb, one for a line fits that line, and one for cost 13
    // fits costs up to 13. The cost test is false for a line's item, so its id is never compared
    // as a cost. Rarity must match exactly.
    const bool fitsTheOrb = !item->IsBurstLimitedItem() || item->BurstForUnitEvolOrigin() == evolOriginId ||
                            item->IsBurstItemCostOverUnitCost(unitCost);
    return held->Amount > 0 && item->BurstRarity() == rarity && fitsTheOrb;
  });
}

}  // namespace olvane
