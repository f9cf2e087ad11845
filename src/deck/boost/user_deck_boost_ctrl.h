#pragma once

#include <optional>

#include "base/params.h"
#include "engine/content/template.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "model/decks/user_deck.h"

namespace olvane {

// The deck page's view of the orbs that carry boost dragons.
class UserDeckBoostCtrl : public Component {
  COMPONENT(UserDeckBoostCtrl, Component);

 public:
  // What both boost pickers need to come back to this view.
  static Params BaseParam(const Rec<UserDeck>& deck, bool isBeast);

  void Init(const Rec<UserDeck>& deck, const Params& param);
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
  std::optional<Params> createSelectPageParam(bool isOrbChange, const Rec<UserDeckCard>& slot) const;
  void OnClickHelp();
  void OnClickBoostList();

  Wired<Label> countLabel{this, "countLabel"};
  WiredList<SceneObject> addButtons{this, "addButtons"};
  Template itemTemplate;

  bool isEditLock = false;
  Rec<UserDeck> userDeck;
  RecList<UserDeckCard> deckBoosts;
};

}  // namespace olvane
