/*
 * Shows a URL or an HTML string in a web view inside a popup's frame. The popup creates the
 * controller and gives it a close callback; the controller sets the insets and handlers and starts
 * the load, and the view is shown once a load succeeds. A close message from the page and the
 * popup's own button both end in `CloseWebView`.
 */
#include "shell/web/web_view_popup.h"

#include "engine/render/screen.h"
#include "framework/debug.h"
#include "framework/ks_const.h"
#include "framework/web_page_urls.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

// The room inside the popup's frame.
constexpr float CONTENT_WIDTH = Screen::HEIGHT * 0.51267606f;
// Half of the leftover width goes to each side. The cast and the division both round down: 101
// left over gives 50.
constexpr int SIDE = static_cast<int>(Screen::WIDTH - CONTENT_WIDTH) / 2;
// Multiplies before dividing, as 85 / 330 alone would be 0 in integers. A content width of 660
// gives 170 and 136.
constexpr EdgeInsets INSETS{static_cast<int>(CONTENT_WIDTH) * 85 / 330, SIDE,
                            static_cast<int>(CONTENT_WIDTH) * 68 / 330, SIDE};

}  // namespace

DEFINE_COMPONENT(WebViewPopupCtrl);

void WebViewPopupCtrl::Show(std::function<void()> close, const ScreenOf<WebViewPopup>::Args& shown) {
  // Uses the parameter because `_Close` is not set yet. If both strings are given, the URL wins.
  if (shown.urlString.empty() && shown.htmlString.empty()) return close();
  if (!shown.urlString.empty()) {
    UrlString = shown.urlString;
    mode = MODE::UrlString;
  } else {
    HtmlString = shown.htmlString;
    mode = MODE::HtmlString;
  }
  _Close = std::move(close);

  _webView = Object()->GetOrAdd<WebView>();
  _webView->SetInsets(INSETS);
  // The handlers are in place before `Reload` starts a load that reports to them.
  _webView->onMessage = Bind(this, &WebViewPopupCtrl::OnReceivedMessage);
  _webView->onLoadComplete = Bind(this, &WebViewPopupCtrl::OnLoadComplete);
  _webView->onShouldClose = Bind(this, &WebViewPopupCtrl::OnWebViewShouldClose);
  Reload();
}

void WebViewPopupCtrl::Reload() {
  if (mode == MODE::HtmlString) {
    _webView->LoadHtml(HtmlString, KsConst::BaseUrl());
  } else {
    _webView->Load(UrlString);
  }
}

void WebViewPopupCtrl::Close() {
  if (_webView) _webView->DestroyComponent();
  // A load that completes after this finds no view to show.
  _webView = nullptr;
  _Close();
}

void WebViewPopupCtrl::OnLoadComplete(bool success, std::string errorMessage) {
  if (!success) return Debug::Log("Something wrong in webview loading: " + errorMessage);
  if (_webView) _webView->Show();
}

void WebViewPopupCtrl::OnReceivedMessage(const WebMessage& message) {
  if (message.path == "close") Close();
}

DEFINE_COMPONENT(WebViewPopup, FIELDS(_TemplateWebView), ACTIONS(OnClickCloseButton));

void WebViewPopup::Init(Params param) {
  // A second `Init` is ignored until `CloseWebView` resets the flag.
  if (std::exchange(_Showing, true)) return;
  _WebView = _TemplateWebView.Instantiate<WebViewPopupCtrl>();
  _WebView->Show(Bind(this, &WebViewPopup::CloseWebView), ArgsOf<WebViewPopup>(param));
}

void WebViewPopup::CloseWebView() {
  _Showing = false;
  DestroyWebView();
  PopupManager::DestroyPopup(Object());
}

void WebViewPopup::DestroyWebView() {
  if (_WebView) _WebView->Object()->Destroy();
  // `OnDestroy` calls this too, and then finds nothing left to destroy.
  _WebView = nullptr;
}

}  // namespace olvane
