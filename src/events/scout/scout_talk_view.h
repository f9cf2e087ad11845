/*
 * Declares the controller that runs a scouting talk as a state machine, with the two view
 * components it works on: one gathers the interface's wired parts, the other those of the stage
 * with the orb. Buttons, touches and animation events come in through the controller's public
 * methods, several of which do no more than write the next state to `m_State`. The private
 * routines are declared for the steps between, and they share the state, the result and the
 * selected buttons through members.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "events/scout/scout_data_bridge.h"
#include "shell/overlays/block_manager.h"

namespace olvane {

class Animator;
class Button;
class Quad;
class ScoutEnemyCtrl;
class ScoutOrbStatus;
class ScoutOrbText;
class ScoutPage;
class ScoutPopupFailed;
class ScoutPrepareFooter;
class ScoutResultCtrl;
class ScoutScoutingFooter;
class ScoutVariousGaugeHeader;
class Texture;

// The talk's interface: the orb's status and line, the footers, the gauges, the result and the failure popup.
class ScoutTalkViewUI : public Component {
  COMPONENT(ScoutTalkViewUI, Component);

 public:
  // Code should use these constants, not retype their values, since the spelling follows no single
  // pattern: "Scout_out" has an underscore while "ScoutOutSuccess" has none.
  static constexpr char ANIME_PREPARE_IN[] = "ScoutPrepare_in";
  static constexpr char ANIME_PREPARE_OUT[] = "ScoutPrepare_out";
  static constexpr char ANIME_PREPARE_IN_ONEMORE[] = "ScoutPrepare_in_onemore";
  static constexpr char ANIME_SCOUT_IN[] = "Scout_in";
  static constexpr char ANIME_SCOUT_OUT[] = "Scout_out";
  static constexpr char ANIME_SCOUT_OUT_SUCCESS[] = "ScoutOutSuccess";
  static constexpr char ANIME_RESULT_ENTER_NORMAL[] = "ScoutResultEnter_Normal";
  static constexpr char ANIME_RESULT_ENTER_RUSH[] = "ScoutResultEnter_Rush";
  static constexpr char ANIME_RESULT_ENTER_TICKET[] = "ScoutResultEnter_Ticket";
  static constexpr char ANIME_RESULT_ENTER_FAILED[] = "ScoutResultEnter_Failed";

  Wired<Animator> m_Animator{this, "m_Animator"};
  Wired<ScoutOrbStatus> m_OrbStatus{this, "m_OrbStatus"};
  Wired<ScoutOrbText> m_OrbText{this, "m_OrbText"};
  // Wired under the same name as `m_OrbText` but as another type, so a change of that name must be
  // made in both places. `resultAnimator` is paired with `m_ScoutResultRewardCtrl` in the same
  // way.
  Wired<Animator> orbTextAnimator{this, "m_OrbText"};
  Wired<ScoutPrepareFooter> m_PrepareFooter{this, "m_PrepareFooter"};
  Wired<ScoutVariousGaugeHeader> m_GaugeHeader{this, "m_GaugeHeader"};
  Wired<ScoutScoutingFooter> m_ScoutingFooter{this, "m_ScoutingFooter"};
  Wired<Animator> m_FullForceRoot{this, "m_FullForceRoot"};
  Wired<ScoutResultCtrl> m_ScoutResultRewardCtrl{this, "m_ScoutResultRewardCtrl"};
  Wired<Animator> resultAnimator{this, "m_ScoutResultRewardCtrl"};
  Wired<ScoutPopupFailed> m_ScoutPopupFailed{this, "m_ScoutPopupFailed"};
  Wired<SceneObject> m_ResultRoot{this, "m_ResultRoot"};
  // Optional, unlike the other parts of this view, so test it before use.
  Wired<SceneObject> m_Exit{this, "m_Exit", Need::Optional};
};

// The talk's small stage: the orb and the camera.
class ScoutTalkView3D : public Component {
  COMPONENT(ScoutTalkView3D, Component);

 public:
  static constexpr char ANIME_CHARACTER_ENTER[] = "CharaEnter";
  static constexpr char ANIME_CHARACTER_DAMEGE[] = "CharaDamNormal";
  static constexpr char ANIME_CHARACTER_DAMAGE_CRITICAL[] = "CharaDamCritical";
  static constexpr char ANIME_CAHRACTER_THINK_FAIL[] = "CharaFail";
  static constexpr char ANIME_CAHRACTER_THINK_SUCCESS[] = "CharaSuccess";

  Wired<SceneObject> m_EnemyTransform{this, "m_EnemyTransform"};
  Wired<Quad> m_EnemyMesh{this, "m_EnemyMesh"};
  Wired<Animator> m_EnemyAnimator{this, "m_EnemyAnimator"};
  Wired<Animator> m_CameraAnimator{this, "m_CameraAnimator", Need::Optional};
  // Takes the wiring name of `m_EnemyAnimator`, not one of its own: both members hang on that
  // single entry.
  Wired<ScoutEnemyCtrl> m_EnemyCtrl{this, "m_EnemyAnimator"};
};

// The negotiation: the player scouts, picks a word, the orb is struck and answers, and the result follows.
class ScoutTalkViewCtrl : public Component {
  COMPONENT(ScoutTalkViewCtrl, Component);

 public:
  enum class TalkStateType {
    wait_state = 0,
    tutorialCheck_state = 1,
    prepareUiEnter_state = 2,
    prepareWordsEnter_state = 3,
    tutorial_state = 4,
    prepareExit_state = 5,
    showDamage_state = 6,
    showScoutRush_state = 7,
    effectNegotiationDamage_state = 8,
    judgeResult_state = 9,
    continue_state = 10,
    rewardResult_state = 11,
    failedResult_state = 12,
    end_state = 13
  };

  using Textures = std::map<std::string, std::shared_ptr<Texture>>;

  // The templates and textures come by value, so a caller can move its maps in; the textures
  // themselves are shared and live as long as some map still holds them.
  void Init(const Template& view3D, std::map<std::string, Template> templates, Textures textures,
            const Ref<SceneObject>& pageObject);
  Routine SetEnemyTexture(Rec<olvane::ScoutEvent> event, Rec<Card> card, Vec3 position);
  void Enter();
  void Exit();
  void startMainLoop();

  void SelectNormalSpBtn();
  void SelectFullForceSpBtn();
  void SelectStaminaRecoverBtn();
  void SelectGiveUpBtn();
  void LeftAttack();
  void RightAttack();
  // The answers of a normal and of a full-force scout.
  void ScoutAttackApiAccess();
  void ScoutAttackApiError();
  void ScoutBestAttackApiAccess();
  void ScoutBestAttackApiError();

  void Event_EnemyDamageAction();
  void Event_GionActive();
  // Like the other one-line state setters here, this writes at once without looking at the present
  // state, and the last write wins: a judgeResult (9) followed by an end (13) before anyone reads
  // `m_State` leaves only 13. Whoever triggers them must therefore do so at the right moment.
  void ChangeStateShowDamage() { m_State = TalkStateType::showDamage_state; }
  void Event_ResultUIActive();
  void Event_BackJudgeResultSelif() { m_State = TalkStateType::judgeResult_state; }
  void Event_OnActiveAttackBtnRigth();
  void Even_OnActiveAttackBtnLeft();
  void ChangeStateToEndState() { m_State = TalkStateType::end_state; }
  void WordExit();
  void PrepareFooterBtnStateChange();
  // Touches anywhere on the screen.
  void OnChangeRewardResultState(Vec2) { m_State = TalkStateType::rewardResult_state; }
  void OnChangeFailedResultState(Vec2) { m_State = TalkStateType::failedResult_state; }
  // The position is ignored, and further taps leave the flag as it is: it records that a skip was
  // asked for, not how often.
  void OnSkipEffect(Vec2) { m_SkipTrigger = true; }

  const Ref<ScoutPage>& Page() const { return m_page; }
  const Ref<ScoutTalkViewUI>& UI() const { return m_UI; }
  TalkStateType State() const { return m_State; }

 private:
  static constexpr float m_SkipInterval = 0.05f;

  // None of the routines from here to `FailedResult` takes an argument, so whatever one step
  // leaves for another has to pass through the members below.
  Routine MainLoop();
  Routine PrepareUiEnter();
  Routine PrepareExit();
  Routine EffectNegotiationDamage();
  Routine ShowDamage();
  Routine JudgeResult();
  Routine Continue();
  Routine RewardResult();
  Routine FailedResult();
  Routine changeStateAfterLatency(TalkStateType state, float seconds);
  Routine waitNextGoCoroutine();
  void SubscribePrepare();
  void UnsubscribePrepare();
  void RefreshStatus();
  void LeaveTalk();
  void SetWordPicture(const Ref<class Picture>& picture, const std::string& name) const;
  std::string WordName(int index) const;
  // Takes only members with the signature `void(Vec2)`, which is why the touch handlers above
  // accept a position that they do not use.
  void AddTouch(void (ScoutTalkViewCtrl::*handler)(Vec2));
  void RemoveTouch();
  ScoutDataBridge& Bridge() const;

  TalkStateType m_State = TalkStateType::wait_state;
  bool m_Loop = false;
  Ref<ScoutPage> m_page;
  std::map<std::string, Template> m_Templates;
  std::map<std::string, Ref<SceneObject>> instances;
  Textures m_Textures;
  Ref<SceneObject> uiRoot;
  Ref<SceneObject> m_3DRoot;
  Ref<ScoutTalkViewUI> m_UI;
  Ref<ScoutTalkView3D> m_3D;
  ScoutResultType m_ResultType = ScoutResultType::Continued;
  ScoutEnemy m_Enemy;
  Ref<Button> selectedBtn;
  Ref<Button> unselectedBtn;
  Ref<SceneObject> selectedBtnTransRoot;
  bool m_IsSelectRight = true;
  bool m_IsBestAttack = false;
  float m_FinishedTalk_Position_Y = 80;
  Routine m_ChangeStateCoroutine;
  // Keeps touches off from the state that raises it to the one that lets go (the words' entry, the one more scout's
  // return, the result); a state that raises it again keeps the same one, so that no path lets go twice.
  std::optional<BlockHold> talkHold;
  // The test matters: `emplace` on a filled optional would destroy the present hold before making
  // the new one.
  void HoldTalk() {
    if (!talkHold) talkHold.emplace();
  }
  Routine loop;
  bool m_SkipTrigger = false;
  // Keyed by address without owning the object, so an entry neither keeps its object alive nor
  // notices that it is gone.
  std::map<const SceneObject*, float> wordRootRest;
  // An empty optional can stand for no registration, so no id has to be set aside to mean none.
  // The same goes for the handlers below.
  std::optional<HandlerId> touchHandler;
  std::optional<HandlerId> skipHandler;
  std::optional<HandlerId> escapeHandler;
  std::optional<HandlerId> staminaTimeHandler;
  std::optional<HandlerId> feverHandler;
  std::optional<HandlerId> powerHandler;
  std::optional<HandlerId> staminaHandler;
};

}  // namespace olvane
