#pragma once

#include "model/home/banner.h"

namespace olvane {

// The banners that the server picked for this player at the last entry to the home page.
class HomeBanner {
 public:
  static RecList<Banner> UserBanners();
  static void ReplaceUserBanners(RecList<Banner> banners);
  // Draws among the player's banners, whatever their dates, and the published ones.
  static Rec<Banner> SamplePublished(Banner::KIND kind);
};

}  // namespace olvane
