#pragma once

#include "base/rec.h"
#include "guildbattle/live/battle_log_ctrl.h"

namespace olvane {

struct GuildBattleLog;

// The log of the king battle, newest first, with rows for the king's own deeds. It also hands what arrives on: ally
// actions to the player panel's balloons, the server's AP recoveries to the AP, the king's attacks to its display
// and fired dragon breaks to the dragon-break panel.
class BattleLogCtrlForGuildBattleEventKing : public BattleLogCtrlBase {
  COMPONENT(BattleLogCtrlForGuildBattleEventKing, BattleLogCtrlBase);

 public:
  void SyncUpdate() override;
  // Whether a fired dragon break newer than the last played has come into the battle's log and waits for the next
  // tick to be handed on: the displays stand free until then, and must not look free.
  bool HoldsFiredHeartToHand() const;

 protected:
  void FillRow(const Ref<SceneObject>& row, const Rec<GuildBattleLog>& log) override;
  void OnEarlierLog(const Rec<GuildBattleLog>& log) override;
  void OnNewLog(const Rec<GuildBattleLog>& log) override;
  void ShowBalloon(const Rec<GuildBattleLog>& log) override;
  // While a banner of the king stands, over the stage where they rise.
  bool BalloonsWait() const override;

 private:
  int lastIndexForSyncUpdate = 0;
};

}  // namespace olvane
