#pragma once

#include <utility>

#include "shell/pages/page_manager.h"

namespace olvane {

// A page of the recruiting board that opens itself again after a decision (an invitation refused, another guild drawn,
// a registration sent or withdrawn) is rebuilt in its own place in the history, with the table it now stands for: Back
// then leads where it led before, where a second entry of the same page sent the player back to the page as it was a
// moment ago. Opened from any other page, it is a change of page like every other.
template <class Page>
Routine ReopenSearchPage(ScreenArgs<Page> args) {
  if (!PageManager::IsCurrentPage<Page>()) {
    return PageManager::Go<Page>(std::move(args), {.refreshType = REFRESH_TYPE::Force});
  }
  PageManager::KeepArgs<Page>(args);
  return PageManager::ReloadPage(ScreenParams<Page>(std::move(args)));
}

}  // namespace olvane
