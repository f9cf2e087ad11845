/*
 * Sorts a player's orbs and dragons by where they are used, and picks the strongest ones for ideal
 * decks and dragon battles. Deck membership is gathered from the deck records, and the "not in
 * deck" lists are what remains after subtracting it by Id. The power figures all rest on one
 * ranking helper, so a change to its order affects both the ideal deck and the dragon battle
 * estimate.
 */
#include "base/numbers.h"
#include "framework/collections.h"
#include "framework/ks_const.h"
#include "model/decks/user_deck.h"
#include "model/dragon/dragon_battle_setting.h"
#include "model/masters/global_setting.h"
#include "model/owned/user_unit.h"
#include "model/user/user.h"

namespace olvane {

namespace {

// The member pointer chooses which of a deck's lists to gather. A unit placed in several decks
// comes out once, because duplicates are dropped by Id.
template <class T>
RecList<T> MembersOf(const RecList<UserDeck>& decks, RecList<T> (UserDeck::*members)() const) {
  return Extentions::DistinctBy(Seq::SelectMany(decks, members), &T::Id);
}

// Gives a list so that MembersOf can serve the used deck as well. Without a used deck the list is
// empty, and so are the members.
RecList<UserDeck> UsedDecksOf(const User& user) { return Seq::Where(user.UserDecks(), &UserDeck::Used); }

// At most one of each evolution line; of equals the newer.
template <class T>
RecList<T> Strongest(const RecList<T>& units, int count) {
  // Pairs compare by strength and then by Id. Of two units with strength 500 and Ids 7 and 9, the
  // one with Id 9 ranks first.
  const auto ranked =
      Seq::OrderByDescending(units, [](const auto& unit) { return std::pair(unit->TotalStrength(), unit->Id); });
  // Duplicates must go before the cut. With a count of 2 and strengths 900 and 800 in one line and
  // 700 in another, this gives 900 and 700; cutting first would leave only 900.
  return Seq::Take(Extentions::DistinctBy(ranked, &T::EvolOrigin), count);
}

template <class T>
int StrengthOf(const RecList<T>& units) {
  return Seq::Sum(units, &T::TotalStrength);
}

}  // namespace

Rec<UserDeck> User::UsedDeck() const { return Seq::FirstOrNull(UserDecks(), &UserDeck::Used); }

RecList<UserCard> User::UserCardsInDeck() const { return MembersOf(UserDecks(), &UserDeck::UserCards); }
RecList<UserCard> User::UserCardsInMainDeck() const { return MembersOf(UsedDecksOf(*this), &UserDeck::UserCards); }
RecList<UserBeast> User::UserBeastsInDeck() const { return MembersOf(UserDecks(), &UserDeck::UserBeasts); }
RecList<UserBeast> User::UserBeastsInMainDeck() const { return MembersOf(UsedDecksOf(*this), &UserDeck::UserBeasts); }
RecList<UserBeast> User::UserBeastsInDeckBoost() const { return MembersOf(UserDecks(), &UserDeck::BoostUserBeasts); }

RecList<UserBeast> User::UserBeastsInMainDeckBoost() const {
  return MembersOf(UsedDecksOf(*this), &UserDeck::BoostUserBeasts);
}

RecList<UserCard> User::UserCardsNotInDeck() const {
  return Extentions::ExceptBy(UserCards(), UserCardsInDeck(), &UserCard::Id);
}

RecList<UserBeast> User::UserBeastsNotInDeck() const {
  // A dragon that boosts an orb is in use although it fills no slot, so both lists are subtracted.
  return Extentions::ExceptBy(UserBeasts(), Seq::Concat(UserBeastsInDeck(), UserBeastsInDeckBoost()), &UserBeast::Id);
}

RecList<IUserUnit> User::UserUnits() const {
  return UserUnit::Where([&](const IUserUnit& unit) { return unit.UserId == Id; });
}

RecList<IUserUnit> User::UserUnitsNotInDeck() const {
  // The orbs are first turned into a list of the common unit type so that the dragons can be
  // joined to it; orbs come first.
  return Seq::Concat(ListOf<IUserUnit>(UserCardsNotInDeck()), UserBeastsNotInDeck());
}

RecList<UserBeast> User::UserMainBeasts() const { return Seq::Where(UserBeasts(), &UserBeast::IsMainBeast); }
RecList<UserBeast> User::UserSubBeasts() const { return Seq::Where(UserBeasts(), &UserBeast::IsSubBeast); }

RecList<UserBeast> User::UserBeastBoosts() const {
  return Seq::Where(UserBeasts(), [](const Rec<UserBeast>& dragon) {
    const Rec<Beast> origin = dragon->BoostOriginBeast();
    // A dragon whose boost origin cannot be found is left out, as is one whose origin has no
    // boosts.
    return origin && origin->BeastBoosts.Any();
  });
}

// Max and Min give no value for an empty list, which is where the 0 comes from.
int User::UserCardsMaxCost() const { return Seq::Max(UserCards(), &IUserUnit::Cost).value_or(0); }
int User::UserCardsMinCost() const { return Seq::Min(UserCards(), &IUserUnit::Cost).value_or(0); }
int User::UserBeastsMaxCost() const { return Seq::Max(UserBeasts(), &IUserUnit::Cost).value_or(0); }
int User::UserBeastsMinCost() const { return Seq::Min(UserBeasts(), &IUserUnit::Cost).value_or(0); }
int User::UserSubBeastsMaxCost() const { return Seq::Max(UserSubBeasts(), &IUserUnit::Cost).value_or(0); }
int User::UserSubBeastsMinCost() const { return Seq::Min(UserSubBeasts(), &IUserUnit::Cost).value_or(0); }

RecList<UserCard> User::IdealDeckCards() const { return Strongest(UserCards(), MaxDeckCardCount); }
RecList<UserBeast> User::IdealDeckMainBeasts() const { return Strongest(UserMainBeasts(), MaxDeckBeastCount); }
RecList<UserBeast> User::IdealDeckSubBeasts() const { return Strongest(UserSubBeasts(), MaxDeckSubBeastCount); }

std::int64_t User::IdealDeckMaxPower() const {
  const RecList<UserCard> orbs = IdealDeckCards();
  const RecList<UserBeast> dragons = IdealDeckMainBeasts();
  // Both lists run from strongest to weakest, so the first of each is its leader. An empty list
  // adds 0. Sub dragons have no leader.
  const int leaders = StrengthOf(Seq::Take(orbs, 1)) + StrengthOf(Seq::Take(dragons, 1));
  // The fraction is dropped once, from the leaders' joint strength: 1501 at a rate of 1.5 is
  // 2251.5 and becomes 2251.
  const int raised = Truncate<int>(static_cast<float>(leaders) * GlobalSetting::instance()->LeaderIncreaseRate);
  // The full sums already hold the leaders, so only their gain is added. With 2251 - 1501 = 750,
  // orbs of 3000, dragons of 1200 and subs of 400, the power is 5350.
  return raised - leaders + StrengthOf(orbs) + StrengthOf(dragons) + StrengthOf(IdealDeckSubBeasts());
}

RecList<UserCard> User::DragonBattleMembers() const {
  // Draws on all owned orbs, in a deck or not, and takes a fixed count where the ideal deck uses
  // the player's own limit.
  return Strongest(UserCards(), KsConst::DRAGON_BATTLE_MEMBER_COUNT);
}

float User::DragonBattleEstimateDamage() const {
  return static_cast<float>(StrengthOf(DragonBattleMembers())) * DragonBattleCardsPowerRookieRate();
}

float User::DragonBattleDamageRate(int guildMemberCount) {
  return DragonBattleSetting::Instance()->GetBonusDamageFactorData(guildMemberCount);
}

Rec<UserCard> User::TutorialUrOrb() {
  // Takes the first match in list order, not the strongest. The user table must have arrived, as
  // Me() is read directly.
  return Seq::FirstOrNull(Me()->UserCards(), [](const auto& orb) { return orb->Card() && orb->Card()->IsUltraRare(); });
}

Rec<Skill> User::TutorialSKill() {
  const Rec<UserDeck> deck = Me()->UsedDeck();
  if (!deck) return nullptr;
  const auto skills = Seq::Select(deck->UserDeckSkills(), [](const auto& row) { return row->Skill(); });
  // The selected list may hold nulls for rows without a skill, hence the test before IsDefault.
  return Seq::FirstOrNull(skills, [](const auto& skill) { return skill && !skill->IsDefault(); });
}

}  // namespace olvane
