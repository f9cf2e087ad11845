#include "deck/deck_status_ctrl.h"

#include "base/format.h"
#include "model/decks/user_deck.h"

namespace olvane {

DEFINE_COMPONENT(DeckStatusCtrl);

void DeckStatusCtrl::Init(const Rec<UserDeck>& deck) {
  StatusLabel->SetText(ToText(deck->AtkDfnSum()));
  AssaultAtkLabel->SetText(ToText(deck->AssaultAtkSum()));
  AssaultDfnLabel->SetText(ToText(deck->AssaultDfnSum()));
  MagicAtkLabel->SetText(ToText(deck->MagicAtkSum()));
  MagicDfnLabel->SetText(ToText(deck->MagicDfnSum()));
}

}  // namespace olvane
