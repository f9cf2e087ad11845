#pragma once

#include <map>

#include "base/date_time.h"
#include "base/rec.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"

namespace olvane {

class BattleComboCtrl;

// The action buttons of the player's line, each with its side's running combo: the time left, the count and whether
// the player's next action would carry it on or must wait for a mate.
class ActionButtonsCtrl : public GuildBattleCtrlBase {
  COMPONENT(ActionButtonsCtrl, GuildBattleCtrlBase);

 public:
  static constexpr int COUNT_UP_GAP_MS = 101;

  void Init() override;
  void AlwaysUpdate() override;
  void ManualUpdateForTutorial(bool active, int comboCount);
  void countUp(const Ref<SceneObject>& button, int combo, const Ref<BattleComboCtrl>& display, bool isPlayBlur);

 private:
  void UpdateButton(const Ref<SceneObject>& button, DateTime now, std::optional<DateTime> endAt, int count,
                    bool isMagic, std::int64_t lastMember);
  void UpdateMagicChain(DateTime now);
  void Count(const Ref<SceneObject>& button, int combo, DateTime now);
  static Ref<BattleComboCtrl> DisplayOf(const Ref<SceneObject>& button);
  static void Reset(const Ref<SceneObject>& button);

  Wired<SceneObject> FrontRoot{this, "FrontRoot"};
  Wired<SceneObject> BackRoot{this, "BackRoot"};
  Wired<SceneObject> AssaultButton{this, "AssaultButton"};
  Wired<SceneObject> MagicButton{this, "MagicButton"};
  Wired<SceneObject> BackupButton{this, "BackupButton"};
  Wired<SceneObject> ShootButton{this, "ShootButton"};
  Wired<SceneObject> YellButton{this, "YellButton"};
  std::map<SceneObject*, int> buttonToComboCount;
  std::map<SceneObject*, DateTime> buttonToLastComboNumUpdated;
};

}  // namespace olvane
