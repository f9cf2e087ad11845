/*
 * Joins two tables behind their common interface; ids may repeat across them, so an id alone does
 * not identify a record.
 */
#include "model/units/beast_skill.h"

#include "model/units/heart.h"
#include "model/units/subbreak.h"

namespace olvane {

RecList<IBeastSkill> BeastSkill::Models() { return ConcatModels<IBeastSkill>(Heart::Models(), Subbreak::Models()); }

Rec<IBeastSkill> BeastSkill::Find(std::int64_t id) {
  if (const Rec<Heart> heart = Heart::Find(id)) return heart;
  return Subbreak::Find(id);
}

}  // namespace olvane
