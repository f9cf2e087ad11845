#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class CommentConfirmDialogPopup;
class PickerPopup;

// Opened by no screen: no screen of the game asks for a comment and confirms it; it would send it nowhere.
SCREEN_PATH(CommentConfirmDialogPopup, "Prefab/Common/CommentConfirmDialogPopup");
SCREEN_PATH(PickerPopup, "Prefab/Picker/PickerPopup");

}  // namespace olvane
