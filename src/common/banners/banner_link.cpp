#include "common/banners/banner_link.h"

#include "shell/links/page_link_util.h"

namespace olvane {

void OpenBanner(const Rec<Banner>& banner, BannerClick click) {
  // TODO(analytics): AnalyticsManager::FlurryTrackEvent with the banner and the kind of click.
  PageLinkUtil::Open(*banner);
}

}  // namespace olvane
