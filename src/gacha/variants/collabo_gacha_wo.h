#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "gacha/presentation/base_gacha_main.h"
#include "model/gacha/collabo_gacha_wonder_param.h"

namespace olvane {

class Animator;
class Label;
class Particles;
class Picture;
class Sprite;

class CollaboGachaWoBall : public Component {
  COMPONENT(CollaboGachaWoBall, Component);

 public:
  Wired<SceneObject> m_Light{this, "BallLight", Need::Optional};
};

class CollaboCachaWoEmitPoint : public Component {
  COMPONENT(CollaboCachaWoEmitPoint, Component);

 public:
  Wired<SceneObject> m_BallEmitter{this, "BallEmitter"};
};

class CollaboGachaWoGetUI : public Component {
  COMPONENT(CollaboGachaWoGetUI, Component);

 public:
  void GetUIEffectEndEvent();
  std::function<void()> Event_GetActionCallBack;
};

class CollaboGachaWoReverseEffect : public Component {
  COMPONENT(CollaboGachaWoReverseEffect, Component);

 public:
  void ReverseEffectEndEvent();
  void ReverseEffectBallChange();
  std::function<void()> Event_ReverseEffectEndCallback;
  std::function<void()> Event_ReverseEffectBallChange;
};

// The pieces of the wonder drum, and the relays of its timeline to the presentation.
class CollaboGachaWoReference : public Component {
  COMPONENT(CollaboGachaWoReference, Component);

 public:
  void Event_BallBlink();
  void Event_EjectBall();
  void Event_CutInPlaySE();
  void Event_StartGaraGaraSE();
  void Event_StopGaraGaraSE();
  void Event_StartDischargeBallSE();
  void EnableTouchEventEnd();
  void Event_CheckReverseEffectOrGetEffect();
  void Event_Blank();

  Wired<SceneObject> m_CameraControlObj{this, "WonderCamera"};
  Wired<SceneObject> m_EmitPointInGaragara{this, "EmitPointInGaragara"};
  Wired<Particles> m_DischargeBallEmitterGo10{this, "Discharge10"};
  Wired<Particles> m_DischargeBallEmitterGo5{this, "Discharge5"};
  Wired<Particles> m_DischargeBallEmitterGo1{this, "Discharge1"};
  Template m_ResourceGaragaraBallSpecial, m_ResourceGaragaraBallFirst, m_ResourceGaragaraBallSecond,
      m_ResourceGaragaraBallOther;
  Template m_ResourceSourcerBallSpecial, m_ResourceSourcerBallFirst, m_ResourceSourcerBallSecond,
      m_ResourceSourcerBallOther;
  Wired<SceneObject> m_CutinObject{this, "WonderCutin"};
  Wired<Label> m_LabelRemainAll{this, "LabelRemainAll"};
  Wired<Label> m_LabelRemainSpecial{this, "LabelRemainSpecial"};
  Wired<Label> m_LabelRemainFirst{this, "LabelRemainFirst"};
  Wired<Picture> m_TextureSpecialIcon{this, "TextureSpecialIcon"};
  Wired<SceneObject> m_SpecialRightIconParent{this, "SpecialRightIconParent", Need::Optional};
  Wired<Picture> m_TextureFirstIcon{this, "TextureFirstIcon"};
  Wired<Sprite> m_SpriteSpecialFrame{this, "SpriteSpecialFrame"};
  Wired<Sprite> m_SpriteFirstFrame{this, "SpriteFirstFrame"};
  Wired<Animator> m_AnimatorSpecialLabel{this, "LabelRemainSpecial"};
  Wired<Animator> m_AnimatorFirstLabel{this, "LabelRemainFirst"};
  Wired<Animator> m_AnimatorRemainAllLabel{this, "LabelRemainAll"};
  WiredList<CollaboCachaWoEmitPoint> m_BallEmitPositions{this, "BallEmitPosition"};
  Wired<CollaboGachaWoGetUI> m_GetUI{this, "WonderGetUI"};
  Wired<CollaboGachaWoReverseEffect> m_ReverseCutIn{this, "WonderReverse"};
  Wired<SceneObject> m_BackLight{this, "WonderBackLight"};
  // Under "おめでとう!": what the balls won, by prize class.
  Wired<Label> wonLabel{this, "WonderWonLabel"};

