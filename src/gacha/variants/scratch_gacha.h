/*
 * Declares the scratch card's controller, the small components it drives and the reference object
 * that connects them. ScratchGachaMain keeps the state and the point totals, while the other
 * components show what they are told and hold little beyond their animators. Areas are known by
 * IDs from 1 to 3, shared by masks, numbers, circles and positions, so these must be kept in the
 * same order. A scratch passes from the mask to the main class and from there to the number, the
 * counters and the result display.
 */
#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "gacha/presentation/base_gacha_main.h"
#include "model/gacha/gacha_scratch_param.h"

namespace olvane {

class Animator;
class Camera;
class Collider;
class Label;
class Particles;

// The coating over one area of the card, which a touch scratches away.
class ScratchGachaMaskCollider : public Component {
  COMPONENT(ScratchGachaMaskCollider, Component);

 public:
  int ID() const { return m_ID; }
  void StartAnime();

  std::string ANIME_START = "ScratchStart";
  // Has to be 1 to 3 to get a number from TouchTest, and must differ between areas, as a repeated
  // ID counts as the same area.
  int m_ID = 0;

 private:
  Wired<Collider> m_Collider{this, "ScratchMask"};
  Wired<Animator> m_Animator{this, "ScratchMaskAnim"};
};

// The number under one area, drawn with windows of a digit texture.
class ScratchGacha3dPointText : public Component {
  COMPONENT(ScratchGacha3dPointText, Component);

 public:
  void SetNumber(int number);

  // One window per digit in texture coordinates, where the index in the name is the digit shown.
  Rect m_UVText0, m_UVText1, m_UVText2, m_UVText3, m_UVText4, m_UVText5, m_UVText6, m_UVText7, m_UVText8, m_UVText9;
  std::string m_Num = "0";

 private:
  void PutDigit(const Ref<SceneObject>& quad, int digit);

  // The letter after M gives the length of the number, A for one digit, B for two and C for three.
  // The figure after it counts from the left.
  Wired<SceneObject> m_DigitMA1{this, "DigitMA1"};
  Wired<SceneObject> m_DigitMB1{this, "DigitMB1"};
  Wired<SceneObject> m_DigitMB2{this, "DigitMB2"};
  Wired<SceneObject> m_DigitMC1{this, "DigitMC1"};
  Wired<SceneObject> m_DigitMC2{this, "DigitMC2"};
  Wired<SceneObject> m_DigitMC3{this, "DigitMC3"};
  // The groups for one, two and three digits; SetNumber leaves one of them active.
  Wired<SceneObject> m_Digit1{this, "Digit1"};
  Wired<SceneObject> m_Digit2{this, "Digit2"};
  Wired<SceneObject> m_Digit3{this, "Digit3"};
};

// The fairy that flies over the area just scratched.
class ScratchGachaDozuzu : public Component {
  COMPONENT(ScratchGachaDozuzu, Component);

 public:
  void StartAnime(int id);

  // Entry 0 is the local position for area 1, entry 1 for area 2 and so on.
  std::vector<Vec3> m_Positions;
  std::string ANIME_SCRATCHDOZUZU = "GachaScratchDozuzu";

 private:
  void Awake() override;

  Ref<Animator> m_Animator;
};

// The points held, the total and what is still needed for the fever.
class ScratchGachaEnter : public Component {
  COMPONENT(ScratchGachaEnter, Component);

 public:
  void StartEnterAnime();
  // With isAnime false the text changes at once; otherwise it changes m_PointAnimeDuration seconds
  // later, between the swell and shrink clips. The two setters below work alike.
  void SetCurrentPoint(int points, bool isAnime);
  void SetTotalPoint(int points, bool isAnime);
  void SetRemainFeverPoint(int points, bool isAnime);
  // Swaps the remaining count for the fever display. SetRemainFeverPoint gets here just in its
  // animated form.
  void ChangeDispNextFever();

  std::string ANIME_NUMSWELL = "GachaScratchNumSwell";
  std::string ANIME_NUMSHRIVEL = "GachaScratchNumShrivel";
  std::string ANIME_SCRATCH_ENTER = "GachaScratchEnter";
  float m_PointAnimeDuration = 0.35f;

 private:
  void Awake() override;
  Routine Count(Ref<Label> label, int points, bool isRemain);

  Wired<SceneObject> m_FeverCountNormalGo{this, "FeverCountNormal"};
  Wired<SceneObject> m_FeverCountFeverGo{this, "FeverCountFever"};
  Wired<Label> m_CurrentPointLabel{this, "CurrentPointLabel"};
  Wired<Label> m_TotalPointLabel{this, "TotalPointLabel"};
  Wired<Label> m_RemainFeverPtLabel{this, "RemainFeverPtLabel"};
  Ref<Animator> m_Animator;
};

// The points won by a scratch.
class ScratchGachaGet : public Component {
  COMPONENT(ScratchGachaGet, Component);

 public:
  // Fever means that a fever comes next, and Onemore that this card has another scratch.
  NESTED_ENUM(AnimeType, Normal = 0, Fever = 1, Onemore = 2);

