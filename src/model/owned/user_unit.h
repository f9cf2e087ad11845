#pragma once

#include "model/owned/iuser_unit.h"

namespace olvane {

// The owned orbs and dragons seen as one table, orbs first.
class UserUnit {
 public:
  static RecList<IUserUnit> Models();

  template <class Predicate>
  static RecList<IUserUnit> Where(Predicate predicate) {
    return RecordsWhere<IUserUnit>(Models(), predicate);
  }
};

}  // namespace olvane
