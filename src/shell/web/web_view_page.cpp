/*
 * Turns a `WebPage` into a web view under the page's root. Opening runs the base page's setup,
 * copies the parameters into members, creates the controller and then loads through `Show`.
 * Background and music are chosen from the URL held in `webViewUrl`. What the controller reports
 * through `onShown` is written back into the page's arguments, so that a later opening can pass it
 * to the view again.
 */
#include "shell/web/web_view_page.h"

#include <algorithm>
#include <utility>

#include "framework/ks_const.h"
#include "framework/web_page_urls.h"
#include "model/account/init_api.h"
#include "shell/pages/page_manager.h"
#include "shell/web/screens.h"
#include "shell/web/web_view_ctrl.h"

namespace olvane {

using namespace KsConst;

DEFINE_COMPONENT(WebViewPage, FIELDS(_TemplateWebView));

// The pages built on the view share its `Args`, so any of them reads them as the view's.
Routine WebViewPage::Init(Params param) { return Open(param, ArgsOf<WebViewPage>(param)); }

// Takes `page` by value because the coroutine suspends at its first `co_await`, when a reference
// to a caller's temporary could already dangle.
Routine WebViewPage::Open(Params param, WebPage page) {
  co_await BasePage::Init(param);
  ReadParameters(page);
  webViewCtrl = _TemplateWebView.Instantiate<WebViewCtrl>(Root());
  // Set before `Show`, so that a report from the first load is not missed. The copy keeps the URL
  // as it was asked for, before `ReadParameters` may swap it, so the event king flag can be worked
  // out again from the kept arguments.
  webViewCtrl->onShown = Bind(this, [this, page](std::vector<std::string> shown, std::vector<Vec2> scrolls) {
    WebPage kept = page;
    kept.shown = std::move(shown);
    kept.scrolls = std::move(scrolls);
    KeepShown(std::move(kept));
  });
  co_await Show();
}

void WebViewPage::KeepShown(WebPage page) { PageManager::KeepArgs<WebViewPage>(std::move(page)); }

Routine WebViewPage::InitWithDefaultUrl(Params param, std::string url) {
  WebPage page = ArgsOf<WebViewPage>(param);
  // A given URL wins over the default. The filled-in URL is also the one that `KeepShown` gets.
  if (page.url.empty()) page.url = std::move(url);
  return Open(std::move(param), std::move(page));
}

Routine WebViewPage::WaitForView() {
  while (webViewCtrl && webViewCtrl->IsLoadingPage()) co_await NextFrame();
}

void WebViewPage::ReadParameters(const WebPage& page) {
  webViewUrl = page.url;
  // The flag has to be taken before the swap below. After it, `webViewUrl` is the plain index URL
  // and no longer tells the two cases apart.
  isGuildRankingBattleWithEventKing = webViewUrl == WEB_PAGE_URL_GUILD_RANKING_BATTLE_WITH_EVENT_KING();
  if (isGuildRankingBattleWithEventKing) webViewUrl = WEB_PAGE_URL_GUILD_RANKING_BATTLE_INDEX();
  webViewUrlAnchor = page.anchor;
  isHideHeader = page.hideHeader;
  isHideFooter = page.hideFooter;
  beforeBGM = page.bgm;
  shown = page.shown;
  scrolls = page.scrolls;
}

Routine WebViewPage::Show() {
  // `std::exchange` empties both members, so the earlier position is used for one load and a
  // second `Show` starts without it.
  co_await webViewCtrl->Show(webViewUrl, isHideHeader, isHideFooter, webViewUrlAnchor, std::exchange(shown, {}),
                             std::exchange(scrolls, {}));
}

bool WebViewPage::IsOneOf(std::initializer_list<std::string> urls) const {
  // Compares whole strings, so a listed URL with something appended does not match.
  return std::ranges::find(urls, webViewUrl) != urls.end();
}

BG_KIND WebViewPage::GetBgKind() const {
  // The URL test alone would miss the flagged case, whose URL has been replaced by the index.
  if (isGuildRankingBattleWithEventKing || webViewUrl == WEB_PAGE_URL_GUILD_BATTLE_EVENT_KING_INDEX()) {
    return BG_KIND::None;
  }
  if (IsOneOf({WEB_PAGE_URL_SHOP(), WEB_PAGE_URL_GUILD_SHOP()})) return BG_KIND::Web_Shop;
  if (IsOneOf({WEB_PAGE_URL_OPERATION(), WEB_PAGE_URL_RATING_INFO(), WEB_PAGE_URL_RATING_RANKINGS(),
               WEB_PAGE_URL_RATING_REWARDS()})) {
    return BG_KIND::Guild;
  }
  return BG_KIND::Web_Gacha;
}

std::string WebViewPage::bgm() const {
  if (isGuildRankingBattleWithEventKing || webViewUrl == WEB_PAGE_URL_GUILD_BATTLE_EVENT_KING_INDEX()) {
    return BgmNames::GuildBattleEventKingWeb;
  }
  if (IsOneOf({WEB_PAGE_URL_OPERATION(), WEB_PAGE_URL_GUILD_SHOP(), WEB_PAGE_URL_BATTLE_LESSON1(),
               WEB_PAGE_URL_BATTLE_LESSON2()})) {
    return BgmNames::GuildTop;
  }
  if (IsOneOf({WEB_PAGE_URL_GUILD_REGION_BATTLE_INDEX(), WEB_PAGE_URL_GUILD_REGION_BATTLE_ABOUT(),
               WEB_PAGE_URL_GUILD_REGION_BATTLE_RANKING(), WEB_PAGE_URL_GUILD_REGION_BATTLE_REWARDS(),
               WEB_PAGE_URL_GUILD_REGION_BATTLE_TACTIC()})) {
    return BgmNames::GuildRegionBattlePage;
  }
  // The rating rankings get the home music even when `beforeBGM` is set.
  return beforeBGM.empty() || IsOneOf({"", WEB_PAGE_URL_RATING_RANKINGS()}) ? BgmNames::HomeNormal : beforeBGM;
}

void WebViewPage::SetWebViewActive(bool isActive) {
  if (!webViewCtrl) return;
  // Hiding can also start a sync. Showing never does, and does not ask `TakeHasNavigated` either.
  webViewCtrl->SetWebViewEnabled(isActive);
  // What a web page bought or exchanged reaches the game's own screens with the answer of this.
  if (!isActive && webViewCtrl->TakeHasNavigated()) InitApi::Sync();
}

bool WebViewPage::GoBackWebView() { return webViewCtrl && webViewCtrl->GoBackWebView(); }

bool WebViewPage::CanGoBackWebView() const { return webViewCtrl && webViewCtrl->CanGoBack(); }

void WebViewPage::ReloadIfNeeded() {
  if (webViewCtrl) webViewCtrl->ReloadIfNeeded();
}

}  // namespace olvane
