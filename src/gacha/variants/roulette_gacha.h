/*
 * Declares the working parts of a roulette board: the component that decides which position is
 * lit, the panels that show it, the stop button, the relay for clip events and the pick-up
 * effects. They do not know the whole game; they report through std::function members and plain
 * getters, which their owner fills in or reads. The pattern manager needs its SetData call before
 * a run starts, and its position is then read frame by frame.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Animator;
class Label;
class Sprite;

// Values count up from CircIn at 0 to CustomFromeAnimationCurve at 11, so a name put in the middle
// shifts the ones after it.
NAMED_ENUM(RouletteEaseType, CircIn = 0, CircOut, CircInOut, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut,
           SinInOut, Custom, CustomFromeAnimationCurve);

// One way the roulette runs: how fast, how long it speeds up and how it slows to the won panel. The two boards, of
// nine and of more panels, have values of their own.
struct RouletteRotationParamSettingsObj {
  std::string setsumei;
  // The values given here are also the fallbacks when a template leaves an attribute out: a
  // RotationParam without MaxSpeed runs with 20.
  float MaxSpeed = 20;
  float AccelerateDuration = 1;
  // In each pair the UR10 value belongs to the board of exactly nine panels and the UR30 value to
  // the other board.
  int MomentumMovePanelUR10 = 9;
  int MomentumMovePanelUR30 = 30;
  int MovePanelToStopUR10 = 6;
  int MovePanelToStopUR30 = 10;
  int ChangeAmountPanelMoveUR10 = 2;
  int ChangeAmountPanelMoveUR30 = 4;
  float AdjustRotationRate = 1;
  float DecelerateCoefficient = 0.4f;
  // The two eases have different types: speeding up takes the engine's Ease, slowing down takes
  // RouletteEaseType, which also has the custom kinds.
  Ease AccelerateEaseCurve = Ease::InQuad;
  RouletteEaseType DecelerateEaseCurve = RouletteEaseType::QuadIn;
  Curve CustomAnimationCurve;
  Curve RotationSpeedCurveForUR30;
  Curve RotationSpeedCurveForUR10;
};

// Lights the roulette's positions one after another: speeds up, runs until the stop, then slows down so that the
// last step lands on the won position.
class RouletteGachaRoulettePatternManager : public Component {
  COMPONENT(RouletteGachaRoulettePatternManager, Component);

 public:
  // Wait has the highest number but is the state a new manager starts in.
  NESTED_ENUM(RotationState, First = 0, Middle = 1, Finish = 2, Finish_Decelarate = 3, Wait = 4);

  static float GetEaseValue(float p, RouletteEaseType kind, const Curve& curve);

  // start and end are positions among the panels still to be won, not on the whole board, and
  // total counts those panels. boardCount is the number of pieces on the board, won ones included.
  void SetData(int start, int end, int total, RouletteRotationParamSettingsObj param, int boardCount);
  Routine StartRotationFirstTerm();
  // Returns at once; the caller learns that the light has landed by polling IsComplete.
  void StartRotationFinishTerm();
  void RotationEnd();
  int detectDecrateIndex() const;
  // One frame of the run; the engine calls it, and tests may too.
  void Tick(float deltaTime);

  // An index into the owner's list of active panels. RoulettMachine compares it with its own index
  // to see whether the light has moved.
  int CurrentPosition() const { return m_CurrentIndex; }
  bool IsComplete() const { return m_IsComplete; }
  RotationState State() const { return m_State; }
  int DecelerateSteps() const { return m_DeceralateMoveCount; }
  float MaxSpeed() const { return m_MaxSpeed; }
  const std::vector<float>& DecelerateSpeeds() const { return m_decelerateSpeeds; }

  // RoulettMachine sets both callbacks to write a log line; its own progress depends on
  // IsComplete.
  std::function<void()> m_FirstTermEndCallback;
  std::function<void()> m_FinisTermhEndCallback;

 private:
  void Update() override;
  void Step();

  int m_EndIndex = 0;
  int m_TotalCount = 1;
  int m_CurrentIndex = 0;
  int m_DeceralateMoveCount = 0;
  bool m_IsComplete = false;
  float m_RotationSpeed = 0;
  float m_MaxSpeed = 1;
  float m_UpdateDeltaTime = 0;
  float m_CountUpThresholdTime = 1;
  RouletteRotationParamSettingsObj m_RouletteParam;
  bool hasParam = false;
  std::vector<float> m_decelerateSpeeds;
  RotationState m_State = RotationState::Wait;
  int m_FinishRoundCount = 0;
  int m_DecelateStartIndex = 0;
  int m_DecelateCount = 0;
  Curve m_RotationSpeedCurve;
  int m_MovePanelCount = 0;
  int m_MovePanelCountThreshold = 0;
};

// One panel of the roulette board.
class BaseRouletteGachaPices : public Component {
  COMPONENT(BaseRouletteGachaPices, Component);

 public:
  static constexpr char BG_HIGH_SPRITENAME[] = "Piece_03";
  static constexpr char BG_MIDDLE_SPRITENAME[] = "Piece_02";
  static constexpr char BG_LOW_SPRITENAME[] = "Piece_01";

  // point receives the panel's rate and index its place on the whole board; active is false for a
  // panel that was already won.
  virtual void Init(int grade, bool active, int point, int index);
  // Kept apart from Init because the colouring has its own moment: a clip event, or the setup of a
  // later round.
  void SetBg();
  // Called on the won piece when the light has stopped; AfterHit follows when the result is shown.
  void Hit();
  void AfterHit();
  void TournOnLight();
  void TournOffLight();
  void ShowBonusPointLabel();
  void Event_AnimationEnd();

  const std::string& HitRareState() const { return ANIM_HIT_RARE; }
  const std::string& HitNormalState() const { return ANIM_HIT_NORMAL; }
  // For a roulette that turned, this is the way on to the result: RouletteGachaMain puts a handler
  // here that moves its state to get_animation.
  std::function<void()> m_EndCallback;

 protected:
  std::string BG_UR;

 private:
  int m_Id = 0;
  std::string ANIM_HIT_RARE;
  std::string ANIM_HIT_NORMAL;
  // The string is the name the piece is wired by, so a rename in the template must be made here
  // too.
  Wired<Sprite> m_BGSprite{this, "PieceBG"};
  Wired<SceneObject> m_BlackCover{this, "BlackCover"};
  Wired<SceneObject> m_HighLightCover{this, "HighLightCover"};
  Wired<Label> m_BounusPointLabel{this, "BonusPointLabel"};
  Wired<Animator> m_HitAnimator{this, "HitAnimator"};
  bool m_IsActive = false;
  int m_Grade = 0;
};

// A piece of the nine-panel board; it differs from the base in its Init.
class UR10RourettGachaPices : public BaseRouletteGachaPices {
  COMPONENT(UR10RourettGachaPices, BaseRouletteGachaPices);

 public:
  void Init(int grade, bool active, int point, int index) override;
};

// A piece of the larger board, again with an Init of its own.
class UR30RoulettGachaPices : public BaseRouletteGachaPices {
  COMPONENT(UR30RoulettGachaPices, BaseRouletteGachaPices);

 public:
  void Init(int grade, bool active, int point, int index) override;
};

// Relays the end of the button's press clip to whoever has set Event_End.
class RouletteGachaStopBtnEventRapper : public Component {
  COMPONENT(RouletteGachaStopBtnEventRapper, Component);

 public:
  void BtnDownAnimEnd();
  std::function<void()> Event_End;
};

// The stop button: a press plays its animation, whose end stops the roulette.
class RouletteGachaStopBtn : public Component {
  COMPONENT(RouletteGachaStopBtn, Component);

 public:
  void OnPressEvent();
  void OnReleaseCallback(std::function<void()> action);
  bool IsActive() const { return m_IsActive; }
  void SetIsActive(bool active) { m_IsActive = active; }

 private:
  // Starts false; RouletteGachaMain turns it on after the MaohOut clip.
  bool m_IsActive = false;
  Wired<Animator> m_Animator{this, "StopBtnAnimator"};
  // Wired under the same name as the animator, so that one node has to carry both components.
  Wired<RouletteGachaStopBtnEventRapper> m_BtnEventRap{this, "StopBtnAnimator"};
};

// The relay of the roulette's main clip events.
class RouletteGachaMainAnimationEvent : public Component {
  COMPONENT(RouletteGachaMainAnimationEvent, Component);

 public:
  void BlinkRarePoint() { Call(m_BlinkRarePointEvent); }
  void RoulettePicesSetColor() { Call(m_RoulettePicesSetColorEvent); }
  void TitleInOutAnimationEndEvent() { Call(m_TitleInOutAnimEndEvent); }
  void SkipAnimationEndEvent() { Call(m_SkipAnimationEnd); }
  void RoulettStart() { Call(m_RoulettStartEvent); }
  void CutInAnimationEndEvent() { Call(m_CutInAnimEndEvent); }
  void ExitAnimationEndEvent() { Call(m_ExitAnimEndEvent); }
  void ObjInAnimationEnd() { Call(m_ObjIn_URAnimEnd); }
  void MaohInAnimationEnd() { Call(m_MaohInAnimEnd); }
  void MaohOutAnimationEnd() { Call(m_MaohOutAnimEnd); }
  void NumberElectedAnimEnd() { Call(m_NumberElectedAnimEnd); }
  void NumberAddingAnimEnd() { Call(m_NumberAddingAnimEnd); }

  // RouletteGachaMain::Init fills all twelve. The exit event and the number-adding event lead to
  // the same handler.
  std::function<void()> m_BlinkRarePointEvent, m_RoulettStartEvent, m_TitleInOutAnimEndEvent, m_CutInAnimEndEvent,
      m_ExitAnimEndEvent, m_ObjIn_URAnimEnd, m_MaohInAnimEnd, m_MaohOutAnimEnd, m_NumberElectedAnimEnd,
      m_NumberAddingAnimEnd, m_RoulettePicesSetColorEvent, m_SkipAnimationEnd;

 private:
  // Calling an empty std::function throws, so an event that nobody has hooked is dropped here.
  static void Call(const std::function<void()>& action) {
    if (action) action();
  }
};

// The marks over one panel: the big effect is for grade 1, the small one for grade 2.
class RouletteGachaPickUpEffect : public Component {
  COMPONENT(RouletteGachaPickUpEffect, Component);

 public:
  Wired<SceneObject> m_BigEffect{this, "BigEffect"};
  Wired<SceneObject> m_SmallEffect{this, "SmallEffect"};
};

}  // namespace olvane
