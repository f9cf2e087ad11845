/*
 * Ties the raid battle's fields to its table, and asks the boss's own row, found by `RaidBossId`,
 * whether the battle is rare.
 */
#include "model/raid/user_raid_boss_battle.h"

#include "model/core/table.h"
#include "model/raid/raid_boss.h"

namespace olvane {

TABLE(UserRaidBossBattle, "user_raid_boss_battles",
      COLUMNS(RaidBossId, Id, UserId, Hp, MaxHp, Rare, Level, Combo, LastComboUserId, RescueType, RareRateUpReserved,
              Defeated, AttendCount, MvpUserId, LastAttackUserId, RescuePointFactor),
      LINK(User, UserId));

bool UserRaidBossBattle::IsRareBattle() const {
  const auto boss = RaidBoss::Find(RaidBossId);
  // A boss id without a row counts as not rare.
  return boss && boss->IsRare();
}

}  // namespace olvane
