#pragma once

#include "model/core/record.h"

namespace olvane {

// A rookie's battle statistics, by which guilds search for recruits.
struct UserRookieSearch : Record<UserRookieSearch> {
  // A list names each once.
  std::optional<std::int64_t> ListKey() const override { return Id; }

  std::int64_t UserId = 0;
  int MaxAtkDfnSum = 0;
  int MaxAtkDfnSumRanking = 0;
  std::int64_t MaxDamage = 0;
  std::int64_t MaxDamageRanking = 0;
  std::int64_t MaxYell = 0;
  std::int64_t MaxYellRanking = 0;
  int MaxYellCount = 0;
  int MaxYellCountRanking = 0;
  int AttendCount = 0;
  int HeldCount = 0;
  std::optional<DateTime> SummarizedDate;

  One<struct User> User;

  bool IsRookiePowerBonus() const;
  // The power that counts in battle.
  int AtkDfnSumAdd() const;
};

}  // namespace olvane
