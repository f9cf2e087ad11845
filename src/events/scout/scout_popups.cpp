/*
 * Runs the scout's popups: SP recovery, giving up, the purchase of information, the failure screen
 * and the tutorial. Each takes its page or data in Init, fills its labels and closes either at
 * once or through CloseAfterExit, which lets an exit clip play first. The recovery popup listens
 * to the data bridge while it is open and shares a button flag with it, so opening and closing
 * must stay paired. The failure popup builds the purchase panel as its child and gets the player's
 * choice back through two callbacks.
 */
#include "events/scout/scout_popups.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/controls/button.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "events/scout/scout_data_bridge.h"
#include "events/scout/scout_orb_displays.h"
#include "events/scout/scout_page.h"
#include "events/scout/screens.h"
#include "framework/debug.h"
#include "framework/text_operations.h"
#include "gacha/screens.h"
#include "model/analytics/analytics_manager.h"
#include "model/items/item.h"
#include "model/scout/scout_api.h"
#include "model/scout/scout_card_count_reward.h"
#include "model/scout/scout_event.h"
#include "model/scout/user_scout_card.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "net/api.h"
#include "net/api_common.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

constexpr float PANEL_EXIT_SECONDS = 0.33f;
// One for each of the handlers OnTouchUpSelectSp1 to OnTouchUpSelectSp3; further buttons in the
// layout are left alone.
constexpr int MAX_SELECTABLE = 3;
constexpr float EXIT_LIMIT_SECONDS = 1;

// Leaves the scene for another page and clears the history, so going back does not lead into a
// finished scout.
template <class Page>
void GoHomeScene() {
  PageManager::GoScene<Page>({}, {.refreshType = REFRESH_TYPE::ForcePage, .clearHistory = true, .addHistory = false});
}

}  // namespace

// Plays "PopupExit" and then runs close, or runs it at once when there is no animator or no such
// state. The parameters are taken by value because the routine goes on after the caller has
// returned.
Routine CloseAfterExit(Host host, Ref<Animator> animator, std::function<void()> close) {
  if (animator && animator->HasState("PopupExit")) {
    animator->SetEnabled(true);
    animator->Play("PopupExit", 0);
    // An upper limit for a clip that never reports its end. It counts frames as 1/60 s each, so it
    // is about 60 frames: one second at 60 frames per second, two at 30.
    for (float waited = 0; waited < EXIT_LIMIT_SECONDS; waited += 1.0f / 60) {
      co_await NextFrame();
      // The animator is tested again after each frame, since it may be gone by then. Leaving the
      // state counts as finished too.
      if (!animator || !animator->IsState("PopupExit") || animator->NormalizedTime() >= 1) break;
    }
  }
  // Reached on every path, so a popup cannot stay open because its animation is missing or stuck.
  close();
}

DEFINE_COMPONENT(ScoutPopupStamina, FIELDS(m_NoItemColor, m_ItemColor),
                 ACTIONS(OnTouchUpSelectSp1, OnTouchUpSelectSp2, OnTouchUpSelectSp3, SetDefaultStateSpSelectButton,
                         OnTouchUpRecovery, OnTcouUpCancel, OnTouchUpGotoShop));
DEFINE_COMPONENT(ScoutPopupCancel, ACTIONS(OnTouchUpGiveUpBtn, OnTouchUpPutOffBtn, OnTouchUpCloseBtn));
DEFINE_COMPONENT(ScoutPopupInfoBuy, ACTIONS(OnTouchUpBuyBtn, OnTouchUpCancelBtn));
DEFINE_COMPONENT(ScoutPopupFailed,
                 ACTIONS(OnTouchUpBuy, CallBackBuyDoneBtn, OnTouchUpCancel, OnTouchUpPowerUp, OnTouchUpGacha, Close));
DEFINE_COMPONENT(ScoutPopupTutorial, ACTIONS(OnCloseBtnAction));

// --- SP

bool ScoutPopupStamina::m_IsBtnActive() const {
  // The flag lives on the bridge, not in the popup. Without a page or bridge it reads as true, so
  // the cancel button still works.
  return !m_Page || !m_Page->ScDataBridge() || m_Page->ScDataBridge()->IsRecoverPopupButtonActive;
}

void ScoutPopupStamina::SetIsBtnActive(bool value) {
  if (m_Page && m_Page->ScDataBridge()) m_Page->ScDataBridge()->IsRecoverPopupButtonActive = value;
}

int ScoutPopupStamina::m_SpMax() const { return ScoutDataBridge::GetUserSpMax(); }
int ScoutPopupStamina::m_SpNow() const { return ScoutDataBridge::GetUserSpNow(); }

