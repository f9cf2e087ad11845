/*
 * Declares what three searches remember, each value under its own key. The guild and user searches
 * share many names, such as `StayTermId`, and their key prefixes keep the two apart. Both store
 * ids for conditions such as the mood, while the rookie search stores positions. Each value is
 * written on its own, so a caller that changes several conditions sets each of them.
 */
#pragma once

#include "model/preferences/preference.h"

// The conditions and sort choices that the recruiting board's searches keep between visits.
namespace olvane::Setting {

struct GuildSearch {
  PREFERENCE(Int, Rookie, "GuildSearchRookie");
  PREFERENCE(Int, AutoApproval, "GuildSearchAutoApproval");
  PREFERENCE(Long, NeededAtkDfnSumId, "GuildSearchNeededAtkDfnSumId");
  PREFERENCE(Long, NeededBattlePositionId, "GuildSearchNeededBattlePositionId");
  PREFERENCE(Long, StayTermId, "GuildSearchStayTermId");
  // The key says `UserCount` where the name says `UsersCount`; changing the key to match would
  // lose the choice already stored.
  PREFERENCE(Long, NeededUsersCountId, "GuildSearchNeededUserCountId");
  PREFERENCE(Long, GradeId, "GuildSearchGradeId");
  PREFERENCE(Long, RatingId, "GuildSearchRatingId");
  PREFERENCE(Long, FirstMoodId, "GuildSearchFirstMoodId");
  PREFERENCE(Long, SecondMoodId, "GuildSearchSecondMoodId");
  // An order is set even before the player has chosen one: id 1.
  PREFERENCE(Long, SearchOrderId, "GuildSearchSearchOrderId", 1);
  PREFERENCE(Text, SortButtonSpriteName, "GuildSearchSortButtonSpriteName", "Icon_regist_day");
  PREFERENCE(Text, SortFrameName, "GuildSearchSortFrameName", "1");
  PREFERENCE(Bool, Sort, "GuildSearchSort");
};

struct UserSearch {
  PREFERENCE(Long, FirstAppealId, "UserSearchFirstAppealId");
  PREFERENCE(Long, SecondAppealId, "UserSearchSecondAppealId");
  PREFERENCE(Long, FirstMoodId, "UserSearchFirstMoodId");
  PREFERENCE(Long, SecondMoodId, "UserSearchSecondMoodId");
  PREFERENCE(Long, NeededAtkDfnSumId, "UserSearchNeededAtkDfnSumId");
  PREFERENCE(Long, NeededBattlePositionId, "UserSearchNeededBattlePositionId");
  PREFERENCE(Long, StayTermId, "UserSearchStayTermId");
  PREFERENCE(Long, NeededUsersCountId, "UserSearchNeededUserCountId");
  PREFERENCE(Bool, HighAttend1, "UserSearchHighAttend1");
  PREFERENCE(Bool, HighAttend2, "UserSearchHighAttend2");
  PREFERENCE(Bool, HighAttend3, "UserSearchHighAttend3");
  PREFERENCE(Long, SearchOrderId, "UserSearchSearchOrderId", 1);
  PREFERENCE(Text, SortButtonSpriteName, "UserSearchSortButtonSpriteName", "Icon_regist_day");
  PREFERENCE(Text, SortFrameName, "UserSearchSortFrameName", "1");
  PREFERENCE(Bool, Sort, "UserSearchSort");
};

// Each is a position in its table of the rookie search's choices.
struct RookieSearch {
  // A stored position depends on the table's order: with position 2 stored, an entry inserted
  // before it makes the same 2 mean its neighbour.
  PREFERENCE(Int, AttendCount, "RookieAttendCount");
  PREFERENCE(Int, Level, "RookieLevel");
  PREFERENCE(Int, MaxAtkDfnSum, "RookieMaxAtkDfnSum");
  PREFERENCE(Int, MaxDamage, "RookieMaxDamage");
  PREFERENCE(Int, MaxYell, "RookieMaxYell");
  PREFERENCE(Int, MaxYellCount, "RookieMaxYellCount");
  PREFERENCE(Int, SearchOrder, "RookieSearchOrder");
};

}  // namespace olvane::Setting
