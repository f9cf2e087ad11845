// The duel's choice popup and its break gauge, which the player's units and the fallen enemies fill.
#include <fmt/format.h>

#include <cmath>

#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/controls/bar.h"
#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "framework/debug.h"
#include "framework/text_operations.h"
#include "gacha/duel/duel_gacha_page.h"
#include "gacha/duel/duel_gacha_parts.h"
#include "model/gacha/gacha_duel_break_gain.h"

namespace olvane {
namespace {

// Seconds the bar takes to cross its whole length. UpdateDuelBreakGauge scales this by the
// distance, so the bar moves at one speed however far it has to go.
constexpr float SECONDS_PER_GAUGE = 4;
// The fill tests the upper ends of the first four rows only, while the two Init methods look for
// the opening level in the first five. Passing the end of a fifth row therefore raises nothing.
constexpr int ROWS_CLIMBED = 4;
constexpr int ROWS_SHOWN = 5;

// As short as the number allows: 1.5, 2.
std::string Shortest(float value) { return fmt::format("{}", value); }

}  // namespace

// With 3 targets, 5 survivors give "敵ランダム3体", while 3 or fewer are named by their own count. Magic
// takes the count of survivors whatever attackTargets is.
std::string DuelGachaPage::TargetText(bool isMagic, int survivors, int attackTargets) {
  if (!isMagic && survivors > attackTargets) return fmt::format("敵ランダム{0}体", attackTargets);
  return fmt::format("敵{0}体", survivors);
}

// A null duelBreak is allowed and reads as level 0, the same test that makes PopupOpen hide the
// break button. The product is rounded down: 1001 at a gain of 1.5 is 1501.5 and shows as 1501,
// with the separator.
std::string DuelGachaPage::BreakDamageText(int damage, const DuelGachaParam::duel_break_param* duelBreak) {
  if (!duelBreak || duelBreak->level == 0) return "--";
  return Format("{0:#,0}", std::floor(static_cast<double>(damage) * duelBreak->gain));
}

std::string DuelGachaPage::BalloonText(float factor) {
  return fmt::format("[000000]今発動で[-][ff0000]ダメージ{0}倍![-]", Shortest(factor));
}

void DuelGachaPage::PopupOpen(bool isMagic) {
  // Kept in the page because the handlers bound below are not told which choice the popup was
  // opened for.
  m_IsMagic = isMagic;
  Debug::Log(" ========  PopUp Open  ======== ");
  ChangePopUpView(isMagic);
  DuelGachaReferenceLayer13UI& layer13 = *m_UIReferenceLayer13;
  layer13.Popup->SetActive(true);
  const bool canBreak = m_DuelGachaParam->duel_break && m_DuelGachaParam->duel_break->level != 0;
  // The popup is opened again and again on the same buttons. Without the Clear, each opening would
  // add one more handler and a single press would run them all.
  layer13.PopupBreakAttackBtn->onClick.Clear();
  if (canBreak) layer13.PopupBreakAttackBtn->onClick.Add(Bind(this, &DuelGachaPage::PopupDuelBreakAttackBtn));
  layer13.PopupBreakAttackBtn->Object()->SetActive(canBreak);
  layer13.PopUpBreakBtnEmptyCover->SetActive(!canBreak);
  layer13.PopupAttackBtn->onClick.Clear();
  layer13.PopupAttackBtn->onClick.Add(Bind(this, &DuelGachaPage::PopupNormalAttackBtn));
  layer13.PopupCloseBtn->onClick.Clear();
  layer13.PopupCloseBtn->onClick.Add(Bind(this, &DuelGachaPage::PopupCloseBtn));
  PlayerUIColliderOff();
}

// Only hides the popup. The handlers stay bound until the next PopupOpen clears them, and the
// PlayerUIColliderOff made on opening is not undone here.
void DuelGachaPage::PopupClose() {
  Debug::Log(" ========  PopUp Close  ======== ");
  m_UIReferenceLayer13->Popup->SetActive(false);
}

void DuelGachaPage::ChangePopUpView(bool isMagic) {
  DuelGachaReferenceLayer13UI& layer13 = *m_UIReferenceLayer13;
  layer13.PopUpHeaderAttackLabel->SetActive(!isMagic);
  layer13.PopUpDuelBreakAttackDisp->SetActive(!isMagic);
  layer13.PopUpHeaderMagicLabel->SetActive(isMagic);
  layer13.PopUpDuelBreakMagicDisp->SetActive(isMagic);
  // The buttons name the choice that the header names: magic is no attack of the sword.
  layer13.PopupAttackBtn->SetText(isMagic ? "魔法を放つ" : "攻撃する");
  layer13.PopupBreakAttackBtn->SetText(isMagic ? "ブレイク魔法" : "ブレイク攻撃");
  // One base figure feeds both damage labels, plain in the first and multiplied by the break gain
  // in the second.
  const int damage = isMagic ? m_DuelGachaParam->magic_damage : m_DuelGachaParam->attack_damage;
  layer13.PopUpDamageLabel->SetText(Extentions::ToCommaString(damage));
  layer13.PopUpDuelBreakDamageLabel->SetText(BreakDamageText(damage, m_DuelGachaParam->duel_break.Get()));
  layer13.PopUpTargetNumLabel->SetText(TargetText(isMagic, GetSurviveCount(), m_AssultAttackNum));
}

// Takes val on the 0 to 100 scale, while the sliders and m_GaugeCurrentValue run from 0 to 1. From
// 0.2, a val of 70 aims at 0.7 and takes 0.5 * 4 = 2 seconds. That time is returned so that a
// caller can wait for the fill.
float DuelGachaPage::UpdateDuelBreakGauge(float val) {
  // Two tweens must not write m_GaugeCurrentValue at once. The new one sets out from wherever the
  // stopped one left it.
  m_GaugeTweener.Stop();
  const float target = val / 100;
  const float duration = std::abs(m_GaugeCurrentValue - target) * SECONDS_PER_GAUGE;
  m_GaugeTweener = Tween::Value(this, m_GaugeCurrentValue, target, {.duration = duration, .ease = Ease::Linear},
                                [this](float value) {
                                  // Stored first, because SetDuelBreakGauge takes no argument and
                                  // reads the member.
                                  m_GaugeCurrentValue = value;
                                  SetDuelBreakGauge();
                                });
  return duration;
}

// Takes a gauge from 0 to 100. Both ends of a row belong to it and the first match wins; a gauge
// that no row holds gives level 0.
int DuelGachaPage::LevelAt(int gauge) const {
  for (const Rec<GachaDuelBreakGain>& gain : m_GaugeThresholdList) {
    if (gauge >= gain->From && gauge <= gain->To) return gain->Level;
  }
  return 0;
}

// Jumps straight to a level, without the level-up animation that SetDuelBreakGauge plays for each
// step.
void DuelGachaPage::SettleGaugeLevel(int level) {
  if (m_GaugeLevel == level) return;
  m_GaugeLevel = level;
  DuelBreakEffectsOff();
  DuelBreakLevelUpDispUpdate(m_GaugeLevel);
  DuelBreakBalloonUpdate();
}

void DuelGachaPage::SetDuelBreakGauge() {
  m_UIReferenceLayer12->DuelBreakSlider->SetValue(m_GaugeCurrentValue);
  m_UIReferenceLayer13->PopUpDuelBreakSlider->SetValue(m_GaugeCurrentValue);
  const auto rise = [this] {
    m_GaugeLevel += 1;
    const Ref<SceneObject> effect = m_UIReferenceLayer12->DuelBreakLevelUpEffect;
    if (const Ref<Animator> animator = effect->Get<Animator>()) {
      animator->SetEnabled(true);
      animator->Play("DuelUIBonusAdd", 0);
    }
    DuelBreakEffectsOff();
    DuelBreakLevelUpDispUpdate(m_GaugeLevel);
    DuelBreakBalloonUpdate();
  };
  // Level 0 is left on the first call, whatever the gauge, so the row tests below start from level
  // 1.
  if (m_GaugeLevel == 0) rise();
  for (int row = 0; row < ROWS_CLIMBED && row < std::ssize(m_GaugeThresholdList); ++row) {
    const GachaDuelBreakGain& gain = *m_GaugeThresholdList[row];
    // With a To of 30, a value of 0.30 stays and 0.31 rises. The level is read afresh for each
    // row, so with rows in level order one large step can climb several of them in a single call.
    // Nothing here lowers the level.
    if (m_GaugeLevel == gain.Level && m_GaugeCurrentValue > static_cast<float>(gain.To) / 100) rise();
  }
}

void DuelGachaPage::InitDuelBreakGaugeForPlayerUI(float val) {
  m_UIReferenceLayer12->DuelBreakSlider->SetValue(val / 100);
  m_UIReferenceLayer13->PopUpDuelBreakSlider->SetValue(val / 100);
  DuelBreakBalloonUpdate();
  if (m_GaugeLevel == 0) DuelBreakEffectsOff();
  for (int row = 0; row < ROWS_SHOWN && row < std::ssize(m_GaugeThresholdList); ++row) {
    // A level found in none of these rows leaves the level displays as they were.
    if (m_GaugeLevel != m_GaugeThresholdList[row]->Level) continue;
    DuelBreakEffectsOff();
    DuelBreakLevelUpDispUpdate(m_GaugeLevel);
    break;
  }
}

void DuelGachaPage::InitDuelBreakgaugeForPopUp(float val) {
  m_UIReferenceLayer13->PopUpDuelBreakSlider->SetValue(val / 100);
  if (m_GaugeLevel == 0) {
    for (const Ref<SceneObject>& effect : m_UIReferenceLayer13->PopUpDuelBreakGaugeEffects) effect->SetActive(false);
  }
  for (int row = 0; row < ROWS_SHOWN && row < std::ssize(m_GaugeThresholdList); ++row) {
    if (m_GaugeLevel != m_GaugeThresholdList[row]->Level) continue;
    DuelBreakEffectsOff();
    DuelBreakLevelUpDispUpdate(m_GaugeLevel);
    break;
  }
}

void DuelGachaPage::DuelBreakEffectsOff() {
  for (const Ref<SceneObject>& effect : m_UIReferenceLayer12->DuelBreakGaugeEffects) effect->SetActive(false);
  for (const Ref<SceneObject>& effect : m_UIReferenceLayer13->PopUpDuelBreakGaugeEffects) effect->SetActive(false);
}

void DuelGachaPage::DuelBreakLevelUpDispUpdate(int level) {
  for (const auto* levels :
       {&m_UIReferenceLayer12->DuelBreakGaugeLevels, &m_UIReferenceLayer13->PopUpDuelBreakGaugeLevels}) {
    for (const Ref<SceneObject>& each : *levels) each->SetActive(false);
    // The level is the index itself, so the first entry belongs to level 0. A level outside the
    // list leaves all of them off.
    if (level >= 0 && level < std::ssize(*levels)) levels->at(level)->SetActive(true);
  }
}

void DuelGachaPage::DuelBreakBalloonUpdate() {
  const Ref<SceneObject> balloon = m_UIReferenceLayer12->BalloonLabel->Object()->Parent();
  // Hiding the balloon leaves the text of the popup's scale label as it was.
  if (m_GaugeLevel == 0 || m_GaugeLevel > std::ssize(m_GaugeThresholdList)) return balloon->SetActive(false);
  balloon->SetActive(true);
  // Level 1 reads row 0, level 2 row 1, which holds only while the list stays in the Id order that
  // PrepareGauge gives it.
  const std::string text = BalloonText(m_GaugeThresholdList[m_GaugeLevel - 1]->Value);
  m_UIReferenceLayer12->BalloonLabel->SetText(text);
  m_UIReferenceLayer13->PopUpDuelBreakScaleLabel->SetText(text);
}

}  // namespace olvane
