/*
 * Binds the rookie statistics to their table and derives the power that counts, by passing the
 * stored power and the linked player's rookie flag through the rules in Rookie.
 */
#include "model/search/user_rookie_search.h"

#include "model/core/table.h"
#include "model/guild/rookie.h"
#include "model/user/user.h"

namespace olvane {

TABLE(UserRookieSearch, "user_rookie_searches",
      COLUMNS(Id, UserId, MaxAtkDfnSum, MaxAtkDfnSumRanking, MaxDamage, MaxDamageRanking, MaxYell, MaxYellRanking,
              MaxYellCount, MaxYellCountRanking, AttendCount, HeldCount, SummarizedDate),
      LINK(User, UserId));

bool UserRookieSearch::IsRookiePowerBonus() const {
  // Without a linked player there is no bonus.
  const auto user = User();
  return user && Rookie::IsRookiePowerBonus(user->IsRookie, MaxAtkDfnSum);
}

int UserRookieSearch::AtkDfnSumAdd() const { return Rookie::GetRookieAtkDfnSum(IsRookiePowerBonus(), MaxAtkDfnSum); }

}  // namespace olvane
