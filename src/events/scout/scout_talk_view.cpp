/*
 * Runs the talk with an orb as a state machine. MainLoop is a coroutine that awaits the step
 * belonging to m_State, while buttons, API callbacks, animation events and touches move the talk
 * on by writing m_State; wait_state is the idle state in between. A round goes from the prepare
 * screen through the attack request, the choice of a word, the damage and the verdict, then back
 * to the prepare screen, to the rewards or to the failure panel. Init has to come before Enter,
 * since it creates the scenes and binds the callbacks. m_Enemy is a snapshot from the bridge,
 * retaken at set points in the round.
 */
#include "events/scout/scout_talk_view.h"

#include <fmt/format.h>

#include "assets/image_download_manager.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/controls/button.h"
#include "engine/input/touches.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/world3d/quad.h"
#include "events/scout/scout_drop_views.h"
#include "events/scout/scout_footers.h"
#include "events/scout/scout_orb_displays.h"
#include "events/scout/scout_page.h"
#include "events/scout/scout_popups.h"
#include "events/scout/scout_result_ctrl.h"
#include "events/scout/screens.h"
#include "framework/debug.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "model/scout/scout_event.h"
#include "model/scout/user_scout.h"
#include "model/units/card.h"
#include "shell/overlays/block_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

using TalkState = ScoutTalkViewCtrl::TalkStateType;

// Animator flag of the full force effect: PrepareExit clears it before the effect enters, and
// EffectNegotiationDamage sets it to send the effect away.
constexpr char IS_EXIT[] = "IsExit";
constexpr char FULL_FORCE_ENTER[] = "ScoutFullForceEnter";
constexpr float TALK_TUTORIAL_CHECK = 0.6f;
// Seconds a verdict stays up before the result follows without a touch.
constexpr float RESULT_LATENCY = 1.5f;
constexpr float SELECTED_ALPHA = 0.01f;
constexpr float SELECTED_DROP = 20;

// A missing animator is passed over, so callers need not test for one. It is enabled first because
// it may have been left switched off.
void Play(const Ref<Animator>& animator, std::string_view state) {
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Play(state, 0);
}

// Switching off and on again makes an object that is already active start afresh, which setting it
// active alone would not do.
void Restart(const Ref<SceneObject>& object) {
  object->SetActive(false);
  object->SetActive(true);
}

}  // namespace

DEFINE_COMPONENT(ScoutTalkViewUI);
DEFINE_COMPONENT(ScoutTalkView3D);
DEFINE_COMPONENT(ScoutTalkViewCtrl,
                 ACTIONS(Event_EnemyDamageAction, Event_GionActive, ChangeStateShowDamage, Event_ResultUIActive,
                         Event_BackJudgeResultSelif, Event_OnActiveAttackBtnRigth, Even_OnActiveAttackBtnLeft,
                         ChangeStateToEndState, WordExit));

// Dereferences the page and its bridge without a test, so nothing that uses it may run before Init
// has set m_page.
ScoutDataBridge& ScoutTalkViewCtrl::Bridge() const { return *m_page->ScDataBridge(); }

