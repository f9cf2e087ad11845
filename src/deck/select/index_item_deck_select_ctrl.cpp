/*
 * Fills in one index button and switches its marks.
 */
#include "deck/select/index_item_deck_select_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(IndexItemDeckSelectCtrl);

void IndexItemDeckSelectCtrl::Init(int deckNumber, bool isMain) {
  DeckNumber = deckNumber;
  // Deck numbers count from 0 but are shown from 1, so deck 0 reads "1".
  numberLabel->SetText(std::to_string(deckNumber + 1));
  SwitchSelectedButton(isMain);
  SwitchMainDeck(isMain);
}

void IndexItemDeckSelectCtrl::SwitchSelectedButton(bool isSelected) {
  selectedMark->SetActive(isSelected);
  // Switched off while selected, so the deck on show can't be tapped again.
  IndexButton->SetActive(!isSelected);
}

}  // namespace olvane
