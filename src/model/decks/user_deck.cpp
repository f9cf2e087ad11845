/*
 * Resolves a deck's slots to the owned units behind them and derives membership, candidates, costs
 * and stat totals from the result. Slots whose unit is missing drop out first, so the later steps
 * can read the units without a null test. Candidates come from comparing evolution lines with what
 * User::Me() owns, and the lists for a replacement build on those for an addition. Owned units and
 * cost limits are those of the current player, whatever the deck's UserId says.
 */
#include "model/decks/user_deck.h"

#include "framework/collections.h"
#include "model/core/table.h"
#include "model/user/user.h"

namespace olvane {

namespace {

template <class T>
RecList<T> OfOtherLines(const RecList<T>& owned, const RecList<T>& members) {
  const auto lines = Seq::Select(members, &IUserUnit::EvolOrigin);
  return Seq::Where(owned, [&](const Rec<T>& unit) { return !Seq::Contains(lines, unit->EvolOrigin()); });
}

// `swappable` are the members that may change places with `leaving`.
template <class T>
RecList<T> Replacements(const Rec<T>& leaving, const RecList<T>& addable, const RecList<T>& swappable,
                        const RecList<T>& owned) {
  // With nobody leaving there is no line to look up, and the lambda below would read through null.
  if (!leaving) return Seq::Concat(addable, swappable);
  const auto sameLine =
      Seq::Where(owned, [&](const auto& unit) { return unit->EvolOrigin() == leaving->EvolOrigin(); });
  // The addable units exclude every line in the deck, the leaving unit's own included, so that
  // line has to be added back here.
  RecList<T> candidates = Seq::Concat(addable, swappable, sameLine);
  // The leaving unit can be present twice, through swappable and through sameLine. std::erase
  // removes every match, so a unit is not offered as its own replacement.
  std::erase(candidates, leaving);
  return candidates;
}

// Sums through the slots and not the owned units, so the leader's rate and the orbs' boosts are
// included. Main and sub dragons both count, and a slot without its unit adds 0.
int StatSum(const UserDeck& deck, int (UserDeckCard::*ofOrb)() const, int (UserDeckBeast::*ofDragon)() const) {
  return Seq::Sum(deck.UserDeckCards(), ofOrb) + Seq::Sum(deck.UserDeckBeasts(), ofDragon);
}

}  // namespace

TABLE(UserDeck, "user_decks", COLUMNS(DisplayName, Id, UserId, No, Name, Used), LINK(User, UserId),
      LINK_BY(UserDeckCards, UserDeckId), LINK_BY(UserDeckBeasts, UserDeckId), LINK_BY(UserDeckSkills, UserDeckId),
      LINK_BY(UserDeckHearts, UserDeckId), LINK_BY(UserDeckSubbreaks, UserDeckId));

RecList<UserDeckBeast> UserDeck::UserMainBeasts() const { return Seq::Where(UserDeckBeasts(), &UserDeckBeast::IsMain); }
RecList<UserDeckBeast> UserDeck::UserSubBeasts() const { return Seq::Where(UserDeckBeasts(), &UserDeckBeast::IsSub); }

RecList<UserDeckCardBeast> UserDeck::UserDeckCardBeasts() const {
  return Seq::SelectMany(UserDeckCards(), [](const auto& slot) { return slot->UserDeckCardBeasts(); });
}

// Null when no slot is flagged as leader, so callers must test the result.
Rec<UserDeckCard> UserDeck::LeaderCard() const { return Seq::FirstOrNull(UserDeckCards(), &UserDeckCard::Leader); }
Rec<UserDeckBeast> UserDeck::LeaderBeast() const { return Seq::FirstOrNull(UserDeckBeasts(), &UserDeckBeast::Leader); }

RecList<UserCard> UserDeck::UserCards() const {
  return Extentions::Compact(Seq::Select(UserDeckCards(), [](const auto& slot) { return slot->UserCard(); }));
}

RecList<UserBeast> UserDeck::DragonsIn(const RecList<UserDeckBeast>& slots) {
  return Extentions::Compact(Seq::Select(slots, [](const auto& slot) { return slot->UserBeast(); }));
}

RecList<UserBeast> UserDeck::UserBeasts() const { return DragonsIn(UserDeckBeasts()); }

RecList<UserBeast> UserDeck::BoostUserBeasts() const {
  // The orb slots hand on null entries for missing dragons. Compact has to remove them, because
  // OfOtherLines reads EvolOrigin from every member.
  return Extentions::Compact(Seq::SelectMany(UserDeckCards(), &UserDeckCard::UserDeckCardBeastUserBeasts));
}

bool UserDeck::IsInDeck(const Rec<IUserUnit>& unit) const {
  if (!unit) return false;
  const auto isIt = [&](const auto& member) { return member->Id == unit->Id; };
  // Ids are compared only within one kind, since an orb and a dragon may carry the same number.
  return unit->IsBeast() ? Seq::Any(UserBeasts(), isIt) : Seq::Any(UserCards(), isIt);
}

RecList<UserCard> UserDeck::RemainUserCards() const { return OfOtherLines(User::Me()->UserCards(), UserCards()); }

RecList<UserBeast> UserDeck::RemainUserBeasts() const {
  // The members here are main and sub dragons together, so a line used in a sub slot also blocks a
  // main candidate.
  return OfOtherLines(User::Me()->UserMainBeasts(), UserBeasts());
}

RecList<UserBeast> UserDeck::RemainUserSubBeasts() const {
  return OfOtherLines(User::Me()->UserSubBeasts(), UserBeasts());
}

RecList<UserBeast> UserDeck::RemainUserCardBeasts() const {
  // Only boost dragons block each other here: a line in a main or sub slot may still boost.
  return OfOtherLines(User::Me()->UserBeastBoosts(), BoostUserBeasts());
}

RecList<UserCard> UserDeck::RemainUserCardsToReplace(const Rec<UserDeckCard>& slot) const {
  // The slot itself must not be null, but its orb may be.
  const auto swappable = slot->Leader ? UserCards() : RecList<UserCard>();
  return Replacements(slot->UserCard(), RemainUserCards(), swappable, User::Me()->UserCards());
}

RecList<UserBeast> UserDeck::RemainUserBeastsToReplace(const Rec<UserDeckBeast>& slot) const {
  // Only main dragons can change places with the leader, although sub dragons also block lines in
  // the addable list.
  const auto swappable = slot->Leader ? DragonsIn(UserMainBeasts()) : RecList<UserBeast>();
  return Replacements(slot->UserBeast(), RemainUserBeasts(), swappable, User::Me()->UserMainBeasts());
}

RecList<UserBeast> UserDeck::RemainUserSubBeastsToReplace(const Rec<UserDeckBeast>& slot) const {
  return Replacements(slot->UserBeast(), RemainUserSubBeasts(), {}, User::Me()->UserSubBeasts());
}

int UserDeck::CardCostSum() const { return Seq::Sum(UserCards(), &IUserUnit::Cost); }
int UserDeck::BeastCostSum() const { return Seq::Sum(DragonsIn(UserMainBeasts()), &IUserUnit::Cost); }
int UserDeck::SubBeastCostSum() const { return Seq::Sum(DragonsIn(UserSubBeasts()), &IUserUnit::Cost); }
// A limit of 100 with orbs costing 60 and 55 gives -15. Orbs missing from the table cost nothing.
int UserDeck::RemainCardCost() const { return User::Me()->MaxDeckCost - CardCostSum(); }
int UserDeck::RemainBeastCost() const { return User::Me()->MaxDeckCostBeast - BeastCostSum(); }
int UserDeck::RemainSubBeastCost() const { return User::Me()->MaxDeckCostSubBeast - SubBeastCostSum(); }

int UserDeck::AssaultAtkSum() const { return StatSum(*this, &UserDeckCard::AssaultAtk, &UserDeckBeast::AssaultAtk); }
int UserDeck::AssaultDfnSum() const { return StatSum(*this, &UserDeckCard::AssaultDfn, &UserDeckBeast::AssaultDfn); }
int UserDeck::MagicAtkSum() const { return StatSum(*this, &UserDeckCard::MagicAtk, &UserDeckBeast::MagicAtk); }
int UserDeck::MagicDfnSum() const { return StatSum(*this, &UserDeckCard::MagicDfn, &UserDeckBeast::MagicDfn); }

}  // namespace olvane
