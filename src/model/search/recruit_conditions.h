#pragma once

#include <cstdint>

namespace olvane {

// What a guild and a player who looks for one ask of each other on the recruiting board: the conditions that the
// player search, the guild search and a player's registration share. An id of 0 asks nothing. The guild search asks
// no appeal and no attendance.
struct RecruitConditions {
  std::int64_t firstAppealId = 0;
  std::int64_t secondAppealId = 0;
  std::int64_t firstMoodId = 0;
  std::int64_t secondMoodId = 0;
  std::int64_t neededAtkDfnSumId = 0;
  std::int64_t neededBattlePositionId = 0;
  std::int64_t stayTermId = 0;
  std::int64_t neededUsersCountId = 0;
  // Attends the first, second and third guild battle of a day.
  bool highAttend1 = false;
  bool highAttend2 = false;
  bool highAttend3 = false;

  // As the player search last searched with them.
  static RecruitConditions SavedForPlayers();
  // Kept together: a stop on the way leaves the last search's whole.
  void SaveForPlayers() const;

  bool operator==(const RecruitConditions&) const = default;
};

// What the guild search asks of a guild: the shared conditions, and its grade, rating, approval and rookies besides.
struct GuildConditions {
  RecruitConditions shared;
  std::int64_t gradeId = 0;
  std::int64_t ratingId = 0;
  int autoApproval = 0;
  int rookie = 0;

  // As the guild search last searched with them, and kept together.
  static GuildConditions Saved();
  void Save() const;

  bool operator==(const GuildConditions&) const = default;
};

// What the rookie search asks of a rookie, each a position in its fixed table of choices.
struct RookieConditions {
  int attendCount = 0;
  int level = 0;
  int maxAtkDfnSum = 0;
  int maxDamage = 0;
  int maxYell = 0;
  int maxYellCount = 0;
  int searchOrder = 0;

  // As the rookie search last searched with them, and kept together.
  static RookieConditions Saved();
  void Save() const;

  bool operator==(const RookieConditions&) const = default;
};

}  // namespace olvane
