/*
 * Maps the credit of an orb line; `EvolOrigin` leads to its first form.
 */
#include "model/units/card_illust.h"

#include "model/core/table.h"

namespace olvane {

TABLE(CardIllust, "card_illusts", COLUMNS(Id, EvolOrigin, IllustratorId), LINK(Card, EvolOrigin),
      LINK(Illustrator, IllustratorId));

}  // namespace olvane
