/*
 * Moves a roulette's current index from panel to panel over time, and animates its pieces and stop
 * button. SetData has to come first, as it derives the top speed, the time per step and the list
 * of slowing delays. StartRotationFirstTerm accelerates and leaves the wheel in Middle;
 * StartRotationFinishTerm then fixes where slowing begins, and Tick carries the wheel to the end
 * index and reports through RotationEnd. Pieces and button pass the ends of their animations on
 * through optional callbacks.
 */
#include "gacha/variants/roulette_gacha.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/debug.h"
#include "framework/text_operations.h"

namespace olvane {

using RS = RouletteGachaRoulettePatternManager::RotationState;

DEFINE_COMPONENT(RouletteGachaRoulettePatternManager);

// Expects p from 0 to 1; beyond 1 the circular curves would take the root of a negative number.
// The InOut kinds switch formula at 0.5, where both halves give 0.5.
float RouletteGachaRoulettePatternManager::GetEaseValue(float p, RouletteEaseType kind, const Curve& curve) {
  using K = RouletteEaseType;
  switch (kind) {
    case K::CircIn: return 1 - std::sqrt(1 - p * p);
    case K::CircOut: return std::sqrt((2 - p) * p);
    case K::CircInOut:
      return p < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * p * p)) : 0.5f * (std::sqrt(-(2 * p - 3) * (2 * p - 1)) + 1);
    case K::QuadIn: return p * p;
    case K::QuadOut: return -(p - 2) * p;
    case K::QuadInOut: return p < 0.5f ? 2 * p * p : -2 * p * p + 4 * p - 1;
    case K::CubicIn: return p * p * p;
    case K::CubicOut: return (p - 1) * (p - 1) * (p - 1) + 1;
    case K::CubicInOut: {
      if (p < 0.5f) return 4 * p * p * p;
      const float f = 2 * p - 2;
      return 0.5f * f * f * f + 1;
    }
    case K::SinInOut: return 0.5f * (1 - std::cos(p * std::numbers::pi_v<float>));
    case K::Custom: return 0.6f * p * p * p + 0.84f * 3 * p * p * p + 0.1f * 3 * p * p * p + 0.84f * p * p * p;
    case K::CustomFromeAnimationCurve: return curve.Evaluate(p);
  }
  return 0;
}

void RouletteGachaRoulettePatternManager::SetData(int start, int end, int total, RouletteRotationParamSettingsObj param,
                                                  int boardCount) {
  // Kept at 1 or more because detectDecrateIndex uses it as a modulus.
  m_TotalCount = std::max(1, total);
  m_CurrentIndex = start;
  m_EndIndex = end;
  m_RouletteParam = std::move(param);
  hasParam = true;
  // A board of 9 takes the UR10 settings; any other size takes the UR30 ones.
  const bool isNine = boardCount == 9;
  m_MovePanelCountThreshold = isNine ? m_RouletteParam.MomentumMovePanelUR10 : m_RouletteParam.MomentumMovePanelUR30;
  m_RotationSpeedCurve = isNine ? m_RouletteParam.RotationSpeedCurveForUR10 : m_RouletteParam.RotationSpeedCurveForUR30;
  const int baseSteps = isNine ? m_RouletteParam.MovePanelToStopUR10 : m_RouletteParam.MovePanelToStopUR30;
  const int reduction = isNine ? m_RouletteParam.ChangeAmountPanelMoveUR10 : m_RouletteParam.ChangeAmountPanelMoveUR30;
  // The share of the board that is gone: 15 panels left of 30 give 0.5, and a full board gives 0.
  const float t = 1 - static_cast<float>(total) / static_cast<float>(std::max(1, boardCount));
  const float share = m_RotationSpeedCurve.Empty() ? 1 : m_RotationSpeedCurve.Evaluate(t);
  // The lower bound keeps the reciprocal below finite. The speed is in steps per unit of time, so
  // 20 means one step every 0.05.
  m_MaxSpeed = std::max(0.001f, share * m_RouletteParam.MaxSpeed);
  m_CountUpThresholdTime = 1 / m_MaxSpeed;
  // Fewer panels mean fewer slowing steps: with t at 0.5, a base of 12 and a reduction of 5 give
  // 12 - floor(2.5) = 10.
  m_DeceralateMoveCount = baseSteps - static_cast<int>(std::floor(t * static_cast<float>(reduction)));
  m_decelerateSpeeds.clear();
  for (int i = 0; i < m_DeceralateMoveCount; ++i) {
    const float p = static_cast<float>(i) / static_cast<float>(m_DeceralateMoveCount);
    // Despite the list's name these are extra delays, added to the normal step time in Tick. Four
    // steps with QuadIn and a coefficient of 0.8 give 0, 0.05, 0.2 and 0.45.
    m_decelerateSpeeds.push_back(
        GetEaseValue(p, m_RouletteParam.DecelerateEaseCurve, m_RouletteParam.CustomAnimationCurve) *
        m_RouletteParam.DecelerateCoefficient);
  }
}

