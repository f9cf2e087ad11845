/*
 * Declares the dragon picker as a set of overrides that the inherited opening, label and decide
 * steps call.
 */
#pragma once

#include "deck/pickers/grid_deck_card_page.h"

namespace olvane {

// The orb picker's twin for main and sub dragons.
class GridDeckBeastPage : public GridDeckCardPage {
  COMPONENT(GridDeckBeastPage, GridDeckCardPage);

 public:
  SORT_TYPE SortType() const override { return isSub ? SORT_TYPE::DeckSubBeast : SORT_TYPE::DeckBeast; }

 private:
  void ReadLimits() override;
  std::optional<Member> Replaced() const override;
  std::optional<Member> MemberOf(const IUserUnit& unit) const override;
  int DeckCost() const override;
  int DeckCount() const override;
  void ShowLimits() override;
  void UpdateDeck(const Rec<IUserUnit>& selectedUserUnit) override;

  // The slot to replace; null when dragons are added, which also turns `UpdateDeck` to the adding
  // call.
  Rec<UserDeckBeast> fromUserDeckBeast;
  bool isSub = false;
};

}  // namespace olvane
