/*
 * Binds the boost dragons' slots to their table, their orb slot and their dragon.
 */
#include "model/decks/user_deck_card_beast.h"

#include "model/core/table.h"

namespace olvane {

TABLE(UserDeckCardBeast, "user_deck_card_beasts", COLUMNS(Id, UserId, UserDeckCardId, FrameNumber, UserBeastId),
      LINK(UserDeckCard, UserDeckCardId), LINK(UserBeast, UserBeastId));

}  // namespace olvane
