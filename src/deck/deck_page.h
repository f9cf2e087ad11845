/*
 * Declares the deck page and the state it carries from Init through AfterInit to its button
 * handlers. The widget types are only declared ahead, so files that include this one need not know
 * them.
 */
#pragma once

#include <memory>

#include "base/enum.h"
#include "base/rec.h"
#include "deck/screens.h"
#include "shell/pages/base_page.h"

namespace olvane {

class Atlas;
class CostUpButtonCtrl;
class DeckHeaderCtrl;
class DeckSelectPopup;
class ScrollView;
class UserDeckCtrl;
struct UserDeck;

// Where the player edits one deck. It is rebuilt after every edit, and its parameters bring the same view back.
class DeckPage : public BasePage {
  COMPONENT(DeckPage, BasePage);

 public:
  using DECK_STATE = ScreenOf<DeckPage>::DECK_STATE;
  using Args = ScreenOf<DeckPage>::Args;

  // In half-width characters.
  static constexpr int DECK_NAME_MAX_COUNT = 30;

  // Defined in the source file, with the destructor, because the widget types are complete there.
  DeckPage();
  ~DeckPage() override;

  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;

  DECK_STATE DeckState = DECK_STATE::Card;

 private:
  Routine CreateSkillAtlas();
  void OnCreateSkillAtlas(std::shared_ptr<Atlas> atlas) { skillAtlas = std::move(atlas); }
  Routine NotifyEditLock();
  Routine CreateSelectPopup();

  void OnClickAutoEdit();
  void AutoEdit();
  void OnClickDeckSelectPopup();
  void OnClickSubbreakHelp();

  Wired<ScrollView> scrollView;
  Wired<CostUpButtonCtrl> costUpButtonCtrl;
  Wired<DeckHeaderCtrl> deckHeaderCtrl;
  Wired<UserDeckCtrl> userDeckCtrl;
  // Null until CreateSelectPopup has run.
  Ref<DeckSelectPopup> selectPopup;
  // The page's parameters, with the deck number filled in by Init.
  Args view;
  int selectDeckNo = 0;
  Rec<UserDeck> userDeck;
  std::shared_ptr<Atlas> skillAtlas;
  // The lock as it was during Init. Button handlers ask the user record again instead.
  bool isLockedDeckEdit = false;
};

}  // namespace olvane
