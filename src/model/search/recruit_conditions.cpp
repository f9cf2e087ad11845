/*
 * Carries search conditions between plain structs and the preferences, with one group of settings
 * for each of the player, guild and rookie searches. Loading builds a fresh struct field by field,
 * and saving writes the fields back inside a single `Preferences::Together` call. The player and
 * guild searches share a struct but not their settings, so saving one leaves the other's
 * conditions alone.
 */
#include "model/search/recruit_conditions.h"

#include "model/preferences/setting_search.h"
#include "platform/preferences.h"

namespace olvane {

RecruitConditions RecruitConditions::SavedForPlayers() {
  using Saved = Setting::UserSearch;
  // Designated initializers must follow the order in which the struct declares its fields, so a
  // field moved there has to move here too.
  return {.firstAppealId = Saved::FirstAppealId(),
          .secondAppealId = Saved::SecondAppealId(),
          .firstMoodId = Saved::FirstMoodId(),
          .secondMoodId = Saved::SecondMoodId(),
          .neededAtkDfnSumId = Saved::NeededAtkDfnSumId(),
          .neededBattlePositionId = Saved::NeededBattlePositionId(),
          .stayTermId = Saved::StayTermId(),
          .neededUsersCountId = Saved::NeededUsersCountId(),
          .highAttend1 = Saved::HighAttend1(),
          .highAttend2 = Saved::HighAttend2(),
          .highAttend3 = Saved::HighAttend3()};
}

GuildConditions GuildConditions::Saved() {
  using Saved = Setting::GuildSearch;
  // The appeals and the attendance flags are not named here and so keep their defaults of 0 and
  // false.
  return {.shared = {.firstMoodId = Saved::FirstMoodId(),
                     .secondMoodId = Saved::SecondMoodId(),
                     .neededAtkDfnSumId = Saved::NeededAtkDfnSumId(),
                     .neededBattlePositionId = Saved::NeededBattlePositionId(),
                     .stayTermId = Saved::StayTermId(),
                     .neededUsersCountId = Saved::NeededUsersCountId()},
          .gradeId = Saved::GradeId(),
          .ratingId = Saved::RatingId(),
          .autoApproval = Saved::AutoApproval(),
          .rookie = Saved::Rookie()};
}

void RecruitConditions::SaveForPlayers() const {
  using Saved = Setting::UserSearch;
  // A new condition needs its setter inside this block, or it is not kept whole with the rest.
  Preferences::Together([&] {
    Saved::SetFirstMoodId(firstMoodId);
    Saved::SetSecondMoodId(secondMoodId);
    Saved::SetFirstAppealId(firstAppealId);
    Saved::SetSecondAppealId(secondAppealId);
    Saved::SetNeededAtkDfnSumId(neededAtkDfnSumId);
    Saved::SetNeededBattlePositionId(neededBattlePositionId);
    Saved::SetStayTermId(stayTermId);
    Saved::SetNeededUsersCountId(neededUsersCountId);
    Saved::SetHighAttend1(highAttend1);
    Saved::SetHighAttend2(highAttend2);
    Saved::SetHighAttend3(highAttend3);
  });
}

void GuildConditions::Save() const {
  using Saved = Setting::GuildSearch;
  // Appeals and attendance in `shared` are not written: a `firstAppealId` of 3 comes back from
  // `Saved` as 0, and the two structs then compare unequal.
  Preferences::Together([&] {
    Saved::SetFirstMoodId(shared.firstMoodId);
    Saved::SetSecondMoodId(shared.secondMoodId);
    Saved::SetNeededAtkDfnSumId(shared.neededAtkDfnSumId);
    Saved::SetNeededBattlePositionId(shared.neededBattlePositionId);
    Saved::SetStayTermId(shared.stayTermId);
    Saved::SetNeededUsersCountId(shared.neededUsersCountId);
    Saved::SetGradeId(gradeId);
    Saved::SetRatingId(ratingId);
    Saved::SetAutoApproval(autoApproval);
    Saved::SetRookie(rookie);
  });
}

RookieConditions RookieConditions::Saved() {
  using Saved = Setting::RookieSearch;
  return {.attendCount = Saved::AttendCount(),
          .level = Saved::Level(),
          .maxAtkDfnSum = Saved::MaxAtkDfnSum(),
          .maxDamage = Saved::MaxDamage(),
          .maxYell = Saved::MaxYell(),
          .maxYellCount = Saved::MaxYellCount(),
          .searchOrder = Saved::SearchOrder()};
}

void RookieConditions::Save() const {
  using Saved = Setting::RookieSearch;
  // What is stored are positions, not amounts: a `level` of 2 means the third entry of the level
  // table, 30. Reordering a table changes the meaning of conditions already saved.
  Preferences::Together([&] {
    Saved::SetAttendCount(attendCount);
    Saved::SetLevel(level);
    Saved::SetMaxAtkDfnSum(maxAtkDfnSum);
    Saved::SetMaxDamage(maxDamage);
    Saved::SetMaxYell(maxYell);
    Saved::SetMaxYellCount(maxYellCount);
    Saved::SetSearchOrder(searchOrder);
  });
}

}  // namespace olvane
