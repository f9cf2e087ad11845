/*
 * Works out the limits and progress that orbs and dragons share, from the unit's own columns and
 * its master record. Without a master the numbers taken from it read as 0.
 */
#include "model/owned/iuser_unit.h"

#include "base/numbers.h"
#include "base/sequences.h"
#include "model/items/item.h"
#include "model/items/user_item.h"
#include "model/user/user.h"

namespace olvane {

int IUserUnit::MasterValue(int IUnit::* column) const {
  const Rec<IUnit> master = Unit();
  return master ? (*master).*column : 0;
}

int IUserUnit::Cost() const { return MasterValue(&IUnit::Cost); }

std::int64_t IUserUnit::EvolOrigin() const {
  const Rec<IUnit> master = Unit();
  return master ? master->EvolOrigin : 0;
}

// A master cap of 80 with an `AddonLevel` of 20 gives 100.
int IUserUnit::MaxLevel() const { return MasterValue(&IUnit::PreMaxLevel) + AddonLevel; }

float IUserUnit::ExpSliderValue() const {
  // With `Exp` 150 between 100 and 300, `Ratio` gets 50 and 200.
  return Level == MaxLevel() ? 1.0f : Ratio(Exp - PrevLevelExp, NextLevelExp - PrevLevelExp);
}

bool IUserUnit::IsMaxEvol() const { return EvolStep >= MasterValue(&IUnit::MaxEvolStep); }

int IUserUnit::MaxLimitBreakCount() const { return MasterValue(&IUnit::MaxLimitbreakStep); }

bool IUserUnit::CanLimitbreak() const { return Unit() && Unit()->CanLimitbreak() && LimitbreakRemainCount() > 0; }

bool IUserUnit::IsMaxLimitbreak() const { return Unit() && Unit()->CanLimitbreak() && LimitbreakRemainCount() == 0; }

RecList<UserItem> IUserUnit::OwnerItems(const std::function<bool(const Item&, int)>& keep) const {
  if (!User()) return {};
  // Holdings without an item record drop out first, because `keep` takes the item by reference. An
  // amount of 0 still reaches `keep`.
  const auto isKept = [&](const Rec<UserItem>& held) { return held->Item() && keep(*held->Item(), held->Amount); };
  return Seq::OrderBy(Seq::Where(User()->UserItems(), isKept), &UserItem::ItemId);
}

}  // namespace olvane
