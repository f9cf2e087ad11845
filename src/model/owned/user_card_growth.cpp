/*
 * Picks, from the player's orbs and items, the bases and feeds that each kind of growth offers.
 * The static methods list bases or sellable orbs for the whole collection, while the others list
 * what can be fed to this one orb. They share two notions: whether an orb stands in a deck, which
 * usually bars it from being used up, and whether two orbs belong to the same line.
 */
#include "framework/collections.h"
#include "model/decks/user_deck_card.h"
#include "model/items/user_item.h"
#include "model/owned/user_card.h"
#include "model/user/user.h"

namespace olvane {

RecList<UserCard> UserCard::PowerupableUserCards(const RecList<UserCard>& chosenFeeds) {
  return Seq::Where(User::Me()->UserCards(), [&](const auto& orb) { return !Seq::Contains(chosenFeeds, orb); });
}

RecList<UserCard> UserCard::StrongestInEvolUserCards() {
  const RecList<UserCard> inUsedDeck = User::Me()->UserCardsInMainDeck();
  const RecList<UserCard> inAnyDeck = User::Me()->UserCardsInDeck();
  const auto growth = [&](const Rec<UserCard>& orb) {
    // Compared from left to right, so an orb at step 2 with 0 Exp beats one at step 1 with 900;
    // the decks only break ties. Card() can be followed because IsEvolable has already dropped
    // orbs without one.
    return std::tuple(orb->Card()->EvolStep, orb->Exp, Seq::Count(orb->UserCardSkills(), &UserCardSkill::Inherited),
                      Seq::Contains(inUsedDeck, orb), Seq::Contains(inAnyDeck, orb));
  };
  RecList<UserCard> strongest;
  for (const auto& line : Seq::GroupBy(Where(&UserCard::IsEvolable), &UserCard::EvolOrigin)) {
    if (line.Items.size() > 1) strongest.push_back(Seq::MaxBy(line.Items, growth));
  }
  return strongest;
}

RecList<UserCard> UserCard::LimitbreakableUserCards() {
  // Built once, outside the filter. An orb in a deck may be a base but not a feed, so if both orbs
  // of a line stand in decks, neither is listed.
  const LinesOfUnits spare(User::Me()->UserCardsNotInDeck());
  return Seq::Where(User::Me()->UserCards(), [&](const Rec<UserCard>& orb) {
    return orb->IsMaxEvol() && orb->CanLimitbreak() && spare.HasOtherOfLine(*orb);
  });
}

RecList<UserCard> UserCard::BurstableUserCards() {
  return Seq::Where(User::Me()->UserCards(), [](const auto& orb) { return orb->BurstPotential > 0; });
}

RecList<UserCard> UserCard::AllUserCardInDeck() {
  const auto orbs = Seq::Select(UserDeckCard::All(), [](const auto& slot) { return slot->UserCard(); });
  // One orb can stand in several decks, so the slots shrink to one entry per Id. Compact comes
  // first because DistinctBy reads Id from its entries.
  return Extentions::DistinctBy(Extentions::Compact(orbs), &UserCard::Id);
}

RecList<UserCard> UserCard::SellableUserCards() {
  return Extentions::ExceptBy(User::Me()->UserCards(), AllUserCardInDeck(), &UserCard::Id);
}

RecList<UserCard> UserCard::PowerupFeeds() const {
  // An orb in its final form at limit-break step 3 of 4 still keeps its line out of the feeds; at
  // 4 of 4 the line is offered too.
  const bool needsItsLine = IsEvolable() || LimitbreakStep != MaxLimitBreakCount();
  return Seq::Where(User::Me()->UserCardsNotInDeck(),
                    [&](const auto& feed) { return feed->Id != Id && !(needsItsLine && IsOtherOfLine(*feed)); });
}

RecList<UserCard> UserCard::EvolFeeds() const {
  // The feed must be able to evolve itself, so orbs of the line that are in their final form do
  // not appear.
  const auto isFeed = [&](const auto& orb) { return IsOtherOfLine(*orb) && orb->IsEvolable(); };
  return Seq::OrderBy(Seq::Where(User::Me()->UserCards(), isFeed), &UserCard::Exp);
}

int UserCard::EvolFeedCount() const {
  const RecList<UserCard> feeds = EvolFeeds();
  // Without feeds the deck list is not fetched. Three feeds of which one stands in a deck count as
  // 2.
  return feeds.empty() ? 0 : Seq::Count(Seq::Except(feeds, User::Me()->UserCardsInDeck()));
}

RecList<UserCard> UserCard::LimitbreakFeeds() const {
  const auto feeds = Seq::Where(User::Me()->UserCardsNotInDeck(), [&](const auto& orb) { return IsOtherOfLine(*orb); });
  // The least grown come first: step 1 with limit break 3 stands before step 2 with limit break 0.
  return Seq::OrderBy(feeds, [](const auto& orb) { return std::pair(orb->EvolStep, orb->LimitbreakStep); });
}

RecList<UserItem> UserCard::powerupItems() const {
  return OwnerItems([](const Item& item, int amount) { return item.IsPowerup() && amount > 0; });
}

RecList<UserItem> UserCard::skillupItems() const {
  // The amount is tested first, which spares the skill lists for items that have run out.
  return OwnerItems([&](const Item& item, int amount) { return amount > 0 && CanSkillup(item.Self()); });
}

}  // namespace olvane
