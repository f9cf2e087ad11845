#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "gacha/presentation/base_gacha_main.h"
#include "model/gacha/gacha_dart_param.h"
#include "shell/sound/play_se.h"

namespace olvane {

class Animator;
class Camera;
class Label;
class Picture;
class Quad;
class Sprite;

// One wheel of the darts board: a panel and an icon for each position, in board order.
class DartsGachaLill : public Component {
  COMPONENT(DartsGachaLill, Component);

 public:
  WiredList<SceneObject> m_LillPanels{this, "LillPanel"};
  WiredList<Quad> m_LillIcons{this, "LillIcon"};
};

// The darts board, spinning and stopped.
class IDartsGacha3D {
 public:
  virtual ~IDartsGacha3D() = default;
  virtual Ref<SceneObject> DartsPanel() const = 0;
  virtual Ref<SceneObject> DartsPanelStop() const = 0;
  virtual Ref<SceneObject> StopPanelLill() const = 0;
  virtual Ref<SceneObject> StartPanelLill() const = 0;
  virtual Ref<SceneObject> StopPanelCenter() const = 0;
  virtual Ref<SceneObject> StopPanelRotate() const = 0;
  virtual Ref<Animator> DartsPanelAnimator() const = 0;
  virtual Ref<DartsGachaLill> StartPanelLillScript() const = 0;
  virtual Ref<DartsGachaLill> StopPanelLillScript() const = 0;
};

// The pieces of a board, which the standard and the premium board share.
class DartsBoard3D : public Component, public IDartsGacha3D {
  COMPONENT(DartsBoard3D, Component);

 public:
  Ref<SceneObject> DartsPanel() const override { return dartsPanel; }
  Ref<SceneObject> DartsPanelStop() const override { return dartsPanelStop; }
  Ref<SceneObject> StopPanelLill() const override { return stopPanelLill; }
  Ref<SceneObject> StartPanelLill() const override { return startPanelLill; }
  Ref<SceneObject> StopPanelCenter() const override { return stopPanelCenter; }
  Ref<SceneObject> StopPanelRotate() const override { return stopPanelRotateControl; }
  Ref<Animator> DartsPanelAnimator() const override { return dartsPanelAnimator; }
  Ref<DartsGachaLill> StartPanelLillScript() const override { return startPanelLillScript; }
  Ref<DartsGachaLill> StopPanelLillScript() const override { return stopPanelLillScript; }

 private:
  Wired<SceneObject> dartsPanel{this, "DartsPanel"};
  Wired<SceneObject> dartsPanelStop{this, "DartsPanelStop"};
  Wired<SceneObject> startPanelLill{this, "StartPanelLill"};
  Wired<SceneObject> stopPanelLill{this, "StopPanelLill"};
  Wired<SceneObject> stopPanelCenter{this, "StopPanelCenter"};
  Wired<SceneObject> stopPanelRotateControl{this, "StopPanelRotate"};
  Wired<Animator> dartsPanelAnimator{this, "DartsPanel"};
  Wired<DartsGachaLill> startPanelLillScript{this, "StartPanelLill"};
  Wired<DartsGachaLill> stopPanelLillScript{this, "StopPanelLill"};
};

class DartsGacha3D : public DartsBoard3D {
  COMPONENT(DartsGacha3D, DartsBoard3D);
};

// The premium board: the same pieces, dressed up.
class PremiumDartsGacha3D : public DartsBoard3D {
  COMPONENT(PremiumDartsGacha3D, DartsBoard3D);
};

class DartsGetItemIcon : public Component {
  COMPONENT(DartsGetItemIcon, Component);

 public:
  Wired<Quad> m_ItemIconGO{this, "ItemIcon"};
};

// The prizes won on the card's steps.
class DartsGetStockCtrl : public Component {
  COMPONENT(DartsGetStockCtrl, Component);

 public:
  WiredList<Picture> m_StockGetItemTexture{this, "StockGet"};
  WiredList<Picture> m_StockHoldItemTeture{this, "StockHold"};
};

class DartsUIRoot : public Component {
  COMPONENT(DartsUIRoot, Component);

 public:
  Wired<SceneObject> dartsUIGet{this, "DartsUIGet"};
  Wired<SceneObject> dartsCutin{this, "DartsCutin"};
  Wired<SceneObject> dartsItemRoot{this, "DartsItemRoot"};
  Wired<Animator> dartsItemRootAnimator{this, "DartsItemRoot"};
  Wired<SceneObject> dartsTouchScreen{this, "DartsTouchScreen"};
  // Says, once the prize is shown, that the next touch leads on to the result.
  Wired<SceneObject> dartsEndTouch{this, "DartsEndTouch"};
  Wired<SceneObject> dartsMaoh{this, "DartsMaoh"};
  Wired<SceneObject> maohBody{this, "MaohBody"};
  Wired<SceneObject> premiumMaohBody{this, "PremiumMaohBody"};
  WiredList<SceneObject> dartsCutinBgs{this, "DartsCutinBg"};
  WiredList<SceneObject> dartsMaho1StepTexts{this, "Maho1StepText"};
  WiredList<SceneObject> dartsMaho2StepTexts{this, "Maho2StepText"};
  WiredList<SceneObject> dartsMaho3StepTexts{this, "Maho3StepText"};
  WiredList<SceneObject> dartsMaohFaces{this, "MaohFace"};
  WiredList<SceneObject> premiumDartsMahoFaces{this, "PremiumMaohFace"};
  WiredList<SceneObject> dartsGetParticles{this, "DartsGetParticle"};
  Wired<Picture> uiPanelGetTexture{this, "PanelGetTexture"};
  Wired<DartsGetStockCtrl> stockCtrlFor4Steps{this, "StockFor4Steps"};
  WiredList<Picture> dartsItemTexureArray{this, "DartsItemTexture"};
  // The prize's name under each of them, readable where the picture's own caption is a few pixels high.
  WiredList<Label> dartsItemLabels{this, "DartsItemLabel"};
  WiredList<SceneObject> dartsGetTextSprites{this, "DartsGetText"};
};

class DartsGachaReference : public Component {
  COMPONENT(DartsGachaReference, Component);

