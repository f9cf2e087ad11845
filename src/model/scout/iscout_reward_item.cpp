/*
 * Picks the icon and the name of a reward by testing its card, then its beast, then its item.
 */
#include "model/scout/iscout_reward_item.h"

#include "model/items/item.h"
#include "model/units/beast.h"
#include "model/units/card.h"

namespace olvane {

IScoutRewardItem::ICON_KIND IScoutRewardItem::IconKind() const {
  if (IsCard()) return ICON_KIND::Card;
  if (IsBeast()) return ICON_KIND::Beast;
  // `Position` is never returned here; a subclass that can give one has to override this.
  return IsItem() ? ICON_KIND::Item : ICON_KIND::Card;
}

std::string IScoutRewardItem::Label() const {
  if (IsCard()) return Card.Any() ? Card()->Label : "";
  if (IsBeast()) return Beast.Any() ? Beast()->Label : "";
  // With no id set this is reached as well and gives an empty name, although `IconKind` then says
  // `Card`.
  return Item.Any() ? Item()->Label : "";
}

}  // namespace olvane
