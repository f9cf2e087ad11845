#pragma once

#include <map>

#include "base/date_time.h"
#include "base/rec.h"
#include "guildbattle/live/action_buttons_ctrl_base.h"

namespace olvane {

class BattleComboCtrl;

// The action buttons of the player's line, each with its side's running combo: the time left, the count and whether
// the player's next action would carry it on or must wait for a mate.
class ActionButtonsCtrl : public ActionButtonsCtrlBase {
  COMPONENT(ActionButtonsCtrl, ActionButtonsCtrlBase);

 public:
  ActionButtonsCtrl();

  void Init() override;
  void AlwaysUpdate() override;
  void ManualUpdateForTutorial(bool active, int comboCount);
  // The lesson's combo window, which ends with its loss time.
  void ShowTutorialTimeLeft(int seconds);

 private:
  Wired<SceneObject> FrontRoot{this, "FrontRoot"};
  Wired<SceneObject> BackRoot{this, "BackRoot"};
  Wired<SceneObject> AssaultButton{this, "AssaultButton"};
  Wired<SceneObject> MagicButton{this, "MagicButton"};
  Wired<SceneObject> BackupButton{this, "BackupButton"};
  Wired<SceneObject> ShootButton{this, "ShootButton"};
  Wired<SceneObject> YellButton{this, "YellButton"};
};

}  // namespace olvane
