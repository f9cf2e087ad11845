#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/rec.h"
#include "framework/times.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"
#include "shell/sound/play_se.h"

namespace olvane {

class Label;

// The hero against the king: the countdown until it can be called again, and the playing of a call that a member
// has made.
class HeroCtrl : public GuildBattleCtrlBase {
  COMPONENT(HeroCtrl, GuildBattleCtrlBase);

 public:
  // How long until the hero can be called again, as the page's balloon and the hero's window both tell it, from one
  // clock: the time left, its seconds rounded up so that it reads 0:00 only as the call comes, or that the next call
  // would come only after the battle's end. None when the hero can be called now.
  struct Wait {
    bool afterTheBattle = false;
    std::string left;
  };
  static std::optional<Wait> WaitFor(std::optional<DateTime> enabledAt, DateTime now);
  static constexpr char AFTER_THE_BATTLE[] = "終了後";

  void Init() override { UpdateRemainTime(); }
  void AlwaysUpdate() override { ShowTimeLeft(Times::Now()); }
  void SyncUpdate() override;
  void UpdateRemainTime();
  // The balloon at `now`, and the hero's window with it while it is open, so that the two read alike.
  void ShowTimeLeft(DateTime now);

 private:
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
