#pragma once

#include "engine/content/template.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Animator;
class Sprite;

// The root of the effect in which a guild's old grade turns into its new one.
class HomeEffectGradeCtrl : public Component {
  COMPONENT(HomeEffectGradeCtrl, Component);

 public:
  void Init(std::int64_t lastGradeId, std::int64_t currentGradeId);
  // Ends when the effect has.
  Routine ShowEffect();
  void OnClick();

 private:
  void OnEffectStart() { clickable = true; }
  void OnEffectEnd() { isEnd = true; }

  Wired<Sprite> beforeGradeSprite{this, "beforeGrade"};
  Wired<Sprite> afterGradeSprite{this, "afterGrade"};
  Wired<Animator> gradeEffectAnimator{this, "effect"};
  bool clickable = false;
  bool isEnd = false;
};

// Fetches and plays that effect for the grades before and now, which must both exist.
class HomeEffectGradePopup : public BasePopup {
  COMPONENT(HomeEffectGradePopup, BasePopup);

 public:
  void Init(Params param) override;
  // The back key counts as a tap.
  void OnClickClose() override;
  // Closes the popup at its end, or at once when the effect cannot be had.
  Routine ShowEffect();

 private:
  Coroutine<Template> LoadEffect();

  Ref<HomeEffectGradeCtrl> homeGradeEffectCtrl;
  std::int64_t lastGradeId = 0;
  std::int64_t currentGradeId = 0;
};

}  // namespace olvane