 public:
  Wired<SceneObject> cameraRoot{this, "CameraRoot"};
  Wired<Camera> camera2{this, "DartsCamera"};
  Wired<SceneObject> dartsUIRoot{this, "DartsUIRoot"};
  Wired<DartsUIRoot> dartsUIRootScript{this, "DartsUIRoot"};
  Wired<SceneObject> darts3D{this, "Darts3D"};
  Wired<DartsGacha3D> darts3DScript{this, "DartsBoard"};
  Wired<PremiumDartsGacha3D> premiumDarts3DScript{this, "PremiumDartsBoard"};
  Wired<SceneObject> dartsLockOn{this, "DartsLockOn"};
  Wired<SceneObject> dartsArrow{this, "DartsArrow"};
  Wired<SceneObject> dartsGetItemIcon{this, "DartsGetItemIcon"};
  Wired<DartsGetItemIcon> dartsGetItemIconScript{this, "DartsGetItemIcon"};
  Wired<SceneObject> tapEffectO{this, "TapEffectO"};
  Wired<SceneObject> tapEffectR{this, "TapEffectR"};
  // Of the bundle: the panels of each rarity.
  std::vector<std::string> lillTexs{"lill_rainbow", "lill_gold", "lill_silver"};
  Wired<SceneObject> specialGachaUIMain2DCamera{this, "DartsUICamera"};
};

// Held prizes over the normal draw, when this step's prize is not on the board.
class DartsGachaOption : public BaseOption {
  COMPONENT(DartsGachaOption, BaseOption);

 public:
  Routine phaseStart() override;
  Routine phaseCutinMaoh() override;
  Routine phaseDrawSword() override;

  WiredList<Picture> m_StockHoldItemTeture{this, "OptionStockHold"};
  Wired<Animator> m_animator{this, "DartsOption"};
};

// The darts draw: the board spins, the player throws, and the board stops with the server's prize under the dart.
class DartsGachaMain : public BaseGachaMain {
  COMPONENT(DartsGachaMain, BaseGachaMain);

 public:
  NESTED_ENUM(StateType, Wait = 0, Room_Init, Room_MoveIn, Disp_RewardItem, Darts_RollStart, Darts_StartWaitForTouch,
              Darts_WaitTouch, Darts_DispCutIn, Darts_Stop, Panel_ReversalJudge, Panel_DispReversal,
              Panel_DispGetRewardItem1, Panel_DispGetRewardItem2, Darts_End);
  NESTED_ENUM(CutInType, Nothing = 0, Orange = 1, Rainbow = 2);

  static constexpr int SERIF_DECIDE_RATE = 50;

  // By the hit's rarity and a draw from 0 to 99.
  static CutInType CutInFor(int hitRarity, int roll);
  // The panel of the hit, counted from 1: the last board entry of the hit's effect, or 0 if the board lacks it.
  static int HitNumOf(const GachaDartParam& param);
  // The wheel's turn that brings the hit panel under the dart.
  static float StopRotation(int hitNum, int panelCount, Vec2 landing, Vec2 centre);

  bool HasSpecialBg() const override { return true; }
  Routine Init() override;
  void Enter() override;

  StateType State() const { return state; }
  CutInType CutIn() const { return cutInType; }
  int HitNum() const { return hitNum; }

 private:
  Routine mainSequence();
  Routine RunState();
  Routine LoadDartsGachaThumbNail();
  Routine LoadOptionStock(Ref<DartsGachaOption> option);
  Routine RoomInit();
  Routine DispRewardItem();
  void WaitTouch();
  Routine DartsStop();
  Routine GetRewardItem1();
  Routine GetRewardItem2();
  void ShowTalk();
  void StartLoopBGM();
  void waitTapEvent();

  GachaDartParam gachaParam;
  Ref<DartsGachaReference> reference;
  bool isLoop = false;
  StateType state = StateType::Wait;
  CutInType cutInType = CutInType::Nothing;
  bool isNotPlayDarts = false;
  Ref<DartsGetStockCtrl> dartsGetStockCtrl;
  Vec3 touchWorldPosition{0};
  float waitForAnime_HoldUIIn = 0.4f;
  float waitForAnime_DartsItemView = 2.5f;
  float waitForAnime_DartsRotateEnter = 1.5f;
  float waitForAnime_TouchScreen = 0.1f;
  float waitForAnime_DartsCutInRainbow = 1.65f;
  float waitForAnime_DartsCutInOrange = 1.2f;
  float waitForAnime_LillStop = 1.9f;
  float waitForAnime_GetItemIcon = 1.2f;
  float waitForAnime_DartsUIGet = 0.5f;
  float waitForAnime_DartsUIGetMove = 0.08f;
  float waitForAnime_MahoSelifIn = 3.0f;
  int hitNum = 0;
  bool isThumbNailLoadComplete = false;
  Rec<GachaDartParam::BoardEffect> hitBoard;
  IDartsGacha3D* iDartsGacha3D = nullptr;
  Ref<Component> boardComponent;
  int tapHandler = -1;
};

class PlaySEForDartsGacha : public PlaySE {
  COMPONENT(PlaySEForDartsGacha, PlaySE);
};

}  // namespace olvane
