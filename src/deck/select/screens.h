#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class ChangeDeckNamePopup;
class DeckSelectPopup;

SCREEN_PATH(ChangeDeckNamePopup, "Prefab/Deck/ChangeDeckNamePopup");
SCREEN_PATH(DeckSelectPopup, "Prefab/Deck/DeckSelectPopup");

}  // namespace olvane