void RouletteGachaRoulettePatternManager::Step() {
  // Starts the wait for the next step from zero and drops any surplus time, so a long frame still
  // moves one panel.
  m_UpdateDeltaTime = 0;
  // The step that wraps to 0 returns early and is not added to m_MovePanelCount: a full round of
  // 10 panels adds 9.
  if (++m_CurrentIndex >= m_TotalCount) {
    m_CurrentIndex = 0;
    if (m_State == RS::Finish) ++m_FinishRoundCount;
    return;
  }
  ++m_MovePanelCount;
}

Routine RouletteGachaRoulettePatternManager::StartRotationFirstTerm() {
  if (!hasParam) Debug::LogWarning("必要なデータが足りません");
  m_State = RS::First;
  co_await Tween::Value(this, m_RotationSpeed, m_MaxSpeed,
                        {.duration = m_RouletteParam.AccelerateDuration, .ease = m_RouletteParam.AccelerateEaseCurve},
                        [this](float speed) {
                          m_RotationSpeed = speed;
                          m_UpdateDeltaTime += Clock::DeltaTime();
                          // The interval follows the current speed, and the check for a positive
                          // speed avoids dividing by zero at the start.
                          if (speed > 0 && m_UpdateDeltaTime > 1 / speed) Step();
                        });
  // The finish may have been requested during the tween; the check keeps that later state from
  // being overwritten.
  if (m_State == RS::First) m_State = RS::Middle;
}

int RouletteGachaRoulettePatternManager::detectDecrateIndex() const {
  // Steps back from the end index by the slowing steps, wrapped to the wheel. With 9 panels, end 2
  // and 13 steps: 13 % 9 = 4, and (2 + 9 - 4) % 9 = 7; 13 steps on from 7 land on 2. Adding the
  // total keeps the difference from going negative.
  return (m_EndIndex + m_TotalCount - (m_DeceralateMoveCount % m_TotalCount)) % m_TotalCount;
}

void RouletteGachaRoulettePatternManager::StartRotationFinishTerm() {
  m_DecelateStartIndex = detectDecrateIndex();
  m_State = RS::Finish;
}

void RouletteGachaRoulettePatternManager::RotationEnd() {
  // Set before the callback, so code run by it already sees the rotation as complete.
  m_IsComplete = true;
  if (m_FinisTermhEndCallback) m_FinisTermhEndCallback();
}

void RouletteGachaRoulettePatternManager::Update() { Tick(Clock::DeltaTime()); }

// Does nothing in First, where the tween's callback does the stepping.
void RouletteGachaRoulettePatternManager::Tick(float deltaTime) {
  switch (m_State) {
    case RS::Middle:
      m_UpdateDeltaTime += deltaTime;
      if (m_UpdateDeltaTime >= m_CountUpThresholdTime) Step();
      break;
    case RS::Finish:
      m_UpdateDeltaTime += deltaTime;
      if (m_UpdateDeltaTime < m_CountUpThresholdTime) break;
      // Slowing starts at the computed index and not before enough panels have moved; until both
      // hold the wheel keeps its full speed. The elapsed time is not reset here, so it counts
      // towards the first slowing step.
      if (m_MovePanelCount >= m_MovePanelCountThreshold && m_CurrentIndex == m_DecelateStartIndex) {
        m_State = RS::Finish_Decelarate;
      } else {
        Step();
      }
      break;
    case RS::Finish_Decelarate:
      m_UpdateDeltaTime += deltaTime;
      // Reached when there are no slowing steps. The start index then equals the end index, so the
      // wheel stops without moving.
      if (m_DecelateCount >= std::ssize(m_decelerateSpeeds)) {
        m_State = RS::Wait;
        RotationEnd();
        break;
      }
      if (m_UpdateDeltaTime < m_CountUpThresholdTime + m_decelerateSpeeds[m_DecelateCount]) break;
      ++m_DecelateCount;
      Step();
      // Ends in the same tick as the last step, which has just reached the end index.
      if (m_DecelateCount == m_DeceralateMoveCount) {
        m_State = RS::Wait;
        RotationEnd();
      }
      break;
    default: break;
  }
}

