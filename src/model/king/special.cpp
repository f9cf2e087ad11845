/*
 * Maps specials to their table; the card and skill links rest on ids that may be unset.
 */
#include "model/king/special.h"

#include "model/core/table.h"

namespace olvane {

TABLE(Special, "specials", COLUMNS(Id, Name, Label, Text, FlavorText, MinimumDamage, AtkDfnSumFactor, CardId, SkillId),
      LINK(Card, CardId), LINK(Skill, SkillId));

}  // namespace olvane
