#pragma once

#include "deck/pickers/screens.h"
#include "units/grid/base_grid_page.h"

namespace olvane {

// A grid page that edits a deck: it offers and starts with what its `DeckPick` holds, and once the deck has changed
// goes back to the page before it as that names.
class DeckGridPage : public BaseGridPage {
  COMPONENT(DeckGridPage, BaseGridPage);

 public:
  Routine Init(Params param) override;

 protected:
  // Takes what the page needs of the pick, before the grid is built.
  virtual void ReadPick() {}
  Offer OfferOf(const Params& param) const override { return {pick.selectable, pick.selected}; }
  std::optional<Params> BackParams(const RecList<IUserUnit>& picks) const override { return pick.back; }

  DeckPick pick;
};

}  // namespace olvane
