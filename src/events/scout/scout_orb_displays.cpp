/*
 * Shows an orb's name, level, rarity, HP and talk, and the damage dealt to it, on the scout
 * scene's labels, sprites and bars. HP goes through one helper that turns current and maximum into
 * a bar value; the bar then either jumps there or is tweened from the value it has now. Number
 * labels change at once, even while a bar is still moving.
 */
#include "events/scout/scout_orb_displays.h"

#include <string>

#include "base/format.h"
#include "engine/animation/tween.h"
#include "engine/controls/bar.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/text_operations.h"

namespace olvane {
namespace {

// A share of a whole that is safe to draw: an empty whole gives an empty gauge.
float Share(int current, int max) {
  // A maximum of zero or less never reaches the division. The casts keep the fraction: 30 of 120
  // gives 0.25, where whole numbers would give 0. The result is not clamped, so current has to lie
  // between 0 and max for a share within 0 to 1.
  if (max <= 0) return 0;
  return static_cast<float>(static_cast<double>(current) / static_cast<double>(max));
}

}  // namespace

DEFINE_COMPONENT(ScoutOrbStatus, FIELDS(m_ProgressDelay, m_ProgressDuration, m_EaseType));
DEFINE_COMPONENT(ScoutOrbStatusSimple,
                 FIELDS(m_RaritySpriteName_R, m_RaritySpriteName_SR, m_RaritySpriteName_UR, m_HpBarDuration));
DEFINE_COMPONENT(ScoutOrbText);
DEFINE_COMPONENT(ScoutAttackBtn, ACTIONS(Event_AttackAction));
DEFINE_COMPONENT(ScoutAttackUICtrl, ACTIONS(Event_CharaDamageAction, Event_DamageUIActive));
DEFINE_COMPONENT(ScoutDamageCtrl, ACTIONS(Event_BackJudgeResultState));
DEFINE_COMPONENT(ScoutEnemyCtrl, ACTIONS(Event_ResultUIActive));

void ScoutOrbStatus::SetEnemyName(const std::string& name) { m_CardNameLabel->SetText(name); }

void ScoutOrbStatus::SetLevel(int level) { m_LevelLabel->SetText(std::to_string(level)); }

void ScoutOrbStatus::SetScoutCount(int count) {
  if (m_ScoutCountLabel) m_ScoutCountLabel->SetText(std::to_string(count));
}

void ScoutOrbStatus::SetEscapeTime(DateTime left) {
  if (m_TimeLabel) m_TimeLabel->SetText(left.ToString("mm:ss"));
}

// Takes the maximum first, whereas ScoutOrbStatusSimple::SetHP takes the current value first. Both
// are plain ints, so swapped arguments still compile.
void ScoutOrbStatus::SetHP(int max, int current, bool animate) {
  m_NegotiationCountLabel->SetText(Format("{0}/{1}", current, max));
  const float to = Share(current, max);
  if (!animate) return m_NegotiationProgressBar->SetValue(to);
  // The callback captures its own reference to the bar and so does not reach through this
  // component while the tween runs.
  const Ref<Bar> bar = m_NegotiationProgressBar;
  Tween::Value(bar, bar->Value(), to, {.duration = m_ProgressDuration, .ease = m_EaseType, .delay = m_ProgressDelay},
               [bar](float value) { bar->SetValue(value); });
}

void ScoutOrbStatus::SetRarity(int rarity) {
  // A rarity outside 1 to 5 keeps the sprite already shown; 3 selects rarity_r3.
  if (rarity >= 1 && rarity <= 5) m_Rarity->SetSprite(Format("rarity_r{0}", rarity));
}

void ScoutOrbStatus::SetRarityForFaildPopup(int rarity) {
  if (rarity >= 1 && rarity <= 5) m_Rarity->SetSprite(Format("beast_rarity_r{0}", rarity));
}

void ScoutOrbStatusSimple::SetRarity(RarityUIType type) {
  switch (type) {
    case RarityUIType::UR: return m_RaritySprite->SetSprite(m_RaritySpriteName_UR);
    case RarityUIType::SR: return m_RaritySprite->SetSprite(m_RaritySpriteName_SR);
    case RarityUIType::R: return m_RaritySprite->SetSprite(m_RaritySpriteName_R);
    // Any other type leaves the present sprite in place.
    default: return;
  }
}

void ScoutOrbStatusSimple::SetLv(int level) { m_LvLabel->SetText(Format("Lv.{0}", level)); }

void ScoutOrbStatusSimple::SetName(const std::string& name) { m_EnemyNameLabel->SetText(name); }

void ScoutOrbStatusSimple::SetHP(int current, int max) {
  const float ratio = Share(current, max);
  m_HpBar->SetValue(ratio);
  // The under bar is drawn by its x scale, so it gets the same ratio as the main bar: 0.25 shrinks
  // it to a quarter of its width.
  m_HpUnderBar->Object()->SetLocalScale(Vec3(ratio, 1, 1));
  if (m_HpLabel) m_HpLabel->SetText(Format("{0:#,0}/{1:#,0}", current, max));
}

void ScoutOrbStatusSimple::OnDamage(int current, int max) {
  const float ratio = Share(current, max);
  const Ref<Bar> bar = m_HpBar;
  // Starts from the value the bar shows now, so the caller passes only the HP after the hit. Going
  // from 100 to 60 of 100 moves the bar from 1 to 0.6.
  Tween::Value(bar, bar->Value(), ratio, {.duration = m_HpBarDuration, .ease = Ease::OutSine},
               [bar](float value) { bar->SetValue(value); });
  // The under bar heads for the same ratio but sets off UNDER_BAR_DELAY later, so the share just
  // lost stays visible for a moment behind the main bar.
  Tween::ScaleTo(m_HpUnderBar->Object(), Vec3(ratio, 1, 1),
                 {.duration = m_HpBarDuration, .ease = Ease::Linear, .delay = UNDER_BAR_DELAY});
  if (m_HpLabel) m_HpLabel->SetText(Format("{0:#,0}/{1:#,0}", current, max));
}

void ScoutOrbText::SetTalk(const std::string& text) { m_TalkLabel->SetText(text); }

void ScoutOrbText::SetName(const std::string& name) {
  if (m_NameLabel) m_NameLabel->SetText(name);
}

void ScoutOrbText::SetLevel(int level) {
  if (m_LvLabel) m_LvLabel->SetText(std::to_string(level));
}

void ScoutDamageCtrl::SetDamageNumber(int damage) { m_DamageLabel->SetText(Extentions::ToCommaString(damage)); }

}  // namespace olvane
