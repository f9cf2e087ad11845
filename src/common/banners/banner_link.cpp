/*
 * Records a banner's tap with the analytics before opening its link, with separate click types for
 * the picture and the popup's button.
 */
#include "common/banners/banner_link.h"

#include "model/analytics/analytics_manager.h"
#include "shell/links/page_link_util.h"

namespace olvane {

void OpenBanner(const Rec<Banner>& banner, BannerClick click) {
  using ClickType = AnalyticsManager::ClickType;
  AnalyticsManager::UsageTrackEvent(banner, click == BannerClick::OK ? ClickType::OK : ClickType::Click);
  PageLinkUtil::Open(*banner);
}

}  // namespace olvane
