#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class WebViewPage;
class WebViewPopup;

template <>
struct ScreenOf<WebViewPage> {
  static constexpr char PATH[] = "Prefab/Page/WebViewPage";
  static constexpr char SCENE[] = "01_Home";
};

SCREEN_PATH(WebViewPopup, "Prefab/WebView/WebViewPopup");

}  // namespace olvane
