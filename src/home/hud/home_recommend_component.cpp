/*
 * Shows or hides the recommendation button as the player's state changes, and speaks one unread
 * banner message when the page opens. SetBanners supplies the list on which the decisions rest.
 * AfterInit plays the first entrance and the balloon; after that AlwaysUpdate compares
 * isShowButton with the object's active state and plays an entrance or exit when they differ. What
 * the player has hidden, seen and heard is kept in the saved settings.
 */
#include "home/hud/home_recommend_component.h"

#include "base/sequences.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "framework/times.h"
#include "home/home_quest_page.h"
#include "home/popups/screens.h"
#include "model/capture/user_capture.h"
#include "model/home/banner.h"
#include "model/preferences/setting_home.h"
#include "model/scout/user_scout.h"
#include "model/user/user.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

using Saved = Setting::HomeRecommend;

constexpr char ANIME_BUTTON_ENTER[] = "RecBtnMaohEnter";
constexpr char ANIME_BUTTON_EXIT[] = "RecBtnMaohExit";
constexpr char ANIME_BUTTON_BALLOON_ENTER[] = "RecBtnBalloonEnter";
constexpr char ANIME_BUTTON_BALLOON_EXIT[] = "RecBtnBalloonExit";
constexpr float ANIME_DELAY_BEFORE_BUTTON_ENTER = 0.2f;
constexpr float ANIME_DELAY_AFTER_BUTTON_EXIT = 0.5f;
constexpr float ANIME_DELAY_BEFORE_BUTTON_BALLOON_ENTER = 1;
constexpr float ANIME_DELAY_BEFORE_BUTTON_BALLOON_EXIT = 4;

bool IsPlayerBusy() {
  const Rec<User> me = User::Me();
  const Rec<UserCapture> capture = me->UserCapture();
  const Rec<UserScout> scout = me->UserScout();
  // A player without a capture or scout record counts as not being in that fever.
  return me->InBattle() || (capture && capture->IsFever()) || (scout && (scout->IsFever() || scout->IsSpecial()));
}

}  // namespace

DEFINE_COMPONENT(HomeRecommendComponent, ACTIONS(OnClickRecommendButton));

bool HomeRecommendComponent::IsHiddenToday() {
  const std::optional<DateTime> hiddenAt = Saved::LastInvisibleCheckedRecommendButtondAt();
  // Calendar dates are compared, not hours: hidden at 23:50, the button is free again ten minutes
  // later.
  return hiddenAt && hiddenAt->Date() == Times::Now().Date();
}

void HomeRecommendComponent::RememberAsSeen(const RecList<Banner>& banners) {
  Saved::SetShowedNativeBannerIds(Seq::Select(banners, &Banner::Id));
}

void HomeRecommendComponent::Init() {
  homeQuestPage = Object()->GetInParent<HomeQuestPage>();
  SetActive(false);
}

Routine HomeRecommendComponent::AfterInit(Rec<HomeApi::InitAnswer> home) {
  if (!isShowButton()) co_return;
  co_await Appear();
  co_await ShowBalloon(unreadFirstMessage());
}

void HomeRecommendComponent::AlwaysUpdate() {
  const bool show = isShowButton();
  // A running entrance or exit is left to finish. If the answer changes meanwhile, a later update
  // finds the difference and acts on it.
  if (show == ActiveSelf() || entranceOrExit.IsRunning()) return;
  // Hosted on the page because this object is inactive when Appear starts and when Disappear ends.
  entranceOrExit = (show ? Appear() : Disappear()).HostOn(homeQuestPage);
}

void HomeRecommendComponent::OnClickRecommendButton() {
  if (homeQuestPage->IsUIActionBlock()) return;
  PopupManager::CreatePopup<HomeRecommendPopup>({.banners = nativeBanners});
}

bool HomeRecommendComponent::isShowButton() {
  // The test for busy comes last, so the hidden mark is still checked and cleared during a battle,
  // though not while there are no banners.
  return !nativeBanners.empty() && !isInvisibleCheckButtonEnabled() && !IsPlayerBusy();
}

bool HomeRecommendComponent::isInvisibleCheckButtonEnabled() {
  if (!Saved::LastInvisibleCheckedRecommendButtondAt()) return false;
  // Asking hasRecommendUpdated also saves the new ids, so it says yes once for a new banner.
  // Clearing the mark below is what keeps the button in view on later calls.
  if (!hasRecommendUpdated() && IsHiddenToday()) return true;
  Saved::SetLastInvisibleCheckedRecommendButtondAt(std::nullopt);
  return false;
}

bool HomeRecommendComponent::hasRecommendUpdated() {
  // Only additions count: with 1 saved, a list of 1 and 2 is an update, while with 1 and 2 saved,
  // a list of 1 is not.
  if (Seq::Except(Seq::Select(nativeBanners, &Banner::Id), Saved::ShowedNativeBannerIds()).empty()) return false;
  RememberAsSeen(nativeBanners);
  return true;
}

// Each banner's message is spoken once on a device.
std::string HomeRecommendComponent::unreadFirstMessage() {
  std::vector<std::int64_t> spokenIds = Saved::DisplayedRecommendMessageIds();
  for (const Rec<Banner>& banner : nativeBanners) {
    if (banner->Comment.empty() || Seq::Contains(spokenIds, banner->Id)) continue;
    // Marked as spoken when handed out, before the balloon is up. One call gives one message; the
    // next banner's waits for another visit.
    spokenIds.push_back(banner->Id);
    Saved::SetDisplayedRecommendMessageIds(spokenIds);
    return banner->Comment;
  }
  return {};
}

Routine HomeRecommendComponent::Appear() {
  // Active before the wait, so that AlwaysUpdate finds the state already matching during the
  // entrance that AfterInit plays.
  SetActive(true);
  co_await Seconds(ANIME_DELAY_BEFORE_BUTTON_ENTER);
  anime->Play(ANIME_BUTTON_ENTER);
}

Routine HomeRecommendComponent::Disappear() {
  anime->Play(ANIME_BUTTON_EXIT);
  // Leaves the exit animation time to play before the object goes inactive.
  co_await Seconds(ANIME_DELAY_AFTER_BUTTON_EXIT);
  SetActive(false);
}

Routine HomeRecommendComponent::ShowBalloon(std::string message) {
  if (message.empty()) co_return;
  messageLabel->SetText(message);
  co_await Seconds(ANIME_DELAY_BEFORE_BUTTON_BALLOON_ENTER);
  anime->Play(ANIME_BUTTON_BALLOON_ENTER);
  co_await Seconds(ANIME_DELAY_BEFORE_BUTTON_BALLOON_EXIT);
  anime->Play(ANIME_BUTTON_BALLOON_EXIT);
}

}  // namespace olvane
