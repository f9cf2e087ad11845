/*
 * Builds the rows of recommended banners and handles the switch that hides their button for the
 * day. Init cuts the list and starts Open, which keeps the loading display up until AddItems has
 * gone through the banners, and then plays the popup's tween. A row loads its picture first and
 * only then gets its countdown and button.
 */
#include "home/popups/home_recommend_popup.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "common/banners/home_banner_popup_button_component.h"
#include "engine/animation/tweener.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "home/hud/home_recommend_component.h"
#include "home/popups/screens.h"
#include "model/home/banner.h"
#include "model/preferences/setting_home.h"
#include "shell/lists/row_feed.h"
#include "shell/overlays/ks_loading_manager.h"

namespace olvane {
namespace {

// Its time is counted in hours, however many days are left.
constexpr std::int64_t BEGINNER_GACHA_NATIVE_BANNER_ID = 8000001;

}  // namespace

DEFINE_COMPONENT(HomeRecommendItemCtrl);

Routine HomeRecommendItemCtrl::Init(Rec<Banner> banner) {
  if (!co_await ImageDownloadManager::LoadTexture(banner, bannerTexture)) {
    Object()->Destroy();
    SetActive(false);
    co_return;
  }
  timeLimitRoot->SetActive(banner->EndAt.has_value());
  // Not awaited: the countdown runs on beside the row. Waiting for it would hold up AddItems, and
  // with it the loading display, until the event ended.
  if (banner->EndAt) showEventTimeLimit(banner);
  HomeBannerPopupButtonComponent::CreateDecideButton(buttonRoot, banner);
}

Routine HomeRecommendItemCtrl::showEventTimeLimit(Rec<Banner> banner) {
  while (true) {
    // Clamped at zero, so an end three seconds past still gives exactly zero. The text is written
    // once more with that value, and the loop then stops.
    const TimeSpan remaining = std::max(banner->EndAt.value() - Times::Now(), TimeSpan());
    timeLimitLabel->SetText(banner->Id == BEGINNER_GACHA_NATIVE_BANNER_ID
                                ? KsCommon::RemainTimeFormatDayToHMS(remaining)
                                : KsCommon::RemainTimeFormatDorH(remaining));
    if (remaining == TimeSpan()) co_return;
    co_await Times::UntilNextSecond();
  }
}

DEFINE_COMPONENT(HomeRecommendPopup, FIELDS(homeRecommendItemCtrlTemplate), ACTIONS(OnClickInvisibleCheck));

void HomeRecommendPopup::Init(Params param) {
  banners = ArgsOf<HomeRecommendPopup>(param).banners;
  // The member itself is cut, so OnClickInvisibleCheck later remembers only these banners as seen.
  banners.resize(RowFeed::Shown(banners.size(), MAX_BANNERS, "The recommendations"));
  Open();
}

Routine HomeRecommendPopup::Open() {
  {
    // Hidden however the rows' making ends, also when the popup is closed first.
    const LoadingHold loading;
    co_await Ended(AddItems());
  }
  Get<Tweener>()->Replay();
}

Routine HomeRecommendPopup::AddItems() {
  int index = 0;
  for (const Rec<Banner>& banner : banners) {
    const auto item = homeRecommendItemCtrlTemplate.Instantiate<HomeRecommendItemCtrl>(table->Object());
    // Two digits keep the names in row order when compared as text: mission_03 comes before
    // mission_10.
    item->Object()->SetName(Format("mission_{0:00}", index++));
    // Rows are made one at a time, each waiting for the picture of the one before.
    co_await Ended(item->Init(banner));
  }
  // The table is laid out once, a frame after the last row, when rows without a picture have
  // already been hidden.
  co_await NextFrame();
  table->Reposition();
}

void HomeRecommendPopup::OnClickInvisibleCheck() {
  // The new state is the opposite of the stored one, so a second tap clears the time and shows the
  // button again.
  const bool hides = !HomeRecommendComponent::IsHiddenToday();
  Setting::HomeRecommend::SetLastInvisibleCheckedRecommendButtondAt(hides ? std::optional(Times::Now()) : std::nullopt);
  // Otherwise these would be taken for new ones, which bring the button back.
  if (hides) HomeRecommendComponent::RememberAsSeen(banners);
  invisibleCheck->SetActive(hides);
}

}  // namespace olvane
