#pragma once

#include "framework/web_page.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class GachaPage;

// The line-up of draws, a page of the web view; after a draw, its result.
template <>
struct ScreenOf<GachaPage> {
  static constexpr char PATH[] = "Prefab/Page/GachaPage";
  static constexpr char SCENE[] = "01_Home";
  using Args = WebPage;
};

}  // namespace olvane
