/*
 * Binds the entries of the recruiting board to their table and turns the ids they store into texts
 * to show. Each text is looked up anew on every call, so an appeal or a head count that expires
 * changes what the entry shows while its stored id stays the same.
 */
#include "model/search/user_search.h"

#include "model/core/table.h"
#include "model/search/appeal.h"
#include "model/search/mood.h"
#include "model/search/needed_users_count.h"

namespace olvane {

TABLE(UserSearch, "user_searches",
      COLUMNS(Id, AtkDfnSum, Level, StartAt, NeededUsersCountId, MoodId, UserId, Hide, FirstMoodId, SecondMoodId,
              FirstAppealId, SecondAppealId, NeededAtkDfnSumId, NeededBattlePositionId, StayTermId, HighAttend1,
              HighAttend2, HighAttend3),
      LINK(NeededUsersCount, NeededUsersCountId), LINK(Mood, MoodId), LINK(User, UserId),
      LINK(NeededAtkDfnSum, NeededAtkDfnSumId), LINK(StayTerm, StayTermId),
      LINK(NeededBattlePosition, NeededBattlePositionId));

namespace {

constexpr const char* UNSPECIFIED = "指定無し";

// An expired appeal reads the same as a missing one.
std::string AppealLabel(OptionalId id) {
  const auto appeal = Appeal::Find(id);
  return appeal && appeal->IsInTerm() ? appeal->Label : UNSPECIFIED;
}

// Moods have no term, so being found is enough.
std::string MoodLabel(OptionalId id) {
  const auto mood = Mood::Find(id);
  return mood ? mood->Label : UNSPECIFIED;
}

}  // namespace

std::string UserSearch::FirstAppealStr() const { return AppealLabel(FirstAppealId); }
std::string UserSearch::SecondAppealStr() const { return AppealLabel(SecondAppealId); }
std::string UserSearch::FirstMoodStr() const { return MoodLabel(FirstMoodId); }
std::string UserSearch::SecondMoodStr() const { return MoodLabel(SecondMoodId); }
// The qualified name is needed because the member `NeededUsersCount` hides the type. A missing or
// expired choice gives an empty text here, not `UNSPECIFIED`.
std::string UserSearch::NeedUserCountStr() const { return olvane::NeededUsersCount::LabelInTerm(NeededUsersCountId); }

}  // namespace olvane
