#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class AddBlockPopup;
class FavActionPopup;
class HelloPopup;
class RemoveBlockPopup;

template <>
struct ScreenOf<AddBlockPopup> {
  static constexpr char PATH[] = "Prefab/Block/AddBlockPopup";
};

template <>
struct ScreenOf<FavActionPopup> {
  static constexpr char PATH[] = "Prefab/Friend/FavActionPopup";
};

template <>
struct ScreenOf<HelloPopup> {
  static constexpr char HELLO_ALL_POINT_POPUP[] = "Prefab/Hello/HelloAllPointPopup";
  static constexpr char HELLO_COMMENT_POINT_POPUP[] = "Prefab/Hello/HelloCommentPointPopup";
  static constexpr char HELLO_NO_POINT_POPUP[] = "Prefab/Hello/HelloNoPointPopup";
};

template <>
struct ScreenOf<RemoveBlockPopup> {
  static constexpr char PATH[] = "Prefab/Block/RemoveBlockPopup";
};

}  // namespace olvane