void ScoutTalkViewCtrl::Init(const Template& view3D, std::map<std::string, Template> templates, Textures textures,
                             const Ref<SceneObject>& pageObject) {
  m_Templates = std::move(templates);
  m_Textures = std::move(textures);
  m_page = pageObject->Get<ScoutPage>();

  m_3DRoot = view3D.Instantiate(nullptr);
  // Attached beside this object, under the same parent. Position and scale are set afterwards so
  // that they count relative to that parent.
  m_3DRoot->SetParent(Object()->Parent());
  m_3DRoot->SetLocalPosition(Vec3(0));
  m_3DRoot->SetLocalScale(1);
  // Inactive objects are included in the search, so the component is found even when its object is
  // switched off in the template.
  m_3D = m_3DRoot->GetInChildren<ScoutTalkView3D>(Inactive::Include);
  m_3DRoot->SetActive(false);
  m_3D->m_EnemyCtrl->m_ResultUIActive = Bind(this, &ScoutTalkViewCtrl::Event_ResultUIActive);

  uiRoot = m_Templates[ScoutPage::UI_ROOT].Instantiate(pageObject);
  uiRoot->SetLocalPosition(Vec3(0));
  uiRoot->SetLocalScale(1);
  m_UI = uiRoot->GetInChildren<ScoutTalkViewUI>(Inactive::Include);
  uiRoot->SetActive(false);
  ScoutPrepareFooter& prepare = *m_UI->m_PrepareFooter;
  prepare.m_ScoutBtnAction = Bind(this, &ScoutTalkViewCtrl::SelectNormalSpBtn);
  prepare.m_ScoutFullForceBtnAction = Bind(this, &ScoutTalkViewCtrl::SelectFullForceSpBtn);
  prepare.m_ScoutGiveUpBtnAction = Bind(this, &ScoutTalkViewCtrl::SelectGiveUpBtn);
  prepare.m_ScoutStaminaRecoverBtnAction = Bind(this, &ScoutTalkViewCtrl::SelectStaminaRecoverBtn);
  prepare.Init(m_page);
  m_UI->m_ScoutingFooter->m_LeftBtnAction = Bind(this, &ScoutTalkViewCtrl::LeftAttack);
  m_UI->m_ScoutingFooter->m_RightBtnAction = Bind(this, &ScoutTalkViewCtrl::RightAttack);
  m_UI->m_GaugeHeader->Init();
  // Records the resting height of both word buttons before ShowDamage first lowers one;
  // PrepareExit uses it to put them back.
  for (const Ref<SceneObject>& root :
       {m_UI->m_ScoutingFooter->LeftBtnTransRoot(), m_UI->m_ScoutingFooter->RightBtnTransRoot()}) {
    wordRootRest[root.Get()] = root->LocalPosition().y;
  }

  for (const std::string& name : ScoutPage::TalkTemplateNames()) {
    if (name == ScoutPage::UI_ROOT) continue;
    Debug::Log("ScoutTalkViewCtrl.Init Instantiate for " + name);
    // Indexing the map adds an empty template for a name it lacks, and the next line skips it.
    // Such a name gets no entry in instances, so each later lookup has to allow for that.
    const Template& made = m_Templates[name];
    if (!made) continue;
    const Ref<SceneObject> instance = made.Instantiate(pageObject);
    instance->SetLocalPosition(Vec3(0));
    instance->SetLocalScale(1);
    instance->SetName(name);
    // Stays hidden until Restart shows it, so the scene does not play while the talk is being set
    // up.
    instance->SetActive(false);
    instances[name] = instance;
    // The attack scene calls back at two moments, one for the enemy's reaction and one for the
    // effect that leads to the damage. The banners further down call back once, to hand on to the
    // verdict.
    if (name == ScoutPage::ATTACK) {
      const auto attack = instance->GetInChildren<ScoutAttackUICtrl>(Inactive::Include);
      attack->m_EventCharaDamageAction = Bind(this, &ScoutTalkViewCtrl::Event_EnemyDamageAction);
      attack->m_EventDamageUIActive = Bind(this, &ScoutTalkViewCtrl::Event_GionActive);
    } else if (name == ScoutPage::FAIL || name == ScoutPage::GREAT_SUCCESS || name == ScoutPage::SUCCESS ||
               name == ScoutPage::ONEMORE) {
      instance->GetInChildren<ScoutResultUICtrl>(Inactive::Include)->m_BackJudgeResultSelif =
          Bind(this, &ScoutTalkViewCtrl::Event_BackJudgeResultSelif);
    }
  }
}

Routine ScoutTalkViewCtrl::SetEnemyTexture(Rec<olvane::ScoutEvent> event, Rec<Card> card, Vec3) {
  if (!event || !card) co_return;
  // The id is padded to at least five digits: card 42 gives chara_00042.png.
  const std::string file = fmt::format("chara_{:05}.png", card->Id);
  co_await ImageDownloadManager::LoadTexture(CreateImageInfo(event, file),
                                             ImageTarget(m_3D->m_EnemyMesh->GetMaterial()));
}

void ScoutTalkViewCtrl::Enter() {
  m_3DRoot->SetActive(true);
  uiRoot->SetActive(true);
  // Set before the loop starts, because MainLoop picks its first step from it.
  m_State = TalkState::tutorialCheck_state;
  loop = MainLoop();
}

// Restarts the talk from its first state without touching what is visible, unlike Enter.
void ScoutTalkViewCtrl::startMainLoop() {
  m_State = TalkState::tutorialCheck_state;
  loop = MainLoop();
}

// Stops the coroutine outright, so the GoNext at the top of MainLoop is not reached this way; that
// path belongs to end_state.
void ScoutTalkViewCtrl::Exit() {
  m_Loop = false;
  loop.Stop();
}

// --- buttons

