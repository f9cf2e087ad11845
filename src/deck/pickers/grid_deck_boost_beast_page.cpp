/*
 * Lets the player pick up to a fixed number of boost dragons for one orb's slot and sends their
 * ids. `ReadPick` takes the two slot ids, the labels follow the selection, and the decide button
 * checks the pick before `UpdateDeck` sends it and goes back.
 */
#include "deck/pickers/grid_deck_boost_beast_page.h"

#include "base/bind.h"
#include "base/format.h"
#include "base/sequences.h"
#include "deck/deck_util.h"
#include "framework/ks_strings.h"
#include "model/decks/decks_api.h"
#include "shell/dialogs/ks_dialog_manager.h"

namespace olvane {

DEFINE_COMPONENT(GridDeckBoostBeastPage);

void GridDeckBoostBeastPage::ReadPick() {
  selectUserDeckCardId = pick.afterUserDeckCardId;
  beforeUserDeckCardId = pick.beforeUserDeckCardId;
}

Routine GridDeckBoostBeastPage::Init(Params param) {
  co_await Base::Init(param);
  // A change of the grid's sort refreshes the labels too.
  gridSelectCtrl->PageSortUpdate.Add(Bind(this, &GridDeckBoostBeastPage::SortUpdate));
}

void GridDeckBoostBeastPage::UpdateLabels() {
  ShowAgainstLimit(gridSelectCtrl->deckBoostBeastCurrentCountLabel, Seq::Count(Selected()), SelectableCount());
  gridSelectCtrl->deckBoostBeastMaxCountLabel->SetText(ToText(SelectableCount()));
}

void GridDeckBoostBeastPage::OnClickDecide() {
  if (Selected().empty()) {
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_ONE_SELECT);
  } else if (DeckUtil::HasTwoOfALine(Selected())) {
    // Checked before sending, so a refused pick stays on the grid to be changed.
    KsDialogManager::ShowAlertDialog(KsStrings::CARD_NO_EVOL_UNIT_BOOST);
  } else {
    UpdateDeck();
  }
}

void GridDeckBoostBeastPage::UpdateDeck() {
  const DecksApi::Ids ids = Seq::Select(Selected(), &IUserUnit::Id);
  const auto onDone = Bind(this, [this] {
    if (Alive()) Back();
  });
  // With a giving slot of 7 and a receiving slot of 9, the call is `ChangeBoostCard(9, 7, ids)`;
  // with 0 it is `AddBoostCard(9, ids)`.
  if (beforeUserDeckCardId != 0) {
    DecksApi::ChangeBoostCard(selectUserDeckCardId, beforeUserDeckCardId, ids, onDone);
  } else {
    DecksApi::AddBoostCard(selectUserDeckCardId, ids, onDone);
  }
}

}  // namespace olvane
