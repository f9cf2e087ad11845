#pragma once

#include "framework/ks_singleton_component.h"

namespace olvane {

class WebViewPage;

// Hides and shows the web view of the current page, which would cover popups. Without one, nothing happens.
class WebViewManager : public KsSingletonComponent<WebViewManager> {
  COMPONENT(WebViewManager, KsSingletonComponent);

 public:
  static Ref<WebViewPage> GetCurrentWebViewPage();
  static void SetWebViewActive(bool isActive);
  static void HideCurrentPageWebView() { SetWebViewActive(false); }
  // Unless a popup, a dialog or a page change is still in the way.
  static void ShowCurrentPageWebView();
  static bool GoBackCurrentPageWebView();
  static bool CanGoBackCurrentPageWebView();
  static void ReloadWebViewIfNeeded();

 private:
  void Start() override;
};

}  // namespace olvane
