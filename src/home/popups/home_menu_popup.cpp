/*
 * Fills the menu with the player's holdings and takes each tap to its page. The click handlers all
 * end in goSceneOrReload, which closes the menu and then either reloads the current page or moves
 * to another. IsShowing makes that choice, and looks beyond the path for pages that can show
 * different things under one path.
 */
#include "home/popups/home_menu_popup.h"

#include "common/banners/banner_ctrl.h"
#include "engine/widgets/label.h"
#include "framework/ks_const.h"
#include "framework/web_page_urls.h"
#include "gacha/screens.h"
#include "home/presents/screens.h"
#include "model/core/model_loader.h"
#include "model/store/sell_term.h"
#include "model/user/user.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/pages/page_manager.h"
#include "shell/web/screens.h"
#include "shell/web/web_view_page.h"
#include "social/profile/profile_page.h"
#include "social/profile/screens.h"
#include "store/shop/screens.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

constexpr std::string_view WEB_PAGE = ScreenOf<WebViewPage>::PATH;
constexpr std::string_view SHOP_PAGE = ScreenOf<ShopPage>::PATH;
constexpr std::string_view PROFILE_PAGE = ScreenOf<ProfilePage>::PATH;

// The shop is a page of the web view, and shares its `Args`.
Params WithUrl(const std::string& url) { return ScreenParams<WebViewPage>({.url = url}); }

// Tells whether the wanted page is already there with the same content. Apart from the web view
// and the profile, the path alone decides, so the shop counts as showing whatever its address.
bool IsShowing(std::string_view page, const Params& param) {
  if (!PageManager::IsCurrentPage(page)) return false;
  if (page == WEB_PAGE) {
    // News, help, recommendations and exchange share one path and differ only in their address.
    // Without this comparison, going from the news to the help would merely reload the news.
    return PageManager::GetCurrentPage()->Get<WebViewPage>()->WebViewUrl() == ArgsOf<WebViewPage>(param).url;
  }
  if (page == PROFILE_PAGE) {
    const Ref<ProfilePage> profile = PageManager::GetCurrentPage()->Get<ProfilePage>();
    // A profile that has no user to show yet counts as a different page, so the menu moves there
    // instead of reloading.
    return profile && profile->ShowUser() && profile->ShowUser()->Id == ArgsOf<ProfilePage>(param).userId;
  }
  return true;
}

}  // namespace

DEFINE_COMPONENT(HomeMenuPopup, ACTIONS(OnClickProfile, OnClickPresent, OnClickShop, OnClickNotification, OnClickHelp,
                                        OnClickGuildSearch, OnSkillDictionary, OnClickSettings, OnClickRecommend,
                                        OnClickFriend, OnClickExchange));

void HomeMenuPopup::Init(Params param) {
  ShowHoldings();
  // The direct call above fills the labels now; this one repeats it after later reloads, whichever
  // models they name, so the present count and medals stay current while the menu is open.
  ModelLoader::Reloaded().Add(this, [this](const std::vector<std::string>&) { ShowHoldings(); });
  saleBadge->SetActive(SellTerm::IsSell());
  bannerCtrl->UpdateBanner();
}

void HomeMenuPopup::ShowHoldings() {
  const Rec<User> me = User::Me();
  presentBadgeCtrl->SetNum(me->PresentsCount);
  medalLabel->SetText(me->AmountWithUnit(Item::Types::Medal));
}

void HomeMenuPopup::OnClickProfile() {
  goSceneOrReload(PROFILE_PAGE, ScreenParams<ProfilePage>({.userId = User::Me()->Id}));
}

void HomeMenuPopup::OnClickPresent() {
  // What they show depends on what the player owns.
  if (PageManager::IsCurrentPage<GachaPage>() || PageManager::IsCurrentPage<PowerupPage>()) {
    CommonFooterCtrl::SetBackPageForceInitOnce();
  }
  goSceneOrReload(ScreenOf<PresentPage>::PATH);
}

void HomeMenuPopup::OnClickShop() { goSceneOrReload(SHOP_PAGE, WithUrl(KsConst::WEB_PAGE_URL_SHOP())); }

void HomeMenuPopup::OnClickNotification() { goSceneOrReload(WEB_PAGE, WithUrl(KsConst::WEB_PAGE_URL_NEWS())); }

void HomeMenuPopup::OnClickHelp() { goSceneOrReload(WEB_PAGE, WithUrl(KsConst::WEB_PAGE_URL_HELP())); }

void HomeMenuPopup::OnClickRecommend() { goSceneOrReload(WEB_PAGE, WithUrl(KsConst::WEB_PAGE_URL_RECOMMEND())); }

void HomeMenuPopup::OnClickExchange() { goSceneOrReload(WEB_PAGE, WithUrl(KsConst::WEB_PAGE_URL_EXCHANGE())); }

void HomeMenuPopup::goSceneOrReload(std::string_view page, const Params& param) {
  Close();
  if (IsShowing(page, param)) {
    PageManager::ReloadPage();
    return;
  }
  // Only a move out of the web view's pages needs the stronger refresh. From the news to the
  // presents it is Force; from the news to the shop, or between pages outside the web view, it is
  // ForcePage.
  const bool leavesWebView = PageManager::GetCurrentPage()->IsWebViewPage() && page != WEB_PAGE && page != SHOP_PAGE;
  // Every page of the menu is one of the main scene, the web view's.
  PageManager::GoScene(ScreenOf<WebViewPage>::SCENE, page, param,
                       {.refreshType = leavesWebView ? REFRESH_TYPE::Force : REFRESH_TYPE::ForcePage});
}

}  // namespace olvane
