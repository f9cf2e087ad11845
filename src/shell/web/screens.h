#pragma once

#include <string>

#include "framework/web_page.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class WebViewPage;
class WebViewPopup;

template <>
struct ScreenOf<WebViewPage> {
  static constexpr char PATH[] = "Prefab/Page/WebViewPage";
  // The main scene, where the pages of a table of paths are opened.
  static constexpr char SCENE[] = "01_Home";
  // The scenes of its own where it shows the maintenance notice, whose only way on is its own link to the title, and
  // the moving of an account to another device, which the title opens before any player is signed in.
  static constexpr char MAINTENANCE_SCENE[] = "Maintenance";
  static constexpr char TRANSFER_SCENE[] = "Transfer";
  using Args = WebPage;
};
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
