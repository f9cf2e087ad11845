#pragma once

#include "model/home/banner.h"

namespace olvane {

// Whether the picture itself was tapped, or the button of a popup that shows it.
enum class BannerClick { Click, OK };

// Reports the tap and follows the banner's link.
void OpenBanner(const Rec<Banner>& banner, BannerClick click);

}  // namespace olvane