void ScoutTalkViewCtrl::SelectNormalSpBtn() {
  // The callbacks are expected after this call has returned. One that ran inside it would have its
  // prepareExit_state overwritten by the wait_state set below.
  Bridge().AttackApi(Bind(this, &ScoutTalkViewCtrl::ScoutAttackApiAccess),
                     Bind(this, &ScoutTalkViewCtrl::ScoutAttackApiError));
  m_State = TalkState::wait_state;
}

void ScoutTalkViewCtrl::ScoutAttackApiAccess() {
  m_IsBestAttack = false;
  // This snapshot follows the attack's answer, and its hp is what ShowDamage later puts on the
  // bar.
  m_Enemy = Bridge().GetScoutEnemy();
  m_State = TalkState::prepareExit_state;
}

void ScoutTalkViewCtrl::ScoutBestAttackApiAccess() {
  m_IsBestAttack = true;
  m_Enemy = Bridge().GetScoutEnemy();
  m_State = TalkState::prepareExit_state;
}

// After an error the talk keeps waiting on the prepare screen, since no step of the attack has run
// yet.
void ScoutTalkViewCtrl::ScoutAttackApiError() { m_State = TalkState::wait_state; }
void ScoutTalkViewCtrl::ScoutBestAttackApiError() { m_State = TalkState::wait_state; }

void ScoutTalkViewCtrl::SelectFullForceSpBtn() {
  // Full force needs at least 2 SP. With 1 or 0 the touch opens the recovery popup instead and no
  // request is sent.
  if (ScoutDataBridge::GetUserSpNow() <= 1) return SelectStaminaRecoverBtn();
  Bridge().BestAttackApi(Bind(this, &ScoutTalkViewCtrl::ScoutBestAttackApiAccess),
                         Bind(this, &ScoutTalkViewCtrl::ScoutBestAttackApiError));
  m_State = TalkState::wait_state;
}

void ScoutTalkViewCtrl::SelectStaminaRecoverBtn() {
  const Template& popup = m_Templates[ScoutPage::POPUP_STAMINA];
  if (!popup) return;
  PopupManager::CreatePopup(popup, ScreenParams<ScoutPopupStamina>({.page = m_page}));
  Bridge().UpdateSec();
}

void ScoutTalkViewCtrl::SelectGiveUpBtn() {
  const Template& popup = m_Templates[ScoutPage::POPUP_CANCEL];
  if (!popup) return;
  PopupManager::CreatePopup(popup, ScreenParams<ScoutPopupCancel>({.page = m_page}));
}

// Stores the chosen and the other button for EffectNegotiationDamage and ShowDamage, which run
// later from the loop. The state is written last, when everything they read is in place.
void ScoutTalkViewCtrl::LeftAttack() {
  selectedBtn = m_UI->m_ScoutingFooter->LeftBtn();
  unselectedBtn = m_UI->m_ScoutingFooter->RightBtn();
  selectedBtnTransRoot = m_UI->m_ScoutingFooter->LeftBtnTransRoot();
  m_IsSelectRight = false;
  m_State = TalkState::effectNegotiationDamage_state;
}

void ScoutTalkViewCtrl::RightAttack() {
  selectedBtn = m_UI->m_ScoutingFooter->RightBtn();
  unselectedBtn = m_UI->m_ScoutingFooter->LeftBtn();
  selectedBtnTransRoot = m_UI->m_ScoutingFooter->RightBtnTransRoot();
  // Selects word 1 of the bridge's list, where the left button selects word 0.
  m_IsSelectRight = true;
  m_State = TalkState::effectNegotiationDamage_state;
}

void ScoutTalkViewCtrl::PrepareFooterBtnStateChange() {
  const bool full = Bridge().IsDoBest();
  if (ScoutDataBridge::GetUserSpNow() > 0) {
    m_UI->m_PrepareFooter->SetViewNormal(full);
  } else {
    m_UI->m_PrepareFooter->SetViewRecoverStamina(full);
  }
}

// --- animation events

void ScoutTalkViewCtrl::Event_EnemyDamageAction() {
  Play(m_3D->m_EnemyAnimator, Bridge().IsCriticaled() ? ScoutTalkView3D::ANIME_CHARACTER_DAMAGE_CRITICAL
                                                      : ScoutTalkView3D::ANIME_CHARACTER_DAMEGE);
}

