#pragma once

#include "model/core/record.h"

namespace olvane {

// A dragon that boosts one orb of a deck.
struct UserDeckCardBeast : Record<UserDeckCardBeast> {
  // A deck names each of its slots once; a slot the server sent without an id names none.
  std::optional<std::int64_t> ListKey() const override { return Id ? std::optional(Id) : std::nullopt; }

  // The most dragons on one orb.
  static constexpr int CARD_BEAST_MAX_SET_NUM = 3;

  std::int64_t UserId = 0;
  std::int64_t UserDeckCardId = 0;
  int FrameNumber = 0;
  std::int64_t UserBeastId = 0;

  One<struct UserDeckCard> UserDeckCard;
  One<struct UserBeast> UserBeast;
};

}  // namespace olvane
