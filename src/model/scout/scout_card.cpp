/*
 * Binds the orbs of a scout event to their table and chooses the picture for a level.
 */
#include "model/scout/scout_card.h"

#include "model/core/table.h"
#include "model/units/card.h"

namespace olvane {

TABLE(ScoutCard, "scout_cards",
      COLUMNS(Id, ScoutEventId, CardId, Label, LocalPositionX, LocalPositionY, LocalPositionZ, SwitchLevel),
      LINK(Card, CardId), LINK(ScoutEvent, ScoutEventId));

Rec<Card> ScoutCard::GetTextureCard(int level) const {
  const auto card = Card();
  if (!card) return nullptr;
  // With a `SwitchLevel` of 10, level 9 shows the card itself and level 10 its last evolution.
  // With 0 the level plays no part: cards of rarity SR and above show the evolution at once.
  const bool showsEvolved =
      SwitchLevel != 0 ? level >= SwitchLevel : card->Rarity >= static_cast<int>(IUnit::RARITY::SR);
  return showsEvolved ? card->NextCards().back() : card;
}

}  // namespace olvane
