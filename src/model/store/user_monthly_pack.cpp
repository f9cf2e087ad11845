/*
 * Maps the packs that players have bought and works out from User::MonthlyPacks whether days
 * remain and how many.
 */
#include "model/store/user_monthly_pack.h"

#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"
#include "model/user/user.h"

namespace olvane {

TABLE(UserMonthlyPack, "user_monthly_packs", COLUMNS(Id, UserId, MonthlyPackId, Counter, MaxCounter, ExpiredAt),
      LINK(User, UserId), LINK(MonthlyPack, MonthlyPackId));

bool UserMonthlyPack::HasValidPack() {
  // A pack at 29 of 30 counts as valid; one at 30 of 30 does not.
  return Seq::Any(olvane::User::MonthlyPacks(), [](const auto& pack) { return pack->Counter < pack->MaxCounter; });
}

int UserMonthlyPack::GetRemainDays() {
  const auto lastEnd = Seq::Max(olvane::User::MonthlyPacks(), &UserMonthlyPack::ExpiredAt);
  // Without packs there is no last end, so lastEnd is tested before it is dereferenced. An end 2
  // days and 5 hours away gives 2.
  return lastEnd && HasValidPack() ? (*lastEnd - Times::Now()).Days() : 0;
}

}  // namespace olvane
