#pragma once

#include <string>

#include "shell/pages/screen_of.h"

namespace olvane {

class WebViewPage;
class WebViewPopup;

SCREEN_IN_SCENE(WebViewPage, "Prefab/Page/WebViewPage", "01_Home");

namespace web_view_page {
// The pages that the view has shown, oldest first, as the page's entry in the history keeps them: a way back to the
// page from another (a store, a unit's page) finds the player on the page they left, with its back steps.
inline constexpr char SHOWN[] = "UrlHistory";
}  // namespace web_view_page
template <>
struct ScreenOf<WebViewPopup> {
  static constexpr char PATH[] = "Prefab/WebView/WebViewPopup";
  // What the window shows: a page by its address, or else a page's own text. With neither it closes at once.
  struct Args {
    std::string urlString;
    std::string htmlString;
  };
};

}  // namespace olvane
