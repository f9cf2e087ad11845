/*
 * Plays the login sheets in their sort order, one at a time, on a darkened screen. Init filters
 * and caps the list and starts Show, which fetches missing banners first, then darkens, waits for
 * each presentation to go away, clears the screen and destroys the popup.
 */
#include "home/login/home_login_bonus_popup.h"

#include "assets/image_download_manager.h"
#include "base/sequences.h"
#include "engine/content/template.h"
#include "framework/ks_strings.h"
#include "home/anniversary/base_anniversary_popup.h"
#include "home/login/login_bonus_popup.h"
#include "home/login/login_bonus_popup_ctrl.h"
#include "home/login/screens.h"
#include "model/login/login_reward.h"
#include "shell/application/application_util.h"
#include "shell/lists/row_feed.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

namespace {

constexpr float OPENING_DELAY = 0.5f;
constexpr float DARKENING_TIME = 0.5f;
constexpr float CLEARING_TIME = 1;

}  // namespace

DEFINE_COMPONENT(HomeLoginBonusPopup);

void HomeLoginBonusPopup::Init(Params param) {
  Base::Init(param);
  // The filter matters to everything after it: the sorting, the download and AddPresentation use
  // LoginReward without testing it for null.
  const auto rewards = ArgsOf<HomeLoginBonusPopup>(param).rewards;
  // Tables that lag behind the server may lack a sheet or a day.
  RecList<UserLoginReward> shown =
      Seq::Where(rewards, [](const auto& reward) { return reward->LoginReward() && reward->CurrentLoginRewardItem(); });
  // Each plays until it is tapped away: a day brings a few sheets.
  shown.resize(RowFeed::Shown(shown.size(), MAX_SHEETS, "A day's login bonuses"));
  Show(shown);
}

// A close request brings up a toast and leaves the popup open, since Show closes it at the end.
void HomeLoginBonusPopup::OnClickClose() { ApplicationUtil::DispToast(KsStrings::ANDROID_BACK_KEY_NOT_USE); }

// The list is taken by value because the routine goes on after Init has returned and its local
// list is gone.
Routine HomeLoginBonusPopup::Show(RecList<UserLoginReward> rewards) {
  co_await Seconds(OPENING_DELAY);
  co_await DownloadBanners(rewards);
  blackAnimator->SetActive(true);
  co_await Seconds(DARKENING_TIME);

  rewards = Seq::OrderBy(rewards, [](const auto& reward) { return reward->LoginReward()->SortOrder; });
  for (const Rec<UserLoginReward>& reward : rewards) {
    // The reference turns null once the presentation has removed itself, which ends the wait. A
    // sheet of an unknown kind gives null at once and is passed over without a pause.
    const Ref<SceneObject> presentation = AddPresentation(reward);
    while (presentation) co_await NextFrame();
  }

  blackAnimator->SetTrigger("Clear");
  if (const Ref<SceneObject> block = Object()->Find("PopupBlock(Clone)")) block->SetActive(false);
  co_await Seconds(CLEARING_TIME);
  PopupManager::DestroyPopup(Object());
}

Routine HomeLoginBonusPopup::DownloadBanners(RecList<UserLoginReward> rewards) {
  std::optional<LoadingHold> loading;
  for (const Rec<UserLoginReward>& reward : rewards) {
    if (ImageDownloadManager::IsImageExist(reward->LoginReward(), LOGIN_PING_TYPE::Banner)) continue;
    // The loading hold begins with the first banner that is missing and lasts until the routine
    // ends, so with all banners at hand no hold is taken.
    if (!loading) loading.emplace(LoadingType::Loading);
    co_await ImageDownloadManager::DownloadTexture(reward->LoginReward(), LOGIN_PING_TYPE::Banner);
  }
}

Ref<SceneObject> HomeLoginBonusPopup::AddPresentation(const Rec<UserLoginReward>& reward) {
  const Rec<LoginReward> sheet = reward->LoginReward();
  if (sheet->IsNormal() || sheet->IsCampaign()) {
    const auto presentation = Template::Load(ScreenOf<LoginBonusPopup>::PATH).Instantiate<LoginBonusPopup>(root);
    presentation->Init({reward});
    return presentation->Object();
  }
  // Anniversary and comeback sheets share one base type, and the sheet itself decides which
  // template is loaded.
  if (!sheet->IsAnniversary() && !sheet->IsComeback()) return nullptr;
  const auto presentation =
      Template::Load(BaseAnniversaryPopup::TemplateFor(*sheet)).Instantiate<BaseAnniversaryPopup>(root);
  presentation->Init(reward);
  return presentation->Object();
}

}  // namespace olvane
