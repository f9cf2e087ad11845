/*
 * Holds the IUnit rules that need more than a one-line look at the record's own columns.
 */
#include "model/units/iunit.h"

#include "model/masters/publish_term.h"

namespace olvane {

bool IUnit::IsGetableMedal() const {
  const Rec<IUnit> origin = EvolOriginUnit();
  return origin && origin->IsGERare();
}

std::string IUnit::RarityDisplayName(RARITY rarity) {
  // The range check keeps a raw value outside 1 to 5 away from EnumName.
  return rarity >= RARITY::N && rarity <= RARITY::LG ? EnumName(rarity) : std::string();
}

bool IUnit::IsPublishing() const { return PublishTerm::IsPublished(PublishAt); }

int IUnit::EvolutionUpSum() const {
  // An optional, not a 0 check, marks the sum as done, so a line whose bonuses total 0 is not
  // walked again.
  if (!evolutionUpSum) {
    int sum = 0;
    for (const Rec<IUnit>& form : FormsUpToThis()) sum += form->EvolutionUp;
    evolutionUpSum = sum;
  }
  return *evolutionUpSum;
}

}  // namespace olvane
