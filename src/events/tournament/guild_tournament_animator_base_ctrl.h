#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/wired.h"

namespace olvane {

class Animator;
class Label;

namespace TournamentBattle {

// What every production of the tournament shares: the announcer's typed text, which may wait for its clip's cue, the
// wait for a tap, the wait for an animation state and the block against other touches.
class GuildTournamentAnimatorBaseCtrl : public Component {
  COMPONENT(GuildTournamentAnimatorBaseCtrl, Component);

 public:
  // With `waitFirst`, the text starts only when the clip's cue (or `HideTextWait`) releases it.
  Routine updateText(std::string text, bool waitFirst);
  void HideTextWait() { isWait = false; }
  Routine WaitClick();
  void OnClick();
  static Routine WaitAnimationEnd(Ref<Animator> animator, std::string state);
  // Lowered, the block still lets the taps meant for the announcer's last line, just after it, reach nothing of the
  // screen that she uncovers.
  void ShowTouchBlock(bool show);
  void ShowTextEndArrow(bool show);
  void RemoveText();

 protected:
  Wired<Label> arenaLabel{this, "arenaLabel"};
  Wired<SceneObject> textEndArrowObj{this, "textEndArrowObj"};
  Wired<SceneObject> touchBlock{this, "touchBlock"};
  bool canClick = false;
  bool isWait = false;

 private:
  Routine SwallowTapsPastTheEnd();
};

class GuildTournamentBattleTopQualifyingCtrl;
class GuildTournamentBattleForecastResultCtrl;
class GuildTournamentBattleBattleResultCtrl;

// Takes the events of the productions' clips to the controllers that they concern.
class GuildTournamentBattleAnimationEventCtrl : public Component {
  COMPONENT(GuildTournamentBattleAnimationEventCtrl, Component);

 public:
  void PlayAnimationEventShowArenaSerifFirst();
  void PlayAnimationEventShowArenaSerifSecond();
  void PlayAnimationEventPlayArenaText();
  void PlayForecastGuildResult();
  void PlayForecastGetReardResult();
  void PlayWinTournamentSecondLine();

 private:
  Ref<GuildTournamentBattleTopQualifyingCtrl> topQualifyingCtrl() const;
  Wired<GuildTournamentAnimatorBaseCtrl> animatorBaseCtrl{this, "animatorBaseCtrl", Need::Optional};
  Wired<GuildTournamentBattleForecastResultCtrl> forecastResultCtrl{this, "forecastResultCtrl", Need::Optional};
  Wired<GuildTournamentBattleBattleResultCtrl> battleResultCtrl{this, "battleResultCtrl", Need::Optional};
  int forecastGuildResultPlayCount = 0;
};

}  // namespace TournamentBattle
}  // namespace olvane
