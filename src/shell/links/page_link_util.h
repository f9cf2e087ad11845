#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/params.h"
#include "model/core/ipage_link.h"
#include "shell/links/page_links.h"
#include "shell/pages/screen_of.h"

namespace olvane {

// A link that is a key alone.
struct AcceptedPageLink : IPageLink {
  explicit AcceptedPageLink(std::string pageName) : IPageLink{std::move(pageName), ""} {}
};

}  // namespace olvane

// Turns the links of banners, letters, missions and web pages into the places that they name.
namespace olvane::PageLinkUtil {

// Ignores a link that follows another within 0.65 s, and one whose key is unknown.
void Open(const IPageLink& link);
// Whether opening a link with this key does anything.
bool LeadsSomewhere(std::string_view key);

void OpenNativePage(const std::string& sceneName, std::string_view pageName, Params param = {});
// A page of ours in the scene that its `ScreenOf` names.
template <class Page>
void OpenNativePage(ScreenArgs<Page> args = {}) {
  OpenNativePage(ScreenOf<Page>::SCENE, ScreenOf<Page>::PATH, ScreenParams<Page>(std::move(args)));
}
void OpenWebView(std::string_view pageName, const std::string& url, const std::string& sceneName);
// The home scene's web view page, showing `url`.
void OpenWebView(const std::string& url);
void OpenExternalBrowser(const std::string& url);
// Reports a tap on a banner, and opens the link that the server answers with.
void BannerTracker(const std::vector<std::string>& keyValueArray);

// "user_id=42" gives 42; a text without "=" gives 1, and one without a number 0.
std::int64_t GetLongParam(std::string_view linkText);
// "a=1&b=2" gives a, 1, b, 2.
std::vector<std::string> getStringArrayForCreateParam(std::string_view linkText);

}  // namespace olvane::PageLinkUtil
