#pragma once

#include "engine/scene/component.h"
#include "model/home/banner.h"

namespace olvane {

class Picture;

// A place for one banner of a kind, drawn by weight: `<Banner kind="Menu"/>`.
class BannerCtrl : public Component {
  COMPONENT(BannerCtrl, Component);

 public:
  // The player's own banners take part whatever their dates. With no candidate the picture is hidden.
  void UpdateBanner(const RecList<Banner>& userBanners = {});
  void OnClickBanner();

 private:
  Banner::KIND kind = Banner::KIND::None;
  Wired<Picture> bannerTexture{this, "bannerTexture"};
  Rec<Banner> banner;
};

}  // namespace olvane
