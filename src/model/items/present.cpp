/*
 * Turns an entry of the present box into its name, its amount with a counting word, and the item
 * that stands for it. An entry may name something the tables lack, so ItemName asks IsInvalid
 * before it follows a link.
 */
#include "model/items/present.h"

#include "base/format.h"
#include "framework/text_operations.h"
#include "model/core/table.h"
#include "model/items/item.h"
#include "model/units/beast.h"
#include "model/units/card.h"

namespace olvane {
namespace {

constexpr auto INVALID_ITEM = "存在しないアイテムです。";
constexpr auto DEFAULT_COUNTING_WORD = "個";

}  // namespace

RECORD(Present, COLUMNS(Reason, Id), COUNTS(Amount),
       COLUMNS(Level, DeletedAt, PresentReasonId, UserId, CardId, BeastId, ItemId), EXTRAS(CreatedAt),
       LINK(Card, CardId), LINK(Beast, BeastId), LINK(Item, ItemId), LINK(User, UserId));
RECORD(AcceptedPresent, EXTRAS(PageLinkName));

bool Present::IsInvalid() const { return (IsCard() && !Card()) || (IsBeast() && !Beast()) || (IsItem() && !Item()); }

Rec<Item> Present::GetItem() const {
  if (IsCard()) return olvane::Item::FindItem(olvane::Item::Types::Card);
  if (IsBeast()) return olvane::Item::FindItem(olvane::Item::Types::Beast);
  return Item();
}

std::string Present::ItemName() const {
  // Must come first: past it, an id that is set has a link that can be read. An entry without ids
  // passes this test and gets the same text at the end.
  if (IsInvalid()) return INVALID_ITEM;
  if (IsCard()) return Card()->Label;
  if (IsBeast()) return Beast()->Label;
  return IsItem() ? Item()->Label : INVALID_ITEM;
}

std::string Present::DispAmountWithUnit() const {
  if (Kind() == KIND::Unit) return Concat(Extentions::ToCommaString(Amount), UNIT_COUNTING_WORD);
  // An item that is not found has no counting word to offer, so the general one replaces it.
  return Concat(Extentions::ToCommaString(Amount), IsInvalid() ? DEFAULT_COUNTING_WORD : Unit());
}

}  // namespace olvane
