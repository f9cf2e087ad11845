#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Animator;
class IAssets;
class Label;
class Picture;
class Bar;
struct TreasureBoxReward;
struct UserTreasureBox;

// The box of a countdown present on its stage, and the stage's background, both from the box's bundle.
class CountdownPresent3DCtrl : public Component {
  COMPONENT(CountdownPresent3DCtrl, Component);

 public:
  void SetRoot();
  void SetResource(const std::shared_ptr<IAssets>& assets);
  void Init(const UserTreasureBox& box) { CreateCountdownBox(box, false); }
  void CreateCountdownBox(const UserTreasureBox& box, bool enter);
  void CountdownBoxOpen();
  void CountdownBoxExit();

 private:
  Ref<SceneObject> root;
  Ref<SceneObject> boxesRoot;
  Ref<SceneObject> bgRoot;
  Ref<SceneObject> boxes;
  Ref<SceneObject> bg;
  Ref<SceneObject> countdownBox;
};

// The page's title, timer, gauge and count of boxes opened, and the display of each item a box gives.
class CountdownPresentInfoCtrl : public Component {
  COMPONENT(CountdownPresentInfoCtrl, Component);

 public:
  void SetResource(const std::shared_ptr<IAssets>& assets);
  void Init(const UserTreasureBox& box);
  void Enter(const UserTreasureBox& box);
  void AlwaysUpdate(const UserTreasureBox& box);
  void Exit();
  void HeaderFooterGrayOutMaskOn();
  void HeaderFooterGrayOutMaskOff();
  void itemGetEffectPlay(const TreasureBoxReward& reward);
  void itemGetEffectExit();
  void itemGetEffectDeactivate();

 private:
  Wired<SceneObject> headerFooterGrayOutMask{this, "headerFooterGrayOutMask"};
  Wired<Picture> titleTexture{this, "titleTexture"};
  Wired<Animator> mainAnimator{this, "mainAnimator"};
  Wired<Animator> getAnimator{this, "getAnimator"};
  Wired<Picture> itemTexture{this, "itemTexture"};
  Wired<Label> itemLabel{this, "itemLabel"};
  Wired<Label> boxCountLabel{this, "boxCountLabel"};
  Wired<Label> timerLabel{this, "timerLabel"};
  Wired<Bar> timerGaugeSlider{this, "timerGaugeSlider"};
  bool isPlayEnter = false;
};

}  // namespace olvane
