/*
 * Draws one deck's name, leaders, stats and main-deck mark, and handles the buttons that rename it
 * or make it the main deck. Init fixes which deck is shown; SetDeckHeader can then be called again
 * whenever the deck may have changed. Server answers and the rename popup come back later, so
 * their handlers check that the header still exists.
 */
#include "deck/deck_header_ctrl.h"

#include "base/bind.h"
#include "base/format.h"
#include "deck/deck_util.h"
#include "deck/select/screens.h"
#include "engine/text/markup.h"
#include "framework/ks_strings.h"
#include "model/decks/decks_api.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/popups/popup_manager.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(DeckHeaderCtrl, ACTIONS(OnClickMainButton, OnClickRenameDeck));

void DeckHeaderCtrl::Init(const Rec<UserDeck>& deck) {
  userDeck = deck;
  // Deck numbers count from 0 but the player sees them from 1: number 0 is titled デッキ1.
  DeckNumLabel->SetText(Format("デッキ{0}", deck->No + 1));
  SetDeckHeader();
}

void DeckHeaderCtrl::SetDeckHeader() {
  // The row is looked up again by its number, so that edits made since Init are shown. The player
  // must still have a deck of that number.
  userDeck = DeckUtil::MyDeck(userDeck->No);
  deckNameLabel->SetText(userDeck->DisplayName);
  ShowLeaderCard();
  ShowLeaderBeast();
  SwitchMainButton(userDeck->Used);
  deckStatusCtrl->Init(userDeck);
}

void DeckHeaderCtrl::ShowLeaderCard() {
  const Rec<UserDeckCard> slot = userDeck->LeaderCard();
  const Rec<UserCard> orb = slot ? slot->UserCard() : nullptr;
  // The thumbnail is rebuilt only when the leader's master differs, so a refresh with the same
  // leader creates nothing.
  if (!orb || orb->CardId == shownCardId) return;
  if (cardThumb) cardThumb->Object()->Destroy();
  cardThumb = ThumbCardCtrl::Create(leaderCardRoot);
  cardThumb->Init(orb);
  shownCardId = orb->CardId;
}

void DeckHeaderCtrl::ShowLeaderBeast() {
  const Rec<UserDeckBeast> slot = userDeck->LeaderBeast();
  const Rec<UserBeast> dragon = slot ? slot->UserBeast() : nullptr;
  if (!dragon || dragon->BeastId == shownBeastId) return;
  if (beastThumb) beastThumb->Object()->Destroy();
  beastThumb = ThumbBeastCtrl::Create(leaderBeastRoot);
  beastThumb->Init(dragon);
  shownBeastId = dragon->BeastId;
}

void DeckHeaderCtrl::SwitchMainButton(bool used) {
  // The two buttons are optional and are switched only as a pair; the badge is needed in every
  // layout.
  if (mainButton && mainButtonOff) {
    mainButton->SetActive(!used);
    mainButtonOff->SetActive(used);
  }
  SwitchMainBadge(used);
}

void DeckHeaderCtrl::OnClickSetMain(std::function<void(int)> onSet) {
  if (DeckUtil::RefuseIfLocked(User::Me()->InBattle())) return;
  DecksApi::Use(userDeck->No, Bind(this, [this, onSet] {
                  // Only the header's own update depends on its being alive. The player is told of
                  // the new main deck in either case.
                  if (Alive()) {
                    if (onSet) onSet(userDeck->No);
                    SwitchMainButton(true);
                  }
                  KsDialogManager::ShowAlertDialog(KsStrings::CARD_SET_MAIN_DECK);
                }));
}

void DeckHeaderCtrl::OnClickRenameDeck() {
  if (DeckUtil::RefuseIfLocked(User::Me()->InBattle())) return;
  PopupManager::CreatePopup<ChangeDeckNamePopup>(
      {.deckNo = userDeck->No, .onRenamed = Bind(this, &DeckHeaderCtrl::updateDeckName)});
}

void DeckHeaderCtrl::updateDeckName(const PlayerText& name) {
  if (Alive()) deckNameLabel->SetText(name);
}

}  // namespace olvane
