#pragma once

#include "model/core/record.h"

namespace olvane {

struct IUnit;

// The orb and dragon masters seen as one table, orbs first.
class Unit {
 public:
  // The size class of a unit's standing picture.
  NESTED_ENUM(UnitStandViewScale, Small = 0, Normal = 1, Large = 2, ExLarge = 3);
  NESTED_ENUM(BeastEvolStep, Step1 = 1, Step2 = 2, Step3 = 3);

  // Orbs from this id up are left out of the dictionary and the leader icon choice.
  static constexpr int EXTRA_UNIT_ID = 900000;

  static RecList<IUnit> Models();
  // An orb and a dragon that share an id resolve to the orb.
  static Rec<IUnit> Find(std::int64_t id);

  template <class Predicate>
  static RecList<IUnit> Where(Predicate predicate) {
    return RecordsWhere<IUnit>(Models(), predicate);
  }
};

}  // namespace olvane
