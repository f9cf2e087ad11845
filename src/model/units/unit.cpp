/*
 * Joins the orb and dragon masters; Find turns to the dragons only when no orb has the id.
 */
#include "model/units/unit.h"

#include "model/units/beast.h"
#include "model/units/card.h"

namespace olvane {

RecList<IUnit> Unit::Models() { return ConcatModels<IUnit>(Card::Models(), Beast::Models()); }

Rec<IUnit> Unit::Find(std::int64_t id) {
  if (const Rec<Card> card = Card::Find(id)) return card;
  return Beast::Find(id);
}

}  // namespace olvane
