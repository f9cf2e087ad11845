#include "home/popups/home_info_popup.h"

#include <algorithm>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "common/banners/home_banner_popup_button_component.h"
#include "engine/render/texture.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "home/popups/screens.h"
#include "model/analytics/analytics_manager.h"
#include "model/home/banner.h"
#include "shell/overlays/ks_loading_manager.h"

namespace olvane {

DEFINE_COMPONENT(HomeInfoPopup);

namespace {

// Between the header and the last spurt's balloon, as wide as the screen leaves beside the window's edges.
constexpr Vec2 PICTURE_ROOM{680, 820};

}  // namespace

void HomeInfoPopup::Init(Params param) {
  auto args = ArgsOf<HomeInfoPopup>(param);
  banner = args.banner;
  showNext = std::move(args.showNext);
  linkLayout->SetActive(!banner->IsNoLink());
  noLinkLayout->SetActive(banner->IsNoLink());
  LoadPicture();
  if (banner->IsNoLink()) return;

  HomeBannerPopupButtonComponent::CreateDecideButton(decideButtonRoot, banner);
  lastSpurtBalloon->SetActive(banner->BeforeEnd);
}

Routine HomeInfoPopup::LoadPicture() {
  bannerTexture->UseNaturalSize();
  TexturePtr picture;
  {
    // Hidden however the load ends, also when the popup is closed first.
    const LoadingHold loading(LoadingType::LoadingSmall);
    picture = co_await ImageDownloadManager::LoadTexture(banner, bannerTexture);
  }
  if (!picture) co_return;
  // A banner comes at its own size, but no larger than the room above the buttons and the balloon that points at one:
  // a taller one lay under them.
  const Vec2 size = picture->Size();
  const float fit = std::min({1.0f, PICTURE_ROOM.x / size.x, PICTURE_ROOM.y / size.y});
  if (fit < 1) bannerTexture->SetSize(size * fit);
  if (banner->EndAt) showEventTimeLimit();
}

Routine HomeInfoPopup::showEventTimeLimit() {
  limitTimeLabel->SetActive(true);
  limitTimeLabel->Object()->SetLocalPosition(banner->PosX, banner->PosY);
  if (banner->FontSize > 0) limitTimeLabel->SetFontSize(banner->FontSize);
  while (true) {
    const TimeSpan remaining = std::max(banner->EndAt.value() - Times::Now(), TimeSpan());
    limitTimeLabel->SetText(Format("あと {0}", KsCommon::RemainTimeFormatDayToHMS(remaining)));
    if (remaining == TimeSpan()) co_return;
    co_await Times::UntilNextSecond();
  }
}

void HomeInfoPopup::OnClickClose() {
  AnalyticsManager::UsageTrackEvent(banner, AnalyticsManager::ClickType::Cancel);
  showNext();
  BasePopup::OnClickClose();
}

}  // namespace olvane
