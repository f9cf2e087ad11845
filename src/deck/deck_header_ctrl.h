#pragma once

#include <functional>

#include "deck/deck_status_ctrl.h"
#include "engine/controls/button.h"

namespace olvane {

class ThumbBeastCtrl;
class ThumbCardCtrl;

// A deck at a glance: on top of the deck page, and as a page of the deck choice popup. See <DeckHeader>.
class DeckHeaderCtrl : public Component {
  COMPONENT(DeckHeaderCtrl, Component);

 public:
  void Init(const Rec<UserDeck>& deck);
  // Shows the deck as the tables have it now.
  void SetDeckHeader();
  void SwitchMainButton(bool used);
  void SwitchMainBadge(bool used) { mainBadge->SetActive(used); }
  // `onSet` is given the deck's number.
  void OnClickSetMain(std::function<void(int)> onSet);
  const Rec<UserDeck>& Deck() const { return userDeck; }

  Wired<Label> DeckNumLabel{this, "DeckNumLabel"};
  // The page has the first two, the popup the others.
  Wired<Button> AutoEditButton{this, "AutoEditButton", Need::Optional};
  Wired<Button> SelectDeckButton{this, "SelectDeckButton", Need::Optional};
  Wired<Button> CopyButton{this, "CopyButton", Need::Optional};
  Wired<Button> ClearButton{this, "ClearButton", Need::Optional};

 private:
  void ShowLeaderCard();
  void ShowLeaderBeast();
  void OnClickMainButton() { OnClickSetMain({}); }
  void OnClickRenameDeck();
  void updateDeckName(const PlayerText& name);

  Wired<DeckStatusCtrl> deckStatusCtrl{this, "deckStatusCtrl"};
  Wired<SceneObject> leaderCardRoot{this, "leaderCardRoot"};
  Wired<SceneObject> leaderBeastRoot{this, "leaderBeastRoot"};
  Wired<Label> deckNameLabel{this, "deckNameLabel"};
  Wired<SceneObject> mainBadge{this, "mainBadge"};
  Wired<SceneObject> mainButton{this, "mainButton", Need::Optional};
  Wired<SceneObject> mainButtonOff{this, "mainButtonOff", Need::Optional};

  Rec<UserDeck> userDeck;
  Ref<ThumbCardCtrl> cardThumb;
  Ref<ThumbBeastCtrl> beastThumb;
  // The masters that the thumbnails show.
  std::int64_t shownCardId = 0;
  std::int64_t shownBeastId = 0;
};

}  // namespace olvane
