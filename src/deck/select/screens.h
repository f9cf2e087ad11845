#pragma once

#include <functional>

#include "shell/pages/screen_of.h"

namespace olvane {

class ChangeDeckNamePopup;
class DeckSelectPopup;
class PlayerText;

template <>
struct ScreenOf<ChangeDeckNamePopup> {
  static constexpr char PATH[] = "Prefab/Deck/ChangeDeckNamePopup";
  static constexpr char DECK_NO[] = "deck";
  static constexpr char ON_RENAMED[] = "on_renamed";

  struct Args {
    // The deck renamed, by its number.
    int deckNo;
    // Told the new name once the server has taken it, even after the popup is gone.
    std::function<void(const PlayerText&)> onRenamed;
    operator Params() const { return {{DECK_NO, deckNo}, {ON_RENAMED, onRenamed}}; }
  };
};
SCREEN_PATH(DeckSelectPopup, "Prefab/Deck/DeckSelectPopup");

}  // namespace olvane
