#pragma once

#include <cstdint>

#include "base/rec.h"
#include "engine/content/template.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"

namespace olvane {

class Table;
struct GuildBattleLog;

// The log of the king battle, newest first, with rows for the king's own deeds. It also hands what arrives on: ally
// actions to the player panel's balloons, the server's AP recoveries to the AP, the king's attacks to its display
// and fired dragon breaks to the dragon-break panel.
class BattleLogCtrlForGuildBattleEventKing : public GuildBattleCtrlBase {
  COMPONENT(BattleLogCtrlForGuildBattleEventKing, GuildBattleCtrlBase);

 public:
  static constexpr int MAX_BALLOON_LOG_COUNT = 3;

  void Init() override;
  void AlwaysUpdate() override;
  void SyncUpdate() override;
  void updateLog(int count);

  Template BattleLogTemplate;

 private:
  void addBattleLogItem(const Rec<GuildBattleLog>& log);
  void setBattleLogItem(const Ref<SceneObject>& row, const Rec<GuildBattleLog>& log);

  Wired<Table> BattleLogTable{this, "BattleLogTable"};
  int lastIndex = 0;
  int lastIndexForSyncUpdate = 0;
  std::int64_t updateDelayCount = 0;
  RecList<GuildBattleLog> needShowBalloonLogs;
};

}  // namespace olvane
