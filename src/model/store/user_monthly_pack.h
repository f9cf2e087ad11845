#pragma once

#include "model/core/record.h"

namespace olvane {

// A monthly pack that a player has bought. `User::MonthlyPacks` lists the running ones.
struct UserMonthlyPack : Record<UserMonthlyPack> {
  std::int64_t UserId = 0;
  std::int64_t MonthlyPackId = 0;
  int Counter = 0;  // the days granted so far
  int MaxCounter = 0;
  DateTime ExpiredAt;

  One<struct User> User;
  One<struct MonthlyPack> MonthlyPack;

  // A running pack has days left to grant.
  static bool HasValidPack();
  // Whole days until the last of the running packs ends; 0 without a valid one.
  static int GetRemainDays();
};

}  // namespace olvane
