#pragma once

#include "deck/pickers/deck_grid_page.h"
#include "model/decks/user_deck.h"

namespace olvane {

// Picks the deck's orb that is to carry boost dragons, and goes on to the picker of those.
class GridDeckBoostCardPage : public DeckGridPage {
  COMPONENT(GridDeckBoostCardPage, DeckGridPage);

 public:
  SORT_TYPE SortType() const override { return SORT_TYPE::BoostCardBase; }
  void OnThumbAfterInit(const Rec<IUserUnit>& userUnit, const Ref<SceneObject>& thumb) override;

 private:
  void ReadPick() override;
  void OnClickDecide() override;
  // None after an alert.
  std::optional<DeckPick> createSelectPageParam(const Rec<IUserUnit>& orb) const;
  static void goSelectBoostBeasts(DeckPick pick);

  Rec<UserDeck> userDeck;
  // The slot whose dragons move; null for new ones.
  Rec<UserDeckCard> fromUserDeckCard;
};

}  // namespace olvane
