/*
 * Finds which of the deck's dragons carry a set break and ranks them, so that the first holder is
 * the strongest.
 */
#include "model/decks/user_deck_heart.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/decks/user_deck.h"

namespace olvane {

TABLE(UserDeckHeart, "user_deck_hearts", COLUMNS(Id, UserId, HeartId, UserDeckId, UserBeastId, UsableNum, AvailableNum),
      LINK(UserDeck, UserDeckId), LINK(Heart, HeartId));

RecList<UserBeastHeart> UserDeckHeart::HeartHolders() const {
  if (!UserDeck()) return {};
  RecList<UserBeastHeart> holders;
  for (const Rec<UserBeast>& dragon : UserDeck()->UserBeasts()) {
    const auto heart = dragon->UserBeastHeart();
    if (heart && heart->HeartId == HeartId) holders.push_back(heart);
  }
  // Pairs compare the level first: (5, 3) comes before (5, 2), and both before (4, 6). A dragon
  // without its master ranks as rarity 0.
  return Seq::OrderByDescending(holders, [](const auto& heart) {
    const Rec<Beast> master = heart->UserBeast()->Beast();
    return std::pair(heart->Level, master ? master->Rarity : 0);
  });
}

Rec<UserBeastHeart> UserDeckHeart::MaxUserBeastHeart() const { return Seq::FirstOrNull(HeartHolders()); }

}  // namespace olvane
