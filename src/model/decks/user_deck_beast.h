#pragma once

#include "model/owned/user_beast.h"

namespace olvane {

// A main or sub dragon's slot in a deck.
struct UserDeckBeast : Record<UserDeckBeast> {
  // A deck names each of its slots once; a slot the server sent without an id names none.
  std::optional<std::int64_t> ListKey() const override { return Id ? std::optional(Id) : std::nullopt; }

  NESTED_ENUM(KIND, Main = 1, Sub = 2);

  std::int64_t UserDeckId = 0;
  std::int64_t UserBeastId = 0;
  std::int64_t UserId = 0;
  int Kind = 0;
  bool Leader = false;

  One<struct UserDeck> UserDeck;
  One<struct UserBeast> UserBeast;

  ENUM_COLUMN(Kind, KIND, Main, Sub);

  // The dragon's stats in this slot.
  int AssaultAtk() const { return Stat(&IUserUnit::AssaultAtk); }
  int AssaultDfn() const { return Stat(&IUserUnit::AssaultDfn); }
  int MagicAtk() const { return Stat(&IUserUnit::MagicAtk); }
  int MagicDfn() const { return Stat(&IUserUnit::MagicDfn); }
  int AtkDfnSum() const { return AssaultAtk() + AssaultDfn() + MagicAtk() + MagicDfn(); }

 private:
  int Stat(int IUserUnit::* column) const;
};

}  // namespace olvane
