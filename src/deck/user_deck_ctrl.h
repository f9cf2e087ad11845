#pragma once

#include "deck/boost/user_deck_boost_ctrl.h"
#include "deck/deck_page.h"
#include "deck/members/user_deck_card_ctrl.h"
#include "deck/skills/user_deck_skill_ctrl.h"
#include "shell/lists/tab_ctrl.h"

namespace olvane {

// Shows the one of the deck page's three views that the page's `DeckState` names.
class UserDeckCtrl : public Component {
  COMPONENT(UserDeckCtrl, Component);

 public:
  // Only the first call builds the views.
  void Init(const Rec<UserDeck>& deck, const std::shared_ptr<Atlas>& skillAtlas, const DeckPage::Args& view,
            bool isEditLock);

 private:
  using DECK_STATE = DeckPage::DECK_STATE;

  void OnClickCardTab() { Select(DECK_STATE::Card); }
  void OnClickSkillTab() { Select(DECK_STATE::Skill); }
  void OnClickBoostTab() { Select(DECK_STATE::Boost); }
  void Select(DECK_STATE state);
  void changeView();

  Wired<TabCtrl> viewTabs{this, "viewTabs"};
  Wired<UserDeckCardCtrl> userDeckCardCtrl{this, "userDeckCardCtrl"};
  Wired<UserDeckSkillCtrl> userDeckSkillCtrl{this, "userDeckSkillCtrl"};
  Wired<UserDeckBoostCtrl> userDeckBoostCtrl{this, "userDeckBoostCtrl"};
  Ref<DeckPage> deckPage;
  Rec<UserDeck> userDeck;
};

}  // namespace olvane
