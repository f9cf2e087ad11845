/*
 * Ties `UserSummary` to the `user_summaries` table, with a link to the player through `UserId`.
 */
#include "model/account/user_summary.h"

#include "model/core/table.h"

namespace olvane {

TABLE(UserSummary, "user_summaries",
      COLUMNS(Id, StunCount, AttendCount, HeartCount, MaxAssaultDamage, MaxMagicDamage, MaxCriticalCount,
              MaxBackupDamage, MaxYell, UserId),
      LINK(User, UserId));

}  // namespace olvane
