/*
 * Maps the columns of a raid battle's records and derives two values from them. Both the rescue
 * wait and the bonus attacks left depend on the clock, the latter through the running event. They
 * are worked out anew at each call, so a kept result goes stale.
 */
#include "model/raid/battle_data.h"

#include <algorithm>

#include "base/numbers.h"
#include "framework/times.h"
#include "model/core/table.h"
#include "model/raid/raid_event.h"

namespace olvane {

RECORD(Raid::BattleData, COLUMNS(BattleSecret, CreatedAt, LastRescueAt));
RECORD(Raid::BattleLogData, COLUMNS(Id, UserRaidBossBattleId, UserId, UseRp, Damage, GainPoint, Combo, Defeated,
                                    Critical, UserLabel, LeaderCardId, RaidBattleSkillId, CreatedAt, ComboChained));
RECORD(Raid::MemberData,
       COLUMNS(UserId, UseRp, Point, RescuePoint, GivenDamage, MaxDamage, ComboCount, Defeated, LeaderCardId, UserLabel,
               UserLevel, AtkDfnSum, RookieBonus, DefaultAttackCount, FullAttackAt, CreatedAt));
RECORD(Raid::RescueDataInMe, COLUMNS(DefaultAttackCount));
RECORD(Raid::RescueData, COLUMNS(OwnerLeaderCardId, OwnerLabel, HasGuildUser, HasFollowerUser, Me));
RECORD(Raid::DefeatedData, COLUMNS(OwnerLeaderCardId, OwnerLabel, HasGuildUser, DefeatedAt));
RECORD(Raid::DefeatReward, COLUMNS(ItemId, CardId, BeastId), COUNTS(Amount), COLUMNS(Rarity), LINK(Item, ItemId),
       LINK(Card, CardId), LINK(Beast, BeastId));

TimeSpan Raid::BattleData::GetRescueSpan() const {
  const std::int64_t elapsed = TruncateToLong((Times::Now() - LastRescueAt).TotalSeconds());
  // With 120 whole seconds elapsed, 300 - 120 leaves 180; after 300 the floor at 0 keeps the span
  // from turning negative.
  return TimeSpan(std::max<std::int64_t>(RESCUE_INTERVAL_SECONDS - elapsed, 0) * TimeSpan::TICKS_PER_SECOND);
}

int Raid::MemberData::SupportAttackAmount() const {
  const auto event = RaidEvent::CurrentEvent();
  // With 3 bonus attacks in the event and 1 made, 2 are left; without an event the same member
  // gets -1.
  return (event ? event->RpBonusAttackCount : 0) - DefaultAttackCount;
}

}  // namespace olvane
