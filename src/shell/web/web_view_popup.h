#pragma once

#include <functional>
#include <string>

#include "engine/content/template.h"
#include "engine/web/web_view.h"
#include "shell/popups/base_popup.h"
#include "shell/web/screens.h"

namespace olvane {

// Sizes and loads the web view of a `WebViewPopup`. The URL is loaded as it is, without the player's identity.
class WebViewPopupCtrl : public Component {
  COMPONENT(WebViewPopupCtrl, Component);

 public:
  enum class MODE { UrlString, HtmlString };

  void Show(std::function<void()> close, const ScreenOf<WebViewPopup>::Args& shown);
  void Close();
  void Reload();

 private:
  void OnLoadComplete(bool success, std::string errorMessage);
  void OnReceivedMessage(const WebMessage& message);
  bool OnWebViewShouldClose() { return false; }

  Ref<WebView> _webView;
  Callback<void()> _Close{this};
  std::string HtmlString;
  std::string UrlString;
  MODE mode = MODE::UrlString;
};

// A help page in a window.
class WebViewPopup : public BasePopup {
  COMPONENT(WebViewPopup, BasePopup);

 public:
  void Init(Params param) override;
  void CloseWebView();
  void OnClickCloseButton() { CloseWebView(); }

 private:
  void OnDestroy() override { DestroyWebView(); }
  void DestroyWebView();

  Template _TemplateWebView;
  Ref<WebViewPopupCtrl> _WebView;
  bool _Showing = false;
};

}  // namespace olvane
