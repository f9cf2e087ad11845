/*
 * Lists the met dragons that are in term and measures how long the current chase still lasts.
 */
#include "model/dragon/user_dragon.h"

#include <algorithm>

#include "framework/times.h"
#include "model/core/table.h"
#include "model/dragon/dragon.h"
#include "model/dragon/dragon_battle_setting.h"

namespace olvane {

TABLE(UserDragon, "user_dragons",
      COLUMNS(Id, UserId, DragonId, Level, Hp, MaxHp, DropRate, MaxDropRate, BattleCount, WinCount, MaxWinLevel,
              DropCount, Chased, LastBattleMapId, CostMp, Token, EncounteredAt, DeletedAt, NotDropCount),
      LINK(User, UserId), LINK(Dragon, DragonId), LINK(DragonBattleMap, LastBattleMapId));

RecList<UserDragon> UserDragon::GetCurrentEnableList() {
  return Where([now = Times::Now()](const UserDragon& met) {
    return met.Dragon.Any() && EventTerm::InTerm(*met.Dragon(), now);
  });
}

TimeSpan UserDragon::ChasedDragonEscapeTime() {
  const auto chased = ChasedDragon();
  const auto setting = DragonBattleSetting::Instance();
  // The time limit needs the meeting time, the dragon and the settings; if one is absent, the
  // result is the same as without a chase.
  if (!chased || !chased->EncounteredAt || !chased->Dragon.Any() || !setting) return TimeSpan::Zero();
  const DateTime limit = chased->EncounteredAt->AddMinutes(setting->ChaseLimitMinutes);
  // The earlier limit wins: with one at 11:00 and a dragon leaving at 10:30, 10 minutes are left
  // at 10:20. A dragon without an end gets the largest date, so the time limit decides.
  return std::min(limit, chased->Dragon()->EndAt.value_or(DateTime::MaxValue())) - Times::Now();
}

bool UserDragon::IsChased() { return ChasedDragonEscapeTime() >= TimeSpan::FromSeconds(1); }

}  // namespace olvane
