#pragma once

#include "model/core/record.h"

namespace olvane {

// A dragon break that a deck has set.
struct UserDeckHeart : Record<UserDeckHeart> {
  // A deck names each of its slots once; a slot the server sent without an id names none.
  std::optional<std::int64_t> ListKey() const override { return Id ? std::optional(Id) : std::nullopt; }

  std::int64_t UserId = 0;
  std::int64_t HeartId = 0;
  std::int64_t UserDeckId = 0;
  std::int64_t UserBeastId = 0;
  int UsableNum = 0;
  int AvailableNum = 0;

  One<struct UserDeck> UserDeck;
  One<struct Heart> Heart;

  // This break on the deck's dragons: the highest level first, then the rarest dragon.
  RecList<struct UserBeastHeart> HeartHolders() const;
  Rec<UserBeastHeart> MaxUserBeastHeart() const;
};

}  // namespace olvane