DEFINE_COMPONENT(BaseRouletteGachaPices, ACTIONS(Event_AnimationEnd));

// BG_UR must be set before this runs, because the animation names are built from it: UR10 with
// index 4 gives GachaRoulette_UR10_RouletteLight_05. The piece starts covered whether active or
// not, and SetBg uncovers the active ones.
void BaseRouletteGachaPices::Init(int grade, bool active, int point, int index) {
  m_Id = index + 1;
  m_Grade = grade;
  m_BounusPointLabel->SetText(Extentions::ToCommaString(point));
  m_IsActive = active;
  m_BlackCover->SetActive(true);
  ANIM_HIT_RARE = fmt::format("GachaRoulette_{0}_RouletteLight_{1:02}_Rare", BG_UR, m_Id);
  ANIM_HIT_NORMAL = fmt::format("GachaRoulette_{0}_RouletteLight_{1:02}", BG_UR, m_Id);
}

void BaseRouletteGachaPices::SetBg() {
  // Grade 1 is the highest. A grade outside 1 to 3 leaves the sprite unchanged.
  const char* piece = m_Grade == 3   ? BG_LOW_SPRITENAME
                      : m_Grade == 2 ? BG_MIDDLE_SPRITENAME
                      : m_Grade == 1 ? BG_HIGH_SPRITENAME
                                     : nullptr;
  if (piece) m_BGSprite->SetSprite(fmt::format("{0}{1}", BG_UR, piece));
  m_BlackCover->SetActive(!m_IsActive);
}

void BaseRouletteGachaPices::Hit() {
  m_HitAnimator->SetEnabled(true);
  m_HitAnimator->Play(m_Grade == 1 ? ANIM_HIT_RARE : ANIM_HIT_NORMAL, 0);
}

void BaseRouletteGachaPices::AfterHit() {
  m_BlackCover->SetActive(true);
  m_HighLightCover->SetActive(false);
}

void BaseRouletteGachaPices::TournOnLight() { m_HighLightCover->SetActive(true); }
void BaseRouletteGachaPices::TournOffLight() { m_HighLightCover->SetActive(false); }
void BaseRouletteGachaPices::ShowBonusPointLabel() { m_BounusPointLabel->Object()->SetActive(true); }

void BaseRouletteGachaPices::Event_AnimationEnd() {
  if (m_EndCallback) m_EndCallback();
}

DEFINE_COMPONENT(UR10RourettGachaPices);
DEFINE_COMPONENT(UR30RoulettGachaPices);

void UR10RourettGachaPices::Init(int grade, bool active, int point, int index) {
  // Assigned before the base call, which reads it.
  BG_UR = "UR10";
  BaseRouletteGachaPices::Init(grade, active, point, index);
}

void UR30RoulettGachaPices::Init(int grade, bool active, int point, int index) {
  BG_UR = "UR30";
  BaseRouletteGachaPices::Init(grade, active, point, index);
}

DEFINE_COMPONENT(RouletteGachaStopBtnEventRapper, ACTIONS(BtnDownAnimEnd));

void RouletteGachaStopBtnEventRapper::BtnDownAnimEnd() {
  if (Event_End) Event_End();
}

DEFINE_COMPONENT(RouletteGachaStopBtn, ACTIONS(OnPressEvent));

void RouletteGachaStopBtn::OnPressEvent() {
  // Enabling a playing animation goes on with it, so a second press does not stop the roulette twice.
  if (m_IsActive) m_Animator->SetEnabled(true);
}

// Replaces any earlier action. It runs at BtnDownAnimEnd, when the press animation reports its
// end, and an empty function is skipped there.
void RouletteGachaStopBtn::OnReleaseCallback(std::function<void()> action) {
  m_BtnEventRap->Event_End = std::move(action);
}

DEFINE_COMPONENT(RouletteGachaMainAnimationEvent,
                 ACTIONS(BlinkRarePoint, RoulettePicesSetColor, TitleInOutAnimationEndEvent, SkipAnimationEndEvent,
                         RoulettStart, CutInAnimationEndEvent, ExitAnimationEndEvent, ObjInAnimationEnd,
                         MaohInAnimationEnd, MaohOutAnimationEnd, NumberElectedAnimEnd, NumberAddingAnimEnd));

DEFINE_COMPONENT(RouletteGachaPickUpEffect);

}  // namespace olvane
