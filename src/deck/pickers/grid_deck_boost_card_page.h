#pragma once

#include "model/decks/user_deck.h"
#include "units/grid/base_grid_page.h"

namespace olvane {

// Picks the deck's orb that is to carry boost dragons, and goes on to the picker of those.
class GridDeckBoostCardPage : public BaseGridPage {
  COMPONENT(GridDeckBoostCardPage, BaseGridPage);

 public:
  Routine Init(Params param) override;
  SORT_TYPE SortType() const override { return SORT_TYPE::BoostCardBase; }
  void OnThumbAfterInit(const Rec<IUserUnit>& userUnit, const Ref<SceneObject>& thumb) override;

 private:
  void OnClickDecide() override;
  // None after an alert.
  std::optional<Params> createSelectPageParam(const Rec<IUserUnit>& orb) const;
  static void goSelectBoostBeasts(const Params& param);

  Rec<UserDeck> userDeck;
  // The slot whose dragons move; null for new ones.
  Rec<UserDeckCard> fromUserDeckCard;
};

}  // namespace olvane
