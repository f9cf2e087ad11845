/*
 * Ties the powder button to the shown partition's slime count and feeds each slime of a thrown
 * batch to SpawnAndRecord.
 */
#include "base/bind.h"
#include "home/field/home_quest_ctrl.h"

namespace olvane {

void HomeQuestCtrl::checkCanUsePowder() { SetPowderButtonStatus(!IsSlimeCountOverLimit()); }

void HomeQuestCtrl::SetPowderButtonStatus(bool canUse) {
  HomeSlimePowder::SetButton(Page().Hud(), canUse, Bind(this, [this] { Page().OnClickPowder(); }));
}

void HomeQuestCtrl::PostUseSlimePowder() {
  UpdateUserParams(false);
  ShowPowderEffect();
}

Routine HomeQuestCtrl::ShowPowderEffect() { return powderEffectImpl(); }

Routine HomeQuestCtrl::powderEffectImpl() {
  // The partition is read when the batch starts and then passed by value, so a batch stays
  // together when the field turns.
  return powder.Throw(this, [this] { AddMonstersPowder(currentPartitionId); });
}

Routine HomeQuestCtrl::AddMonstersPowder(int partitionId) {
  return HomeSlimePowder::SpawnBatch(
      this, [this, partitionId](const Rec<MySlime>& slime) { SpawnAndRecord(partitionId, true, slime); });
}

}  // namespace olvane
