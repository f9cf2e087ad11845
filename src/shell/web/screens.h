#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class WebViewPage;
class WebViewPopup;

SCREEN_IN_SCENE(WebViewPage, "Prefab/Page/WebViewPage", "01_Home");
SCREEN_PATH(WebViewPopup, "Prefab/WebView/WebViewPopup");

}  // namespace olvane
