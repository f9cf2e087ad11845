/*
 * Joins the orb and dragon tables into one list of their shared interface.
 */
#include "model/owned/user_unit.h"

#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"

namespace olvane {

RecList<IUserUnit> UserUnit::Models() { return ConcatModels<IUserUnit>(UserCard::Models(), UserBeast::Models()); }

}  // namespace olvane
