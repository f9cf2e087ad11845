/*
 * Plays a limit break one step at a time. After the opening effects, phase_LimitBreak advances a
 * bar, shows what the step gave, waits for a tap, clears the frames and then shows the dragon's
 * boosts if it has some. The bar decides when the steps are over. Status gains build up in
 * result.stBefore, so steps must be shown once each and in order.
 */
#include "base/format.h"
#include "framework/ks_strings.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/units/heart.h"
#include "model/units/subbreak.h"
#include "units/growth/result/limit_break_effect_ctrl.h"
#include "units/growth/result/limit_break_step.h"
#include "units/growth/result/powerup_effect_page.h"
#include "units/growth/result/powerup_stage.h"
#include "units/growth/result/ui_fr_boost_status_ctrl.h"

namespace olvane {

namespace {

using EFFECT_KIND = LimitbreakPattern::EFFECT_KIND;

constexpr float BAR_ENTRANCE_TIME = 0.8f;
constexpr float STAR_TIME = 1;

// Works on its own copy of the status. A value of 100 with AssaultAtk raises AT alone, with All it
// raises the four values, and with a kind that is not about status it changes nothing.
PowerupStatus Raised(PowerupStatus status, const LimitbreakStepEffect& effect) {
  const auto gain = [&](EFFECT_KIND kind) {
    return effect.EffectKind() == kind || effect.EffectKind() == EFFECT_KIND::All ? effect.Value() : 0;
  };
  status.AT += gain(EFFECT_KIND::AssaultAtk);
  status.DF += gain(EFFECT_KIND::AssaultDfn);
  status.MA += gain(EFFECT_KIND::MagicAtk);
  status.MD += gain(EFFECT_KIND::MagicDfn);
  return status;
}

// An inherit skill is told by its kind, another skill by its own label.
std::string LearnedText(const Skill& skill) {
  return skill.IsInherit() ? Format(KsStrings::POWERUP_EFFECT_LIMITBREAK_INHERIT, skill.DisplayKindLabel())
                           : Format(KsStrings::POWERUP_EFFECT_LIMITBREAK_SKILL, skill.Label);
}

// A main beast has its skill in its heart and a sub beast in its subbreak. Null means that the
// dragon is neither, and showText then shows no text.
Rec<IBeastSkill> BreakOf(const UserBeast& dragon) {
  if (dragon.IsMainBeast()) return dragon.UserBeastHeart()->Heart();
  if (dragon.IsSubBeast()) return dragon.UserBeastSubbreak()->Subbreak();
  return nullptr;
}

}  // namespace

Routine PowerupEffectPage::phaseAbsorb_LimitBreak() {
  co_await Seconds(Time_LimitBreak_Effect3D_FromStart);
  stage->ShowLimitRoot();
  stage->Trigger("start");
  co_await Seconds(Time_LimitBreak_Effect2D_FromEffect3D);
  AddFrame("Powerup/UISuccessLimit");
  co_await Seconds(Time_LimitBreak_LvUp_FromEffect2D);
}

Routine PowerupEffectPage::phase_LimitBreak() {
  const Ref<LimitBreakEffectCtrl> bar = AddFrame(LimitBreakEffectCtrl::TEMPLATE)->Get<LimitBreakEffectCtrl>();
  bar->Init(result.limitBreakStepBefore, GrownUnit());
  co_await Seconds(BAR_ENTRANCE_TIME);
  bar->Object()->Find("LimitDetail")->SetActive(true);

  while (!bar->isEnd()) {
    // The bar has to advance before CurrentStep is read below, or the text would belong to the
    // step before.
    bar->ShowNextStep();
    co_await Seconds(STAR_TIME);
    co_await showText(bar->CurrentStep());
    // The tap is awaited even when showText had nothing to show, so a step never passes without
    // one.
    co_await startWaitTap();
    // A step may have opened the text frame, the status frame or neither, so both are cleared.
    // This also frees uiFrStatus, which showBoostText uses again.
    Remove({uiFrText, uiFrStatus});
    co_await showBoostText();
  }
  bar->Object()->SetActive(false);
}

// Not a coroutine itself: it picks the routine that suits the step's effect and hands it back, or
// an empty one when there is nothing to tell.
Routine PowerupEffectPage::showText(int step) {
  if (result.IsBeast()) {
    const auto effect = LimitBreakEffectAt(*result.powerupBeast->Beast(), step);
    if (!effect) return {};
    if (effect->EffectKind() != EFFECT_KIND::GiveSkill) {
      return phaseShowLimitBreakStatusText(Raised(result.stBefore, *effect));
    }
    const Rec<IBeastSkill> evolved = BreakOf(*result.powerupBeast);
    return evolved ? PhaseText(Format(KsStrings::POWERUP_EFFECT_LIMITBREAK_HEART, evolved->Label)) : Routine{};
  }

  const auto effect = LimitBreakEffectAt(*result.powerupCard->Card(), step);
  // The bar's own row tells of a higher skill cap.
  if (!effect || effect->EffectKind() == EFFECT_KIND::MaxSkillup) return {};
  if (effect->EffectKind() != EFFECT_KIND::GiveSkill) {
    return phaseShowLimitBreakStatusText(Raised(result.stBefore, *effect));
  }
  const Rec<Skill> skill = effect->GiveSkill ? effect->GiveSkill->Skill() : nullptr;
  return skill ? PhaseText(LearnedText(*skill)) : Routine{};
}

// The status is taken by value because callers pass a temporary, which a reference would outlive
// once the coroutine is suspended.
Routine PowerupEffectPage::phaseShowLimitBreakStatusText(PowerupStatus after) {
  OpenStatusFrame(result.stBefore, after);
  // Makes this step's result the next one's start. Gains of 100 and 50 on 1500 show as 1500 to
  // 1600, then 1600 to 1650.
  result.stBefore = after;
  co_await SuggestTouchAfter(Time_SuggestTouch_FromLabelText);
}

// Has its own tap and clears its own frame, so the loop can go straight to the next step. Cards
// and dragons without boosts return at once.
Routine PowerupEffectPage::showBoostText() {
  if (!result.IsBeast() || result.powerupBeast->Boosts().empty()) co_return;
  uiFrStatus = AddFrame(UIFrBoostStatusCtrl::TEMPLATE);
  uiFrStatus->Get<UIFrBoostStatusCtrl>()->Init(*result.powerupBeast);
  co_await SuggestTouchAfter(Time_SuggestTouch_FromLabelText);
  co_await startWaitTap();
  Remove({uiFrStatus});
}

}  // namespace olvane
