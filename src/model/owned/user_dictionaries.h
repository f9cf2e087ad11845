#pragma once

#include "model/core/record.h"

namespace olvane {

// An orb form that a player has owned at some time.
struct UserCardDictionary : Record<UserCardDictionary> {
  OptionalId UserId;
  OptionalId CardId;

  One<struct User> User;

  static RecList<UserCardDictionary> GetMyDictionaries();
};

// A dragon form that a player has owned at some time.
struct UserBeastDictionary : Record<UserBeastDictionary> {
  OptionalId UserId;
  OptionalId BeastId;

  static RecList<UserBeastDictionary> GetMyDictionaries();
};

}  // namespace olvane
