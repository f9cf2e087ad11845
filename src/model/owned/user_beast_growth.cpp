/*
 * Selects the current player's dragons for each growth screen, the feeds for one dragon and the
 * items that suit it. Feeds and dragons for sale come from those outside the deck, while a dragon
 * in the deck can still be the one that grows.
 */
#include "base/sequences.h"
#include "model/items/user_item.h"
#include "model/owned/user_beast.h"
#include "model/user/user.h"

namespace olvane {

RecList<UserBeast> UserBeast::PowerupableUserBeasts() { return User::Me()->UserBeasts(); }

RecList<UserBeast> UserBeast::LimitbreakableUserBeasts() {
  // Built once, before the filter runs. If dragon 7 is in the deck and 9 of its line is spare, 7
  // passes because of 9, but 9 does not, being the only spare one.
  const LinesOfUnits spare(User::Me()->UserBeastsNotInDeck());
  return Seq::Where(User::Me()->UserBeasts(), [&](const Rec<UserBeast>& dragon) {
    return dragon->IsMaxEvol() && dragon->CanLimitbreak() && spare.HasOtherOfLine(*dragon);
  });
}

RecList<UserBeast> UserBeast::SellableUserBeasts() { return User::Me()->UserBeastsNotInDeck(); }
RecList<UserBeast> UserBeast::HasHeartBeasts() { return User::Me()->UserMainBeasts(); }
RecList<UserBeast> UserBeast::HasSubbreakBeasts() { return User::Me()->UserSubBeasts(); }

RecList<UserBeast> UserBeast::PowerupFeeds() const {
  return Seq::Where(User::Me()->UserBeastsNotInDeck(), [&](const auto& feed) { return feed->Id != Id; });
}

RecList<UserBeast> UserBeast::LimitbreakFeeds() const {
  const auto feeds =
      Seq::Where(User::Me()->UserBeastsNotInDeck(), [&](const auto& dragon) { return IsOtherOfLine(*dragon); });
  // The least developed come first: steps (0, 2) stand before (1, 0).
  return Seq::OrderBy(feeds, [](const auto& dragon) { return std::pair(dragon->EvolStep, dragon->LimitbreakStep); });
}

RecList<UserItem> UserBeast::BeastupAllItems() const {
  return OwnerItems([](const Item& item, int amount) {
    return item.IsBeastup() || item.IsSkillupBeast() || item.IsSkillupAll() || item.IsEvolup() || item.IsBurstBeast() ||
           (item.IsBoostup() && amount > 0);
  });
}

RecList<UserItem> UserBeast::BeastupItems() const {
  const auto heart = UserBeastHeart();
  // Without a heart, or without its master, no skill item is kept.
  const bool canSkillup = heart && heart->Heart() && heart->Level != heart->Heart()->MaxLevel;
  return OwnerItems([&](const Item& item, int amount) {
    // The first kind that matches decides. Only awakening items need an amount above 0 here.
    if (item.IsBeastup()) return Level != MaxLevel();
    if (item.IsSkillupBeast() || item.IsSkillupAll()) return canSkillup;
    if (item.IsEvolup()) return Beast() && EvolStep != Beast()->MaxEvolStep;
    return item.IsBurstBeast() && item.BurstRarity() == Rarity && amount > 0;
  });
}

}  // namespace olvane
