#pragma once

#include <functional>

#include "base/rec.h"
#include "engine/scene/callback.h"
#include "gacha/presentation/base_gacha_main.h"
#include "gacha/presentation/find_visual_data.h"

namespace olvane {

class Animator;
class GachaBG;
class NormalGachaReference;
struct IUnit;
struct Swipe;

// The swipe that pulls the sword and the taps that go from unit to unit. Touch anywhere; the mouse counts as a finger.
class NormalGachaGesture {
 public:
  explicit NormalGachaGesture(Component* owner) : owner(owner) {}

  // Every touch down starts a swipe; the first release, or a long enough upward swipe, finishes it once.
  void SetSwipeAction(std::function<void()> onSwipeStarted, std::function<void()> onSwipeFinished);
  // The next release calls it, once.
  void SetTapAction(std::function<void()> onTapped);
  void clearSwipeEvent();
  void clearTapEvent();

  // 150 pixels on a screen 1280 high, more on a taller one.
  static float SwipeSqrMagnitude(float screenHeight);
  // Strictly longer than the threshold, and strictly between 67.5 and 112.5 degrees.
  static bool IsSwordSwipe(const Swipe& swipe, float sqrMagnitude);

 private:
  void initSwipeEvent();
  void initTapEvent();
  void onSwiping(const Swipe& swipe);
  void swipeFinished();
  void onTouchDown();
  void onTouchUp();
  void onTap();

  Component* owner;
  std::function<void()> onSwipeStarted;
  std::function<void()> onSwipeFinished;
  std::function<void()> onTapped;
  float swipeSqrMagnitude = 0;
  std::vector<HandlerId> swipeHandlers;
  std::vector<HandlerId> tapHandlers;
};

// The normal presentation of every draw: the sword is pulled, the light rises, one orb or egg comes out for each unit,
// and they open one after another, each unit shown with its rarity, cost, name and words. A tap goes on; the skip
// button ends it.
class NormalGachaMain : public BaseGachaMain {
  COMPONENT(NormalGachaMain, BaseGachaMain);

 public:
  NESTED_ENUM(GACHA_PHASE, START = 0, START_WAIT_SWORD = 1, SWORD_EVOLUTION_CUT_IN = 2, DRAW_SWORD = 3, LIGHT = 4,
              DISP_ORB = 5, CONSECUTIVE_SPREAD_ORB = 6, CUT_IN_DOZUZU = 7, LIGHTING_ORB = 8, DISPLAY_UNIT = 9,
              WAITING_TAP = 10, PREPARE_NEXT_UNIT = 11, END = 12);

  // END is final.
  struct PhaseChanger {
    GACHA_PHASE GachaPhase = GACHA_PHASE::START;
    void Change(GACHA_PHASE phase) {
      if (GachaPhase != GACHA_PHASE::END) GachaPhase = phase;
    }
  };

  Routine Init() override;
  void Enter() override;

  void DataSetInit(Ref<GachaEffectPage> manager, Data data, std::shared_ptr<IAssets> asset, Ref<GachaBG> specialBg);

  // For the special presentations that take the screen over.
  void SetCameraDisabled();
  Ref<Animator> GetBgAnimator() const;
  void SetBgDisabled();
  void SetSceneObjectsDisabled();
  // For a presentation that stands where the room's plate hangs.
  void HideKanban();
  Routine slideLastCharactor();
  // The tutorial shows the swipe hint itself.
  void ActiveSwipeAlert();
  void EndFromSkipBtnStart();

  // Set-up has ended with something to show.
  bool IsReady() const { return isReady; }
  bool isSingleGacha() const { return unitList.size() == 1; }
  GACHA_PHASE Phase() const { return phaseChanger.GachaPhase; }
  const RecList<IUnit>& Units() const { return unitList; }
  int UnitIndex() const { return unitIndex; }
  const NormalGachaVisualData& VisualData() const { return visualData; }
  // The step of the ring's turn between units: 360 / count, cut down to one decimal when it is not whole.
  static float RingStep(float count);
  // The angles of the ring's children, one for each unit.
  static std::vector<float> RingAngles(int count);
  // Which of the lists of orbs, eggs, badges and frames a unit of that rarity uses, within the list's length.
  static int PieceIndex(int index, int listSize);

 private:
  void perseUnitData();
  void setSkipButtonDelegate();
  Routine decideEffects();
  void setBackgroundImages();
  Routine loadUnitImages();
  Routine mainLoop();
  void ArmSwipe();
  Routine waitSkip(float waitTime);
  Routine EndFromSkipBtn();

  Routine displaySword();
  Routine devilCutIn();
  Routine drawSword();
  void displayLight();
  Routine displayOrbs();
  Routine moveOrbs();
  Routine dozuzuCutIn();
  Routine openOrbs();
  Routine displayUnit();
  Routine prepareNextUnit();
  Routine showUISuggestTouch();

  void onTap();
  void setEaseOutCubic(float count, int index);
  void end();
  void setObjectsInactive();
  void PlayState(const Ref<SceneObject>& piece, std::string_view state) const;
  void SetOrbTexture(const Ref<SceneObject>& orb, const char* child, const char* texture) const;
  const Rec<IUnit>& CurrentUnit() const { return unitList.at(unitIndex); }
  Ref<SceneObject> CurrentModel() const;
  Ref<Animator> CurrentModelAnimator() const;

  Ref<NormalGachaReference> normalGachaReference;
  RecList<IUnit> unitList;
  std::vector<Ref<SceneObject>> instantiatedUnitList;
  PhaseChanger phaseChanger;
  Ref<SceneObject> bg;
  Ref<SceneObject> kanban;
  Ref<SceneObject> sword;
  Ref<SceneObject> circle;
  bool isSkip = false;
  bool isEachOrbSkip = false;
  NormalGachaGesture normalGahcaGesture{this};
  NormalGachaVisualData visualData;
  int unitIndex = 0;
  Ref<GachaBG> specialGachaBg;
  Ref<SceneObject> flash;
  bool isReady = false;
};

}  // namespace olvane
