#pragma once

#include "base/rec.h"
#include "events/dragon/result/screens.h"
#include "model/dragon/dragon_battle_api.h"
#include "shell/popups/base_popup.h"

namespace olvane {

struct DragonBattleMission;
struct DragonBattleReward;
struct UserDragon;
struct UserDragonBattle;
struct UserDragonBattleMission;

namespace DragonBattle {

class DragonBattleResultCtrl;

// After a won boss battle: the rewards, then the dragon points and missions, then the egg drop rate, each shown in
// turn and each tapped away. It closes itself after the last.
class DragonBattleResultFlowPopup : public BasePopup {
  COMPONENT(DragonBattleResultFlowPopup, BasePopup);

 public:
  using Param = BattleOutcome;

  void Init(Params param) override;
  // The dragon that the battle was fought against, as it was before.
  const Rec<UserDragon>& Fought() const { return param.OldDragon; }
  void OnClickClose() override;
  void OnTapScreen() { skipTrigger = true; }
  void OnEffectEnd() { effectEnd = true; }

  // The point reward and the day mission that the answer leads to.
  static Rec<DragonBattleReward> RewardToShow(const DragonBattleApi::AttackAnswer& answer);
  static Rec<DragonBattleMission> MissionToShow(const DragonBattleApi::AttackAnswer& answer,
                                                const Rec<UserDragonBattleMission>& oldMission);

 private:
  Routine flow();
  Routine WaitForTap(double shownAt);

  Param param;
  Wired<DragonBattleResultCtrl> resultCtrl{this, "DragonBattleResultCtrl"};
  bool skipTrigger = false;
  bool effectEnd = false;
  Rec<UserDragon> userDragonBefore;
  Rec<UserDragon> userDragonAfter;
  float autoUpCount = 0;
};

}  // namespace DragonBattle
}  // namespace olvane
