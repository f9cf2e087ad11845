#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "shell/pages/base_page.h"
#include "shell/web/screens.h"

namespace olvane {

class WebViewCtrl;

// Shows one of the server's web pages, as its `WebPage` says.
class WebViewPage : public BasePage {
  COMPONENT(WebViewPage, BasePage);

 public:
  Routine Init(Params param) override;
  BG_KIND GetBgKind() const override;
  std::string bgm() const override;
  bool IsWebViewPage() const override { return true; }

  void SetWebViewActive(bool isActive);
  bool GoBackWebView();
  bool CanGoBackWebView() const;
  void ReloadIfNeeded();

  const std::string& WebViewUrl() const { return webViewUrl; }

 protected:
  virtual Routine Show();
  // For a derived page that has a page of its own to show unless it is given another.
  Routine InitWithDefaultUrl(Params param, std::string url);
  // For a derived page that is opened with more than a `WebPage`, which then keeps where the view has got to among
  // its own `Args`.
  Routine Open(Params param, WebPage page);
  virtual void KeepShown(WebPage page);
  // Keeps the page's change, and with it the blocker, until the view's page has come or failed to.
  Routine WaitForView();

  Ref<WebViewCtrl> webViewCtrl;
  std::string webViewUrl;
  std::string webViewUrlAnchor;
  std::string beforeBGM;
  bool isHideHeader = false;
  bool isHideFooter = false;
  // Where the player had got to in the view when they last left the page, if they did.
  std::vector<std::string> shown;
  std::vector<Vec2> scrolls;

 private:
  void ReadParameters(const WebPage& page);
  bool IsOneOf(std::initializer_list<std::string> urls) const;

  Template _TemplateWebView;
  bool isGuildRankingBattleWithEventKing = false;
};

}  // namespace olvane
