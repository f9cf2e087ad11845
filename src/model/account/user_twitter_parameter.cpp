/*
 * Ties `UserTwitterParameter` to its table and to the player through `UserId`.
 */
#include "model/account/user_twitter_parameter.h"

#include "model/core/table.h"

namespace olvane {

TABLE(UserTwitterParameter, "user_twitter_parameters", COLUMNS(Id, UserId, RecoverAt, IsAuthorized),
      LINK(User, UserId));

}  // namespace olvane
