/*
 * Binds a deck's set sub breaks to their table, player, deck, dragon and master.
 */
#include "model/decks/user_deck_subbreak.h"

#include "model/core/table.h"

namespace olvane {

TABLE(UserDeckSubbreak, "user_deck_subbreaks", COLUMNS(Id, UserId, SubbreakId, UserDeckId, UserBeastId),
      LINK(User, UserId), LINK(UserDeck, UserDeckId), LINK(UserBeast, UserBeastId), LINK(Subbreak, SubbreakId));

}  // namespace olvane
