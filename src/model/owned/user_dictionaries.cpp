/*
 * Maps the records of owned orb and dragon forms to their tables and lists the current player's.
 */
#include "model/owned/user_dictionaries.h"

#include "model/core/table.h"
#include "model/user/user.h"

namespace olvane {

TABLE(UserCardDictionary, "user_card_dictionaries", COLUMNS(Id, UserId, CardId), LINK(User, UserId));
TABLE(UserBeastDictionary, "user_beast_dictionaries", COLUMNS(Id, UserId, BeastId));

// Both lists read the Id of User::Me(), so the user must be loaded before.
RecList<UserCardDictionary> UserCardDictionary::GetMyDictionaries() { return AllBy("UserId", User::Me()->Id); }
RecList<UserBeastDictionary> UserBeastDictionary::GetMyDictionaries() { return AllBy("UserId", User::Me()->Id); }

}  // namespace olvane
