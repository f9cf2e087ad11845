/*
 * Plays a limit break one step at a time, with a star and an effect row for each. Init puts the
 * bar in its state before the break; the caller then repeats ShowNextStep until isEnd, which
 * compares the running step with the one the unit has already reached. `isRainbow` selects the bar
 * whose stars and particles are used.
 */
#include "units/growth/result/limit_break_effect_ctrl.h"

#include <algorithm>

#include "base/format.h"
#include "engine/animation/animation.h"
#include "engine/content/template.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "model/owned/iuser_unit.h"
#include "units/display/limit_break_info_ctrl.h"
#include "units/growth/result/limit_break_step.h"

namespace olvane {

namespace {

constexpr int STARS_PER_BAR = CardLimitbreakPattern::DEFAULT_STEP5;

// Switching the effect off first lets it start afresh even if it is still active from the step
// before.
void Replay(const Ref<SceneObject>& effect) {
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace

DEFINE_COMPONENT(LimitBreakEffectCtrl);

void LimitBreakEffectCtrl::Init(int stepBefore, const Rec<IUserUnit>& unit) {
  currentStep = stepBefore;
  userUnit = unit;
  isRainbow = unit->MaxLimitBreakCount() > STARS_PER_BAR && stepBefore >= STARS_PER_BAR;
  (isRainbow ? rainbowBar : yellowBar)->SetActive(true);
  // Full fives go to the label and the rest to stars: 7 gives 7 / 5 * 5 = 5 here and 7 % 5 = 2 lit
  // stars below.
  if (isRainbow) limitBreakEveryFiveStepLabel->SetText(ToText(stepBefore / STARS_PER_BAR * STARS_PER_BAR));
  for (int position = 0; position < stepBefore % STARS_PER_BAR; ++position) Stars()[position]->SetActive(true);
}

void LimitBreakEffectCtrl::ShowNextStep() {
  ++currentStep;
  Replay(particle);
  ShowEffectRow();

  // Steps count from 1 and stars from 0, so step 5 lights star 4 and step 6 begins again at star
  // 0.
  const int position = (currentStep - 1) % STARS_PER_BAR;
  // This must come before `isRainbow` changes, because the fifth star still belongs to the yellow
  // bar.
  LightStar(position);
  if (currentStep == STARS_PER_BAR && userUnit->MaxLimitBreakCount() > STARS_PER_BAR) {
    limitBreakEveryFiveStepLabel->SetText(ToText(STARS_PER_BAR));
    rainbowBarAnimator->SetEnabled(false);
    changeBarAnimation->Play();
    isRainbow = true;
  } else {
    // Gives the steps completed before this bar: step 8 has position 2, so 8 - 1 - 2 = 5.
    limitBreakEveryFiveStepLabel->SetText(isRainbow ? ToText(currentStep - 1 - position) : "");
  }
}

// ShowNextStep does not check for the end itself. From step 3 to step 5 it is due twice.
bool LimitBreakEffectCtrl::isEnd() const { return currentStep >= userUnit->LimitbreakStep; }

void LimitBreakEffectCtrl::ShowEffectRow() {
  // The previous row goes first, so a step without an effect leaves the area empty.
  limitBreakInfoRoot->DestroyChildren();
  const auto addRow = [this] {
    return Template::Load(LimitBreakInfoCtrl::TEMPLATE).Instantiate<LimitBreakInfoCtrl>(limitBreakInfoRoot);
  };
  const std::int64_t masterId = userUnit->Unit()->Id;
  if (userUnit->IsBeast()) {
    const Rec<Beast> beast = Beast::Find(masterId);
    if (const auto effect = LimitBreakEffectAt(*beast, currentStep)) {
      addRow()->Init(*effect, true, false, beast->IsSubBeast());
    }
  } else if (const auto effect = LimitBreakEffectAt(*Card::Find(masterId), currentStep)) {
    const bool isCapStep = effect->EffectKind() == LimitbreakPattern::EFFECT_KIND::MaxSkillup;
    addRow()->Init(*effect, true, false, currentStep > STARS_PER_BAR && !isCapStep);
  }
  Animation::PlayOn(limitBreakInfoRoot, "from_right");
}

void LimitBreakEffectCtrl::LightStar(int position) {
  Stars()[position]->SetActive(true);
  Animation::PlayOn(Stars()[position], "stamp");
  Replay((isRainbow ? rainbowStarParticles : yellowStarParticles)[position]);
}

}  // namespace olvane
