/*
 * Answers questions about the bosses the player has met: the row of one boss, those in their
 * period, the one with the rarest dragon, and the dragon before it. Dragons are reached from the
 * row through its boss, and either link may find nothing.
 */
#include "model/homeboss/user_boss.h"

#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"
#include "model/homeboss/boss.h"
#include "model/units/beast.h"

namespace olvane {

namespace {

Rec<Beast> BeastOf(const UserBoss& met) { return met.Boss.Any() ? met.Boss()->Beast() : nullptr; }

}  // namespace

TABLE(UserBoss, "user_bosses",
      COLUMNS(Id, Level, Hp, MaxHp, DropRate, DropUpCost, Marked, EncounteredAt, UserId, BossId, Chain, DeletedAt),
      LINK(Boss, BossId), LINK(User, UserId));

Rec<UserBoss> UserBoss::FindByBoss(const Rec<olvane::Boss>& boss) {
  return boss ? Seq::FirstOrNull(AllBy("BossId", boss->Id)) : nullptr;
}

RecList<UserBoss> UserBoss::CurrentUserBosses() {
  // The time is taken once, so that all rows are judged at the same moment.
  return Where([now = Times::Now()](const UserBoss& met) {
    const auto boss = met.Boss();
    return boss && Term::Holds(boss->StartAt, boss->EndAt, now, Term::BOTH_ENDS_EXCLUDED);
  });
}

Rec<UserBoss> UserBoss::HighestRarityUserBoss() {
  return Seq::MaxBy(All(), [](const Rec<UserBoss>& met) {
    const auto beast = BeastOf(*met);
    // A row without a known dragon counts as rarity 0, so it can win only when no row has a higher
    // one.
    return beast ? beast->Rarity : 0;
  });
}

Rec<Beast> UserBoss::DropBeast() const {
  const auto beast = BeastOf(*this);
  return beast ? beast->PrevBeast() : nullptr;
}

}  // namespace olvane
