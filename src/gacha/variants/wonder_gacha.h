/*
 * Declares the parts of a box lottery scene and the main class that drives them. WonderGachaMain
 * takes the drawn prizes and the box's items through DataSet and keeps its figures in two plain
 * structs, one for the drum's filling and one for what the box still holds. The machine receives
 * the filling and the hits, and keeps a reference back to the main class. Scene parts are bound by
 * object name, so the strings beside the Wired fields have to agree with the scene. Longer steps
 * are Routines, which a caller can await or start and leave.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "engine/content/template.h"
#include "gacha/presentation/base_gacha_main.h"
#include "model/gacha/collabo_gacha_wonder_param.h"

namespace olvane {

// Within this header these types appear only inside handles such as Wired, Ref and Rec, so a
// declaration is enough. WonderGachaMain has to be named this early because the machine refers to
// it before its definition.
class Animator;
class Label;
class Particles;
class Picture;
class WonderGachaMain;
struct IUnit;
struct Item;

// The record of a prize of the box: an orb or a dragon, else an item; neither for any other prize.
struct WonderPrizeRecord {
  Rec<IUnit> unit;
  Rec<Item> item;
};

// A ball of the drum. Its child stands for the body that tumbles: with gravity off it stays where it was put.
class WonderGachaBall : public Component {
  COMPONENT(WonderGachaBall, Component);

 public:
  void EnableLightAnim();
  // Just stores the flag; the call itself moves nothing.
  void SetGravity(bool on) { useGravity = on; }
  bool UsesGravity() const { return useGravity; }

  Wired<SceneObject> m_ChildGO{this, "BallBody"};
  // The light and the animator below are wired to the same object and are both optional, so a ball
  // made without a light is valid and code has to test them before use.
  Wired<SceneObject> m_Light{this, "BallLight", Need::Optional};
  Wired<Animator> m_Animator{this, "BallLight", Need::Optional};

 private:
  void Update() override;

  bool useGravity = true;
  bool settled = false;
  Vec3 rest{0};
  float phase = 0;
};

// The zone below the drum where balls that fall out are put away.
class WonderGachaBallEraseSensor : public Component {
  COMPONENT(WonderGachaBallEraseSensor, Component);

 public:
  // A ball, or anything else, that has come into the zone.
  void OnEnter(const Ref<SceneObject>& other);
  float bottom = -3;

 private:
  void LateUpdate() override;
};

// The camera rig's moves.
class WonderGachaBGController : public Component {
  COMPONENT(WonderGachaBGController, Component);

 public:
  void StartMoveAnimation();
  void StartResultAnimation();
  void StartBallEmitAnimation();

  // These names are ordinary members, so one rig can be given other animations without changing
  // the rest.
  std::string ANIM_RESULT = "WonderResult";
  std::string ANIM_MOVE = "WonderMove";
  std::string ANIM_BALLEMIT = "WonderBallEmission";

 private:
  void Start() override;

  Wired<SceneObject> m_CameraControl{this, "CameraControl", Need::Optional};
  // Not bound to a name, so it is empty until code assigns it. CameraControl above is optional, so
  // users of either have to allow for its absence.
  Ref<Animator> m_CameraAnimator;
};

struct WonderGacha_LotteryData {
  // Balls to put in the drum, by prize rank.
  int special = 0, first = 0, second = 0, other = 0;
};

struct WonderGacha_BoxData {
  // allRemain is stored beside the four ranks and not computed from them, so a change to one rank
  // does not reach the total by itself.
  int specialRemain = 0, firstRemain = 0, secondRemain = 0, otherRemain = 0, allRemain = 0, allMax = 0;
};

// The drum: fills with balls, turns, opens the demon king's mouth, lets one ball out for each prize and lays the
// prizes' balls on the saucer.
class WonderGachaLotteryMachine : public Component {
  COMPONENT(WonderGachaLotteryMachine, Component);

 public:
  using Hits = RecList<GachaWonderParam::GachaWonderHitParam>;

  // Both arguments are taken by value because a coroutine can outlive the call that started it; a
  // reference to a caller's local would dangle after the first suspension.
  Routine setLotteryBall(WonderGacha_LotteryData filling, Hits hits);
  // Starts the filling and drops the Routine, so a return from here does not mean that the balls
  // are in. Await setLotteryBall where the order matters.
  void SetBall(const WonderGacha_LotteryData& filling, const Hits& hits) { setLotteryBall(filling, hits); }
  void StartBallBlink();
  void StartRoll();
  void StopedRoll();
  void FaceOpen();
  // This and the next two share Discharge and differ only in the emitter they pass.
  void DischargeBall10() { Discharge(m_DischargeBallEmitterGo10); }
  void DischargeBall5() { Discharge(m_DischargeBallEmitterGo5); }
  void DischargeBall1() { Discharge(m_DischargeBallEmitterGo1); }
  void StartResultAnim();
  void CreateResultBall(const Hits& hits);
  void StartSEGaraGara();
  void StopSEGaraGara();
  void ballFallSoundStart();

  Ref<WonderGachaMain> WonderGachaMainScript() const { return m_WonderGachaMainScript; }
  void SetWonderGachaMainScript(Ref<WonderGachaMain> main) { m_WonderGachaMainScript = std::move(main); }
  // The list accessors refer to the machine's own vectors, so their contents change as balls come
  // and go. Take a copy before a loop that adds or removes balls.
  const std::vector<Ref<WonderGachaBall>>& Balls() const { return m_Balls; }
  const std::vector<Ref<WonderGachaBall>>& BlinkBalls() const { return m_BlinkBalls; }
  const std::vector<Ref<SceneObject>>& ResultBalls() const { return m_ResultBallList; }
  // Counted from the children of the mouth's emit point and not kept in a field: three children
  // give 3, and an object of another kind parented there would be counted too.
  int SecretBalls() const { return static_cast<int>(m_EmitPointInMouth->Children().size()); }

  // The four ranks here and on the next line match the four counts of WonderGacha_LotteryData, so
  // a new rank needs an entry in all three places.
  Template GaragaraBallSpecial, GaragaraBallFirst, GaragaraBallSecond, GaragaraBallOther;
  Template GaragaraBallResultSpecial, GaragaraBallResultFirst, GaragaraBallResultSecond, GaragaraBallResultOther;
  Template GaragaraBallSecret;
  float m_ExcretionBallMargin = 0.5f;

 private:
  void Awake() override;
  void OnLoaded() override;
  Routine DelayedFallSound();
  void Discharge(const Ref<SceneObject>& emitter);
  Routine checkEmitCorutine();
  Ref<WonderGachaBall> AddBall(const Template& ball);

  Template m_BallSpecial, m_BallFirst, m_BallSecond, m_BallOthers, m_BallSecret;
  std::vector<Ref<WonderGachaBall>> m_Balls;
  std::vector<Ref<WonderGachaBall>> m_BlinkBalls;
  int m_ExertBallCount = 0;
  std::vector<Ref<SceneObject>> m_ResultBallList;
  std::string ANIME_MOUTHOPEN = "MouthOpen";
  std::string ANIME_RESULT = "GaragaraBallResult";
  // Starts empty. The main script reaches the machine through WonderGachaReference, and the
  // machine reaches back through this.
  Ref<WonderGachaMain> m_WonderGachaMainScript;
  Wired<SceneObject> m_EmitPointInGaragara{this, "EmitPointInGaragara"};
  Wired<SceneObject> m_EmitPointInMouth{this, "EmitPointInMouth"};
  WiredList<SceneObject> m_EmitPointsAtSaucer{this, "EmitPointAtSaucer"};
  WiredList<SceneObject> m_EmitPointsAtSaucerShadow{this, "EmitPointAtSaucerShadow"};
  Wired<SceneObject> m_DischargeBallEmitterGo10{this, "DischargeBall10"};
  Wired<SceneObject> m_DischargeBallEmitterGo5{this, "DischargeBall5"};
  Wired<SceneObject> m_DischargeBallEmitterGo1{this, "DischargeBall1"};
  Wired<Animator> m_FaceAnime{this, "MaohFace"};
  Wired<Animator> m_MachineAnim{this, "Garagara"};
  Wired<Animator> m_ResultAnime{this, "ResultBalls"};
  Ref<Particles> m_ExertParticleSys;
};

// The box's counters and its two top prizes.
class WonderGachaUIFrame : public Component {
  COMPONENT(WonderGachaUIFrame, Component);

 public:
  void SetRemainAll(int number);
  void SetRemainSepecial(int number);
  void SetRemainFirst(int number);
  // Nothing for a prize that is neither an orb, a dragon nor an item.
  void SetTextureSpecialIcon(const WonderPrizeRecord& prize);
  void SetTextureFirstIcon(const WonderPrizeRecord& prize);
  Routine specialLabelAnimationSeq(int number);
  Routine firstLabelAnimationSeq(int number);
  Routine remainALLLabelAnimationSeq(int number);
  // This and the next two start a count and drop its Routine. To wait for the numbers to finish,
  // await the matching Seq routine instead.
  void StartAnimationSpecialLabel(int number) { specialLabelAnimationSeq(number); }
  void StartAnimationFirstLabel(int number) { firstLabelAnimationSeq(number); }
  void StartAnimationRemainAllLabel(int number) { remainALLLabelAnimationSeq(number); }
  void StartAnimation();

  Wired<Label> m_LabelRemainAll{this, "LabelRemainAll"};
  Wired<Label> m_LabelRemainSpecial{this, "LabelRemainSpecial"};
  Wired<Label> m_LabelRemainFirst{this, "LabelRemainFirst"};
  Wired<Picture> m_TextureFirstIcon{this, "TextureFirstIcon"};
  Wired<Picture> m_TextureSpecialIcon{this, "TextureSpecialIcon"};
  // Each counter's animator is wired to the same object as its label, so renaming that object in
  // the scene breaks two bindings.
  Wired<Animator> m_AnimatorSpecialLabel{this, "LabelRemainSpecial"};
  Wired<Animator> m_AnimatorFirstLabel{this, "LabelRemainFirst"};
  Wired<Animator> m_AnimatorRemainAllLabel{this, "LabelRemainAll"};
  std::string m_AnimName_FlameEnter = "WonderUIFlameEnter";
  std::string m_AnimName_Label_NumSwell = "WonderUIFlameNumSwell";
  std::string m_AnimName_Label_NumShrivel = "WonderUIFlameNumShrivel";

 private:
  void Awake() override;
  // Animator and label come in as parameters, so one routine can serve any of the counters. They
  // are passed by value so that the coroutine holds its own handles while it is suspended.
  Routine Count(Ref<Animator> animator, Ref<Label> label, int number);
  void LoadIcon(const WonderPrizeRecord& prize, Ref<Picture> widget);

  Ref<Animator> m_Animator;
};

// Gathers the scene's objects in one place for the lottery. No field here is marked optional,
// unlike the ball's light.
class WonderGachaReference : public Component {
  COMPONENT(WonderGachaReference, Component);

 public:
  Wired<SceneObject> Machine{this, "WonderMachine"};
  Wired<WonderGachaLotteryMachine> MachineScript{this, "WonderMachine"};
  Wired<SceneObject> SaucerGo{this, "Saucer"};
  Wired<WonderGachaUIFrame> UIFrameScript{this, "WonderUIFrame"};
  Wired<Animator> UIFrameAnimator{this, "WonderUIFrame"};
  Wired<SceneObject> UIGet{this, "WonderUIGet"};
  Wired<SceneObject> UITouch{this, "WonderUITouch"};
  Wired<SceneObject> Camera{this, "WonderCamera"};
  Wired<Animator> CameraAnimator{this, "WonderCameraRig"};
  // Same type and object name as MachineScript, so both fields lead to the same machine.
  Wired<WonderGachaLotteryMachine> GachaMachineScript{this, "WonderMachine"};
};

// The wonder box's lottery: a drum filled as full as the box, one ball out for each prize drawn, and the frame that
// counts the box down.
class WonderGachaMain : public BaseGachaMain {
  COMPONENT(WonderGachaMain, BaseGachaMain);

 public:
  // The values count up from 0 in the order written, so End is 6. A state put in the middle shifts
  // the numbers of those after it.
  NESTED_ENUM(StateType, Cameramove = 0, Rollingstart, Wait, Rollingstop, Uncoverloto, Ui, End);

  // The plain balls of a box with so much left of so many.
  static int PlainBalls(int remain, int allMax, int maxBalls = 55, int padding = 20);
  // The most prizes that one draw takes.
  static constexpr std::size_t MAX_HITS = 10;

  bool HasSpecialBg() const override { return true; }
  Routine Init() override;
  void Enter() override;
  void DataSet(const WonderGachaLotteryMachine::Hits& hits,
               const RecList<GachaWonderParam::GachaWonderBoxItemsParam>& box);
  void RollStopCompCallBack4Machine();
  // Static, so it needs no running lottery. Both fields of the result can be empty, and callers
  // have to test them.
  static WonderPrizeRecord getBoxItemData(const Rec<GachaWonderParam::GachaWonderHitParam>& entry);
  Ref<SceneObject> AddUI(const Template& made);
  void GachaEffectEnd();

  StateType State() const { return m_State; }
  // This and BoxData return references to the live members, not snapshots.
  const WonderGacha_LotteryData& LotteryData() const { return m_LotteryMachineData; }
  const WonderGacha_BoxData& BoxData() const { return m_BoxData; }
  int HitSpecialCount() const { return m_HitSpecialCount; }
  int HitFirstCount() const { return m_HitFirstCount; }

 private:
  Routine mainSequence();
  void wonderSwipeCheck(Vec2 position);

  bool m_IsLoop = false;
  StateType m_State = StateType::Cameramove;
  Ref<WonderGachaReference> m_Reference;
  GachaWonderParam m_GachaParam;
  int m_RemainCount = 0;
  int m_HitSpecialCount = 0;
  int m_HitFirstCount = 0;
  WonderGachaLotteryMachine::Hits m_LotoHitList;
  WonderGacha_LotteryData m_LotteryMachineData;
  WonderGacha_BoxData m_BoxData;
  // These two repeat the default arguments of PlainBalls, 55 and 20. Change them together, or a
  // call that leaves the arguments out will count by other limits than the fields.
  int m_MaxLotoBallCount = 55;
  int m_PaddingLotoBallCount = 20;
  // The two top prizes, in the form that the frame's SetTextureSpecialIcon and SetTextureFirstIcon
  // take.
  WonderPrizeRecord specialIcon;
  WonderPrizeRecord firstIcon;
  int touchHandler = -1;
};

}  // namespace olvane
