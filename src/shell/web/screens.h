#pragma once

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
SCREEN_PATH(WebViewPopup, "Prefab/WebView/WebViewPopup");

}  // namespace olvane
