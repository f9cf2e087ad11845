/*
 * Plays the flat effects as coroutines: one puts a skill's template over its targets and waits for
 * it, another shows gain labels and then loss labels. showBuffEffect chooses the real or the test
 * routine by the parameter's dynamic type, runs it through buffEffectImplEnumerator and closes the
 * mask afterwards. The mask is shared state, and a new one is opened only while none is held.
 */
#include "engine/animation/animator.h"
#include "framework/scene_operations.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/effect_steps.h"
#include "guildbattle/effect/skill_effect_timing_setting.h"

// The steps of the 2D effects of heals and buffs, and of the labels that name the values each member gained or lost.
namespace olvane {

namespace {

constexpr float MASK_LIFE_AFTER_END = 2;
constexpr float DEBUFF_HOLD = 1.3f;

}  // namespace

Ref<SceneObject> BattleEffectCtrl::Show2DEffectMask() { return KsCommon::AddChild(CutinView(), _2DEffectMaskTemplate); }

Vec3 BattleEffectCtrl::buffEffectPosition(bool isEnemy, int no) const { return labels.Position(isEnemy, no); }

Template BattleEffectCtrl::getBuffEffectTemplate(bool isBuff, bool isEnemy, int no) const {
  return labels.TemplateFor(isBuff, isEnemy, no);
}

Routine BattleEffectCtrl::effect2DPhase1(std::shared_ptr<EffectParameter> ep) {
  const GuildUserAmounts targets = TargetsFor2D(*ep);
  // Without targets the routine ends here with no wait, so a caller that awaits it goes on at
  // once.
  if (targets.empty()) co_return;
  const Template effect = ep->GetSkillEffectTemplate();
  if (!effect) co_return;
  const float delay = DelayBuffHealFor2D(effect);
  labels.Show2D(effect, ep->GetSkill(), targets);
  co_await Seconds(delay);
}

Routine BattleEffectCtrl::effect2DPhase1ForTest(std::shared_ptr<EffectParameterForTest> ep) {
  // Buff targets serve only when there are no heal targets, and just their number reaches the
  // labels.
  GuildUserAmounts targets = ep->HealTargets();
  if (targets.empty()) targets = ep->BuffTargets();
  const Template effect = ep->GetSkillEffectTemplate();
  if (targets.empty() || !effect) co_return;
  const float delay = DelayBuffHealFor2D(effect);
  labels.Show2DForTest(effect, ep->GetSkill(), static_cast<int>(targets.size()));
  co_await Seconds(delay);
}

Routine BattleEffectCtrl::showBuffEffect(std::shared_ptr<EffectParameter> ep) {
  co_await NextFrame();
  if (const auto test = std::dynamic_pointer_cast<EffectParameterForTest>(ep)) {
    if (!_2DEffectMask && test->ShowBuffAndDebuffEffect) _2DEffectMask = Show2DEffectMask();
    buffEffectImplEnumerator = effect2DPhase3ForTest(test);
  } else {
    // An empty BuffTargets opens no new mask, yet a mask already held is still closed below.
    if (!_2DEffectMask && !ep->BuffTargets().empty()) _2DEffectMask = Show2DEffectMask();
    buffEffectImplEnumerator = effect2DPhase3(ep);
  }
  co_await buffEffectImplEnumerator;
  if (_2DEffectMask) {
    if (const Ref<Animator> animator = _2DEffectMask->Get<Animator>()) {
      animator->SetEnabled(true);
      animator->Play("End");
    }
    // The mask outlives the start of its End clip by 2 seconds, so the clip has time to show.
    _2DEffectMask->Destroy(MASK_LIFE_AFTER_END);
  }
  buffEffectEnumerator = Routine();
}

Routine BattleEffectCtrl::effect2DPhase3(std::shared_ptr<EffectParameter> ep) {
  const GuildUserGainKinds buffs = ep->BuffKinds();
  if (!buffs.empty()) {
    labels.ShowLabels(buffs, true);
    // This wait belongs to the buffs: with both kinds the debuffs follow after DelayDebuffEffect
    // and the routine ends 1.3 seconds later, while debuffs alone show at once.
    co_await Seconds(Timing().DelayDebuffEffect);
  }
  const GuildUserGainKinds debuffs = ep->DebuffKinds();
  if (!debuffs.empty()) {
    labels.ShowLabels(debuffs, false);
    co_await Seconds(DEBUFF_HOLD);
  }
  buffEffectImplEnumerator = Routine();
}

Routine BattleEffectCtrl::effect2DPhase3ForTest(std::shared_ptr<EffectParameterForTest> ep) {
  if (!ep->ShowBuffAndDebuffEffect) {
    co_await NextFrame();
    co_return;
  }
  for (const bool buff : {true, false}) {
    labels.ShowTestLabels(buff);
    co_await Seconds(buff ? Timing().DelayDebuffEffect : DEBUFF_HOLD);
  }
}

void BattleEffectCtrl::setBuffEffectItem(const Ref<SceneObject>& label, std::vector<int> kinds) const {
  EffectSteps::SetBuffEffectItem(label, std::move(kinds));
}

}  // namespace olvane
