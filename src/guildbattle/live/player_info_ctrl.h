#pragma once

#include "base/rec.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"

namespace olvane {

class AsyncChanger;
class Bar;
class Label;

// The player's own HP and AP, as figures and bars that move to their new values.
class PlayerInfoCtrl : public GuildBattleCtrlBase {
  COMPONENT(PlayerInfoCtrl, GuildBattleCtrlBase);

 public:
  void Init() override;
  void SyncUpdate() override;
  void ManualUpdateForTutorial(int ap);

  float UpdateDuration = 1;

 private:
  Wired<AsyncChanger> HpValue{this, "PlayerHpValue"};
  Wired<AsyncChanger> ApValue{this, "PlayerApValue"};
  Wired<Bar> HpBar{this, "PlayerHpBar"};
  Wired<Bar> ApBar{this, "PlayerApBar"};
  int prevMaxHitPoint = 0;
};

// Under the rule that puts every member in front: how many of each side still stand.
class AllFrontCtrl : public GuildBattleCtrlBase {
  COMPONENT(AllFrontCtrl, GuildBattleCtrlBase);

 public:
  void Init() override;
  void AlwaysUpdate() override;

 private:
  Wired<SceneObject> stautsAllFront{this, "stautsAllFront"};
  Wired<Label> playerStatusLabel{this, "playerStatusLabel"};
  Wired<Label> enemyStatusLabel{this, "enemyStatusLabel"};
  bool isAllFront = false;
};

}  // namespace olvane
