#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "shell/pages/base_page.h"

namespace olvane {

class Drawable;
class Label;

// For developers: starts the boss battle straight away with a chosen number of orbs and a test mode. It switches
// itself off outside a debug build.
class HomeBossTest : public Component {
  COMPONENT(HomeBossTest, Component);

 public:
  NESTED_ENUM(CHECKBOX, Normal = 0, DragonTurn = 1, LoadDragon = 2);
  static constexpr int MAX_ORB_COUNT = 5;
  static constexpr int MAX_TURN_COUNT = 5;
  static constexpr int RUN_MP = 4;

  void OnClickCheckBox_Normal() { choose(CHECKBOX::Normal); }
  void OnClickCheckBox_Dragon() { choose(CHECKBOX::DragonTurn); }
  void OnClickCheckBox_LoadDragon() { choose(CHECKBOX::LoadDragon); }
  void OnClickWin() { isDefeated = true, refresh(); }
  void OnClickLose() { isDefeated = false, refresh(); }
  void OnClickDragonContinue() { isContinue = true, refresh(); }
  void OnClickDragonLose() { isContinue = false, refresh(); }
  void OnClickOrbCount();
  void OnClickTurnCount();
  void OnClickRun() { run(); }

 private:
  void Start() override;
  void choose(CHECKBOX value);
  void refresh();
  Routine run();

  Wired<SceneObject> checkNormal{this, "checkNormal"};
  Wired<SceneObject> checkDragon{this, "checkDragon"};
  Wired<SceneObject> checkLoadDragon{this, "checkLoadDragon"};
  WiredList<Drawable> normalFrames{this, "normalFrames"};
  Wired<Drawable> dragonFrame01{this, "dragonFrame01"};
  Wired<SceneObject> defeatedColor{this, "defeatedColor"};
  Wired<SceneObject> loseColor{this, "loseColor"};
  Wired<SceneObject> dragonContinueColor{this, "dragonContinueColor"};
  Wired<SceneObject> dragonLoseColor{this, "dragonLoseColor"};
  Wired<Label> orbCountLabel{this, "orbCountLabel"};
  Wired<Label> turnCountLabel{this, "turnCountLabel"};
  Wired<SceneObject> root{this, "Root"};

  CHECKBOX checkbox = CHECKBOX::Normal;
  int orbCount = 5;
  int turnCount = 2;
  bool isDefeated = false;
  bool isContinue = false;
};

// For developers: a column of buttons that each send one dragon battle request.
class DragonBattleAPITest : public Component {
  COMPONENT(DragonBattleAPITest, Component);

 public:
  void OnClickReload();
  void OnClickInit();
  void OnClickActiveDragons();
  void OnClickPrepareChase();
  void OnClickSeekDragon();
  void OnClickSecureAttackDragon();
  void OnClickCancelChase();
  void OnClickRaiseDropRate();

 private:
  std::string token;
};

// For developers: the page that holds both, in the scene "DragonBattleTest".
class DragonBattleTestPage : public BasePage {
  COMPONENT(DragonBattleTestPage, BasePage);

 public:
  BG_KIND GetBgKind() const override { return BG_KIND::None; }
};

}  // namespace olvane
