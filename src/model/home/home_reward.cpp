/*
 * Turns item amounts, beasts and presents into one common form of reward, and finds the records
 * again by the ids that this form keeps.
 */
#include "model/home/home_reward.h"

#include "base/sequences.h"
#include "model/homeboss/boss.h"
#include "model/items/item.h"
#include "model/items/item_amount.h"
#include "model/items/present.h"
#include "model/units/beast.h"
#include "model/units/card.h"

namespace olvane {

// BeastId and Level stay empty here, so `IsBeast` is false for such a reward.
HomeRewardModel HomeRewardModel::From(const ItemAmount& itemAmount) {
  return {.CardId = itemAmount.CardId, .ItemId = itemAmount.ItemId, .Amount = itemAmount.Amount};
}

HomeRewardModel HomeRewardModel::From(const olvane::Beast& beast) { return {.BeastId = beast.Id, .Amount = 1}; }

std::vector<HomeRewardModel> HomeRewardModel::CreateFromPresents(const RecList<Present>& presents) {
  return Seq::Select(presents, [](const Rec<Present>& present) {
    // The values go in by position, so their order must follow the declaration of the fields;
    // swapped ids would still compile.
    return HomeRewardModel{present->CardId, present->BeastId, present->ItemId, present->Amount, present->Level};
  });
}

Rec<Item> HomeRewardModel::Item() const { return olvane::Item::Find(ItemId); }
Rec<Card> HomeRewardModel::Card() const { return olvane::Card::Find(CardId); }
Rec<Beast> HomeRewardModel::Beast() const { return olvane::Beast::Find(BeastId); }

}  // namespace olvane
