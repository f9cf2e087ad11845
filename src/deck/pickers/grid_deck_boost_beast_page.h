#pragma once

#include "model/decks/user_deck_card_beast.h"
#include "units/grid/base_grid_page.h"

namespace olvane {

// Picks the boost dragons of one of a deck's orbs, and sends them.
class GridDeckBoostBeastPage : public BaseGridPage {
  COMPONENT(GridDeckBoostBeastPage, BaseGridPage);

 public:
  Routine Init(Params param) override;
  SORT_TYPE SortType() const override { return SORT_TYPE::BoostBeastBase; }
  int SelectableCount() const override { return UserDeckCardBeast::CARD_BEAST_MAX_SET_NUM; }

 private:
  void UpdateLabels() override;
  void SortUpdate() { UpdateLabels(); }
  void OnClickDecide() override;
  void UpdateDeck();

  std::int64_t selectUserDeckCardId = 0;
  // The slot that gives its dragons up; 0 for none.
  std::int64_t beforeUserDeckCardId = 0;
};

}  // namespace olvane
