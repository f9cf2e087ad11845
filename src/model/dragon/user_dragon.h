#pragma once

#include <algorithm>

#include "model/core/record.h"

namespace olvane {

// The player's record of a dragon that they have met.
struct UserDragon : Record<UserDragon> {
  std::int64_t UserId = 0;
  std::int64_t DragonId = 0;
  int Level = 0;
  int Hp = 0;
  int MaxHp = 0;
  float DropRate = 0;  // of its egg, in percent
  float MaxDropRate = 0;

  int BattleCount = 0;
  int WinCount = 0;
  int MaxWinLevel = 0;
  int DropCount = 0;
  int NotDropCount = 0;

  bool Chased = false;
  OptionalId LastBattleMapId;
  std::optional<int> CostMp;  // of a battle during the chase
  std::string Token;
  std::optional<DateTime> EncounteredAt;
  std::optional<DateTime> DeletedAt;

  One<struct User> User;

  // The HP that the screens show: the server's, never below nothing nor above its most.
  int HpLeft() const { return std::clamp(Hp, 0, std::max(MaxHp, 0)); }
  One<struct Dragon> Dragon;
  One<struct DragonBattleMap> DragonBattleMap;

  // The rows whose dragon can be met now.
  static RecList<UserDragon> GetCurrentEnableList();

  // The row stays marked after the dragon has escaped: ask `IsChased` too.
  static Rec<UserDragon> ChasedDragon() { return First(&UserDragon::Chased); }
  // Until the chase's time limit or the end of the dragon's term. Negative afterwards, and zero without a chase.
  static TimeSpan ChasedDragonEscapeTime();
  // At least a second of a chase is left.
  static bool IsChased();
};

}  // namespace olvane