  std::function<void()> m_BallBlinkAction, m_BallEjectAction, m_EnterCutInAction, m_EnableTouchEventEndAction,
      m_StartGaraGaraSE, m_StopGaraGaraSE, m_StartDischargeBallSE, m_CheckReverseEffectOrGet;
};

// The wonder draw: balls that stand for the prize box turn in a drum, one comes out for each prize drawn, and the
// frame counts down the big prizes left. A cut-in, or a reverse effect that turns an ordinary ball into the special
// one, may announce the special prize.
class CollaboGachaWoMain : public BaseGachaMain {
  COMPONENT(CollaboGachaWoMain, BaseGachaMain);

 public:
  enum class PRIZE_LEFT_FRAME_LAYOUT { SINGLE_ICON, DOUBLE_ICON };

  struct WonderGacha_LotteryData {
    int special = 0, first = 0, second = 0, other = 0;
  };

  // The most prizes a draw takes out of the box.
  static constexpr std::size_t MAX_HITS = 10;

  // The ordinary balls of a box so full.
  static int OrdinaryBalls(float fill, int maxBalls = 55, int padding = 20);
  // A draw from 0 to 99 against the rate: 0 never passes.
  static bool CutInPasses(float percent, int roll) { return percent >= static_cast<float>(roll) && percent > 0; }
  static void swapIndexInList(std::vector<int>& list, int a, int b);

  bool HasSpecialBg() const override { return true; }
  Routine Init() override;
  void Enter() override;

  void StartAnimationSpecialLabel(int number);
  void StartAnimationFirstLabel(int number);
  void StartAnimationRemainAllLabel(int number);

  const WonderGacha_LotteryData& LotteryData() const { return m_LotteryMachineData; }
  int BallCount() const { return static_cast<int>(m_Balls.size()); }
  // The frame's counters still show the box as it was before the draw: the balls have not come out, or a counter has
  // yet to show its new number.
  bool CountsTheBoxBefore() const { return !isEjected || countersRunning > 0; }
  std::size_t HitCount() const { return m_GachaParam.Hit_Items.size(); }
  bool IsCutin() const { return isCutin; }
  bool IsAdditionalEffect() const { return m_IsAdditionalEffect; }
  PRIZE_LEFT_FRAME_LAYOUT Layout() const { return layout; }

 private:
  Routine mainSequence();
  Routine SetLotteryBall();
  Routine EnterSequence();
  Routine CountTo(Ref<Animator> animator, Ref<Label> label, int number, bool waitsForReverse);
  Routine WatchDischarge();
  void BlinkSpecialBalls();
  void EjectBall();
  void EnterCutIn();
  void CheckReverseEffectOrGetEffect();
  void ShowWon();
  void ChangeBallColor();
  void ReverseEffectEnd();
  void EnableTouchEventEnd();
  void UseDoubleIconFrame();
  void LoadIcon(const Rec<CollaboGachaWonderParam::ParamCollaboWoGachaBoxItems>& entry, Ref<Picture> widget);
  static bool SamePrize(const CollaboGachaWonderParam::ParamCollaboWoGacha& a,
                        const CollaboGachaWonderParam::ParamCollaboWoGacha& b);
  // The box's entry that a drawn ball came from; among the framed prizes (those with a slot) alone when asked.
  Rec<CollaboGachaWonderParam::ParamCollaboWoGachaBoxItems> EntryOf(
      const CollaboGachaWonderParam::ParamCollaboWoGacha& hit, bool framedOnly) const;

  Ref<CollaboGachaWoReference> m_Reference;
  CollaboGachaWonderParam m_GachaParam;
  int m_RemainCount = 0;
  int m_DischargeCount = 0;
  int m_specialRemainCount = 0, m_firstRemainCount = 0, m_allRemainCount = 0;
  float m_AdditionalEffectRate = 0.5f;
  float m_AdditionalEffectWaitTime = 6;
  bool m_IsAdditionalEffect = false;
  Ref<SceneObject> m_FakeHitBall;
  RecList<CollaboGachaWonderParam::ParamCollaboWoGachaBoxItems> primaryTotalBallRemainList,
      secondaryTotalBallReaminList;
  WonderGacha_LotteryData m_LotteryMachineData;
  std::vector<Ref<CollaboGachaWoBall>> m_Balls, m_BlinkBalls;
  float m_CutInParcent = 0;
  bool isEjected = false;
  int countersRunning = 0;
  Ref<Particles> m_DischageBallEmitter;
  Rec<CollaboGachaWonderParam::ParamCollaboWoGachaBoxItems> specialEntry, firstEntry, extraEntry;
  bool isCutin = false;
  PRIZE_LEFT_FRAME_LAYOUT layout = PRIZE_LEFT_FRAME_LAYOUT::SINGLE_ICON;
  bool isReady = false;
  int touchHandler = -1;
};

}  // namespace olvane
