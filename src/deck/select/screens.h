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
  struct Args {
    // The deck renamed, by its number.
    int deckNo = 0;
    // Told the new name once the server has taken it, even after the popup is gone.
    std::function<void(const PlayerText&)> onRenamed;
  };
};
template <>
struct ScreenOf<DeckSelectPopup> {
  static constexpr char PATH[] = "Prefab/Deck/DeckSelectPopup";
  struct Args {
    // The deck that the deck page shows, by its number.
    int deckNo = 0;
    // Told when the popup is put away and the deck page stays as it is, whose header may show a name changed here.
    std::function<void()> onHidden;
  };
};

}  // namespace olvane
