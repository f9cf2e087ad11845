#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class CommentConfirmDialogPopup;
class PickerPopup;

template <>
struct ScreenOf<CommentConfirmDialogPopup> {
  static constexpr char PATH[] = "Prefab/Common/CommentConfirmDialogPopup";
};

template <>
struct ScreenOf<PickerPopup> {
  static constexpr char PATH[] = "Prefab/Picker/PickerPopup";
};

}  // namespace olvane
