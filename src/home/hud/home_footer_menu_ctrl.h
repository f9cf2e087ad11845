/*
 * Holds the wired parts of the lower buttons and the few flags that last from one pass of a
 * once-a-second refresh to the next. Init sets those flags from the guerrilla list, the user and
 * the global settings, and then starts Refresh, which hands the current user to the updaters that
 * need it.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace olvane {

class BadgeCtrl;
class Label;
class Sprite;
struct DragonBattleGuerrillaInfo;
struct User;

// Keeps the looks, badges and timers of the home page's lower buttons up to date. The page handles their clicks.
class HomeFooterMenuCtrl : public Component {
  COMPONENT(HomeFooterMenuCtrl, Component);

 public:
  // Each call outside the tutorial starts a further Refresh loop, so one call serves a whole
  // visit.
  void Init(const std::vector<DragonBattleGuerrillaInfo>& guerrillas);

 private:
  // True for the battle events that have an emblem, and also for a current capture, scout or raid
  // event and for a region battle's PrepareEvent.
  static bool IsEventTerm();

  // Has no end of its own; it makes one pass a second.
  Routine Refresh();
  void UpdateBattleButton(const User& me);
  void UpdateBossButton();
  void UpdateMissionButton(const User& me);
  void UpdateCountdownPresent(const User& me);
  void ShowCountdownPresentComingSoon();

  Wired<SceneObject> mainRoot{this, "mainRoot"};

  Wired<SceneObject> battleButton{this, "homeBattleButton"};
  Wired<Sprite> battleButtonSprite{this, "battleButtonSprite"};
  Wired<Sprite> battleButtonFrontSprite{this, "battleButtonFrontSprite"};
  Wired<SceneObject> battleButtonEffectNormal{this, "battleButtonEffectNormal"};
  Wired<SceneObject> battleButtonEffectEvent{this, "battleButtonEffectEvent"};
  Wired<Label> battleTimeLimitLabel{this, "battleTimeLimitLabel"};
  Wired<Label> battleTimeLimitWord{this, "battleTimeLimitWord"};

  Wired<SceneObject> countdownPresentButton{this, "countdownPresentButton"};
  Wired<Sprite> countdownPresentButtonSprite{this, "countdownPresentButtonSprite"};
  Wired<SceneObject> countdownPresentTimeLimit{this, "countdownPresentTimeLimit"};
  Wired<Label> countdownPresentTimeLimitLabel{this, "countdownPresentTimeLimitLabel"};
  Wired<SceneObject> countdownPresentBadge{this, "countdownPresentBadge"};

  Wired<SceneObject> bossButton{this, "bossButton"};
  Wired<Sprite> bossSprite{this, "bossSprite"};
  Wired<SceneObject> bossChaseTimeLimit{this, "bossChaseTimeLimit"};
  Wired<Label> bossChaseTimeLimitLabel{this, "bossChaseTimeLimitLabel"};
  Wired<SceneObject> bossGuerrillaBadge{this, "bossGuerrillaBadge"};
  Wired<SceneObject> bossCampaignBadge{this, "bossCampaignBadge"};
  Wired<SceneObject> bossClosedPlate{this, "bossClosedPlate"};

  Wired<Sprite> missionSprite{this, "missionSprite"};
  Wired<BadgeCtrl> missionCompletedCountBadgeCtrl{this, "missionCountBadge"};
  Wired<SceneObject> missionNewBadge{this, "missionNewBadge"};
  Wired<SceneObject> missionSpecialBadge{this, "missionSpecialBadge"};

  // A guerrilla dragon can still be met.
  bool isGuerrillaOpen = false;
  // It was guerrilla time at the last look.
  bool isOldGuerrillaDragon = false;
  // Read in Init alone, so a tutorial finished later counts from the next Init on.
  bool isDragonBattleTutorialFinished = false;
  // While false, Refresh leaves the present button alone and it keeps showing its start date.
  bool isCountdownPresentOpen = false;
};

}  // namespace olvane
