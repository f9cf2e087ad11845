/*
 * Runs a web view as a page of the app: it loads addresses, keeps the way back and turns the
 * page's messages into app actions. Show sets the view up and starts a load; OnLoadBegin hides the
 * view and OnLoadComplete brings it back, records the page through Remember and restores a scroll
 * position. The history and its scroll positions are two lists that must stay equally long, so
 * whatever changes one changes the other. The isLoading flag bars SetWebViewEnabled, so its order
 * against those calls matters.
 */
#include "shell/web/web_view_ctrl.h"

#include <fmt/format.h>

#include "assets/resource_util.h"
#include "base/log.h"
#include "base/text.h"
#include "base/url.h"
#include "engine/content/scenes.h"
#include "engine/render/screen.h"
#include "framework/debug.h"
#include "framework/ks_const.h"
#include "framework/web_page_urls.h"
#include "home/screens.h"
#include "model/account/init_api.h"
#include "model/preferences/setting_social.h"
#include "net/request_url.h"
#include "shell/application/android_hardware_key_manager.h"
#include "shell/application/application_util.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/links/page_link_util.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/shell_features.h"
#include "shell/sound/audio_manager.h"
#include "shell/web/screens.h"
#include "shell/web/web_view_manager.h"

namespace olvane {
namespace {

void PlaySound(const WebMessage& message) {
  const auto se = message.args.find("se");
  if (se == message.args.end()) return;
  if (se->second == "ok") AudioManager::PlayUiSE(UI_SE::OK);
  if (se->second == "cancel") AudioManager::PlayUiSE(UI_SE::Cancel);
}

std::string LinkParameters(const WebMessage& message) {
  if (!Contains(message.rawMessage, message.path + "?")) return "";
  // With the path "shop" and a message ending in "shop?id=3&__wb_reload=true", cutting the scheme
  // and path leaves "id=3&__wb_reload=true", and the marker then goes with its "&", leaving
  // "id=3".
  const std::string query =
      Replace(message.rawMessage, fmt::format("{}://{}?", WebView::MESSAGE_SCHEME, message.path), "");
  return Replace(query, fmt::format("&{}", WebViewCtrl::RELOAD), "");
}

}  // namespace

DEFINE_COMPONENT(WebViewRetry, ACTIONS(OnClickRetry));

void WebViewRetry::OnClickRetry() {
  // The callback is moved out before it runs, so a second tap does nothing, and it stays alive
  // although WebViewCtrl::Retry destroys this panel meanwhile.
  if (const auto retry = std::exchange(onRetry, nullptr)) retry();
}

DEFINE_COMPONENT(WebViewCtrl);

Routine WebViewCtrl::Show(std::string urlString, bool isHideHeader, bool isHideFooter, std::string anchorTag,
                          std::vector<std::string> shown, std::vector<Vec2> scrolls) {
  // Must come before the address is built, because CalcMargin sets the adjustedWidth that goes
  // into it.
  InitWebView(isHideHeader, isHideFooter);
  if (!shown.empty()) {
    // For pages A, B, C this loads C and keeps A and B as history; Remember adds C again once it
    // has loaded. Positions 0, 300, 500 split the same way: 500 waits in scrollToRestore, 0 and
    // 300 stay beside A and B.
    webView->Load(shown.back());
    shown.pop_back();
    urlHistories = std::move(shown);
    if (scrolls.size() == urlHistories.size() + 1) {
      // A page opened at its anchor stays there.
      if (scrolls.back() != Vec2(0)) scrollToRestore = scrolls.back();
      scrolls.pop_back();
      historyScrolls = std::move(scrolls);
    } else {
      // Positions that don't match the pages in number are dropped for zeros, which keeps both
      // lists equally long.
      historyScrolls.assign(urlHistories.size(), Vec2(0));
    }
    co_await NextFrame();
    co_return;
  }
  const std::string url = KsCommon::CreateUrl(std::move(urlString));
  // The anchor goes last, since whatever follows a "#" in an address is no longer part of its
  // query.
  webView->Load(fmt::format("{}{}__wb_w={}{}", url, Contains(url, "?") ? '&' : '?', adjustedWidth, anchorTag));
  co_await NextFrame();
}

void WebViewCtrl::InitWebView(bool isHideHeader, bool isHideFooter) {
  hidesHeader = isHideHeader;
  hidesFooter = isHideFooter;
  webView = Object()->GetOrAdd<WebView>();
  webView->SetInsets(CalcMargin(isHideHeader, isHideFooter));
  webView->onMessage = Bind(this, &WebViewCtrl::OnReceivedMessage);
  webView->onLoadBegin = Bind(this, &WebViewCtrl::OnLoadBegin);
  webView->onLoadComplete = Bind(this, &WebViewCtrl::OnLoadComplete);
  webView->onShouldClose = Bind(this, &WebViewCtrl::OnWebViewShouldClose);
  webView->onKeyCode = Bind(this, &WebViewCtrl::OnReceivedKeyCode);
  webView->SetBackButtonEnabled(false);
  // Hides the view directly: after a failed load isLoading is still set, and SetWebViewEnabled
  // would return without doing anything.
  webView->Hide();
}

EdgeInsets WebViewCtrl::CalcMargin(bool isHideHeader, bool isHideFooter) {
  const int designHeight = ApplicationUtil::IsLongHeightScreen()
                               ? static_cast<int>(Screen::WIDTH * KsConst::HEIGHT_BASE_RATIO)
                               : Screen::HEIGHT;
  // The bars scale with the design height: at 1920, the header takes 1920 * 146 / 1280 = 219 and
  // the footer 180. On a screen 2340 high, the excess adds 210 to each, and a notch of 60 then
  // moves the page down, giving 489 and 330.
  const int top = isHideHeader ? 0 : static_cast<int>(designHeight * HEADER_HEIGHT / SCREEN_HEIGHT);
  const int bottom = isHideFooter ? 0 : static_cast<int>(designHeight * FOOTER_HEIGHT / SCREEN_HEIGHT);
  const float designWidth = KsConst::WIDTH_BASE_RATIO * designHeight;
  const int side = static_cast<int>(Screen::WIDTH - designWidth) / 2;
  adjustedWidth = static_cast<int>(designWidth - 2 * side);

  const int excess = (Screen::HEIGHT - designHeight) / 2;
  const int notch = std::max(ApplicationUtil::GetNotchHeight(), 0);
  return {top + excess + notch, side, bottom + excess - notch, side};
}

void WebViewCtrl::SetWebViewEnabled(bool isEnabled) {
  if (isLoading || !webView) return;
  isEnabled ? webView->Show() : webView->Hide();
  // Once for each page loaded, as it first takes taps; its query carries who the player is.
  if (isEnabled && webView->IsShown() && !webView->CurrentUrl().empty() && !std::exchange(isToldShown, true)) {
    const std::string& url = webView->CurrentUrl();
    Debug::Log("finished showing web page >> " + url.substr(0, url.find_first_of("?#")));
  }
}

void WebViewCtrl::DestroyWebView() {
  if (webView) webView->DestroyComponent();
}

bool WebViewCtrl::GoBackWebView() {
  if (!CanGoBack()) return false;
  urlHistories.pop_back();
  historyScrolls.pop_back();
  // After the pops the last entry is the page to return to, and CanGoBack has made sure that there
  // is one. From A, B this leaves A, which ReloadWebView then loads.
  scrollToRestore = historyScrolls.back();
  onShown(urlHistories, historyScrolls);
  ReloadWebView();
  return true;
}

std::vector<std::string> WebViewCtrl::PagesBefore() const {
  // A lone entry is returned as it is, so the result is empty only if the history is.
  // ScrollsBefore follows the same rule, so that the two results match.
  if (urlHistories.size() < 2) return urlHistories;
  return {urlHistories.begin(), urlHistories.end() - 1};
}

std::vector<Vec2> WebViewCtrl::ScrollsBefore() const {
  if (historyScrolls.size() < 2) return historyScrolls;
  return {historyScrolls.begin(), historyScrolls.end() - 1};
}

void WebViewCtrl::PutBefore(const std::vector<std::string>& pages, const std::vector<Vec2>& scrolls) {
  if (pages.empty()) return;
  urlHistories.insert(urlHistories.begin(), pages.begin(), pages.end());
  std::vector<Vec2> before = scrolls;
  // Pages without a known position start at the top: two pages with the single position 120 get
  // 120 and 0. Surplus positions are cut off.
  before.resize(pages.size(), Vec2(0));
  historyScrolls.insert(historyScrolls.begin(), before.begin(), before.end());
  onShown(urlHistories, historyScrolls);
}

void WebViewCtrl::LeaveCurrentPageOutOfTheWayBack() {
  // The last remaining entry is kept. Only the lists change here; the view goes on showing its
  // page.
  if (urlHistories.size() < 2) return;
  urlHistories.pop_back();
  historyScrolls.pop_back();
  onShown(urlHistories, historyScrolls);
}

void WebViewCtrl::ReloadWebView() {
  if (urlHistories.empty() || !webView) return;
  std::string url = urlHistories.back();
  // The marker makes Remember skip this load, as the page already has its entry.
  if (!Contains(url, NO_BACK)) url += fmt::format("{}{}", Contains(url, "?") ? '&' : '?', NO_BACK);
  webView->Load(url);
  CommonFooterCtrl::SetBackButtonEnabled();
}

void WebViewCtrl::ReloadIfNeeded() {
  // The flag is cleared as it is read, so one request leads to one reload however often this is
  // called.
  if (std::exchange(reloadNeeded, false)) ReloadWebView();
}

bool WebViewCtrl::WebDialogOpened() const { return webView && Contains(webView->CurrentUrl(), "#dialogopen"); }

bool WebViewCtrl::IsLastHistory(const std::string& urlString) const {
  // Only the part before "?" counts, so "page?tab=1" and "page?tab=2" are the same entry.
  return !urlHistories.empty() && Split(urlHistories.back(), '?').front() == Split(urlString, '?').front();
}

void WebViewCtrl::OnLoadBegin(std::string url) {
  // Has to precede isLoading = true, after which the call would be ignored and the old page would
  // stay in view.
  SetWebViewEnabled(false);
  isToldShown = false;
  indicator.emplace(LoadingType::Loading);
  isLoading = true;
  // Read as the load begins, while the position still belongs to the page being left; Remember
  // stores it beside that page's entry.
  if (webView) leftScroll = webView->ScrollPosition();
  loadingUrl = url;
  if (const std::vector<std::string> parts = Split(url, '?'); parts.size() >= 2) queryString = parts[1];

  // Lessons are counted as their load begins, so one that then fails has been counted too.
  if (Contains(url, KsConst::WEB_PAGE_URL_BATTLE_LESSON1())) Setting::GuildBattleLesson::AddBattleLesson1Count();
  if (Contains(url, KsConst::WEB_PAGE_URL_BATTLE_LESSON2())) Setting::GuildBattleLesson::AddBattleLesson2Count();
}

void WebViewCtrl::OnLoadComplete(bool success, std::string errorMessage) {
  indicator.reset();
  if (!success) {
    // The address carries the player's key in its query.
    Log::Warning(
        fmt::format("Something wrong in webview loading of {}: {}", Split(loadingUrl, '?').front(), errorMessage));
    // Returns with isLoading still set and scrollToRestore unused, so a retry that succeeds can
    // still restore the position.
    return ShowConnectionErrorDialog();
  }
  // Cleared before the manager is asked to show the view, since SetWebViewEnabled refuses while it
  // is set.
  isLoading = false;
  ++pagesSinceAsked;
  WebViewManager::ShowCurrentPageWebView();
  Remember(loadingUrl);
  if (const std::optional<Vec2> scroll = std::exchange(scrollToRestore, std::nullopt)) {
    webView->SetScrollPosition(*scroll);
  }
  CommonFooterCtrl::SetBackButtonEnabled();
}

// The same page with another query, as a tab of its own, takes its entry's place: a back step leads to the tab that
// was left, not to the one that the page first opened at.
void WebViewCtrl::Remember(const std::string& url) {
  if (Contains(queryString, NO_BACK)) return;
  if (IsLastHistory(url)) {
    urlHistories.back() = url;
  } else {
    // With A scrolled to 300 when B is opened, the history becomes A, B and the positions 300, 0.
    if (!historyScrolls.empty()) historyScrolls.back() = leftScroll;
    urlHistories.push_back(url);
    historyScrolls.push_back(Vec2(0));
  }
  onShown(urlHistories, historyScrolls);
}

bool WebViewCtrl::TakeHasNavigated() {
  // The first page brings the count to 1, which is no navigation; a second makes it 2 and the
  // answer true. Resetting to 1 rather than 0 lets the very next load count again.
  if (pagesSinceAsked <= 1) return false;
  pagesSinceAsked = 1;
  return true;
}

void WebViewCtrl::ShowConnectionErrorDialog() {
  if (Contains(webView->GivenUrl(), "/campaign")) {
    PageManager::GoScene<HomeQuestPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
  } else if (Scenes::ActiveName() == ScreenOf<WebViewPage>::MAINTENANCE_SCENE) {
    // Without its page the scene would have no way on at all.
    KsDialogManager::ShowAlertDialog("通信エラーが発生しました。", [] { PageManager::GoTitle(); });
  } else {
    KsDialogManager::ShowAlertDialog("通信エラーが発生しました。", Bind(this, &WebViewCtrl::OfferRetry));
  }
}

// The page stays without its view, but not without a way to try again.
void WebViewCtrl::OfferRetry() {
  DestroyWebView();
  // A panel already on screen is kept, so repeated failures don't stack them.
  if (retryPanel) return;
  retryPanel = ResourceUtil::InstantiateTemplate(RETRY_TEMPLATE, Object())->Get<WebViewRetry>();
  retryPanel->onRetry = Bind(this, &WebViewCtrl::Retry);
}

void WebViewCtrl::Retry() {
  if (retryPanel) retryPanel->Object()->Destroy();
  retryPanel = nullptr;
  // OfferRetry destroyed the old view, so margins and callbacks are set up anew from the
  // remembered header and footer choice.
  InitWebView(hidesHeader, hidesFooter);
  // The failed address is taken from loadingUrl, because a page enters the history only after it
  // has loaded.
  webView->Load(loadingUrl);
}

void WebViewCtrl::OnReceivedKeyCode(int keyCode) {
  if (keyCode == ANDROID_BACK_BUTTON_KEY) AndroidHardwareKeyManager::OnBackPressed();
}

bool WebViewCtrl::OnWebViewShouldClose() {
  urlHistories.clear();
  historyScrolls.clear();
  CommonFooterCtrl::SetBackButtonDisabled();
  return false;
}

void WebViewCtrl::OnReceivedMessage(const WebMessage& message) {
  // Checked before the path is looked at, so a message of any kind can ask for the reload, even
  // one that only plays a sound.
  if (Contains(message.rawMessage, RELOAD)) reloadNeeded = true;
  if (message.path == "sound") return PlaySound(message);
  if (message.path == "transfer") return Transfer(message);
  if (message.path == PageLinks::POPUP_PURCHASE && !ApplicationUtil::IsAndroid8After()) {
    return hideAndShowPurchasePopup();
  }
  PageLinkUtil::Open(WebViewLink(message.path, LinkParameters(message)));
}

// The view passes on messages from the game server's own pages alone.
void WebViewCtrl::Transfer(const WebMessage& message) {
  // Both values are required, as at() throws for a missing key.
  if (!message.args.contains("code") || !message.args.contains("label")) return;
  WebViewManager::SetWebViewActive(false);
  InitApi::Transfer(message.args.at("code"), message.args.at("label"));
}

void WebViewCtrl::hideAndShowPurchasePopup() {
  SetWebViewEnabled(false);
  // Set after the view is hidden, this keeps other calls from showing it during the purchase. Each
  // of the three callbacks ends in OnPurchasePopupEnd, which lifts the bar before showing the view
  // and reloads the page only after a purchase.
  isLoading = true;
  const auto onEnd = Bind(this, &WebViewCtrl::OnPurchasePopupEnd);
  ShellFeatures::Current().ShowPurchasePopup([onEnd] { onEnd(true); }, [onEnd] { onEnd(false); },
                                             [onEnd] { onEnd(false); });
}

void WebViewCtrl::OnPurchasePopupEnd(bool hasPurchased) {
  isLoading = false;
  SetWebViewEnabled(true);
  if (hasPurchased) ReloadWebView();
}

}  // namespace olvane
