#pragma once

#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Animation;
class Label;
struct IUserUnit;

// The result page's bar of limit-break stars, which lights one a step and shows what that step brings. A unit with ten
// steps changes from the yellow bar to the rainbow one at the fifth.
class LimitBreakEffectCtrl : public Component {
  COMPONENT(LimitBreakEffectCtrl, Component);

 public:
  static constexpr char TEMPLATE[] = "Powerup/UILimitBonus";

  // `unit` is as it is after the limit break.
  void Init(int stepBefore, const Rec<IUserUnit>& unit);
  void ShowNextStep();
  bool isEnd() const;
  int CurrentStep() const { return currentStep; }

 private:
  void ShowEffectRow();
  void LightStar(int position);
  const WiredList<SceneObject>& Stars() const { return isRainbow ? rainbowStars : yellowStars; }

  Wired<SceneObject> yellowBar{this, "yellowBar"};
  Wired<SceneObject> rainbowBar{this, "rainbowBar"};
  Wired<Animation> rainbowBarAnimator{this, "rainbowBar"};
  WiredList<SceneObject> yellowStars{this, "yellowStar"};
  WiredList<SceneObject> yellowStarParticles{this, "yellowStarParticle"};
  WiredList<SceneObject> rainbowStars{this, "rainbowStar"};
  WiredList<SceneObject> rainbowStarParticles{this, "rainbowStarParticle"};
  Wired<Label> limitBreakEveryFiveStepLabel{this, "limitBreakEveryFiveStepLabel"};
  Wired<SceneObject> limitBreakInfoRoot{this, "limitBreakInfoRoot"};
  Wired<SceneObject> particle{this, "particle"};
  Wired<Animation> changeBarAnimation{this, "bars"};
  Rec<IUserUnit> userUnit;
  int currentStep = 0;
  bool isRainbow = false;
};

}  // namespace olvane
