#pragma once

#include <string>
#include <vector>

#include "base/params.h"
#include "base/rec.h"
#include "common/makeover_popup.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"
#include "events/dragon/droprate/screens.h"

namespace olvane {

class Animator;
class DragonDropRatePane;
class Label;
class Picture;
class ScrollView;
class Table;
class Tweener;

// The egg drop rates of every dragon that can be met now, the player's fangs and penny, the switch for raising rates
// by themselves, and the devil who comments on it all.
class DragonDropRateListPopup : public MakeoverPopup {
  COMPONENT(DragonDropRateListPopup, MakeoverPopup);

 public:
  using Param = ScreenOf<DragonDropRateListPopup>::Args;

  void Init(Params param) override;
  void OnClickBoss();
  void FadeOut();
  void EndFadeOut();
  void OnClickAutoDroprateButton();
  // What each pane runs after a raise.
  void updateDevilScreen();

 private:
  Routine build(Params param);
  Routine ToggleAutoRaise();
  Routine talkDevil(std::string text);
  void FillPanes();
  void ShowCounts();
  Ref<Tweener> fadeTweener(int index);

  static constexpr int VISIBLE = 0;
  static constexpr int INVISIBLE = 1;

  Wired<Label> haveFangLabel{this, "haveFangLabel"};
  Wired<Label> havePennyLabel{this, "havePennyLabel"};
  Wired<Label> devilBalloonLabel{this, "devilBalloonLabel"};
  Wired<Picture> bg{this, "bg"};
  Wired<Animator> devilAnimator{this, "devilAnimator"};
  Wired<SceneObject> devilRoot{this, "devilRoot"};
  Wired<Table> DragonDropRateUITable{this, "DragonDropRateUITable"};
  Wired<ScrollView> DragonScrollView{this, "DragonScrollView"};
  Wired<SceneObject> bossBattleButton{this, "bossBattleButton"};
  Wired<SceneObject> closeButton{this, "closeButton"};
  Wired<SceneObject> DropRateAutoUpButtonCheckMarkObject{this, "DropRateAutoUpButtonCheckMarkObject"};
  Template DragonDropRatePane;

  std::vector<Ref<olvane::DragonDropRatePane>> dragonDropRatePanes;
  std::vector<Ref<Tweener>> fadeTweeners;
  bool devilCommented = false;
  bool isGoBoss = false;
  bool canFade = true;
  Routine _talkDevil;
};

}  // namespace olvane
