/*
 * Answers which units of a collection the player has owned, and picks the lists that the book
 * pages show or count. Orbs and Dragons each load the published units and the ids in the player's
 * dictionary; the other methods only filter these. FurthestProgress is the base of both
 * BookEntries and IconChoices, which add final forms in different ways.
 */
#include "units/books/unit_collection.h"

#include <map>

#include "base/sequences.h"
#include "model/owned/user_dictionaries.h"
#include "model/units/beast.h"
#include "model/units/card.h"

namespace olvane {
namespace {

// Orbs from here on are no part of the collection.
constexpr std::int64_t EXTRA_UNIT_ID_FROM = 900000;

bool IsFirstForm(const Rec<IUnit>& unit) { return unit->EvolOrigin == unit->Id; }
bool IsFinalForm(const Rec<IUnit>& unit) { return unit->EvolStep == unit->MaxEvolStep; }

}  // namespace

UnitCollection UnitCollection::Orbs() {
  UnitCollection orbs;
  orbs.units = ListOf<IUnit>(Card::PublishingCards());
  std::erase_if(orbs.units, [](const auto& orb) { return orb->Id >= EXTRA_UNIT_ID_FROM; });
  for (const auto& row : UserCardDictionary::GetMyDictionaries()) {
    // A row may come without a card id and then adds nothing.
    if (row->CardId) orbs.idsInDictionary.insert(*row->CardId);
  }
  return orbs;
}

UnitCollection UnitCollection::Dragons() {
  UnitCollection dragons;
  dragons.units = ListOf<IUnit>(Beast::PublishingBeasts());
  for (const auto& row : UserBeastDictionary::GetMyDictionaries()) {
    if (row->BeastId) dragons.idsInDictionary.insert(*row->BeastId);
  }
  return dragons;
}

RecList<IUnit> UnitCollection::OwnedOf(const RecList<IUnit>& list) const {
  return Seq::Where(list, [&](const auto& unit) { return Has(unit); });
}

// Gives the highest owned form below the final one, for each line that has one. With steps 1 and 2
// owned of 4, only step 2 is kept. Owning the final form doesn't remove the line from here; the
// callers add final forms themselves.
RecList<IUnit> UnitCollection::FurthestProgress() const {
  const RecList<IUnit> progress = Seq::Where(units, [&](const auto& unit) { return Has(unit) && !IsFinalForm(unit); });
  std::map<std::int64_t, int> furthestStep;
  for (const auto& unit : progress) {
    // A new entry starts at 0 and is raised to the highest step seen.
    int& step = furthestStep[unit->EvolOrigin];
    step = std::max(step, unit->EvolStep);
  }
  return Seq::Where(progress, [&](const auto& unit) { return unit->EvolStep == furthestStep.at(unit->EvolOrigin); });
}

// Final forms are listed whether owned or not. A first form appears as a locked slot only until it
// is owned, when FurthestProgress takes over the line. The two parts share no unit, so nothing is
// listed twice.
RecList<IUnit> UnitCollection::BookEntries() const {
  return Seq::Concat(FurthestProgress(), Seq::Where(units, [&](const auto& unit) {
                       return IsFinalForm(unit) || (IsFirstForm(unit) && !Has(unit));
                     }));
}

RecList<IUnit> UnitCollection::IconChoices() const {
  // Unlike BookEntries, this takes final forms only when owned, so each choice is an orb that the
  // player has had.
  return Seq::Concat(FurthestProgress(), OwnedOf(Seq::Where(units, IsFinalForm)));
}

RecList<IUnit> UnitCollection::FirstAndFinalForms() const {
  // A unit with a single form is both first and final, but passes the one test once and so counts
  // once.
  return Seq::Where(units, [](const auto& unit) { return IsFirstForm(unit) || IsFinalForm(unit); });
}

}  // namespace olvane
