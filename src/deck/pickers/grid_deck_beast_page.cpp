/*
 * Gives the inherited member picker its dragon side: the limits, the slot to replace, the deck's
 * totals and the calls that send the pick. Opening the page reaches `ReadLimits`, the label
 * updates draw on the costs, counts and members worked out here, and a pick that passes the
 * inherited checks ends in `UpdateDeck`. `isSub` decides throughout whether main or sub dragons
 * are counted.
 */
#include "deck/pickers/grid_deck_beast_page.h"

#include "base/bind.h"
#include "base/format.h"
#include "base/sequences.h"
#include "model/decks/decks_api.h"
#include "model/user/user.h"

namespace olvane {

DEFINE_COMPONENT(GridDeckBeastPage);

void GridDeckBeastPage::ReadLimits() {
  // `Replaced` reads this, and through it the grid allows one pick for a replacement or up to
  // `selectLimitCount` for an addition.
  fromUserDeckBeast = pick.fromUserDeckBeast;
  isSub = pick.isSub;
  const Rec<User> me = User::Me();
  selectLimitCount = me->MaxDeckBeastCount;
  remainCost = isSub ? me->MaxDeckCostSubBeast : me->MaxDeckCostBeast;
  remainCount = isSub ? me->MaxDeckSubBeastCount : me->MaxDeckBeastCount;
}

std::optional<GridDeckCardPage::Member> GridDeckBeastPage::Replaced() const {
  if (!fromUserDeckBeast) return std::nullopt;
  return Member{fromUserDeckBeast->UserBeast(), PowerInDeck(*fromUserDeckBeast)};
}

std::optional<GridDeckCardPage::Member> GridDeckBeastPage::MemberOf(const IUserUnit& unit) const {
  for (const Rec<UserDeckBeast>& slot : EditingUserDeck->UserDeckBeasts()) {
    if (slot->UserBeastId == unit.Id) return Member{slot->UserBeast(), PowerInDeck(*slot)};
  }
  return std::nullopt;
}

int GridDeckBeastPage::DeckCost() const {
  return isSub ? EditingUserDeck->SubBeastCostSum() : EditingUserDeck->BeastCostSum();
}

int GridDeckBeastPage::DeckCount() const {
  return Seq::Count(isSub ? EditingUserDeck->UserSubBeasts() : EditingUserDeck->UserMainBeasts());
}

void GridDeckBeastPage::ShowLimits() {
  ShowAgainstLimit(gridSelectCtrl->deckBeastCurrentCostLabel, Cost(), remainCost);
  ShowAgainstLimit(gridSelectCtrl->deckBeastCurrentCountLabel, Count(), remainCount);
  gridSelectCtrl->deckBeastMaxCostLabel->SetText(ToText(remainCost, "#,0"));
  gridSelectCtrl->deckBeastMaxCountLabel->SetText(ToText(remainCount));
}

void GridDeckBeastPage::UpdateDeck(const Rec<IUserUnit>& selectedUserUnit) {
  const int no = EditingUserDeck->No;
  const auto onDone = Bind(this, [this] {
    // The answer may come when the page has gone, and then there is nothing to go back from.
    if (Alive()) Back();
  });
  if (!fromUserDeckBeast) {
    // `IdsToAdd` gives nothing once it has shown its alert, so nothing is sent and the player can
    // pick again.
    if (const auto ids = IdsToAdd()) DecksApi::MultiAddBeast(no, *ids, isSub, onDone);
  } else if (fromUserDeckBeast->Leader) {
    // The leader is changed by the deck's number, another member by the id of their slot.
    DecksApi::UpdateLeaderBeast(no, selectedUserUnit->Id, onDone);
  } else {
    DecksApi::ReplaceBeast(fromUserDeckBeast->Id, selectedUserUnit->Id, onDone);
  }
}

}  // namespace olvane
