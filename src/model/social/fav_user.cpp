/*
 * Registers FavUser as a User with the details of the follow added.
 */
#include "model/social/fav_user.h"

#include "model/core/table.h"

namespace olvane {

RECORD(FavUser, EXTRAS(FavedAt, Silent, Mutual));

}  // namespace olvane