int ScoutPopupStamina::ItemsHeld() const { return User::Me()->Amount(ScoutDataBridge::GetRecoverSPItemID()); }

int ScoutPopupStamina::getFreePowderAmount() const {
  // The first source that applies wins and the others are not added: with 2 left as a rookie and 5
  // from a campaign, the result is 2. The last source gives 1 at most.
  const Rec<User> me = User::Me();
  if (me->UsableFreeSlimePowderForRookie()) return me->FreePowderRestCountForRookie();
  if (me->UsableFreeSlimePowderByCampaign()) return me->FreePowderRestCountByCampaign();
  return me->UsableFreeSlimePowder() ? 1 : 0;
}

void ScoutPopupStamina::Init(Params param) {
  Base::Init(param);
  m_Animator = Object()->Get<Animator>();
  Object()->SetActive(true);
  m_Page = ArgsOf<ScoutPopupStamina>(param).page;
  m_CancelButton->Object()->SetActive(true);
  m_IconItem = Item::Find(ScoutDataBridge::GetRecoverSPItemID());
  m_ItemNameLabel->SetText(m_IconItem ? m_IconItem->Label : "");
  m_ItemCount = ItemsHeld();
  m_FreeItemAmount = getFreePowderAmount();
  // The starting point for CheckStaminaValue. It is set before the handlers are added, so a first
  // notice with the same value changes nothing but the label.
  m_SpBefore = m_SpNow();
  m_SpNowLabel->SetText(std::to_string(m_SpBefore));
  m_SpMaxLabel->SetText(std::to_string(m_SpMax()));
  if (m_Page && m_Page->ScDataBridge()) {
    ScoutDataBridge& bridge = *m_Page->ScDataBridge();
    // Both ids are kept for OnClickClose, which has to remove the handlers from a bridge that
    // lives on with the page.
    spHandler = bridge.m_stamina_delegate.Add(this, [this](int sp) { CheckStaminaValue(sp); });
    timeHandler = bridge.m_staminaTime_delegate.Add(this, [this](DateTime left) { CheckStaminaRecoveryTime(left); });
  }
  // Uses the two amounts read above, so it has to follow them.
  SwitchStateRecoveryBtn();
  SelectSp(DEFAULT_SP_AMOUNT);
}

void ScoutPopupStamina::Start() {
  if (m_IconItem) ImageDownloadManager::LoadTexture(m_IconItem, ICON_PING_TYPE::Small, m_ItemTexture);
}

// Two limits: enough powder, held and free together, and no SP above the maximum. With 2 held, 1
// free and SP 3 of 5, an amount of 2 passes (3 + 2 = 5), while 3 fails on the SP (6 > 5) although
// the powder would do.
bool ScoutPopupStamina::CanClickSpSelectBtn(int amount) const {
  if (m_ItemCount + m_FreeItemAmount < amount) return false;
  return m_SpNow() + amount <= m_SpMax();
}

void ScoutPopupStamina::SwitchStateRecoveryBtn() {
  // The same test as CanClickSpSelectBtn(1): below the maximum means that one more still fits.
  const bool usable = m_ItemCount + m_FreeItemAmount >= 1 && m_SpNow() < m_SpMax();
  m_RecoveryButton->Object()->SetActive(usable);
  m_RecoveryDisabledButton->SetActive(!usable);
}

void ScoutPopupStamina::SelectSp(int amount) {
  m_SelectedSpAmount = amount;
  ChangeStateSpSelectButton();
}

void ScoutPopupStamina::ChangeStateSpSelectButton() {
  // The powder held may have changed since the popup opened: a recovery spends it, and the popup shows what is left
  // as it goes.
  m_ItemCount = ItemsHeld();
  m_ItemCountLabel->SetText(std::to_string(m_ItemCount));
  m_ItemCountLabel->SetColor(m_ItemCount < 1 ? m_NoItemColor : m_ItemColor);
  m_FreeItemAmount = getFreePowderAmount();
  m_FreeLabel->SetText(std::to_string(m_FreeItemAmount));
  m_FreeBalloon->SetActive(m_FreeItemAmount > 0);
  // Button i stands for the amount i + 1, and the loop ends at the shorter of the layout's list
  // and MAX_SELECTABLE.
  for (int i = 0; i < static_cast<int>(m_SelectButtons.size()) && i < MAX_SELECTABLE; ++i) {
    const int amount = i + 1;
    const bool clickable = CanClickSpSelectBtn(amount);
    const Ref<SceneObject>& button = m_SelectButtons[i];
    // The parts are looked up by child name, and a button without one of them simply skips it.
    if (const auto part = button->Find("Normal")) part->SetActive(clickable);
    if (const auto part = button->Find("Selected")) part->SetActive(clickable && amount == m_SelectedSpAmount);
    if (const auto part = button->Find("Disabled")) part->SetActive(!clickable);
    if (const auto part = button->Find("Shortage")) {
      // Shown only when powder is what is missing. With 1 powder and SP 0 of 5, amount 2 shows
      // Disabled and Shortage; with 3 powders and SP 4 of 5 it shows Disabled alone, because there
      // the SP limit stops it.
      part->SetActive(!clickable && m_ItemCount + m_FreeItemAmount < amount);
    }
  }
}

