/*
 * Declares the stamp card shown after a draw, in three cooperating components. StampGachaReference
 * gathers the wired scene parts, and Stamp3DRoot holds the card's icons, boxes and travel times.
 * StampGachaMain keeps the step count, the current state and the waits between animations, and
 * reaches the scene through m_Reference. Steps are counted from 1 while the name tables are
 * indexed from 0, so a step must be converted before it picks a name.
 */
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "gacha/presentation/base_gacha_main.h"
#include "model/gacha/gacha_stamp_param.h"

namespace olvane {

class Animator;
class Label;
struct Item;

// The 3D stamp card: a box and a point icon for each step, and how long the fairy takes to reach each.
class Stamp3DRoot : public Component {
  COMPONENT(Stamp3DRoot, Component);

 public:
  void StopHomeBGM() {
    // An empty std::function throws when called, so the check turns an unset callback into a
    // no-op.
    if (m_StopHomeBGM) m_StopHomeBGM();
  }

  const WiredList<SceneObject>& PointIcons() const { return m_PointIcons; }
  const WiredList<Animator>& Boxes() const { return m_Boxes; }
  const std::vector<float>& DozuzuMoveDuration() const { return m_DozuzuMoveDuration; }

  std::function<void()> m_StopHomeBGM;
  std::vector<float> m_DozuzuMoveDuration;

 private:
  WiredList<SceneObject> m_PointIcons{this, "PointIcon"};
  WiredList<Animator> m_Boxes{this, "StampBox"};
};

class StampGachaReference : public Component {
  COMPONENT(StampGachaReference, Component);

 public:
  Wired<SceneObject> GachaUIFlash{this, "GachaUIFlash"};
  Wired<SceneObject> Stamp3DRoot{this, "Stamp3DRoot"};
  // The member above hides the class of the same name in this scope, so the type needs its olvane
  // qualifier. The object, its script and its animator all share one wire name.
  Wired<olvane::Stamp3DRoot> Stamp3DRootScript{this, "Stamp3DRoot"};
  Wired<Animator> Stamp3DRootAnimator{this, "Stamp3DRoot"};
  Wired<SceneObject> StampUIGet{this, "StampUIGet"};
  Wired<SceneObject> StampUIEnter{this, "StampUIEnter"};
  Wired<SceneObject> StampText_R{this, "StampText_R"};
  Wired<SceneObject> StampText_L{this, "StampText_L"};
  Wired<SceneObject> StampTextEnter{this, "StampTextEnter"};
  Wired<SceneObject> GetItem{this, "GetItem"};
  Wired<Label> RewardLabel{this, "StampRewardLabel"};
  Wired<SceneObject> Dozuzu_R{this, "Dozuzu_R"};
  Wired<SceneObject> Dozuzu_L{this, "Dozuzu_L"};
  Wired<SceneObject> HandbagItemSprite_R{this, "HandbagItemSprite_R"};
  Wired<SceneObject> HandbagItemSprite_L{this, "HandbagItemSprite_L"};
  Wired<SceneObject> SpecialGachaUIMain2DCamera{this, "StampUICamera"};
};

// The stamp card after the normal draw: the fairy flies to the step this draw reached and its box opens.
class StampGachaMain : public BaseGachaMain {
  COMPONENT(StampGachaMain, BaseGachaMain);

 public:
  NESTED_ENUM(StateType, Wait = 0, Effect_Init, BG_Create, Dozuzu_Move, Set_Get_Item_Texture, Box_Open, Gacha_End);

  // The two lists split steps 1 to 10 without overlap: step 4 is in L, step 5 in R. A step past 10
  // is in neither.
  static constexpr std::array<int, 5> StampCount_L{1, 3, 4, 7, 8};
  static constexpr std::array<int, 5> StampCount_R{2, 5, 6, 9, 10};
  // The stage of a step for its pictures: 0 for steps 1-2, 1 for 3-5, 2 for 6-8, 3 for 9-10; -1 beyond.
  static int StageOf(int stampCount);

  bool HasSpecialBg() const override { return true; }
  Routine Init() override;
  void Enter() override;

  StateType State() const { return m_State; }
  int StampCount() const { return m_StampCount; }
  // Returns a reference to the member, so a caller sees later changes and must not keep it longer
  // than this component lives.
  const std::string& UIGetState() const { return ANIME_STAMP_UIGET; }
  Ref<StampGachaReference> Reference() const { return m_Reference; }

  void StopHomeBGM();
  void StartHomeBGM();

 private:
  Routine mainSequence();
  Routine RunState();
  void BuildCard();
  void waitTapEvent();
  void swipeCheck(Vec2 position);

  Ref<StampGachaReference> m_Reference;
  TexturePtr m_StampBaloon_Dozuzu;
  int m_StampCount = 0;
  Ref<SceneObject> m_HandBugItem;
  Ref<SceneObject> m_StampText;
  Rec<GachaStampParam> m_GachaParam;
  Rec<Item> m_GetItem;
  StateType m_State = StateType::Wait;
  bool m_IsLoop = false;
  float m_WaitForAnime_Dozuzu_Move = 2.5f;
  float m_WaitForGachaEnd = 3;
  float m_WaitForAnime_BoxOpen = 0;
  std::string ANIME_STAMP3DROOT_ENTER = "Stamp3DRootEnter";
  std::string ANIME_STAMP3DROOT_BOX_OPEN = "StampBoxOpen";
  std::string ANIME_STAMP_UIGET;
  // One state name for each step in order, so step n is at index n - 1: step 3 uses Stamp3DRoot3rd
  // at index 2.
  std::array<std::string, 10> ANIME_STAMP3DROOT_DOZUZUMOVES{
      "Stamp3DRoot1st", "Stamp3DRoot2nd", "Stamp3DRoot3rd", "Stamp3DRoot4th", "Stamp3DRoot5th",
      "Stamp3DRoot6th", "Stamp3DRoot7th", "Stamp3DRoot8th", "Stamp3DRoot9th", "Stamp3DRoot10th"};
  // Four entries to match stages 0 to 3 of StageOf: step 7 is stage 2, and index 2 holds
  // dozuzu_result3. The stage -1 is no valid index.
  std::array<std::string, 4> STAMP_DOZUZU{"dozuzu_result1", "dozuzu_result2", "dozuzu_result3", "dozuzu_result4"};
  std::array<std::string, 4> STAMP_APPEAR_TEXT{"stamp_text_enter1", "stamp_text_enter2", "stamp_text_enter3",
                                               "stamp_text_enter4"};
  std::array<std::string, 4> STAMP_DOZUZU_TEXT{"stamp_text1", "stamp_text2", "stamp_text3", "stamp_text4"};
  int touchHandler = -1;
};

}  // namespace olvane
