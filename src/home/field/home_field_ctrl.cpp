/*
 * Each arrow turns the field its own way, then both share AfterTurn, which asks for unused assets
 * to be unloaded and extends the field's frames.
 */
#include "home/field/home_field_ctrl.h"

#include "home/field/home_quest_ctrl.h"
#include "shell/overlays/block_manager.h"

namespace olvane {

DEFINE_COMPONENT(HomeFieldCtrl, ACTIONS(OnClickLeftButton, OnClickRightButton));

void HomeFieldCtrl::OnClickLeftButton() {
  Field()->TurnBGLeft();
  AfterTurn();
}

void HomeFieldCtrl::OnClickRightButton() {
  Field()->TurnBGRight();
  AfterTurn();
}

void HomeFieldCtrl::AfterTurn() {
  BlockManager::UnloadUnusedAssetsWithBlock();
  Field()->ExtensionFrames();
}

}  // namespace olvane
