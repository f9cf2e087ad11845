#pragma once

#include "model/core/record.h"

namespace olvane {

// A sub break that a deck has set.
struct UserDeckSubbreak : Record<UserDeckSubbreak> {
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