void ScoutPopupStamina::CheckStaminaValue(int sp) {
  m_SpNowLabel->SetText(std::to_string(sp));
  // Notices can repeat the same value. The label is refreshed each time, the rest runs only on a
  // change.
  if (sp == m_SpBefore) return;
  // Nothing is left to recover at the maximum, so the popup closes by itself.
  if (sp == m_SpMax()) {
    Exit();
  } else {
    // When the rise makes the chosen amount too large, the choice drops by one, but not below 1.
    // With a maximum of 5 and 3 chosen, SP going from 2 to 3 moves the choice to 2, which fits
    // again.
    if (!CanClickSpSelectBtn(m_SelectedSpAmount)) m_SelectedSpAmount = std::max(1, m_SelectedSpAmount - 1);
    ChangeStateSpSelectButton();
  }
  m_SpBefore = sp;
}

void ScoutPopupStamina::CheckStaminaRecoveryTime(DateTime left) {
  // The zero date means that no time is left, and the balloon is hidden. A time of 4 minutes and 5
  // seconds reads "04:05".
  if (left > DateTime::MinValue()) {
    if (!m_RecoverTimeBalloon->ActiveSelf()) m_RecoverTimeBalloon->SetActive(true);
    m_RecoverTimeLabel->SetText(left.ToString("mm:ss"));
  } else if (m_RecoverTimeBalloon->ActiveSelf()) {
    m_RecoverTimeBalloon->SetActive(false);
  }
}

// Clears the flag before anything else, so a second tap, or a cancel while the request runs, stops
// at its own check. The flag comes back only in OnClickClose, which is why each path from here
// ends in Exit.
void ScoutPopupStamina::OnTouchUpRecovery() {
  if (!m_IsBtnActive()) return;
  SetIsBtnActive(false);
  m_RecoveryButton->SetInteractable(false);
  m_CancelButton->SetInteractable(false);
  if (!m_Page || !m_Page->ScDataBridge()) return Exit();
  const Ref<ScoutDataBridge> bridge = m_Page->ScDataBridge();
  bridge->RecoverSpApi(m_SelectedSpAmount,
                       Bind(this,
                            [this, bridge] {
                              // The bridge is brought up to date first, so that the buttons are
                              // then drawn from the new amounts.
                              bridge->UpdateSec();
                              ChangeStateSpSelectButton();
                              Exit();
                            }),
                       Bind(this, [this] { Exit(); }));
}

void ScoutPopupStamina::OnTcouUpCancel() {
  if (m_IsBtnActive()) Exit();
}

void ScoutPopupStamina::OnTouchUpGotoShop() {
  // Copied before Exit, because the popup may already be closed when the page is needed.
  const Ref<ScoutPage> page = m_Page;
  Exit();
  if (page) page->GoShop();
}

void ScoutPopupStamina::Exit() {
  // Closes through this class's own OnClickClose, which also removes the handlers; calling the
  // base version here would leave them on the bridge.
  CloseAfterExit(this, m_Animator, Bind(this, [this] { OnClickClose(); }));
}

void ScoutPopupStamina::OnClickClose() {
  if (m_Page && m_Page->ScDataBridge()) {
    ScoutDataBridge& bridge = *m_Page->ScDataBridge();
    if (spHandler) bridge.m_stamina_delegate.Remove(*spHandler);
    if (timeHandler) bridge.m_staminaTime_delegate.Remove(*timeHandler);
  }
  // Cleared so that a second close does not remove the same handlers again.
  spHandler.reset();
  timeHandler.reset();
  // The bridge outlives the popup, so without this the next recovery popup would open with its
  // buttons dead.
  SetIsBtnActive(true);
  Base::OnClickClose();
}

// --- give up

void ScoutPopupCancel::Init(Params param) {
  Base::Init(param);
  m_Animator = Object()->Get<Animator>();
  Object()->SetActive(true);
  m_Page = ArgsOf<ScoutPopupCancel>(param).page;
}

