/*
 * Binds UserFav to its table, with follower and followed linked through separate ids.
 */
#include "model/social/user_fav.h"

#include "model/core/table.h"

namespace olvane {

TABLE(UserFav, "user_favs", COLUMNS(Id, UserId, FavUserId, Silent, Mutual), LINK(User, UserId),
      LINK(FavUser, FavUserId));

}  // namespace olvane
