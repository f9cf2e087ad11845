/*
 * Passes requests about the web view to the `WebViewPage` of the current page, which is looked up
 * on each call, so no reference to a page is kept here. A pause of the app hides the view. A
 * resume shows it again if nothing covers it and then asks for a reload.
 */
#include "shell/web/web_view_manager.h"

#include "engine/input/app_events.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/web_view_page.h"

namespace olvane {

DEFINE_COMPONENT(WebViewManager);

void WebViewManager::Start() {
  AppEvents::Pause().Add(this, [](bool paused) {
    if (paused) return SetWebViewActive(false);
    ShowCurrentPageWebView();
    // Runs even when the view has stayed hidden, for example under an open popup.
    ReloadWebViewIfNeeded();
  });
}

Ref<WebViewPage> WebViewManager::GetCurrentWebViewPage() {
  // Without a `PageManager` instance the answer is null, the same as for a page that has no
  // `WebViewPage`.
  const Ref<SceneObject> page = PageManager::InstanceOrNull() ? PageManager::GetCurrentPageObject() : nullptr;
  return page ? page->Get<WebViewPage>() : nullptr;
}

void WebViewManager::SetWebViewActive(bool isActive) {
  if (const Ref<WebViewPage> page = GetCurrentWebViewPage()) page->SetWebViewActive(isActive);
}

void WebViewManager::ShowCurrentPageWebView() {
  if (!GetCurrentWebViewPage()) return;
  const bool isCovered = PopupManager::IsPopupShowing() || KsDialogManager::IsAlertShowing() ||
                         KsDialogManager::IsDialogShowing() || PageManager::IsLoading();
  if (!isCovered) SetWebViewActive(true);
}

bool WebViewManager::GoBackCurrentPageWebView() {
  const Ref<WebViewPage> page = GetCurrentWebViewPage();
  return page && page->GoBackWebView();
}

bool WebViewManager::CanGoBackCurrentPageWebView() {
  const Ref<WebViewPage> page = GetCurrentWebViewPage();
  return page && page->CanGoBackWebView();
}

void WebViewManager::ReloadWebViewIfNeeded() {
  if (const Ref<WebViewPage> page = GetCurrentWebViewPage()) page->ReloadIfNeeded();
}

}  // namespace olvane
