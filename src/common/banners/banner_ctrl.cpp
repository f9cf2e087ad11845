/*
 * Picks one banner among those of its kind, shows its picture and opens it on a tap.
 */
#include "common/banners/banner_ctrl.h"

#include "assets/image_download_manager.h"
#include "common/banners/banner_link.h"
#include "engine/widgets/picture.h"
#include "framework/sampling.h"

namespace olvane {

DEFINE_COMPONENT(BannerCtrl, FIELDS(kind), ACTIONS(OnClickBanner));

void BannerCtrl::UpdateBanner(const RecList<Banner>& userBanners) {
  RecList<Banner> candidates = Banner::FindByKind(kind);
  for (const Rec<Banner>& own : userBanners) {
    if (own->KindEnum() == kind) candidates.push_back(own);
  }
  // Kept in the field, so that a later tap opens the banner shown and not a new pick.
  banner = Extentions::WeightedSample(candidates);
  bannerTexture->SetActive(banner != nullptr);
  if (banner) ImageDownloadManager::LoadTexture(banner, bannerTexture);
}

void BannerCtrl::OnClickBanner() {
  if (banner) OpenBanner(banner, BannerClick::Click);
}

}  // namespace olvane
