#pragma once

#include "model/core/record.h"

namespace olvane {

// A sub break that a deck has set.
struct UserDeckSubbreak : Record<UserDeckSubbreak> {
  // A deck names each of its slots once; a slot the server sent without an id names none.
  std::optional<std::int64_t> ListKey() const override { return Id ? std::optional(Id) : std::nullopt; }

  std::int64_t UserId = 0;
  std::int64_t SubbreakId = 0;
  std::int64_t UserDeckId = 0;
  std::int64_t UserBeastId = 0;

  One<struct User> User;
  One<struct UserDeck> UserDeck;
  One<struct UserBeast> UserBeast;
  One<struct Subbreak> Subbreak;
};

}  // namespace olvane
