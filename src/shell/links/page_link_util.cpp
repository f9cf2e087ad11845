/*
 * Opens places in the game from a link's key and text. `Open` looks the key up in `LinkTable` and
 * calls the function it finds with the link's text, while a guard shuts out links that follow too
 * closely. `BannerTracker` turns the server's redirect into such a link and lifts the guard before
 * it opens it. The last two functions read the number or the pairs that a link's text carries.
 */
#include "shell/links/page_link_util.h"

#include "base/text.h"
#include "framework/component_ext.h"
#include "framework/ks_const.h"
#include "model/core/answer.h"
#include "model/home/home_api.h"
#include "platform/device.h"
#include "shell/links/link_table.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "store/shop/screens.h"

namespace olvane::PageLinkUtil {
namespace {

constexpr float GUARD_SECONDS = 0.65f;
constexpr char IN_APP_PREFIX[] = "olvane://";

// True from an accepted `Open` until its timer ends or a banner's answer clears it.
PerRun<bool> _guardPageLinqDuplication;

IPageLink LinkOfRedirect(const std::string& url) {
  if (Contains(url, "external://")) return {PageLinks::EXTERNAL, Replace(url, "external://", "")};
  if (Contains(url, IN_APP_PREFIX)) return {Replace(url, IN_APP_PREFIX, ""), ""};
  if (Contains(url, "gacha://")) return {PageLinks::WEB_GACHA_OTHERS, Replace(url, "gacha://", "")};
  return {PageLinks::WEB_OTHERS, Replace(url, "/web/", "")};
}

// What stands between each `open` and the next `close`, without repeats of either at its ends.
std::vector<std::string> Enclosed(const std::string& text, char open, char close) {
  std::vector<std::string> pieces;
  for (std::size_t start = text.find(open); start != text.npos;) {
    const std::size_t end = text.find(close, start);
    if (end == text.npos) break;
    // Steps over repeated openers. It cannot pass `end`, where a different character stands, so
    // the length below is never negative; it is 0 for an empty piece.
    start = text.find_first_not_of(open, start);
    pieces.push_back(text.substr(start, end - start));
    start = text.find(open, end);
  }
  return pieces;
}

}  // namespace

void Open(const IPageLink& link) {
  // A refused call returns before the timer is started, so repeated taps do not lengthen the wait.
  if (std::exchange(*_guardPageLinqDuplication, true)) return;
  // Started first, so that a target that throws does not shut out every later link.
  ComponentExt::StartWaitingCoroutine(
      PageManager::Instance(), [] { *_guardPageLinqDuplication = false; }, GUARD_SECONDS);
  // Checked after the guard is set, so a link with an unknown key also shuts out the next ones for
  // a while.
  if (LeadsSomewhere(link.PageName)) LinkTable().at(link.PageName)(std::string(link.LinkUrl));
}

bool LeadsSomewhere(std::string_view key) {
  const auto row = LinkTable().find(key);
  // A row may hold an empty function, which counts as leading nowhere and keeps `Open` from
  // calling it.
  return row != LinkTable().end() && row->second;
}

void OpenNativePage(const std::string& sceneName, std::string_view pageName, Params param) {
  const bool isMainScene = sceneName == ScreenOf<WebViewPage>::SCENE;
  PageManager::GoScene(sceneName, pageName, param,
                       {.refreshType = isMainScene ? REFRESH_TYPE::ForcePage : REFRESH_TYPE::Force,
                        .clearHistory = !isMainScene && sceneName != ScreenOf<PurchasePage>::SCENE});
}

void OpenWebView(std::string_view pageName, const std::string& url, const std::string& sceneName) {
  // The pages built on the view share its `Args`.
  PageManager::GoScene(sceneName, pageName, ScreenParams<WebViewPage>({.url = url}),
                       {.refreshType = REFRESH_TYPE::ForcePage});
}

void OpenWebView(const std::string& url) {
  OpenWebView(ScreenOf<WebViewPage>::PATH, url, ScreenOf<WebViewPage>::SCENE);
}

void OpenExternalBrowser(const std::string& url) { Device::Current().OpenWebAddress(url); }

void BannerTracker(const std::vector<std::string>& keyValueArray) {
  HomeApi::BannerTracker(keyValueArray, [](const Data& answer) {
    const std::optional<std::string> url = AnswerOf<HomeApi::BannerTrackerAnswer>(answer)->RedirectUrl;
    // Without a redirect nothing opens, and the guard stays as it was.
    if (!url) return;
    *_guardPageLinqDuplication = false;
    Open(LinkOfRedirect(*url));
  });
}

std::int64_t GetLongParam(std::string_view linkText) {
  const std::vector<std::string> parts = Split(linkText, '=');
  // "a=5=6" gives 5, since just the piece after the first "=" is read.
  return parts.size() < 2 ? 1 : TryParseLong(parts[1]).value_or(0);
}

std::vector<std::string> getStringArrayForCreateParam(std::string_view linkText) {
  // The added "&" signs give the first key an opener and the last value a closer. Both scans then
  // step through the same "&" and "=" signs, so there is a value for each key and `at` finds it.
  // "a=1&b" gives a, 1: a last name without "=" is dropped.
  const std::string text = "&" + std::string(linkText) + "&";
  const std::vector<std::string> keys = Enclosed(text, '&', '=');
  const std::vector<std::string> values = Enclosed(text, '=', '&');
  std::vector<std::string> pairs;
  for (std::size_t i = 0; i < keys.size(); ++i) pairs.insert(pairs.end(), {keys[i], values.at(i)});
  return pairs;
}

}  // namespace olvane::PageLinkUtil