void ScoutTalkViewCtrl::Event_GionActive() {
  const auto found = instances.find(Bridge().IsCriticaled() ? ScoutPage::GION_CRITICAL : ScoutPage::GION_NORMAL);
  // Normally the effect's animation calls ChangeStateShowDamage. Without that scene nothing would,
  // so the call is made directly to keep the talk moving.
  if (found == instances.end()) return ChangeStateShowDamage();
  const auto gion = found->second->GetInChildren<ScoutGion>(Inactive::Include);
  // All sprites go dark first, so the one picked below is not joined by the one from an earlier
  // round.
  for (const Ref<Sprite>& sprite : gion->GionSprites()) sprite->Object()->SetActive(false);
  gion->m_AnimationEvent = Bind(this, &ScoutTalkViewCtrl::ChangeStateShowDamage);
  // The test also keeps the upper bound from becoming -1 on an empty list.
  if (!gion->GionSprites().empty()) {
    const int chosen = Random::Range(0, static_cast<int>(gion->GionSprites().size()) - 1);
    gion->GionSprites()[chosen]->Object()->SetActive(true);
  }
  Restart(found->second);
}

// Replays the banner that matches the verdict. The two wins also light their mark in the result
// panel, which LeaveTalk brings up later.
void ScoutTalkViewCtrl::Event_ResultUIActive() {
  const auto show = [this](const char* name) {
    const auto found = instances.find(name);
    if (found != instances.end()) Restart(found->second);
  };
  switch (Bridge().GetResultType()) {
    case ScoutResultType::GreatSuccessed:
      show(ScoutPage::GREAT_SUCCESS);
      m_UI->m_ScoutResultRewardCtrl->GreatSuccess()->SetActive(true);
      break;
    case ScoutResultType::Successed:
      show(ScoutPage::SUCCESS);
      m_UI->m_ScoutResultRewardCtrl->Success()->SetActive(true);
      break;
    case ScoutResultType::Failed: show(ScoutPage::FAIL); break;
    case ScoutResultType::Continued: show(ScoutPage::ONEMORE); break;
  }
}

void ScoutTalkViewCtrl::Event_OnActiveAttackBtnRigth() {
  m_UI->m_ScoutingFooter->RightBtn()->Object()->SetActive(true);
}
void ScoutTalkViewCtrl::Even_OnActiveAttackBtnLeft() { m_UI->m_ScoutingFooter->LeftBtn()->Object()->SetActive(true); }
void ScoutTalkViewCtrl::WordExit() { Play(m_UI->orbTextAnimator, ScoutOrbText::ANIME_TEXT_OUT); }

// --- the loop

Routine ScoutTalkViewCtrl::MainLoop() {
  m_Loop = true;
  while (true) {
    // Tested between steps, so the step that ends the talk has finished before the page moves on.
    if (!m_Loop) {
      m_page->GoNext();
      co_return;
    }
    switch (m_State) {
      case TalkState::tutorialCheck_state:
        co_await Seconds(TALK_TUTORIAL_CHECK);
        // Cleared once the wait is over, so a later pass through this state finds nothing to
        // clear.
        if (Bridge().IsNeedTalkTutorial()) Bridge().SetIsNeedTalkTutorial(false);
        m_State = TalkState::prepareUiEnter_state;
        break;
      case TalkState::prepareUiEnter_state: co_await PrepareUiEnter(); break;
      case TalkState::prepareWordsEnter_state:
        m_Enemy = Bridge().GetScoutEnemy();
        m_UI->m_OrbText->Object()->SetActive(true);
        m_UI->m_OrbText->SetTalk(m_Enemy.serif);
        Play(m_UI->orbTextAnimator, ScoutOrbText::ANIME_TEXT_IN);
        m_State = TalkState::wait_state;
        // Pairs with the HoldTalk call in PrepareUiEnter: the hold lasts until the words have been
        // started.
        talkHold.reset();
        break;
      case TalkState::prepareExit_state: co_await PrepareExit(); break;
      case TalkState::effectNegotiationDamage_state: co_await EffectNegotiationDamage(); break;
      case TalkState::showDamage_state: co_await ShowDamage(); break;
      case TalkState::judgeResult_state: co_await JudgeResult(); break;
      case TalkState::continue_state: co_await Continue(); break;
      case TalkState::rewardResult_state: co_await RewardResult(); break;
      case TalkState::failedResult_state: co_await FailedResult(); break;
      case TalkState::end_state:
        m_Loop = false;
        // Leaves one frame between the end of the talk and GoNext, which follows on the next pass.
        co_await NextFrame();
        break;
      // wait_state ends up here. Giving up a frame is essential, as the loop would otherwise spin
      // without letting anything change the state.
      default: co_await NextFrame(); break;
    }
  }
}

