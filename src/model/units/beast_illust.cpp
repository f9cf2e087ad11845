/*
 * Maps the credit of a dragon line; `EvolOrigin` leads to its first form.
 */
#include "model/units/beast_illust.h"

#include "model/core/table.h"

namespace olvane {

TABLE(BeastIllust, "beast_illusts", COLUMNS(Id, EvolOrigin, IllustratorId), LINK(Beast, EvolOrigin),
      LINK(Illustrator, IllustratorId));

}  // namespace olvane
