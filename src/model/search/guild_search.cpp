/*
 * Binds a guild's recruiting entry and its links to the "guild_searches" table, and words the
 * number of members it looks for.
 */
#include "model/search/guild_search.h"

#include "model/core/table.h"
#include "model/search/needed_users_count.h"

namespace olvane {

TABLE(GuildSearch, "guild_searches",
      COLUMNS(Id, Rookie, AvgLevel, UsersCount, Appeal, GradeId, NeededLevelId, FirstMoodId, SecondMoodId,
              NeededAtkDfnSumId, NeededBattlePositionId, StayTermId, NeededUsersCountId, NeededRatingId, AutoApproval,
              GuildId, Full, Hide),
      LINK(NeededLevel, NeededLevelId), LINK(FirstMood, FirstMoodId), LINK(SecondMood, SecondMoodId),
      LINK(NeededAtkDfnSum, NeededAtkDfnSumId), LINK(NeededUsersCount, NeededUsersCountId), LINK(StayTerm, StayTermId),
      LINK(NeededBattlePosition, NeededBattlePositionId), LINK(NeededRating, NeededRatingId), LINK(Guild, GuildId));

// The `olvane::` is needed: inside the class the plain name means the link member, not the type.
// The label comes from the id and not through that link, so `LabelInTerm` decides what an empty id
// gives.
std::string GuildSearch::NeedUserCountStr() const { return olvane::NeededUsersCount::LabelInTerm(NeededUsersCountId); }

}  // namespace olvane