void ScoutTalkViewCtrl::SubscribePrepare() {
  ScoutDataBridge& bridge = Bridge();
  const Ref<ScoutOrbStatus> status = m_UI->m_OrbStatus;
  const Ref<ScoutVariousGaugeHeader> gauges = m_UI->m_GaugeHeader;
  const Ref<ScoutPrepareFooter> footer = m_UI->m_PrepareFooter;
  // Guarded because UnsubscribePrepare leaves this handler in place: the escape time goes on
  // updating during the attack, and a second registration would update it twice.
  if (!escapeHandler) {
    escapeHandler = bridge.m_escapeTime_delegate.Add(status, [status](DateTime left) { status->SetEscapeTime(left); });
  }
  // This handler and the three below are added without a guard, so UnsubscribePrepare must run
  // between two calls. Otherwise the old ids are overwritten and those handlers can no longer be
  // removed.
  feverHandler = bridge.m_feverTime_delegate.Add(
      gauges, [gauges](TimeSpan left, TimeSpan full) { gauges->OnUpdateFeverGauge(left, full); });
  powerHandler = bridge.m_scoutPowerupTime_delegate.Add(
      gauges,
      [gauges](TimeSpan left, TimeSpan full, PlayerText name) { gauges->OnUpdateScoutPowGauge(left, full, name); });
  staminaTimeHandler =
      bridge.m_staminaTime_delegate.Add(footer, [footer](DateTime left) { footer->SetStaminaRecoverRemainTime(left); });
  staminaHandler = bridge.m_stamina_delegate.Add(footer, [footer](int sp) { footer->SetStamina(sp); });
}

void ScoutTalkViewCtrl::UnsubscribePrepare() {
  ScoutDataBridge& bridge = Bridge();
  if (feverHandler) bridge.m_feverTime_delegate.Remove(*feverHandler);
  if (powerHandler) bridge.m_scoutPowerupTime_delegate.Remove(*powerHandler);
  if (staminaTimeHandler) bridge.m_staminaTime_delegate.Remove(*staminaTimeHandler);
  if (staminaHandler) bridge.m_stamina_delegate.Remove(*staminaHandler);
  // Forgetting the ids makes a second call harmless.
  feverHandler = powerHandler = staminaTimeHandler = staminaHandler = std::nullopt;
}

void ScoutTalkViewCtrl::RefreshStatus() {
  m_Enemy = Bridge().GetScoutEnemy();
  ScoutOrbStatus& status = *m_UI->m_OrbStatus;
  status.SetScoutCount(m_Enemy.scoutCount);
  status.SetEnemyName(m_Enemy.Label);
  status.SetHP(m_Enemy.maxHp, m_Enemy.hp, false);
  // With no card the stars or mark set earlier stay as they are.
  if (m_Enemy.card) status.SetRarity(static_cast<int>(m_Enemy.card->RarityEnum()));
  status.SetLevel(m_Enemy.level);
  m_UI->m_PrepareFooter->SetForcastScoutPower(Bridge().GetLeaderScoutPower());
  m_UI->m_PrepareFooter->SetStaminaMax(ScoutDataBridge::GetUserSpMax());
  // Both callers subscribe first, so the handlers are in place when the bridge updates.
  Bridge().UpdateSec();
  PrepareFooterBtnStateChange();
}

Routine ScoutTalkViewCtrl::PrepareUiEnter() {
  SubscribePrepare();
  RefreshStatus();
  HoldTalk();
  co_await Seconds(0.5f);
  Play(m_UI->m_Animator, ScoutTalkViewUI::ANIME_PREPARE_IN);
  co_await Seconds(0.2f);
  m_State = TalkState::prepareWordsEnter_state;
}

std::string ScoutTalkViewCtrl::WordName(int index) const {
  const std::vector<std::string> names = m_page->ScDataBridge()->GetScoutWordTextureNames();
  // Fewer names than buttons is allowed: an index past the end gives an empty name instead of
  // reading beyond the vector.
  return index < static_cast<int>(names.size()) ? names[index] : "";
}

// A word whose picture the scene lacks shows none, and the talk goes on.
void ScoutTalkViewCtrl::SetWordPicture(const Ref<Picture>& picture, const std::string& name) const {
  if (!picture) return;
  const auto found = m_Textures.find(name);
  // Clearing matters because the same pictures serve each round and would otherwise keep the
  // previous word.
  picture->SetTexture(found == m_Textures.end() ? nullptr : found->second);
}