void ScoutPopupCancel::OnTouchUpGiveUpBtn() {
  if (!m_Page || !m_Page->ScDataBridge()) return;
  // Shared by both callbacks, and whichever one runs releases it. The page is copied as well,
  // since the success path closes the popup before it uses the page.
  const SharedBlockHold block;
  const Ref<ScoutPage> page = m_Page;
  page->ScDataBridge()->GiveUpApi(Bind(this,
                                       [this, page, block] {
                                         BasePopup::OnClickClose();
                                         block.Release();
                                         // Comes last: the popup is closed and the block is free
                                         // before the scene changes. On an error neither happens
                                         // but the release, and the popup stays open for another
                                         // try.
                                         page->GoHome();
                                       }),
                                  [block] { block.Release(); });
}

void ScoutPopupCancel::OnTouchUpPutOffBtn() {
  // Putting off sends no request; it just closes and leaves by the wipe.
  const Ref<ScoutPage> page = m_Page;
  BasePopup::OnClickClose();
  if (page) page->GoHomeWithFadeIn();
}

void ScoutPopupCancel::OnTouchUpCloseBtn() {
  CloseAfterExit(this, m_Animator, Bind(this, [this] { BasePopup::OnClickClose(); }));
}

// --- information purchase

void ScoutPopupInfoBuy::Enter(int gold, int goldAfter, const std::string& orbName) {
  m_GoldLabel->SetText(Extentions::ToCommaString(gold));
  m_GoldAfterLabel->SetText(Extentions::ToCommaString(goldAfter));
  m_OrbNameLabel->SetText(orbName);
  // Set again at each opening, because cancelling clears it and the same panel is used more than
  // once.
  m_IsBuyBtn = true;
  Object()->SetActive(true);
  if (!m_Animator) m_Animator = Object()->Get<Animator>();
  if (m_Animator) m_Animator->Play(ANIME_ENTER, 0);
}

void ScoutPopupInfoBuy::OnTouchUpBuyBtn() {
  if (m_IsBuyBtn) m_BuyAction();
}

void ScoutPopupInfoBuy::OnTouchUpCancelBtn() {
  // Cleared before the exit clip starts, so a tap on the buy button while the panel is leaving
  // does nothing.
  m_IsBuyBtn = false;
  CancelTask();
}

Routine ScoutPopupInfoBuy::CancelTask() {
  if (m_Animator) m_Animator->Play(ANIME_EXIT, 0);
  // The owner hears of the cancel after the clip. ScoutPopupFailed then lifts its touch cover,
  // which therefore stays in place while the panel goes out.
  co_await Seconds(PANEL_EXIT_SECONDS);
  m_CancelAction();
}

// --- failure

Routine ScoutPopupFailed::Init(ScoutPopupData data) {
  // Can run again on the same object: the data is replaced, and the old purchase panel is
  // destroyed and built anew.
  m_Data = std::move(data);
  Object()->SetActive(true);
  m_TouchCover->SetActive(false);
  m_UserGill = User::Me()->Amount(Item::Types::Penny);
  m_GoldLabel->SetText(Extentions::ToCommaString(m_UserGill));
  // The balance as it would be after the purchase: 12,000 held and a price of 500 show "11,500".
  // OnTouchUpBuy passes the same two figures to the panel.
  m_GoldAfterLabel->SetText(Extentions::ToCommaString(m_UserGill - m_Data->NecessaryGillToBuyInfo));
  const Rec<UserScoutCard> orb = m_Data->UserScoutCardData;
  m_NeedCountLabel->SetText(orb ? std::to_string(orb->NextRewardCount()) : "");

  if (m_InfoBuyPopup) m_InfoBuyPopup->Object()->Destroy();
  m_InfoBuyPopup = nullptr;
  if (m_Data->PopupBuyGO) {
    const Ref<SceneObject> buy = m_Data->PopupBuyGO.Instantiate(Object());
    buy->SetLocalScale(1);
    buy->SetLocalPosition(Vec3(0));
    // Kept inactive until Enter shows it. The search below has to include inactive objects for
    // that reason.
    buy->SetActive(false);
    m_InfoBuyPopup = buy->GetInChildren<ScoutPopupInfoBuy>(Inactive::Include);
    if (m_InfoBuyPopup) {
      m_InfoBuyPopup->m_BuyAction = Bind(this, &ScoutPopupFailed::CallBackBuyBtn);
      m_InfoBuyPopup->m_CancelAction = Bind(this, &ScoutPopupFailed::CallBackBuyCancelBtn);
    }
  }

  const Rec<Card> card = m_Data->EnemyCardData;
  m_OrbStatus->SetEnemyName(m_Data->EnemyCardLabel);
  if (card) m_OrbStatus->SetRarityForFaildPopup(static_cast<int>(card->EvolOriginRarity()));
  m_OrbStatus->SetLevel(m_Data->EnemyLevel);
  // Set without animation, as the gauge shows a result and not a new hit. Text and gauge are
  // filled before the first await, so they do not wait for pictures.
  m_OrbStatus->SetHP(m_Data->EnemyMaxHp, m_Data->EnemyHp, false);
  if (card) co_await ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::Face512, m_OrbTexture);

  // Past the orb's last fixed reward, with none that repeats, there is no icon to show.
  const Rec<ScoutCardCountReward> next = orb ? orb->NextReward() : nullptr;
  m_RewardIcon->Object()->SetActive(next != nullptr);
  if (!next) co_return;
  // Each kind looks up its own record, and a record that is not found leaves the icon's picture as
  // it was.
  switch (next->IconKind()) {
    case IScoutRewardItem::ICON_KIND::Card:
      if (const Rec<Card> reward = next->Card()) {
        co_await ImageDownloadManager::LoadTexture(reward, CARD_PING_TYPE::Combined, m_RewardIcon);
      }
      break;
    case IScoutRewardItem::ICON_KIND::Beast:
      if (const Rec<Beast> reward = next->Beast()) {
        co_await ImageDownloadManager::LoadTexture(reward, BEAST_PING_TYPE::Combined, m_RewardIcon);
      }
      break;
    case IScoutRewardItem::ICON_KIND::Item:
      if (const Rec<Item> reward = next->Item()) {
        co_await ImageDownloadManager::LoadTexture(reward, ICON_PING_TYPE::Small, m_RewardIcon);
      }
      break;
    default: break;
  }
}

