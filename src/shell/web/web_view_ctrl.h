#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/callback.h"
#include "engine/web/web_view.h"
#include "model/core/ipage_link.h"
#include "shell/overlays/ks_loading_manager.h"

namespace olvane {

// The link that a web page's message becomes.
struct WebViewLink : IPageLink {
  WebViewLink(std::string pageName, std::string linkUrl) : IPageLink{std::move(pageName), std::move(linkUrl)} {}
};

// In place of a page that could not be had.
class WebViewRetry : public Component {
  COMPONENT(WebViewRetry, Component);

 public:
  std::function<void()> onRetry;

 private:
  void OnClickRetry();
};

// Drives the web view of a page: fits it between header and footer, keeps its history and obeys its messages.
class WebViewCtrl : public Component {
  COMPONENT(WebViewCtrl, Component);

 public:
  static constexpr float SCREEN_HEIGHT = 1280;
  static constexpr float HEADER_HEIGHT = 146;
  static constexpr float FOOTER_HEIGHT = 120;
  static constexpr int ANDROID_BACK_BUTTON_KEY = WebView::BACK_KEY;
  // A page with this in its query stays out of the history.
  static constexpr char NO_BACK[] = "__wb_noback=true";
  // A message with this has the page reloaded when the app next resumes.
  static constexpr char RELOAD[] = "__wb_reload=true";

  // Does not wait for the page to load. Given the pages shown before (`Shown`), shows the last of them again, with the
  // others as its back steps.
  Routine Show(std::string urlString, bool isHideHeader, bool isHideFooter, std::string anchorTag,
               std::vector<std::string> shown = {}, std::vector<Vec2> scrolls = {});
  // The pages shown, oldest first, with how far each was scrolled when it was left, each time one is added, replaced
  // or left out.
  Callback<void(std::vector<std::string>, std::vector<Vec2>)> onShown{this};
  void InitWebView(bool isHideHeader, bool isHideFooter);
  EdgeInsets CalcMargin(bool isHideHeader, bool isHideFooter);

  void SetWebViewEnabled(bool isEnabled);
  void DestroyWebView();
  bool CanGoBack() const { return webView && urlHistories.size() > 1; }
  // Until its page has come, or failed to.
  bool IsLoadingPage() const { return webView && webView->IsLoading(); }
  bool GoBackWebView();
  // The way back without the page on screen, where a page lies before it: what a question led to has been done, and
  // a step back should not ask it again.
  std::vector<std::string> PagesBefore() const;
  std::vector<Vec2> ScrollsBefore() const;
  void LeaveCurrentPageOutOfTheWayBack();
  // Puts pages before the history, as the way back from the page that it opened at.
  void PutBefore(const std::vector<std::string>& pages, const std::vector<Vec2>& scrolls);
  void ReloadWebView();
  void ReloadIfNeeded();
  bool WebDialogOpened() const;
  // Whether a page has been loaded since the first one, or since the last time this was asked: a page may have
  // changed the player's record, which then has to be fetched.
  bool TakeHasNavigated();

 protected:
  virtual void OnLoadBegin(std::string url);
  virtual void OnLoadComplete(bool success, std::string errorMessage);
  virtual void OnReceivedKeyCode(int keyCode);
  virtual void OnReceivedMessage(const WebMessage& message);
  virtual bool OnWebViewShouldClose();

 private:
  bool IsLastHistory(const std::string& urlString) const;
  void Remember(const std::string& url);
  void Transfer(const WebMessage& message);
  void hideAndShowPurchasePopup();
  void OnPurchasePopupEnd(bool hasPurchased);
  void ShowConnectionErrorDialog();
  void OfferRetry();
  void Retry();

  static constexpr char RETRY_TEMPLATE[] = "Web/WebViewRetry";

  Ref<WebView> webView;
  Ref<WebViewRetry> retryPanel;
  bool hidesHeader = false;
  bool hidesFooter = false;
  // While set, nothing shows or hides the view. A failed load leaves it set.
  bool isLoading = false;
  // Held while a page loads; it goes with the view when a load dies with its page.
  std::optional<LoadingHold> indicator;
  bool reloadNeeded = false;
  // Whether the log has been told that the page last loaded came into view.
  bool isToldShown = false;
  int pagesSinceAsked = 0;
  // Oldest first.
  std::vector<std::string> urlHistories;
  // Beside each entry of the history, how far the player had scrolled it when they left it.
  std::vector<Vec2> historyScrolls;
  // Of the page shown when a load began.
  Vec2 leftScroll{0};
  // Where the page that a back step reloads was left.
  std::optional<Vec2> scrollToRestore;
  int adjustedWidth = 0;
  std::string loadingUrl;
  std::string queryString;
};

}  // namespace olvane
