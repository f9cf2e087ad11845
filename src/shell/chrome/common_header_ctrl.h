#pragma once

#include "shell/chrome/screen_bar.h"

namespace olvane {

class AsyncChanger;
class BadgeCtrl;
class Bar;
class Label;
class Sprite;
struct User;

// The bar at the top of the main scenes: level, AP, guild, the next guild battle and the menu. Its static operations do
// nothing in a scene without one.
class CommonHeaderCtrl : public ScreenBar {
  COMPONENT(CommonHeaderCtrl, ScreenBar);

 public:
  static Ref<CommonHeaderCtrl> INSTANCE();

  static void Show();
  static void Hide();
  static void ShowAnimation(float duration);
  static void HideAnimation(float duration);
  // Between these two it keeps what it shows.
  static void StopHeader();
  static void StartHeader();
  // Runs the AP to what the player's record holds now, rather than at the next second's look: for a gain that shows
  // itself beside the header.
  static void ShowApNow();
  // Shows the level and its bar as the player's record and the field's unsent EXP make them now: a stream of hits
  // comes faster than the second's look, which then stood a slime or two behind the field all the while.
  static void ShowLevelNow();
  // Asks for the state of the king battle, and enters it or its preparation.
  static Routine GoGuildBattleEventKing();

  void OnClickMenu();
  void OnClickMenuGuildBattle();
  void OnClickToGuild();

 private:
  void Awake() override;
  void StartRefresh();
  Routine UpdateBattleStartTimeLabel();
  void ShowPlayer(const User& me);
  void updateRemainTimeToNextBattle(const User& me);
  void ShowLevel(const User& me);
  void ShowAp(int ap);

  Wired<SceneObject> battleButton{this, "battleButton"};
  Wired<Label> battleStartTimeLabel{this, "battleStartTimeLabel"};
  Wired<SceneObject> battleButtonClosing{this, "battleButtonClosing"};
  Wired<SceneObject> battleButtonInBattle{this, "battleButtonInBattle"};
  Wired<Sprite> inBattleSprite{this, "inBattleSprite"};
  Wired<SceneObject> battleButtonEffectNormal{this, "battleButtonEffectNormal"};
  Wired<SceneObject> battleButtonEffectEvent{this, "battleButtonEffectEvent"};
  Wired<Label> guildNameLabel{this, "guildNameLabel"};
  Wired<SceneObject> guildIcon{this, "guildIcon"};
  Wired<Label> levelLabel{this, "levelLabel"};
  Wired<Bar> levelProgressBar{this, "levelProgressBar"};
  Wired<Label> apLabel{this, "apLabel"};
  Wired<AsyncChanger> apBarAsyncChanger{this, "apBar"};
  Wired<BadgeCtrl> menuBadge{this, "menuBadge"};
  Routine refresh;
  bool stopHeader = false;
};

}  // namespace olvane