Routine ScoutTalkViewCtrl::PrepareExit() {
  // Held in an optional so it can be released before the coroutine ends, and it is also released
  // if the coroutine is stopped midway.
  std::optional<BlockHold> block(std::in_place);
  Play(m_UI->orbTextAnimator, ScoutOrbText::ANIME_TEXT_OUT);
  co_await Seconds(0.25f);
  // The footer and gauges are about to leave the screen, so their updates stop here; Continue
  // subscribes them again for the next round.
  UnsubscribePrepare();
  ScoutScoutingFooter& footer = *m_UI->m_ScoutingFooter;
  // Word pictures are looked up by name and suffix: _s for the buttons and the two side words, _l
  // for the chosen word in the attack scene.
  SetWordPicture(footer.LeftBtnTexture(), WordName(0) + "_s");
  SetWordPicture(footer.RightBtnTexture(), WordName(1) + "_s");
  Play(m_3D->m_EnemyAnimator, ScoutTalkView3D::ANIME_CHARACTER_ENTER);
  Play(m_UI->m_Animator, ScoutTalkViewUI::ANIME_PREPARE_OUT);
  co_await Seconds(0.25f);
  footer.StatusContainer()->SetThumbNail(ScoutDataBridge::GetLeaderCard());
  footer.StatusContainer()->SetName(ScoutDataBridge::GetLeaderLabel());
  footer.StatusContainer()->SetForecastScoutNum(Bridge().GetLeaderScoutPower());
  // The word chosen last time was faded and lowered; both buttons come back as they were.
  for (const auto& [button, root] : {std::pair(footer.LeftBtn(), footer.LeftBtnTransRoot()),
                                     std::pair(footer.RightBtn(), footer.RightBtnTransRoot())}) {
    button->Object()->SetActive(true);
    if (const auto widget = button->Object()->Get<Widget>()) widget->SetAlpha(1);
    const auto rest = wordRootRest.find(root.Get());
    if (rest != wordRootRest.end()) root->SetLocalY(rest->second);
  }
  Play(m_UI->m_Animator, ScoutTalkViewUI::ANIME_SCOUT_IN);
  if (m_IsBestAttack) {
    m_UI->m_FullForceRoot->Object()->SetActive(true);
    m_UI->m_FullForceRoot->SetBool(IS_EXIT, false);
    Play(m_UI->m_FullForceRoot, FULL_FORCE_ENTER);
  }
  co_await Seconds(0.5f);
  // Released just before the wait, since the next move is the player's: LeftAttack or RightAttack.
  block.reset();
  m_State = TalkState::wait_state;
}

Routine ScoutTalkViewCtrl::EffectNegotiationDamage() {
  HoldTalk();
  co_await NextFrame();
  // The chosen button disappears while the attack scene shows its word; an animation event can
  // bring it back through the two handlers that activate the attack buttons.
  selectedBtn->Object()->SetActive(false);
  if (unselectedBtn) {
    if (const auto press = unselectedBtn->Object()->Get<Animator>()) Play(press, ScoutAttackBtn::ANIME_BTN_DOWN);
  }
  if (m_IsBestAttack) m_UI->m_FullForceRoot->SetBool(IS_EXIT, true);
  const auto found = instances.find(ScoutPage::ATTACK);
  if (found != instances.end()) {
    const auto attack = found->second->GetInChildren<ScoutAttackUICtrl>(Inactive::Include);
    SetWordPicture(attack->LeftWordUITexture(), WordName(0) + "_s");
    SetWordPicture(attack->RightWordUITexture(), WordName(1) + "_s");
    SetWordPicture(attack->WordUITexture(), WordName(m_IsSelectRight ? 1 : 0) + "_l");
    attack->LeftFrameRed()->SetActive(!m_IsSelectRight);
    attack->LeftWordObject()->SetActive(!m_IsSelectRight);
    attack->RightFrameOrange()->SetActive(m_IsSelectRight);
    attack->RightWordObject()->SetActive(m_IsSelectRight);
    // Restarted after the words and frames are set, so the animation opens with this round's
    // choice. Its events then carry the talk on while the state waits.
    Restart(found->second);
  }
  m_State = TalkState::wait_state;
}

