#pragma once

#include "deck/pickers/deck_grid_page.h"
#include "model/decks/user_deck_card_beast.h"

namespace olvane {

// Picks the boost dragons of one of a deck's orbs, and sends them.
class GridDeckBoostBeastPage : public DeckGridPage {
  COMPONENT(GridDeckBoostBeastPage, DeckGridPage);

 public:
  Routine Init(Params param) override;
  SORT_TYPE SortType() const override { return SORT_TYPE::BoostBeastBase; }
  int SelectableCount() const override { return UserDeckCardBeast::CARD_BEAST_MAX_SET_NUM; }

 private:
  void ReadPick() override;
  void UpdateLabels() override;
  void SortUpdate() { UpdateLabels(); }
  void OnClickDecide() override;
  void UpdateDeck();

  std::int64_t selectUserDeckCardId = 0;
  // The slot that gives its dragons up; 0 for none.
  std::int64_t beforeUserDeckCardId = 0;
};

}  // namespace olvane
