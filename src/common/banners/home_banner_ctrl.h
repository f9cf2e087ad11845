#pragma once

#include "engine/scene/component.h"
#include "model/home/banner.h"

namespace olvane {

class Picture;

// The signboard on the home field, which slides away to change its banner: `<HomeBanner/>`.
class HomeBannerCtrl : public Component {
  COMPONENT(HomeBannerCtrl, Component);

 public:
  // Ends when the picture has loaded.
  Routine Init(Rec<Banner> banner);
  void DisableBanner() { homeBannerRoot->SetActive(false); }
  Routine ChangeBanner(Rec<Banner> banner);
  void OnClickHomeBanner();

 private:
  Wait Slide(int tween);
  void EndSlideOut() { isAnimating = false; }
  void EndSlideIn() { isAnimating = false; }

  Wired<SceneObject> homeBannerRoot{this, "homeBannerRoot"};
  Wired<Picture> bannerObject{this, "bannerObject"};
  Rec<Banner> currentBanner;
  bool isAnimating = false;
};

}  // namespace olvane