  void StartAnimation(AnimeType type, int points, int rank);
  // Hides the rank particle once the particle system has ended, not at the moment of the call.
  void ReturnAnimation();

  std::string ANIME_GET_NORMAL = "GachaScratchGetNormal";
  std::string ANIME_GET_FEVER = "GachaScratchGetFever";
  std::string ANIME_GET_ONEMORE = "GachaScratchGetOnemore";

 private:
  void Awake() override;
  Routine WatchParticles();

  Wired<Label> m_PointLabel{this, "GetPointLabel"};
  Wired<Particles> m_ParticleSysOM{this, "GetParticles"};
  // Ordered by rank, with rank 1 first.
  WiredList<SceneObject> m_RankParticles{this, "RankParticle"};
  Ref<Animator> m_Animator;
  // The rank object shown last, kept so that WatchParticles knows what to hide. It stays null
  // until a rank within the list arrives.
  Ref<SceneObject> m_RankParticle;
};

// The circles over the areas still to scratch, and the word that asks for it.
class ScratchGachaTap : public Component {
  COMPONENT(ScratchGachaTap, Component);

 public:
  // Puts out all circles and the text, and remembers the area just scratched for RemainShow.
  void AllHide(int id);
  void RemainShow();

 private:
  WiredList<SceneObject> m_CircleGos{this, "TapCircle"};
  Wired<SceneObject> m_TapText{this, "TapText"};
  // The area whose circle RemainShow leaves dark. At 0 no circle matches, so all would light.
  int m_VisibleID = 0;
};

// The demon king who comments on the card.
class ScratchGachaNavi : public Component {
  COMPONENT(ScratchGachaNavi, Component);

 public:
  // EnterFever2 opens a fever card when InBeforeFever is also set. GetFever2 is for the second
  // scratch of a fever that leads to another, where GetFever is for a single scratch that leads to
  // one.
  NESTED_ENUM(Anime_Type, Enter = 0, EnterFever, EnterFever2, Out, Get, GetFever, GetFever2, GetOnemore, Return);

  static const char* StateOf(Anime_Type type);
  void StartAnimation(Anime_Type type);

  static constexpr char ANIME_ENTER[] = "GachaScratchNaviEnter";
  static constexpr char ANIME_ENTER_FEVER[] = "GachaScratchNaviEnterFever";
  static constexpr char ANIME_ENTER_FEVER2[] = "GachaScratchNaviEnterFever2";
  static constexpr char ANIME_OUT[] = "GachaScratchNaviOut";
  static constexpr char ANIME_GET[] = "GachaScratchNaviGet";
  static constexpr char ANIME_GET_FEVER[] = "GachaScratchNaviGetFever";
  static constexpr char ANIME_GET_FEVER2[] = "GachaScratchNaviGetFever2";
  static constexpr char ANIME_GET_ONEMORE[] = "GachaScratchNaviGetOnemore";
  static constexpr char ANIME_RETRUN[] = "GachaScratchNaviReturn";

 private:
  void Awake() override;

  Ref<Animator> m_Animator;
  WiredList<SceneObject> m_BallonEnterNomals{this, "BalloonEnterNormal"};
  WiredList<SceneObject> m_BallonEnterFevers{this, "BalloonEnterFever"};
  WiredList<SceneObject> m_BallonEnterFever2s{this, "BalloonEnterFever2"};
  WiredList<SceneObject> m_BallonGetNormals{this, "BalloonGetNormal"};
  WiredList<SceneObject> m_BallonGetFevers{this, "BalloonGetFever"};
  WiredList<SceneObject> m_BallonGetFever2s{this, "BalloonGetFever2"};
  Wired<SceneObject> m_BodyNormal{this, "BodyNormal"};
  Wired<SceneObject> m_BodyFever{this, "BodyFever"};
  Wired<SceneObject> m_BodyFever2{this, "BodyFever2"};
};

// Gathers the screen's objects in one place, so ScratchGachaMain can reach them without searching.
// Some names are wired twice, once as the object to switch on or off and once as the component to
// call.
class ScratchGachaReference : public Component {
  COMPONENT(ScratchGachaReference, Component);

