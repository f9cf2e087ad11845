/*
 * Links a dragon's slot to its table and works out the dragon's stats there.
 */
#include "model/decks/user_deck_beast.h"

#include "base/numbers.h"
#include "model/core/table.h"
#include "model/masters/global_setting.h"

namespace olvane {

TABLE(UserDeckBeast, "user_deck_beasts", COLUMNS(Id, UserDeckId, UserBeastId, UserId, Kind, Leader),
      LINK(UserDeck, UserDeckId), LINK(UserBeast, UserBeastId));

int UserDeckBeast::Stat(int IUserUnit::* column) const {
  const auto dragon = UserBeast();
  if (!dragon) return 0;
  const int own = (*dragon).*column;
  // The fraction is cut off after multiplying: 101 at a rate of 1.5 gives 151.5, so 151.
  return Leader ? Truncate<int>(static_cast<float>(own) * GlobalSetting::instance()->LeaderIncreaseRate) : own;
}

}  // namespace olvane
