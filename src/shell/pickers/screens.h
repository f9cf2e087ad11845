#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/pages/screen_of.h"

namespace olvane {

class CommentConfirmDialogPopup;
class PickerPopup;

// Opened by no screen: no screen of the game asks for a comment and confirms it; it would send it nowhere.
SCREEN_PATH(CommentConfirmDialogPopup, "Prefab/Common/CommentConfirmDialogPopup");
template <>
struct ScreenOf<PickerPopup> {
  static constexpr char PATH[] = "Prefab/Picker/PickerPopup";
  struct Args {
    std::vector<std::string> items;
    // The item in force, which is marked.
    std::optional<int> selected;
    // Without one the popup shows its own.
    std::optional<std::string> title;
    std::function<void(std::int64_t index)> onPick;
  };
};

}  // namespace olvane
