/*
 * Makes a popup's button for a banner and shows the one of four variants that fits its link.
 * CreateDecideButton adds the template to the parent and hands the banner to init, which must come
 * before a tap, since OnClickDecide opens the banner kept there.
 */
#include "common/banners/home_banner_popup_button_component.h"

#include "common/banners/banner_link.h"
#include "framework/scene_operations.h"

namespace olvane {
namespace {

constexpr std::string_view BUTTON_KIND_GACHA = "gachas";
constexpr std::string_view BUTTON_KIND_SHOP = "shops";

}  // namespace

DEFINE_COMPONENT(HomeBannerPopupButtonComponent, ACTIONS(OnClickDecide));

Ref<HomeBannerPopupButtonComponent> HomeBannerPopupButtonComponent::CreateDecideButton(const Ref<SceneObject>& parent,
                                                                                       const Rec<Banner>& banner) {
  const auto button =
      KsCommon::AddChild(parent, Template::Load("Common/HomeBannerPopupButton"))->Get<HomeBannerPopupButtonComponent>();
  button->init(banner);
  return button;
}

void HomeBannerPopupButtonComponent::init(const Rec<Banner>& banner) {
  nativeBanner = banner;
  // Turns one variant on and none off, so the template has to start with all four hidden.
  ButtonFor(*banner)->SetActive(true);
}

Ref<SceneObject> HomeBannerPopupButtonComponent::ButtonFor(const Banner& banner) const {
  // The part before the first slash: "shops/12" gives "shops", and a link without a slash is taken
  // whole.
  const std::string target = banner.LinkUrl.substr(0, banner.LinkUrl.find('/'));
  if (target == BUTTON_KIND_GACHA) return buttonKindGacha;
  if (target == BUTTON_KIND_SHOP) return buttonKindShop;
  if (banner.PageName == "guild_search") return buttonKindGuildSeach;
  return buttonKindEtc;
}

void HomeBannerPopupButtonComponent::OnClickDecide() { OpenBanner(nativeBanner, BannerClick::OK); }

}  // namespace olvane
