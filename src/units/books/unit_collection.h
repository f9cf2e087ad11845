#pragma once

#include <cstdint>
#include <set>

#include "model/units/iunit.h"

namespace olvane {

// The published orbs or dragons, and which of them the player has ever owned.
class UnitCollection {
 public:
  static UnitCollection Orbs();
  static UnitCollection Dragons();

  const RecList<IUnit>& All() const { return units; }
  bool Has(const Rec<IUnit>& unit) const { return idsInDictionary.contains(unit->Id); }
  RecList<IUnit> OwnedOf(const RecList<IUnit>& list) const;

  // Of each line, the furthest form owned short of the final one, the first form unless it has been owned and passed,
  // and the final form.
  RecList<IUnit> BookEntries() const;
  // Of each line, the furthest form owned short of the final one, and the final form if owned.
  RecList<IUnit> IconChoices() const;
  RecList<IUnit> FirstAndFinalForms() const;

 private:
  RecList<IUnit> FurthestProgress() const;

  RecList<IUnit> units;
  std::set<std::int64_t> idsInDictionary;
};

}  // namespace olvane
