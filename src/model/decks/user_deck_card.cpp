/*
 * Links an orb's slot to its table and works out the orb's stats from its own value, its boost and
 * the leader's rate.
 */
#include "model/decks/user_deck_card.h"

#include "base/numbers.h"
#include "base/sequences.h"
#include "model/core/table.h"
#include "model/masters/global_setting.h"
#include "model/owned/user_beast.h"

namespace olvane {

TABLE(UserDeckCard, "user_deck_cards",
      COLUMNS(BoostAssaultAtk, BoostAssaultDfn, BoostMagicAtk, BoostMagicDfn, Id, UserDeckId, UserCardId, UserId,
              Leader),
      LINK(UserDeck, UserDeckId), LINK(UserCard, UserCardId), LINK_BY(UserDeckCardBeasts, UserDeckCardId));

RecList<UserBeast> UserDeckCard::UserDeckCardBeastUserBeasts() const {
  return Seq::Select(UserDeckCardBeasts(), [](const auto& boost) { return boost->UserBeast(); });
}

int UserDeckCard::Stat(int IUserUnit::* column, int boost) const {
  const auto orb = UserCard();
  // Without its orb the slot counts 0, even if boost columns are filled.
  if (!orb) return 0;
  return StatOf((*orb).*column, boost, Leader);
}

int UserDeckCard::StatOf(int own, int boost, bool isLeader) {
  if (!isLeader) return own + boost;
  const float rate = GlobalSetting::instance()->LeaderIncreaseRate;
  // The boost joins after the multiplication and before the cut: 101 at a rate of 1.5 with a boost
  // of 10 gives 161.5, so 161.
  return Truncate<int>(static_cast<float>(own) * rate + static_cast<float>(boost));
}

}  // namespace olvane
