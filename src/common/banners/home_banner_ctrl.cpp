#include "common/banners/home_banner_ctrl.h"

#include "assets/image_download_manager.h"
#include "common/banners/banner_link.h"
#include "engine/animation/tweener.h"
#include "engine/widgets/picture.h"

namespace olvane {
namespace {

// The board's tweeners.
constexpr int OUT = 0;
constexpr int IN = 1;

constexpr float CHANGE_DELAY_SECONDS = 0.3f;

}  // namespace

DEFINE_COMPONENT(HomeBannerCtrl, ACTIONS(OnClickHomeBanner, EndSlideOut, EndSlideIn));

// The page calls this while it is still hidden, so the load's own routine is what it waits for.
Routine HomeBannerCtrl::Init(Rec<Banner> banner) {
  currentBanner = std::move(banner);
  return ImageDownloadManager::LoadTexture(currentBanner, bannerObject);
}

Routine HomeBannerCtrl::ChangeBanner(Rec<Banner> banner) {
  co_await Seconds(CHANGE_DELAY_SECONDS);
  co_await Slide(OUT);
  co_await Init(banner);
  co_await Slide(IN);
}

Wait HomeBannerCtrl::Slide(int tween) {
  homeBannerRoot->GetAll<Tweener>().at(tween)->Replay();
  isAnimating = true;
  return While([this] { return isAnimating; });
}

void HomeBannerCtrl::OnClickHomeBanner() {
  if (!isAnimating && currentBanner) OpenBanner(currentBanner, BannerClick::Click);
}

}  // namespace olvane
