/*
 * Ties `UserSetting` to the `user_settings` table. Its links find the player by `UserId` and the
 * base card by `BaseUserCardId`, which may be unset.
 */
#include "model/account/user_setting.h"

#include "model/core/table.h"

namespace olvane {

TABLE(UserSetting, "user_settings",
      COLUMNS(Id, FeedSelectLevel1, FeedSelectEvoled, FeedSelectR2, FeedSelectR3, GachaAutoR1, GachaAutoR2, GachaAutoR3,
              BaseUserCardId, RejectHasSkill, GachaAutoRare1, GachaAutoRare2, GachaAutoRare3, AutoRaiseDragonDropRate,
              UserId, Adult, LeaderCardSet),
      LINK(User, UserId), LINK(BaseUserCard, BaseUserCardId));

}  // namespace olvane
