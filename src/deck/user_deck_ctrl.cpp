/*
 * Builds the card, skill and boost views of a deck once, then shows the one that the page's state
 * names and hides the other two. The state is kept in the DeckPage, so Init and a tab click both
 * end in changeView, which reads it from there.
 */
#include "deck/user_deck_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(UserDeckCtrl, ACTIONS(OnClickCardTab, OnClickSkillTab, OnClickBoostTab));

void UserDeckCtrl::Init(const Rec<UserDeck>& deck, const std::shared_ptr<Atlas>& skillAtlas, const DeckPage::Args& view,
                        bool isEditLock) {
  if (!userDeck) {
    deckPage = Object()->GetInParent<DeckPage>();
    userDeck = deck;
    userDeckCardCtrl->Init(deck, view, isEditLock);
    userDeckSkillCtrl->Init(deck, skillAtlas, view, isEditLock);
    userDeckBoostCtrl->Init(deck, view, isEditLock);
  }
  changeView();
}

void UserDeckCtrl::Select(DECK_STATE state) {
  // The tabs show a moment before the views are built.
  if (!deckPage) return;
  deckPage->DeckState = state;
  changeView();
}

void UserDeckCtrl::changeView() {
  const DECK_STATE state = deckPage->DeckState;
  // The state's number is used as the tab's index, so the enumerators and the tabs must keep the
  // same order.
  viewTabs->setSelectTab(static_cast<int>(state));
  state == DECK_STATE::Card ? userDeckCardCtrl->Show() : userDeckCardCtrl->Hide();
  state == DECK_STATE::Skill ? userDeckSkillCtrl->Show() : userDeckSkillCtrl->Hide();
  state == DECK_STATE::Boost ? userDeckBoostCtrl->Show() : userDeckBoostCtrl->Hide();
  Get<Table>()->Reposition();
}

}  // namespace olvane
