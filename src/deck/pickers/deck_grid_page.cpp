#include "deck/pickers/deck_grid_page.h"

#include "model/decks/user_deck.h"
#include "model/decks/user_deck_beast.h"
#include "model/decks/user_deck_card.h"

namespace olvane {

DEFINE_COMPONENT(DeckGridPage);

// The four pickers share their `Args`, so any of them reads them as the orb picker's.
Routine DeckGridPage::Init(Params param) {
  pick = ArgsOf<GridDeckCardPage>(param);
  ReadPick();
  co_await Base::Init(param);
}

}  // namespace olvane