Routine ScoutTalkViewCtrl::ShowDamage() {
  ScoutOrbStatus& status = *m_UI->m_OrbStatus;
  const bool critical = Bridge().IsCriticaled();
  const Ref<Label> label = critical ? status.DamageCriticalLabel() : status.DamageNormalLabel();
  const Ref<SceneObject> object = critical ? status.DamageCritical() : status.DamageNormal();
  // Grouped by thousands, and written before the object restarts so the number is right from the
  // first frame.
  if (label) label->SetText(Extentions::ToCommaString(Bridge().GetDamage()));
  if (object) Restart(object);
  if (const auto animator = status.Object()->Get<Animator>()) {
    Play(animator, critical ? ScoutOrbStatus::ANIME_DAMAGE_CRITICAL : ScoutOrbStatus::ANIME_DAMAGE_NORMAL);
  }
  status.SetHP(m_Enemy.maxHp, m_Enemy.hp, true);
  co_await Seconds(0.5f);
  // Kept in a member because JudgeResult branches on it later, after the banner has played.
  m_ResultType = Bridge().GetResultType();
  const bool won = m_ResultType == ScoutResultType::GreatSuccessed || m_ResultType == ScoutResultType::Successed;
  Play(m_3D->m_EnemyAnimator,
       won ? ScoutTalkView3D::ANIME_CAHRACTER_THINK_SUCCESS : ScoutTalkView3D::ANIME_CAHRACTER_THINK_FAIL);
  // The chosen button fades to 0.01 and drops by 20 while the other is hidden; PrepareExit undoes
  // all of this before the next choice.
  if (selectedBtn) {
    if (const auto widget = selectedBtn->Object()->Get<Widget>()) widget->SetAlpha(SELECTED_ALPHA);
  }
  if (selectedBtnTransRoot) {
    KsCommon::MoveDown(selectedBtnTransRoot, SELECTED_DROP);
  }
  if (unselectedBtn) unselectedBtn->Object()->SetActive(false);
  m_State = TalkState::wait_state;
}

Routine ScoutTalkViewCtrl::JudgeResult() {
  m_Enemy = Bridge().GetScoutEnemy();
  m_UI->m_OrbText->SetTalk(m_Enemy.serif);
  // Leaves early without releasing talkHold, because Continue releases it once the prepare screen
  // is back.
  if (m_ResultType == ScoutResultType::Continued) {
    m_State = TalkState::continue_state;
    co_return;
  }
  const Ref<SceneObject> text = m_UI->m_OrbText->Object();
  const Vec3 own = Object()->LocalPosition();
  // Places the text relative to this object, lowered by m_FinishedTalk_Position_Y, for the closing
  // words.
  text->SetLocalPosition(Vec3(own.x, own.y - m_FinishedTalk_Position_Y, own.z));
  Play(m_UI->orbTextAnimator, ScoutOrbText::ANIME_TEXT_IN);
  co_await Seconds(1);
  talkHold.reset();
  // Set before the touch handler and the timer are armed, so it cannot overwrite a state that
  // either of them chooses.
  m_State = TalkState::wait_state;
  const bool failed = m_ResultType == ScoutResultType::Failed;
  const TalkState next = failed ? TalkState::failedResult_state : TalkState::rewardResult_state;
  AddTouch(failed ? &ScoutTalkViewCtrl::OnChangeFailedResultState : &ScoutTalkViewCtrl::OnChangeRewardResultState);
  // Two ways lead on, a touch or this timer. It is kept in a member so the result step can stop
  // it; left running, it would set the state again and replay the result.
  m_ChangeStateCoroutine = changeStateAfterLatency(next, RESULT_LATENCY);
}

Routine ScoutTalkViewCtrl::changeStateAfterLatency(TalkState state, float seconds) {
  co_await Seconds(seconds);
  m_State = state;
}

void ScoutTalkViewCtrl::AddTouch(void (ScoutTalkViewCtrl::*handler)(Vec2)) {
  // Dropping the former handler first means one touch cannot trigger both an old and a new action.
  RemoveTouch();
  touchHandler = Touches::Up().Add(this, [this, handler](Vec2 position) { (this->*handler)(position); });
}

void ScoutTalkViewCtrl::RemoveTouch() {
  if (touchHandler) Touches::Up().Remove(*touchHandler);
  // An empty id marks that nothing is registered, so removing twice does no harm.
  touchHandler.reset();
}

