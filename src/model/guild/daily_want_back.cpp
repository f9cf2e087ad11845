/*
 * Maps a member's daily wishes to their table, and links each to its member.
 */
#include "model/guild/daily_want_back.h"

#include "model/core/table.h"

namespace olvane {

TABLE(DailyWantBack, "daily_want_backs",
      COLUMNS(Id, At, GuildUserId, GuildId, WantBackSide1, WantBackSide2, WantBackSide3), LINK(GuildUser, GuildUserId));

}  // namespace olvane
