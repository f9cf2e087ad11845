/*
 * Links a gained dragon break to the first form of its line.
 */
#include "model/units/beast_limitbreak_heart.h"

#include "model/core/table.h"

namespace olvane {

TABLE(BeastLimitbreakHeart, "beast_limitbreak_hearts", COLUMNS(Id, EvolOrigin, HeartId), LINK(Beast, EvolOrigin),
      LINK(Heart, HeartId));

}  // namespace olvane
