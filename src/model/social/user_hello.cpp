/*
 * Registers the greeting's columns and links its two players through UserId and FromUserId.
 */
#include "model/social/user_hello.h"

#include "model/core/table.h"

namespace olvane {

RECORD(UserHello, COLUMNS(UserGachap, FromUserGachap, Id, At, UserId, FromUserId), LINK(User, UserId),
       LINK(FromUser, FromUserId));

}  // namespace olvane
