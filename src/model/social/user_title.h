#pragma once

#include "model/core/record.h"

namespace olvane {

// A medal that a player has won.
struct UserTitle : Record<UserTitle> {
  std::int64_t UserId = 0;
  std::int64_t TitleId = 0;
  bool Represent = false;  // the one that the player shows
  int Rank = 0;

  One<struct User> User;
  One<struct Title> Title;
};

}  // namespace olvane