Routine ScoutTalkViewCtrl::Continue() {
  Play(m_UI->m_Animator, ScoutTalkViewUI::ANIME_SCOUT_OUT);
  co_await Seconds(0.25f);
  // The escape handler is taken off so that SubscribePrepare adds it again together with the other
  // four, which PrepareExit removed.
  if (escapeHandler) Bridge().m_escapeTime_delegate.Remove(*escapeHandler);
  escapeHandler.reset();
  SubscribePrepare();
  RefreshStatus();
  Play(m_UI->m_Animator, ScoutTalkViewUI::ANIME_PREPARE_IN_ONEMORE);
  co_await Seconds(0.25f);
  // Clears away the attack scene, the effect and the banner before the next round, in which
  // Restart brings them up again.
  for (const auto& [name, instance] : instances) instance->SetActive(false);
  talkHold.reset();
  // Goes straight to the words. Passing through PrepareUiEnter as well would subscribe the four
  // unguarded handlers a second time.
  m_State = TalkState::prepareWordsEnter_state;
}

void ScoutTalkViewCtrl::LeaveTalk() {
  Play(m_UI->m_Animator, ScoutTalkViewUI::ANIME_SCOUT_OUT_SUCCESS);
  Play(m_UI->orbTextAnimator, ScoutOrbText::ANIME_TEXT_OUT);
  // Both outcomes come through here, so the result root is active before either plays its enter
  // animation.
  m_UI->m_ResultRoot->SetActive(true);
}

Routine ScoutTalkViewCtrl::waitNextGoCoroutine() {
  // Cleared on entry, so a touch made before this wait does not skip the page that has just
  // appeared.
  m_SkipTrigger = false;
  while (!m_SkipTrigger) co_await NextFrame();
  co_await Seconds(m_SkipInterval);
}

Routine ScoutTalkViewCtrl::RewardResult() {
  // The touch and the timer may both be pending. Whichever brought the talk here, the other is
  // called off before anything is shown.
  m_ChangeStateCoroutine.Stop();
  RemoveTouch();
  LeaveTalk();
  ScoutResultCtrl& result = *m_UI->m_ScoutResultRewardCtrl;
  // When both fevers run, the critical one is shown.
  if (Bridge().IsCriticalFevered()) {
    Play(m_UI->resultAnimator, ScoutTalkViewUI::ANIME_RESULT_ENTER_RUSH);
    // Started without awaiting, so the countdown goes on while the rewards and goals are paged
    // through.
    result.ShowFeverRemainTime(static_cast<int>(UserScout::FEVER_KIND::Critical));
    co_await Seconds(1.5f);
  } else if (Bridge().IsTicketFevered()) {
    Play(m_UI->resultAnimator, ScoutTalkViewUI::ANIME_RESULT_ENTER_TICKET);
    result.ShowFeverRemainTime(static_cast<int>(UserScout::FEVER_KIND::Ticket));
    co_await Seconds(1.5f);
  } else {
    Play(m_UI->resultAnimator, ScoutTalkViewUI::ANIME_RESULT_ENTER_NORMAL);
    co_await Seconds(0.5f);
  }
  // Registered after the enter animation, so touches made during it are not taken as a wish to go
  // on. The same handler serves both pages and is removed after the second.
  skipHandler = Touches::Up().Add(this, [this](Vec2 position) { OnSkipEffect(position); });
  result.ShowTapDescription(1);
  result.ShowReward(Bridge().Presents());
  co_await Seconds(0.3f);
  co_await waitNextGoCoroutine();
  result.HideReward();
  result.ShowMission(Bridge());
  co_await Seconds(0.3f);
  co_await waitNextGoCoroutine();
  if (skipHandler) Touches::Up().Remove(*skipHandler);
  skipHandler.reset();
  m_State = TalkState::end_state;
}

Routine ScoutTalkViewCtrl::FailedResult() {
  m_ChangeStateCoroutine.Stop();
  RemoveTouch();
  ScoutPopupFailed::ScoutPopupData data(m_Enemy.textureCard, Bridge().UserScoutCard(), m_Enemy.Label,
                                        m_Enemy.stalkPenny, m_Enemy.level, m_Enemy.hp, m_Enemy.maxHp,
                                        Bridge().GetScoutCount(), m_page->PopupInfoBuy(),
                                        Bind(this, [this] { m_State = TalkState::end_state; }));
  LeaveTalk();
  // Awaited before the enter animation, so the panel is filled by the time it comes in.
  co_await m_UI->m_ScoutPopupFailed->Init(std::move(data));
  // The loop idles from here until the OnClose function in the data sets end_state.
  m_State = TalkState::wait_state;
  Play(m_UI->resultAnimator, ScoutTalkViewUI::ANIME_RESULT_ENTER_FAILED);
}

}  // namespace olvane
