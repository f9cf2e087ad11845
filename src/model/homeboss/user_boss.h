#pragma once

#include "model/core/record.h"

namespace olvane {

struct Beast;

// A home boss that the player has met.
struct UserBoss : Record<UserBoss> {
  int Level = 0;
  int Hp = 0;
  int MaxHp = 0;
  int DropRate = 0;
  int DropUpCost = 0;
  bool Marked = false;
  std::optional<DateTime> EncounteredAt;
  std::int64_t UserId = 0;
  std::int64_t BossId = 0;
  int Chain = 0;
  std::optional<DateTime> DeletedAt;

  One<struct Boss> Boss;
  One<struct User> User;

  static Rec<UserBoss> FindByBoss(const Rec<struct Boss>& boss);
  static bool IsBought(const Rec<struct Boss>& boss) { return FindByBoss(boss) != nullptr; }
  // Those whose boss has both ends of its period, with now strictly between them.
  static RecList<UserBoss> CurrentUserBosses();
  static Rec<UserBoss> HighestRarityUserBoss();

  // The form before the boss's own.
  Rec<Beast> DropBeast() const;
};

}  // namespace olvane
