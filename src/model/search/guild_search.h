/*
 * Holds a guild's recruiting entry as plain ids and flags, with a link beside most ids that leads
 * to the row it names.
 */
#pragma once

#include "base/player_text.h"
#include "model/core/record.h"

namespace olvane {

// A guild's entry on the recruiting board. A hidden one counts as none.
struct GuildSearch : Record<GuildSearch> {
  bool Rookie = false;
  int AvgLevel = 0;
  int UsersCount = 0;
  // Free text, not a link to an `Appeal` row.
  PlayerText Appeal;
  std::int64_t GradeId = 0;
  // The optional ids may each be empty, so test the id or its link before using the row.
  OptionalId NeededLevelId;
  OptionalId FirstMoodId;
  OptionalId SecondMoodId;
  OptionalId NeededAtkDfnSumId;
  OptionalId NeededBattlePositionId;
  OptionalId StayTermId;
  OptionalId NeededUsersCountId;
  OptionalId NeededRatingId;
  // Empty is a third state, distinct from false.
  std::optional<bool> AutoApproval;
  std::int64_t GuildId = 0;
  bool Full = false;
  bool Hide = false;

  // `struct` in the template argument lets the member share the name of its type.
  One<struct NeededLevel> NeededLevel;
  One<struct Mood> FirstMood;
  One<struct Mood> SecondMood;
  One<struct NeededAtkDfnSum> NeededAtkDfnSum;
  One<struct NeededUsersCount> NeededUsersCount;
  One<struct StayTerm> StayTerm;
  One<struct NeededBattlePosition> NeededBattlePosition;
  One<struct NeededRating> NeededRating;
  One<struct Guild> Guild;

  std::string NeedUserCountStr() const;
};

}  // namespace olvane
