#pragma once

#include "model/dragon/dragon_battle_api.h"
#include "shell/pages/screen_of.h"

namespace olvane {

struct UserDragon;
struct UserDragonBattle;
struct UserDragonBattleMission;

namespace DragonBattle {
class DragonBattleResultFlowPopup;

// What the battle page kept from before it sent a won battle's result, and the server's answer.
struct BattleOutcome {
  Rec<UserDragon> OldDragon;
  Rec<UserDragonBattle> OldDragonBattle;
  Rec<UserDragonBattleMission> OldMission;
  Rec<DragonBattleApi::AttackAnswer> Result;
  // What the battle dealt, and its longest chain, which the rewards stand over.
  int TotalDamage = 0;
  int MaxChain = 0;
};
}  // namespace DragonBattle

template <>
struct ScreenOf<DragonBattle::DragonBattleResultFlowPopup> {
  static constexpr char PATH[] = "Prefab/DragonBattle/DragonBattleResult";
  struct Args {
    DragonBattle::BattleOutcome outcome;
    // How far the egg's drop rate rose by itself.
    float upCount = 0;
  };
};

}  // namespace olvane
