#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class ChangeDeckNamePopup;
class DeckSelectPopup;

template <>
struct ScreenOf<ChangeDeckNamePopup> {
  static constexpr char PATH[] = "Prefab/Deck/ChangeDeckNamePopup";
};

template <>
struct ScreenOf<DeckSelectPopup> {
  static constexpr char PATH[] = "Prefab/Deck/DeckSelectPopup";
};

}  // namespace olvane
