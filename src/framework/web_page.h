#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"

namespace olvane {

// What a page of the web view is opened with: the view's own page and the pages built on it (the draws, the shop, the
// store's terms) alike, so that a link of the server's opens any of them by its path.
struct WebPage {
  // The address shown; empty shows the page's own first one.
  std::string url;
  // A place in the page to scroll to.
  std::string anchor;
  bool hideHeader = false;
  bool hideFooter = false;
  // The music to play again once the player leaves for a page that has none of its own.
  std::string bgm;
  // The pages that the view has shown, oldest first, as the page's entry in the history keeps them: a way back to the
  // page from another (a store, a unit's page) finds the player on the page they left, with its back steps.
  std::vector<std::string> shown;
  // Beside each of `shown`, how far the player had scrolled it when they left it.
  std::vector<Vec2> scrolls;
};

}  // namespace olvane
