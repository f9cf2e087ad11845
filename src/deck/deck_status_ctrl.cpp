/*
 * Copies a deck's total and its four stat sums into the labels as text. The sums are read once per
 * call, so an edited deck needs another Init, as DeckHeaderCtrl does on each refresh.
 */
#include "deck/deck_status_ctrl.h"

#include "base/format.h"
#include "framework/text_operations.h"
#include "model/decks/user_deck.h"

namespace olvane {

DEFINE_COMPONENT(DeckStatusCtrl);

void DeckStatusCtrl::Init(const Rec<UserDeck>& deck) {
  shown = deck;
  StatusLabel->SetText(Extentions::ToCommaString(deck->AtkDfnSum()));
  AssaultAtkLabel->SetText(Extentions::ToCommaString(deck->AssaultAtkSum()));
  AssaultDfnLabel->SetText(Extentions::ToCommaString(deck->AssaultDfnSum()));
  MagicAtkLabel->SetText(Extentions::ToCommaString(deck->MagicAtkSum()));
  MagicDfnLabel->SetText(Extentions::ToCommaString(deck->MagicDfnSum()));
}

}  // namespace olvane
