/*
 * Registers UserCheer, with receiver and sender linked through separate ids.
 */
#include "model/social/user_cheer.h"

#include "model/core/table.h"

namespace olvane {

RECORD(UserCheer, COLUMNS(Ap, Id, At, UserId, FromUserId), LINK(User, UserId), LINK(FromUser, FromUserId));

}  // namespace olvane
