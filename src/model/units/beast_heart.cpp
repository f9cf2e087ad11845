/*
 * Links a dragon form to a dragon break by id.
 */
#include "model/units/beast_heart.h"

#include "model/core/table.h"

namespace olvane {

TABLE(BeastHeart, "beast_hearts", COLUMNS(Id, BeastId, HeartId), LINK(Beast, BeastId), LINK(Heart, HeartId));

}  // namespace olvane
