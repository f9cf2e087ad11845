#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class AddBlockPopup;
class FavActionPopup;
class HelloPopup;
class RemoveBlockPopup;

SCREEN_PATH(AddBlockPopup, "Prefab/Block/AddBlockPopup");
SCREEN_PATH(FavActionPopup, "Prefab/Friend/FavActionPopup");

template <>
struct ScreenOf<HelloPopup> {
  static constexpr char HELLO_ALL_POINT_POPUP[] = "Prefab/Hello/HelloAllPointPopup";
  static constexpr char HELLO_COMMENT_POINT_POPUP[] = "Prefab/Hello/HelloCommentPointPopup";
  static constexpr char HELLO_NO_POINT_POPUP[] = "Prefab/Hello/HelloNoPointPopup";
};

SCREEN_PATH(RemoveBlockPopup, "Prefab/Block/RemoveBlockPopup");

}  // namespace olvane
