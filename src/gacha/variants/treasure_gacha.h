#pragma once

#include <map>
#include <string>
#include <vector>

#include "gacha/presentation/base_gacha_main.h"
#include "model/gacha/gacha_treasure_param.h"

namespace olvane {

class Animator;
class Label;
class Picture;
class TreasureGachaReference;

// The panels of the treasure board and the host's faces and words for them.
class GachaUIPanelPfbCtrl : public Component {
  COMPONENT(GachaUIPanelPfbCtrl, Component);

 public:
  WiredList<SceneObject> panels{this, "PanelBody"};
  WiredList<SceneObject> m_HasTextureGos{this, "SecondSheetBody", Need::Optional};
  WiredList<SceneObject> m_BackHasTextureGos{this, "PanelBack", Need::Optional};
  Wired<SceneObject> m_Cursol{this, "BoardCursol", Need::Optional};
  WiredList<SceneObject> m_MaohFacialExpression{this, "RareFace"};
  Wired<SceneObject> m_FrameBack{this, "FrameBack", Need::Optional};
  WiredList<SceneObject> m_MaohTexts_Rarerity{this, "RareText"};
  Wired<SceneObject> m_MaohText_BeforeSlot{this, "BoardTextBeforeSlot", Need::Optional};
  Wired<SceneObject> m_MaohText_Sloting{this, "BoardTextSloting", Need::Optional};
  Wired<SceneObject> m_MaohText_LastGift{this, "BoardTextLastGift", Need::Optional};
  Wired<SceneObject> m_MaohText_NextStep{this, "BoardTextNextStep", Need::Optional};
  Wired<SceneObject> m_Dozuzu{this, "BoardDozuzu", Need::Optional};
  Wired<SceneObject> m_BalloonRoot{this, "BoardBalloon", Need::Optional};
};

// Where the prize of a board is shown: its picture and its name.
class GachaUIPanelGetCtrl : public Component {
  COMPONENT(GachaUIPanelGetCtrl, Component);

 public:
  Wired<Picture> m_Texture{this, "PrizeTexture"};
  Wired<Label> prizeName{this, "PrizeName"};
};

// The new year's decoration: one of its hanging scrolls shows each time it starts.
class NewyearGachaCtrl : public Component {
  COMPONENT(NewyearGachaCtrl, Component);

 public:
  WiredList<SceneObject> m_KakejikuArray{this, "Kakejiku"};

 private:
  void Start() override;
};

// The treasure board after the normal draw: the fairy's cursor runs over the closed panels, slows down and stops on
// the one the server opened; its prize shows, and a touch turns the panel over.
class TreasureGachaMain : public BaseGachaMain {
  COMPONENT(TreasureGachaMain, BaseGachaMain);

 public:
  NESTED_ENUM(StateType, Wait = 0, FairyFly, Accelerate, Rentention, Decelerate, Hit, FairyFlyaway, HitAnimEnter,
              WaitInput, PanelRevers, NextOpen, Exit, End);

  // The cursor's timing for so many panels opened before and this place of the won one among the closed.
  struct Timing {
    float fastest = 0;
    int slowdownSteps = 0;
    int slowdownStart = 0;
    float growth = 0;
  };
  static Timing TimingFor(int openedBefore, int closed, int hitIndexInClosed);

  Routine Init() override;
  void Enter() override;

  StateType State() const { return m_State; }
  int HitNumber() const { return m_HitNumber; }
  const std::vector<int>& NotOpened() const { return m_notOpendList; }
  Ref<SceneObject> Cursor() const;
  Ref<TreasureGachaReference> Reference() const { return m_Reference; }

 private:
  Routine mainSequence();
  Routine RunState();
  void CursorStep();
  void coursolMove(int posId);
  Vec3 TargetOf(int panel) const;
  void changeMaohFace(Ref<SceneObject> pre, Ref<SceneObject> next);
  void maohBallooonCangeIsExit(Ref<SceneObject> pre, Ref<SceneObject> next);
  Routine maohBalloonChangeIsExitEnter(Ref<SceneObject> pre, Ref<SceneObject> next, float delay);
  int RareOf(int panel) const;
  void waitTapEvent();
  void treasurSwipeCheck(Vec2 position);

  Ref<TreasureGachaReference> m_Reference;
  bool m_IsLoop = false;
  bool m_IsTapped = false;
  StateType m_State = StateType::Wait;
  GachaTreasureParam m_GachaParam;
  std::vector<int> m_OpendIDs;
  float m_RouletMaxDulationTime = 0.8f;
  float m_RouletMinDulationTime = 0.005f;
  float m_Amount = 2;
  float m_PassedTime = 0;
  float m_RetentionTime = 0;
  float m_AcceDecDuration = 3.5f;
  int m_decelateInterval = 8;
  float m_Duration = 0;
  std::vector<int> m_notOpendList;
  Ref<SceneObject> m_MaohTxtPre;
  Ref<SceneObject> m_MaohFacePre;
  std::vector<GachaTreasureSheetParam> m_panelItemIDs;
  std::vector<GachaTreasureSheetParam> m_PanelGachaItemIDs1;
  std::vector<GachaTreasureSheetParam> m_PanelGachaItemIDs2;
  bool m_isFirstAccelerate = true;
  int m_current_count = 1;
  int m_max_count = 0;
  int m_HitNumber = 4;
  int m_HitExpectedValue = 3;
  int m_decelateStartPos = 0;
  float m_deltaDecVelocity = 0;
  int touchHandler = -1;
};

}  // namespace olvane
