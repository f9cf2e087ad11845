/*
 * Gives the growth tabs their shared pieces: the base slot with its hint, the caution box, and
 * checks that raise an alert when they fail.
 */
#include "units/growth/list_tab_ctrl.h"

#include "model/decks/user_deck.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"

namespace olvane {

DEFINE_COMPONENT(ListTabCtrl);

void ListTabCtrl::SetTabActive(bool active) {
  Base::SetTabActive(active);
  if (active) table->Reposition();
}

void ListTabCtrl::ShowBase(SELECT_TYPE kind, Hint::PAGE hintPage) {
  selectCard->Init(Bind(this, &ListTabCtrl::OnClickSelectBase), /*showParamName=*/true, kind, baseUserUnit);
  hint->Show(hintPage);
}

void ListTabCtrl::ShowCaution(const std::string& text, float leastHeight) {
  constexpr float BG_BASE_HEIGHT = 23;
  coutionLabel->SetText(text);
  // Measured after the text is set. A label 40 high gives 63, or 100 if that is the least height;
  // one 90 high gives 113.
  coutionLabelBg->SetHeight(std::max(leastHeight, BG_BASE_HEIGHT + coutionLabel->Height()));
}

bool ListTabCtrl::Check(bool condition, const std::string& complaint) {
  if (!condition) KsDialogManager::ShowAlertDialog(complaint);
  return condition;
}

bool ListTabCtrl::IsInLockedDeck(const Rec<IUserUnit>& unit) {
  const Rec<UserDeck> deck = User::Me()->UsedDeck();
  // Without a deck in use, nothing counts as locked.
  return User::Me()->IsDeckLocked() && deck && deck->IsInDeck(unit);
}

}  // namespace olvane
