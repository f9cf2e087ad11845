#pragma once

#include <optional>

#include "base/params.h"
#include "deck/pickers/screens.h"
#include "deck/screens.h"
#include "engine/content/template.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "model/decks/user_deck.h"

namespace olvane {

// The deck page's view of the orbs that carry boost dragons.
class UserDeckBoostCtrl : public Component {
  COMPONENT(UserDeckBoostCtrl, Component);

 public:
  void Init(const Rec<UserDeck>& deck, const ScreenOf<DeckPage>::Args& shown, bool locked);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

 private:
  void setButtonState();
  void initDeckCards();
  void addChildCard(const Rec<UserDeckCard>& slot, int num);

  void OpenCardSelect();
  void changeBoostCard(const Rec<UserDeckCard>& slot, bool isOrbChange);
  void removeBoostCard(const Rec<UserDeckCard>& slot);
  // None after an alert.
  std::optional<DeckPick> createSelectPageParam(bool isOrbChange, const Rec<UserDeckCard>& slot) const;
  // The deck page's table that shows this view again.
  Params ThisView() const;
  void OnClickHelp();
  void OnClickBoostList();

  Wired<Label> countLabel{this, "countLabel"};
  WiredList<SceneObject> addButtons{this, "addButtons"};
  Template itemTemplate;

  bool isEditLock = false;
  ScreenOf<DeckPage>::Args view;
  Rec<UserDeck> userDeck;
  RecList<UserDeckCard> deckBoosts;
};

}  // namespace olvane
