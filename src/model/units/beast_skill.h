#pragma once

#include "model/units/ibeast_skill.h"

namespace olvane {

// The dragon breaks and the sub breaks seen as one table, dragon breaks first.
class BeastSkill {
 public:
  // The kind of dragon, for the filters of the dragon lists.
  NESTED_ENUM(KIND, Main = 0, Sub = 1);

  static RecList<IBeastSkill> Models();
  // A dragon break and a sub break that share an id resolve to the dragon break.
  static Rec<IBeastSkill> Find(std::int64_t id);

  template <class Predicate>
  static RecList<IBeastSkill> Where(Predicate predicate) {
    return RecordsWhere<IBeastSkill>(Models(), predicate);
  }
};

}  // namespace olvane