 public:
  Wired<SceneObject> BgCamera{this, "ScratchBgCamera"};
  Wired<Animator> BgCameraAnimator{this, "ScratchBgCamera"};
  // Touches are cast into the scene through this camera, so it has to be the one that shows the
  // masks where the player sees them.
  Wired<Camera> Camera3{this, "ScratchCamera"};
  Wired<SceneObject> SpecialUIRootCamera{this, "ScratchUICamera"};
  Wired<SceneObject> ScratchUIEnter{this, "ScratchUIEnter"};
  Wired<SceneObject> ScratchUIGet{this, "ScratchUIGet"};
  Wired<SceneObject> ScratchUITap{this, "ScratchUITap"};
  Wired<SceneObject> ScratchDozuzu{this, "ScratchDozuzu"};
  Wired<SceneObject> ScratchNavi{this, "ScratchNavi"};
  Wired<ScratchGachaEnter> ScratchGachaEnterScript{this, "ScratchUIEnter"};
  Wired<ScratchGachaGet> ScratchGachaGetScript{this, "ScratchUIGet"};
  Wired<ScratchGachaTap> ScratchGachaTapScript{this, "ScratchUITap"};
  Wired<ScratchGachaNavi> ScratchGachaNaviScript{this, "ScratchNavi"};
  Wired<ScratchGachaDozuzu> ScratchGachaDozuzuScript{this, "ScratchDozuzu"};
  Wired<SceneObject> Sheet{this, "ScratchSheet"};
  Wired<Animator> SheetAnimator{this, "ScratchSheet"};
  Wired<SceneObject> FeverBelt{this, "FeverBelt"};
  Wired<SceneObject> FeverEffect{this, "FeverEffect"};
  Wired<SceneObject> ScratchBase1{this, "ScratchBase1"};
  Wired<SceneObject> ScratchBase2{this, "ScratchBase2"};
  Wired<SceneObject> ScratchBase3{this, "ScratchBase3"};
  Wired<ScratchGacha3dPointText> Scratch1{this, "ScratchPoint1"};
  Wired<ScratchGacha3dPointText> Scratch2{this, "ScratchPoint2"};
  Wired<ScratchGacha3dPointText> Scratch3{this, "ScratchPoint3"};
  Wired<SceneObject> Mask1{this, "Mask1"};
  Wired<SceneObject> Mask2{this, "Mask2"};
  Wired<SceneObject> Mask3{this, "Mask3"};
  // Switched on for the second scratch of a fever when no further fever follows.
  Wired<SceneObject> GachaScratchGetMask{this, "GachaScratchGetMask"};
  // Under the counters: how many areas this card still lets the player scratch.
  Wired<Label> RuleLabel{this, "ScratchRuleLabel"};
};

// The scratch card after the normal draw: the player scratches an area, two in a fever, and the points under it
// join the counters.
class ScratchGachaMain : public BaseGachaMain {
  COMPONENT(ScratchGachaMain, BaseGachaMain);

 public:
  // The numbers don't give the running order: wait_state is 1, yet it comes after
  // scratchget_state, where the card stands until a tap sets end_state.
  NESTED_ENUM(StateType, before_wait_state = 0, wait_state, start_state, uienter_state, sheetenter_state,
              scratchtap_state, scratchtapwait_state, scratchget_state, end_state);
  NESTED_ENUM(SheetRank, best = 1, better = 2, normal = 3);
  NESTED_ENUM(PointRank, best = 1, better = 2, normal = 3);

  Routine Init() override;
  void Enter() override;
  void SetData();

  StateType State() const { return m_State; }
  // Already includes a scratch as soon as it is made, while the label still shows the old value.
  int CurrentPoint() const { return m_CurrentPoint; }
  int TotalPoint() const { return m_TotalPoint; }
  int RemainFeverPoint() const { return m_RemainFeverPoint; }
  // Index of the current scratch in the point lists, not a tally of finished ones: it becomes 1
  // after the first scratch of a fever and stays 0 on an ordinary card.
  int ScratchCount() const { return m_ScratchCount; }
  int ScratchesLeft() const { return scratchesLeft; }
  Ref<ScratchGachaReference> Reference() const { return m_Reference; }

 private:
  Routine mainSequence();
  Routine RunState();
  // Needs to be called every frame while a scratch is awaited, since it polls the current touch.
  void TouchTest();
  Routine ScratchGet();
  // Listens for the closing tap, then updates the counters after a pause.
  Routine FinalStep();
  void UpdateCounters(bool isAnime);
  void ShowScratchesLeft();
  void OnTouchEnd(Vec2 position);
  Routine PlayScratchSE();

  Ref<ScratchGachaReference> m_Reference;
  bool m_IsLoop = false;
  StateType m_State = StateType::before_wait_state;
  Ref<SceneObject> m_UIRootCamera;
  GachaScratchParam m_GachaParam;
  std::string ANIME_SHEET_ENTER = "SheetEnter";
  float m_WaitDurationCameraRotate = 0.5f;
  float m_WaitDurationUIEnter = 0.5f;
  float m_WaitDuScratchAnimeNormal = 3.5f;
  float m_WaitDuScratchAnimeFever = 3.5f;
  float m_WaitDuScratchAnimeOneMore = 3.5f;
  float m_WaitDuScratchAnimeGetOneMore = 2.5f;
  float m_WaitDuScratchPointUp = 1.5f;
  // Counted from the touch, and shorter than the 3.5 second scratch waits, so the sound plays
  // before the result appears.
  float m_WaitDuScratchSE = 1.34f;
  int m_CurrentPoint = 0;
  int m_TotalPoint = 0;
  int m_ScratchCount = 0;
  int scratchesLeft = 0;
  // Drops below zero when a scratch passes the threshold; the animated counter treats anything
  // under 1 as reached.
  int m_RemainFeverPoint = 0;
  int m_TouchedID = 0;
  // Number of the closing tap's handler, or -1 while none is registered.
  int touchHandler = -1;
};

}  // namespace olvane
