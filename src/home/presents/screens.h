/*
 * Ties the present page and its sort popup to their prefabs; whoever opens the popup hands it a
 * sort order and a callback for the choice.
 */
#pragma once

#include <functional>

#include "model/account/my_api.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class PresentPage;
class PresentSortPopup;

SCREEN_IN_SCENE(PresentPage, "Prefab/Page/PresentPage", "01_Home");
template <>
struct ScreenOf<PresentSortPopup> {
  static constexpr char PATH[] = "Prefab/Present/PresentSortPopup";
  struct Args {
    MyApi::SortOrder sortOrder{};
    // Told the order chosen.
    std::function<void(MyApi::SortOrder order)> onSorted;
  };
};

}  // namespace olvane
