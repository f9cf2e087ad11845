#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "base/date_time.h"
#include "base/rec.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"

namespace olvane {

class Label;
class Picture;
class PopupCtrlForGuildBattleEventKing;
struct Beast;
struct GuildBattleLog;
struct GuildBattleStatus;
struct Heart;
struct Subbreak;

// The player's dragon break against the king: the dragon in preparation with its countdown and sub dragon, or the
// button that starts one; and the playing, one a tick, of the dragon breaks that members have fired.
class HeartCtrlForGuildBattleEventKing : public GuildBattleCtrlBase {
  COMPONENT(HeartCtrlForGuildBattleEventKing, GuildBattleCtrlBase);

 public:
  void Init() override;
  void AlwaysUpdate() override;
  void SyncUpdate() override;
  // A fired dragon break that the battle log has seen.
  void SetHeartGuildBattleLog(const Rec<GuildBattleLog>& log);
  // Plays the oldest fired dragon break not yet played, when the log's row of it is no newer than `upToLog`: a break
  // that came before a change of the king's plays before it. Gives whether one plays.
  bool PlayFiredHeart(std::int64_t upToLog = std::numeric_limits<std::int64_t>::max());
  // Whether a fired dragon break waits to play.
  bool HasFiredHeartToPlay() const;

 private:
  // Gives the dragon whose picture was loaded now, or null.
  Rec<Beast> UpdateDragon();
  void UpdateTurnStatus(const Rec<Beast>& loaded);
  void ShowTimeLeft();
  static DateTime ActsAt(const GuildBattleStatus& status);

  Wired<SceneObject> PlayerRoot{this, "PlayerRoot"};
  Wired<SceneObject> PlayerButtonRoot{this, "PlayerButtonRoot"};
  Wired<SceneObject> PlayerDragonRoot{this, "PlayerDragonRoot"};
  Wired<Picture> PlayerDragonActive{this, "PlayerDragonActive"};
  Wired<SceneObject> PlayerDragonPrepareBadge{this, "PlayerDragonPrepareBadge"};
  Wired<SceneObject> PlayerDragonReactionBadge{this, "PlayerDragonReactionBadge"};
  Wired<Label> PlayerDragonTimeLabel{this, "PlayerDragonTimeLabel"};
  Wired<SceneObject> PlayerDragonFrameR{this, "PlayerDragonFrameR"};
  Wired<SceneObject> PlayerDragonFrameSR{this, "PlayerDragonFrameSR"};
  Wired<SceneObject> PlayerDragonFrameUR{this, "PlayerDragonFrameUR"};
  Wired<SceneObject> PlayerCanSubDragonFrame{this, "PlayerCanSubDragonFrame"};
  // The sub dragon's face stands in the side's sub dragon root, hidden until a sub break joins.
  Wired<SceneObject> PlayerSubDragonRoot{this, "PlayerSubDragonRoot"};
  Wired<Picture> PlayerSubDragonActive{this, "PlayerSubDragonActive"};
  Ref<PopupCtrlForGuildBattleEventKing> popupCtrl;
  std::int64_t playerDragonId = 0;
  std::int64_t playerSubDragonId = 0;
  std::int64_t playerSubbreakId = 0;
  bool hasSubBreak = false;
  Rec<GuildBattleStatus> playerStatus;
  // When the dragon break in preparation acts, as the panel last showed it.
  std::optional<DateTime> playerDragonActsAt;
  Rec<Heart> playerLatencyHeart;
  Rec<Heart> playerReactHeart;
  Rec<Subbreak> playerLatencySubbreak;
  Rec<Subbreak> playerReactSubbreak;
  RecList<GuildBattleLog> heartGuildBattleLog;
};

}  // namespace olvane
