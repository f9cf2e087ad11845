#pragma once

#include "model/core/record.h"

namespace olvane {

// The player's dragon points in one term.
struct UserDragonBattle : Record<UserDragonBattle> {
  std::int64_t UserId = 0;
  std::int64_t DragonBattleTermId = 0;
  int DragonMissionP = 0;
  int AchievedStep = 0;  // of the last step reward reached
  std::optional<DateTime> DeletedAt;
  std::optional<DateTime> ExpiredAt;

  One<struct User> User;
  One<struct DragonBattleTerm> DragonBattleTerm;

  // The server sends the current term's row first.
  static Rec<UserDragonBattle> CurrentUserDragonBattle() { return First(); }
};

}  // namespace olvane
