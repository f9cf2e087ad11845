#pragma once

#include <array>
#include <optional>

#include "base/date_time.h"
#include "base/rec.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"

namespace olvane {

class GUISetting;
class Label;
class Picture;
class PopupCtrl;
struct Beast;
struct GuildBattleStatus;
struct Heart;
struct Subbreak;
struct UserBeastHeart;

// Each side's dragon break and the sub break added to it: the dragon's face, the countdown to its effect or its end,
// the badges of its phase, and on the player's side, while none runs, the way to invoke one.
class HeartCtrl : public GuildBattleCtrlBase {
  COMPONENT(HeartCtrl, GuildBattleCtrlBase);

 public:
  void Init() override;
  void AlwaysUpdate() override;
  void SyncUpdate() override;
  void ManualUpdateForTutorial(bool ready, const Rec<UserBeastHeart>& userBeastHeart);
  // The cut-in of a break that went off and plays at the next update, whatever the player does meanwhile: whether it
  // is the enemy's, or none.
  std::optional<bool> CutInToPlay() const;

  // The pictures of a running break are those of its dragon's first break, whichever of its limit breaks runs; a
  // dragon unknown here shows the break itself.
  static Rec<Heart> PicturedHeart(const Rec<Beast>& dragon, std::optional<std::int64_t> heartId);
  static Rec<Subbreak> PicturedSubbreak(const Rec<Beast>& sub, std::optional<std::int64_t> subbreakId);

 private:
  struct Side {
    Ref<SceneObject> limitMark, limitMarkSecond, subLimitMark, subLimitMarkSecond, frameR, frameSR, frameUR;
    Ref<SceneObject> buttonRoot, dragonRoot, prepareBadge, effectivePrepareBadge, reactionBadge, subDragonRoot,
        prepareEffect, activeEffect, canSubFrame;
    Ref<Picture> dragonActive, dragonSkill, subDragonActive, subDragonSkill;
    Ref<GUISetting> dragonActiveFeel;
    Ref<Label> timeLabel, dragonName;
    std::int64_t heartId = 0, dragonId = 0, subbreakId = 0, subDragonId = 0;
    std::optional<std::int64_t> shownSecondsLeft;
    // What the countdown runs to, as the side last showed it, and whether that is the break's going off.
    std::optional<DateTime> countingTo;
    bool countsToGoingOff = false;
  };
  void Awake() override;
  void UpdateSide(Side& side, bool isEnemy);
  void ShowTimeLeft(Side& side);
  Rec<Beast> LoadHeartPictures(Side& side, bool isEnemy, const GuildBattleStatus& status);
  void LoadSubbreakPictures(Side& side, bool isEnemy, const GuildBattleStatus& status);
  void PlayCutIn();
  static void ShowLimitBreakMarks(Side& side, bool isEnemy, bool first, bool second);
  static void ShowSubbreakLimitBreakMarks(Side& side, bool isEnemy, bool first, bool second);

  std::array<Side, 2> sides;
  Ref<PopupCtrl> popupCtrl;
  bool hasSubBreak = false;
};

}  // namespace olvane
