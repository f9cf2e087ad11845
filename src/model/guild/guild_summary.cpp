/*
 * Ties a guild's battle statistics to their table and turns the highest rating into the text
 * shown.
 */
#include "model/guild/guild_summary.h"

#include "model/core/table.h"
#include "model/guild/guild.h"

namespace olvane {

TABLE(GuildSummary, "guild_summaries",
      COLUMNS(BattleTermFrom, BattleTermTo, Id, WinsCount, LosesCount, DrawsCount, CurrentWinsCount, CurrentLosesCount,
              CurrentDrawsCount, WeeklyWinsCount, WeeklyLosesCount, WeeklyDrawsCount, MaxGainedBp, MaxDamage, GuildId,
              AttendCount, CurrentAttendCount, WeeklyAttendCount, MaxRating),
      LINK(Guild, GuildId));

// The whole-number division drops the hundredths: 123456 gives "1234". The dashes need a linked
// guild with ApplyDummyRating set, so without a guild the number is shown.
std::string GuildSummary::GetMaxRating() const {
  return Guild() && Guild()->ApplyDummyRating ? DEFAULT_RATING : std::to_string(MaxRating / 100);
}

}  // namespace olvane
