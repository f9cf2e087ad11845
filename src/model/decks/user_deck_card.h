#pragma once

#include "model/decks/user_deck_card_beast.h"
#include "model/owned/user_card.h"

namespace olvane {

// An orb's slot in a deck.
struct UserDeckCard : Record<UserDeckCard> {
  // A deck names each of its slots once; a slot the server sent without an id names none.
  std::optional<std::int64_t> ListKey() const override { return Id ? std::optional(Id) : std::nullopt; }

  // What its boost dragons add, as the server works it out.
  int BoostAssaultAtk = 0;
  int BoostAssaultDfn = 0;
  int BoostMagicAtk = 0;
  int BoostMagicDfn = 0;
  std::int64_t UserDeckId = 0;
  std::int64_t UserCardId = 0;
  std::int64_t UserId = 0;
  bool Leader = false;

  One<struct UserDeck> UserDeck;
  One<struct UserCard> UserCard;
  Many<UserDeckCardBeast> UserDeckCardBeasts;

  // Null for a dragon that is not in the table.
  RecList<struct UserBeast> UserDeckCardBeastUserBeasts() const;

  // The orb's stats in this slot. The leader's rate does not apply to the boost.
  int AssaultAtk() const { return Stat(&IUserUnit::AssaultAtk, BoostAssaultAtk); }
  int AssaultDfn() const { return Stat(&IUserUnit::AssaultDfn, BoostAssaultDfn); }
  int MagicAtk() const { return Stat(&IUserUnit::MagicAtk, BoostMagicAtk); }
  int MagicDfn() const { return Stat(&IUserUnit::MagicDfn, BoostMagicDfn); }
  int AtkDfnSum() const { return AssaultAtk() + AssaultDfn() + MagicAtk() + MagicDfn(); }

  // One stat of an orb with that boost, as a member or as the leader. Each stat is rounded down on its own.
  static int StatOf(int own, int boost, bool isLeader);

 private:
  int Stat(int IUserUnit::* column, int boost) const;
};

}  // namespace olvane
