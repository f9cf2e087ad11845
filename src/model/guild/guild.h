#pragma once

#include <functional>

#include "base/player_text.h"
#include "model/core/record.h"

namespace olvane {

struct GuildMessage;
struct PositionSearchOrder;

// A guild. The table holds the player's own; answers describe the others.
struct Guild : Record<Guild> {
  // A list names each once.
  std::optional<std::int64_t> ListKey() const override { return Id; }

  static constexpr int MAX_FORWARDS_COUNT = 5;

  DateTime Birthday;
  int RequestsCount = 0;  // join requests waiting
  PlayerText Label;
  PlayerText Caption;
  PlayerText Tactics;
  std::string Secret;  // names its publish/subscribe channel
  int GuildTrophiesCount = 0;
  float AttendRate = 0;
  std::string DecimalRatingForDisplay;
  int Rating = 0;
  std::string DecimalBeforeRatingForDisplay;
  int BeforeRating = 0;
  std::string DecimalDiffRatingForDisplay;
  int DiffRating = 0;  // the least int means that there is no change to show
  std::string DecimalTermMaxRatingForDisplay;
  int TermMaxRating = 0;
  std::string DecimalBeforeTermMaxRatingForDisplay;
  int BeforeTermMaxRating = 0;
  bool TermMaxRatingUpdated = false;
  int Rank = 0;  // 0 is no place
  int BeforeRank = 0;
  bool ApplyDummyRating = false;  // the rating is provisional
  bool AutoApproval = false;
  bool AcceptRequestAtTop = false;  // players may apply from the guild page
  int GuildPenny = 0;
  int Capacity = 0;
  int UsersCount = 0;
  int InteriorsCount = 0;
  int TitlesCount = 0;
  OptionalId LeaderCardId;  // the emblem in lists
  OptionalId GradeId;
  float WinRate = 0;
  std::int64_t MaxGainedBp = 0;
  std::int64_t MaxDamage = 0;
  bool JustKicked = false;
  int Point = 0;  // within its grade, out of 100
  std::optional<DateTime> GradedAt;
  int AttendScore = 0;

  Many<GuildMessage> GuildMessages;  // only in answers
  Many<struct GuildUser> GuildUsers;
  Many<struct GuildPosition> GuildPositions;
  Many<struct GuildBattleHistory> GuildBattleHistories;
  Many<struct GuildTrophy> GuildTrophies;
  One<struct GuildSummary> GuildSummary;
  One<struct GuildSearch> GuildSearch;
  One<struct Grade> Grade;

  bool IsMyGuild() const;
  // The founding day is day 1.
  int PassDays() const;
  // The most members for whom a screen makes places, whatever capacity or count a guild's answer gives.
  static constexpr int MAX_MEMBERS = 100;

  int RemainMembersConnt() const { return Capacity - UsersCount; }
  bool HasRemainMembers() const { return RemainMembersConnt() > 0; }

  // The strongest member; of equals, the one with the lower user id.
  Rec<GuildUser> Ace() const;
  int AtkDfnAvg() const;
  // The order of battle: the five strongest who do not want the back line, then the others by power.
  RecList<GuildUser> RankedGuildUsers(const std::function<bool(const GuildUser&)>& wantBack) const;
  // The seats other than the master's.
  RecList<GuildPosition> GetSortedGuildPositions(const Rec<PositionSearchOrder>& order) const;

  // Null when the guild has no grade, or its grade no borders.
  Rec<struct GuildGradeBorder> GuildGradeBorder() const;
  float GradeBorderRate() const;
  Rec<GuildTrophy> RepresentGuildTrophy() const;

  static std::string GetRank(const Rec<Guild>& guild);
  static bool IsDiffRating(const Rec<Guild>& guild);
  static std::string GetDiffRatingWithSign(const Rec<Guild>& guild);
};

}  // namespace olvane
