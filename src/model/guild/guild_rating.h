/*
 * Holds a guild's rating, rank and battle counts for one term as plain columns, with the earlier
 * rating and rank beside the present ones. Only the guild is linked; the other ids are bare
 * numbers.
 */
#pragma once

#include "model/core/record.h"

namespace olvane {

// A guild's figures in one rating term.
struct GuildRating : Record<GuildRating> {
  std::int64_t GuildId = 0;
  std::int64_t RatingSettingId = 0;
  int Rating = 0;
  int BeforeRating = 0;
  // Empty where the row has no rank, which a plain 0 would not tell apart.
  std::optional<std::int64_t> Rank;
  std::optional<std::int64_t> BeforeRank;
  std::int64_t TotalBattleP = 0;
  std::int64_t GuildBattleMatchStatusId = 0;
  int WinCount = 0;
  int LoseCount = 0;
  int DrawCount = 0;
  OptionalId RatingRewardId;
  bool Rollback = false;

  One<struct Guild> Guild;
};

}  // namespace olvane