void ScoutPopupFailed::OnTouchUpBuy() {
  if (!m_InfoBuyPopup || !m_Data) return;
  // Keeps the buttons behind the panel out of reach; CallBackBuyCancelBtn takes it away again.
  m_TouchCover->SetActive(true);
  m_InfoBuyPopup->Enter(m_UserGill, m_UserGill - m_Data->NecessaryGillToBuyInfo, m_Data->EnemyCardLabel);
}

void ScoutPopupFailed::CallBackBuyBtn() {
  ConnectInfoBuy([] { Debug::Log(">>>>> API Error <<<<<<"); });
}

void ScoutPopupFailed::CallBackBuyCancelBtn() {
  m_TouchCover->SetActive(false);
  if (m_InfoBuyPopup) m_InfoBuyPopup->Exit();
}

// Success closes the popup. A failure runs onError and closes only when the answer sends the
// player home; otherwise the popup stays open.
Routine ScoutPopupFailed::ConnectInfoBuy(std::function<void()> onError) {
  const Data answer = co_await AnswerOrFailure(this, ScoutApi::BuyInfo());
  if (ApiCommon::HasError(answer)) {
    onError();
    if (ScoutApi::SendsHome(answer)) OnClickClose();
    co_return;
  }
  OnClickClose();
}

void ScoutPopupFailed::OnTouchUpPowerUp() {
  // Closing comes first, so OnClose has run before the scene is left.
  OnClickClose();
  GoHomeScene<PowerupTopPage>();
}

void ScoutPopupFailed::OnTouchUpGacha() {
  AnalyticsManager::UsageTrackEventScout();
  OnClickClose();
  GoHomeScene<GachaPage>();
}

void ScoutPopupFailed::OnClickClose() {
  // Called before anything is torn down, so the listener still finds the popup and its data in
  // place.
  if (m_Data && m_Data->OnClose) m_Data->OnClose();
  if (m_InfoBuyPopup) m_InfoBuyPopup->Object()->Destroy();
  m_InfoBuyPopup = nullptr;
  // The object is switched off rather than destroyed, and Init switches it on again for the next
  // failure.
  Object()->SetActive(false);
}

// --- tutorial

void ScoutPopupTutorial::Init(Params param) {
  Base::Init(param);
  m_Animator = Object()->Get<Animator>();
  Object()->SetActive(true);
  const Rec<ScoutEvent> event = ArgsOf<ScoutPopupTutorial>(param).scoutEvent;
  // Without an event the popup still opens and can be closed, only without its picture.
  if (event) {
    ImageDownloadManager::LoadTexture(CreateImageInfo(event, std::string(TUTORIAL_POPUP_PATH)), m_Texture);
  }
}

void ScoutPopupTutorial::OnCloseBtnAction() {
  CloseAfterExit(this, m_Animator, Bind(this, [this] { BasePopup::OnClickClose(); }));
}

}  // namespace olvane
