#pragma once

#include <optional>

#include "base/date_time.h"
#include "base/rec.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"
#include "shell/sound/play_se.h"

namespace olvane {

class Label;

// The hero against the king: the countdown until it can be called again, and the playing of a call that a member
// has made.
class HeroCtrl : public GuildBattleCtrlBase {
  COMPONENT(HeroCtrl, GuildBattleCtrlBase);

 public:
  void Init() override { UpdateRemainTime(); }
  void AlwaysUpdate() override { ShowTimeLeft(); }
  void SyncUpdate() override;
  void UpdateRemainTime();

 private:
  void ShowTimeLeft();

  Wired<SceneObject> TimeBalloon{this, "TimeBalloon"};
  Wired<Label> TimeToEnable{this, "TimeToEnable"};
  // When the hero can be called again, as the balloon last showed it.
  std::optional<DateTime> shownEnabledAt;
};

// On the first king's hero bonus display: its clip calls this when it has played, and the hero's presentation ends.
class HeroBonusInfoCtrl : public Component {
  COMPONENT(HeroBonusInfoCtrl, Component);

 public:
  void ShowHeroBonusInfoEffect();
};

// The sounds that the king battle's clips call.
class PlaySEForGuildBattleEventKing : public PlaySE {
  COMPONENT(PlaySEForGuildBattleEventKing, PlaySE);

 public:
  void PlayGuildBattleEventKingSE(GUILD_BATTLE_EVENT_KING_SE se);
};

class PlaySEForGuildBattleEventKingAtlas : public PlaySE {
  COMPONENT(PlaySEForGuildBattleEventKingAtlas, PlaySE);

 public:
  void PlayGuildBattleEventKingSE(GUILD_BATTLE_EVENT_KING_SE se);
  void PlayGuildBattleEventKingSEForAtlas(GUILD_BATTLE_EVENT_KING_SE_FOR_ATLAS se);
};

}  // namespace olvane
