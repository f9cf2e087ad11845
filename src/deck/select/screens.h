#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class ChangeDeckNamePopup;
class DeckSelectPopup;
class PlayerText;

template <>
struct ScreenOf<ChangeDeckNamePopup> {
  static constexpr char PATH[] = "Prefab/Deck/ChangeDeckNamePopup";
  struct Args {
    // The deck renamed, by its number.
    int deckNo = 0;
    // Told the new name once the server has taken it, even after the popup is gone.
    std::function<void(const PlayerText&)> onRenamed;
  };
};
SCREEN_PATH(DeckSelectPopup, "Prefab/Deck/DeckSelectPopup");

}  // namespace olvane
