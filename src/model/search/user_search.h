/*
 * Describes a player's recruiting entry as stored ids, links to the records behind some of them,
 * and texts made from the ids on request.
 */
#pragma once

#include "model/core/record.h"

namespace olvane {

// A player's entry on the recruiting board. A hidden one counts as none.
struct UserSearch : Record<UserSearch> {
  // A list names each once.
  std::optional<std::int64_t> ListKey() const override { return Id; }

  int AtkDfnSum = 0;
  int Level = 0;
  DateTime StartAt;
  OptionalId NeededUsersCountId;
  OptionalId MoodId;
  std::int64_t UserId = 0;
  bool Hide = false;
  OptionalId FirstMoodId;
  OptionalId SecondMoodId;
  OptionalId FirstAppealId;
  OptionalId SecondAppealId;
  OptionalId NeededAtkDfnSumId;
  OptionalId NeededBattlePositionId;
  OptionalId StayTermId;
  bool HighAttend1 = false;
  bool HighAttend2 = false;
  bool HighAttend3 = false;

  // Each link has the same name as its type, so `struct` is needed to name the type here.
  One<struct NeededUsersCount> NeededUsersCount;
  One<struct Mood> Mood;
  One<struct User> User;
  One<struct NeededAtkDfnSum> NeededAtkDfnSum;
  One<struct StayTerm> StayTerm;
  One<struct NeededBattlePosition> NeededBattlePosition;

  // A choice that is not found reads "指定無し", except for the head count, whose text is then empty.
  std::string FirstAppealStr() const;
  std::string SecondAppealStr() const;
  std::string FirstMoodStr() const;
  std::string SecondMoodStr() const;
  std::string NeedUserCountStr() const;
};

}  // namespace olvane
