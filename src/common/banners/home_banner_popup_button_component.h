#pragma once

#include "engine/scene/component.h"
#include "model/home/banner.h"

namespace olvane {

// The button of a popup that shows a banner, 300 x 88. Its caption tells where the banner leads.
class HomeBannerPopupButtonComponent : public Component {
  COMPONENT(HomeBannerPopupButtonComponent, Component);

 public:
  static Ref<HomeBannerPopupButtonComponent> CreateDecideButton(const Ref<SceneObject>& parent,
                                                                const Rec<Banner>& banner);
  void OnClickDecide();

 private:
  void init(const Rec<Banner>& banner);
  Ref<SceneObject> ButtonFor(const Banner& banner) const;

  Wired<SceneObject> buttonKindGacha{this, "buttonKindGacha"};
  Wired<SceneObject> buttonKindShop{this, "buttonKindShop"};
  Wired<SceneObject> buttonKindGuildSeach{this, "buttonKindGuildSeach"};
  Wired<SceneObject> buttonKindEtc{this, "buttonKindEtc"};
  Rec<Banner> nativeBanner;
};

}  // namespace olvane
