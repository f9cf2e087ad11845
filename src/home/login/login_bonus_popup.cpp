/*
 * Plays the login bonus screens in turn: the campaign sheet, at times its information screen, then
 * the normal sheet, and at last destroys the popup. Each screen loads its pictures and ends in
 * ShowUntilTapped, which steps through entrance, tap and exit. The screens share the three waiting
 * flags, so two of them must not run at once.
 */
#include "home/login/login_bonus_popup.h"

#include "assets/image_download_manager.h"
#include "base/sequences.h"
#include "engine/animation/tweener.h"
#include "model/login/login_reward.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

namespace {

constexpr float SETTLING_TIME = 0.1f;

}  // namespace

DEFINE_COMPONENT(LoginBonusPopup, ACTIONS(OnClickClose, SetShowWaiting, SetEndWaiting));

// The list is taken by value because the routine goes on after Init has returned. Of several
// campaign or normal rows, just the first of each kind is played.
Routine LoginBonusPopup::Present(RecList<UserLoginReward> rewards) {
  const auto campaign = Seq::FirstOrNull(rewards, [](const auto& row) { return row->LoginReward()->IsCampaign(); });
  const auto normal = Seq::FirstOrNull(rewards, [](const auto& row) { return row->LoginReward()->IsNormal(); });
  if (campaign) co_await PresentCampaign(campaign);
  if (normal) {
    EventLoginBonusRoot->SetActive(false);
    EventLoginBonusInfoRoot->SetActive(false);
    co_await PresentSheet(NormalLoginBonusRoot, normal);
    NormalLoginBonusRoot->SetActive(false);
  }
  PopupManager::DestroyPopup(Object());
}

Routine LoginBonusPopup::PresentCampaign(Rec<UserLoginReward> reward) {
  const Rec<LoginReward> sheet = reward->LoginReward();
  co_await ImageDownloadManager::LoadTexture(sheet, LOGIN_PING_TYPE::InfoTitle, EventLoginBonusInfoTitleTexture);
  EventLoginBonusInfoRoot->Get<Tweener>()->PlayForward();
  co_await PresentSheet(EventLoginBonusRoot, reward);

  const Rec<LoginRewardItem> today = reward->CurrentLoginRewardItem();
  // Information follows on day 1 and on milestones, but not on the last day, even if that is a
  // milestone.
  if (!today->IsLast() && (today->Counter == 1 || today->IsMilestoneLoginRewardItem())) {
    co_await PresentInformation(sheet);
  }
}

Routine LoginBonusPopup::PresentInformation(Rec<LoginReward> sheet) {
  showWaiting = true;
  co_await ImageDownloadManager::LoadTexture(sheet, LOGIN_PING_TYPE::InfoTop, EventLoginBonusInfoTopTexture);
  co_await ImageDownloadManager::LoadTexture(sheet, LOGIN_PING_TYPE::InfoBottom, EventLoginBonusInfoBottomTexture);
  co_await ImageDownloadManager::LoadTexture(sheet, LOGIN_PING_TYPE::InfoText, EventLoginBonusInfoTextTexture);
  co_await ShowUntilTapped(EventLoginBonusInfoRoot);
  EventLoginBonusInfoRoot->SetActive(false);
}

Routine LoginBonusPopup::PresentSheet(Ref<LoginBonusSheet> sheet, Rec<UserLoginReward> reward) {
  // Raised before the loading, so that a tap made meanwhile already counts as skipping the
  // entrance.
  showWaiting = true;
  co_await sheet->Fill(reward);
  co_await Seconds(SETTLING_TIME);
  sheet->Get<Widget>()->SetAlpha(1);
  co_await Seconds(SETTLING_TIME);
  co_await ShowUntilTapped(sheet->Get<Animator>());
}

Routine LoginBonusPopup::ShowUntilTapped(Ref<Animator> animator) {
  animator->SetEnabled(true);
  while (showWaiting) co_await NextFrame();
  animator->SetTrigger("Wait");
  // Raised only now, so a second tap during the loading or the entrance cannot dismiss the screen.
  touchWaiting = true;
  while (touchWaiting) co_await NextFrame();
  endWaiting = true;
  animator->SetTrigger("End");
  while (endWaiting) co_await NextFrame();
}

}  // namespace olvane
