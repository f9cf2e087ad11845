/*
 * Declares the roulette scene that follows the normal draw. RouletteGachaMain keeps the order of
 * events, RouletteGachaReference gives it the wired pieces and the tuning values, RoulettMachine
 * moves the light over the panels, and RouletteGachaOption shows the rate. Control goes down by
 * direct calls and comes back through callbacks: clip events and the won piece's end callback
 * reach the Event_ methods, which set the state that Main reads. Init comes before Enter, and the
 * machine's own Init before its RotationStart.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/rec.h"
#include "gacha/presentation/base_gacha_main.h"
#include "gacha/variants/roulette_gacha.h"
#include "model/gacha/roulette_data.h"
#include "model/gacha/roulette_talk.h"

namespace olvane {

class Animator;
class Label;
class Sprite;

// The ring of panels: lights them one after another while the roulette turns, and stops on the won one.
class RoulettMachine : public Component {
  COMPONENT(RoulettMachine, Component);

 public:
  // Goes from wait to rotation_detect when the light starts, to stop when it has landed, and back
  // to wait after the hit. With fewer than two active panels rotation_detect is skipped.
  NESTED_ENUM(RoulettState, wait = 0, rotation_detect = 1, stop = 2);

  // type is 1 for the larger board. hitIndex counts all panels, won ones included; endCallback is
  // handed to the pieces.
  void Init(int type, const RecList<RoulettePanelData>& list, int hitIndex,
            const RouletteRotationParamSettingsObj& param, std::function<void()> endCallback);
  void RotationStart();
  // A request, not an immediate halt: while the light is turning it starts the slowing down.
  void RotationStop();
  void HideHitPice();
  void SetPiceBg();
  // One frame of the light; the engine calls it, and tests may too.
  void Step();

  RoulettState State() const { return m_State; }
  int CurrentIndex() const { return m_CurrentIndex; }
  // The won panel's place in ActivePanels, which differs from its place on the board once earlier
  // panels are gone.
  int HitIndexInActive() const { return m_hitIndexInActive; }
  const std::vector<Ref<BaseRouletteGachaPices>>& ActivePanels() const { return m_ActivePanelList; }
  Ref<RouletteGachaRoulettePatternManager> PatternManager() const { return m_PatternManager; }

 private:
  void Update() override { Step(); }

  Wired<SceneObject> m_UR10PicesRapper{this, "UR10Pices"};
  Wired<SceneObject> m_UR30PicesRapper{this, "UR30Pices"};
  // The order of the pieces matters: piece i shows panel i of the data.
  WiredList<UR10RourettGachaPices> m_UR10PicesArray{this, "UR10Pice"};
  WiredList<UR30RoulettGachaPices> m_UR30PicesArray{this, "UR30Pice"};
  Ref<RouletteGachaRoulettePatternManager> m_PatternManager;
  // Counts m_ActivePanelList, like m_hitIndexInActive, while m_EndIndex counts
  // m_CurrentRoulettGachaPices. Mixing them picks the wrong panel after the first round.
  int m_CurrentIndex = 0;
  int m_EndIndex = 0;
  int m_hitIndexInActive = 0;
  RoulettState m_State = RoulettState::wait;
  // The pieces of the board in use, one list for both kinds, so the rest of the code need not ask
  // which board it has.
  std::vector<Ref<BaseRouletteGachaPices>> m_CurrentRoulettGachaPices;
  // The pieces still to be won, in board order; the light visits just these.
  std::vector<Ref<BaseRouletteGachaPices>> m_ActivePanelList;
  RecList<RoulettePanelData> m_PanelDataList;
};

// The roulette's pieces, its rotation patterns and the weights of the demon king's remarks. The patterns and weights
// are written in the template: `<RotationParam use="normal|cut_in|after_rainbow" MaxSpeed="…"/>` and
// `<TextParam weight_starttext_case5="…" weight_endtext_case1="…"/>`, a case for each remark.
class RouletteGachaReference : public Component {
  COMPONENT(RouletteGachaReference, Component);

 public:
  Wired<RouletteGachaMainAnimationEvent> AnimationEvents{this, "RouletteMain"};
  // Shares its name with AnimationEvents, so the RouletteMain node carries both the animator and
  // the relay for its clips.
  Wired<Animator> MainAnimator{this, "RouletteMain"};
  Wired<Animator> RemainPanelAnimator{this, "RemainPanel"};
  Wired<Label> BeforeTotalPointLabel{this, "BeforeTotalPointLabel"};
  Wired<Label> AfterTotalPointLabel{this, "AfterTotalPointLabel"};
  Wired<SceneObject> UR10PickupEffectsRapper{this, "UR10PickupEffects"};
  Wired<SceneObject> UR30PickupEffectsRapper{this, "UR30PickupEffects"};
  // Label i belongs to panel i, here and in the list for the larger board.
  WiredList<Label> UR10PickupEffectLabels{this, "UR10PickupLabel"};
  WiredList<Label> UR30PickupEffectLabels{this, "UR30PickupLabel"};
  Wired<Label> ResultPointLabel{this, "ResultPointLabel"};
  // Indexed by the FaceID of the chosen remark; the two message lists below are indexed by its
  // TextID.
  WiredList<SceneObject> MahoFaces{this, "MahoFace"};
  WiredList<SceneObject> MahoStartMessage{this, "MahoStartMessage"};
  WiredList<SceneObject> MahoResultMessage{this, "MahoResultMessage"};
  Wired<SceneObject> CutIn{this, "RouletteCutin"};
  Wired<RoulettMachine> m_RoulettMachine{this, "RoulettMachine"};
  Wired<RouletteGachaStopBtn> StopBtn{this, "StopBtn"};
  // The ordinary patterns, one of which is drawn at random; it may be empty, and the defaults are
  // used then.
  std::vector<RouletteRotationParamSettingsObj> RouletteParam;
  RouletteRotationParamSettingsObj RouletteParamForCutIn;
  RouletteRotationParamSettingsObj RouletteParamForAfterRainbow;
  RouletteGachaTextPatternSObj TextParam;
  // Held in panel order, like the labels, because the rare marks are found by panel index.
  WiredList<RouletteGachaPickUpEffect> UR30PickupEffects{this, "UR30PickupEffect"};
  WiredList<RouletteGachaPickUpEffect> UR10PickupEffects{this, "UR10PickupEffect"};
  Wired<Sprite> RouletteBaseMark{this, "RouletteBaseMark"};

  Ref<RoulettMachine> RoulettMachine() const { return m_RoulettMachine; }

 private:
  // Takes the RotationParam and TextParam children; for another name it returns false.
  bool ReadChild(const std::shared_ptr<const TemplateNode>& node) override;
  void CopyFrom(const Component& original) override;
};

// The current rate over the normal draw, with the frame that rises as the sword is drawn.
class RouletteGachaOption : public BaseOption {
  COMPONENT(RouletteGachaOption, BaseOption);

 public:
  Routine phaseStart() override;
  Routine phaseDrawSword() override;

  Ref<Animator> Animator() const { return m_animator; }
  // The method hides the class Label inside this scope, so the type is written with its namespace,
  // as in the fields below.
  Ref<olvane::Label> Label() const { return m_label; }

 private:
  Wired<olvane::Animator> m_animator{this, "RouletteOption"};
  Wired<olvane::Label> m_label{this, "RouletteRateLabel"};
};

// The UR ticket's roulette after the normal draw: the light runs over the bonus panels, the player stops it, and it
// lands on the panel the server chose, whose rate adds to the player's.
class RouletteGachaMain : public BaseGachaMain {
  COMPONENT(RouletteGachaMain, BaseGachaMain);

 public:
  // wait and stop_wait are resting states: Main does nothing in them and an event moves it on.
  NESTED_ENUM(StateType, wait = 0, enter_animation, roulette_start, stop_wait, roulett_stop, get_animation, end);
  // Passed to RoulettMachine::Init as an int, so the numbers are part of that call. ur10 stands
  // for the board of nine panels.
  NESTED_ENUM(RouletteType, ur10 = 0, ur30 = 1);

  Routine Init() override;
  void Enter() override;

  bool Check_IsFirstRound() const;
  StateType State() const { return m_State; }
  RouletteType Type() const { return m_RouletteType; }
  Ref<RouletteGachaReference> Reference() const { return m_Reference; }
  const Rec<RouletteData>& Roulette() const { return m_RouletteData; }

  void Event_BlinkRarePoint();
  void Event_RouletteStart();
  void Event_TitleInOutAnimationEnd();
  // The name listed in the component's ACTIONS; it does the same as the clip event.
  void Event_TitleInOutEnd() { Event_TitleInOutAnimationEnd(); }
  void Event_SkipAnimationEnd();
  void Event_ObjInAnimationEnd();
  void Event_MaohInAnimationEnd();
  void Event_MaohOutAnimationEnd();
  void Event_CutInAnimationEnd();
  void Event_NumberElectedAnimationEnd();
  void Event_NumberAddingAnimationEnd();
  void Event_PiceSetBg();
  void Event_TouchStopBtn();
  void Event_RouletteRotationEnd();

 private:
  Routine Main();
  Routine EnterAnimation();
  void initMaho();
  void ShowMaho(const MahoTextAndFaceData& pattern, const WiredList<SceneObject>& messages);
  void PlayMain(const std::string& state);

  // Null until Init has run. It is set even when there are no panels to play.
  Ref<RouletteGachaReference> m_Reference;
  StateType m_State = StateType::wait;
  // The rate before this round's win; the won panel's rate is added for the label and not stored
  // here.
  int m_RouletteCurrentRate = 0;
  Rec<RouletteData> m_RouletteData;
  // Keeps Main running; set by Enter and cleared in the end state.
  bool m_IsLoop = false;
  RouletteType m_RouletteType = RouletteType::ur10;
  // Labels and effects of the board in use, chosen once in Init. Both may be shorter than the
  // panel list, so loops over them check both sizes.
  std::vector<Ref<Label>> m_CurrentPickupLabels;
  std::vector<Ref<RouletteGachaPickUpEffect>> m_PickUpEffects;
  // State names of the main animator, which have to match those in its clips. A first round goes
  // TitleInOut, ObjIn, MaohIn, MaohOut; a later one starts at SkipStart and joins at MaohIn.
  std::string m_AnimName_TitleInOut = "GachaRoulette_TitleInOut";
  std::string m_AnimName_SkipStart = "GachaRoulette_SkipStart";
  std::string m_AnimName_RouletteObjIn10 = "GachaRoulette_ObjIn_UR10";
  std::string m_AnimName_RouletteObjIn30 = "GachaRoulette_ObjIn_UR30";
  std::string m_AnimName_MaohIn = "GachaRoulette_MaohIn";
  std::string m_AnimName_MaohOut = "GachaRoulette_MaohOut";
  std::string m_AnimName_CutinNormal = "GachaRoulette_CutinNormal";
  std::string m_AnimName_Cutin = "GachaRoulette_Cutin";
  std::string m_AnimName_NumberElected = "GachaRoulette_NumberElected";
  std::string m_AnimName_NumberAdding = "GachaRoulette_NumberAdding";
};

}  // namespace olvane
