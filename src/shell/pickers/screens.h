#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class CommentConfirmDialogPopup;
class PickerPopup;

SCREEN_PATH(CommentConfirmDialogPopup, "Prefab/Common/CommentConfirmDialogPopup");
SCREEN_PATH(PickerPopup, "Prefab/Picker/PickerPopup");

}  // namespace olvane
