/*
 * Declares static calls that keep no state, each returning the `Request` for one change to a deck,
 * its cards or its beasts. Two kinds of id run through them: `userCardId` and `userBeastId` name a
 * card or beast apart from any deck, while names with `UserDeck` stand for an entry in a deck.
 * Both are `std::int64_t`, so the compiler does not catch one passed for the other.
 */
#pragma once

#include "net/api.h"

namespace olvane {

// The requests that change a deck and its orbs and dragons. `no` is `UserDeck::No`.
struct DecksApi {
  using Ids = std::vector<std::int64_t>;

  // Creates the decks that the player lacks.
  static Request Init(OnSuccess ok = {}, OnError fail = {});
  static Request UpdateName(int no, const std::string& name, OnSuccess ok = {}, OnError fail = {});
  static Request Use(int no, OnSuccess ok = {}, OnError fail = {});
  static Request AutoEdit(int no, OnSuccess ok = {}, OnError fail = {});
  static Request Clear(int no, OnSuccess ok = {}, OnError fail = {});
  static Request Copy(int fromNo, int toNo, OnSuccess ok = {}, OnError fail = {});

  static Request UpdateLeaderCard(int no, std::int64_t userCardId, OnSuccess ok = {}, OnError fail = {});
  static Request MultiAddCard(int no, const Ids& userCardIds, OnSuccess ok = {}, OnError fail = {});
  // Pass `std::nullopt` as `toUserCardId` to take the card out, or call `RemoveCard`, which does
  // just that.
  static Request ReplaceCard(std::int64_t fromUserDeckCardId, std::optional<std::int64_t> toUserCardId,
                             OnSuccess ok = {}, OnError fail = {});
  static Request RemoveCard(std::int64_t fromUserDeckCardId, OnSuccess ok = {}, OnError fail = {});

  static Request UpdateLeaderBeast(int no, std::int64_t userBeastId, OnSuccess ok = {}, OnError fail = {});
  // `isSub` applies to every id in the list.
  static Request MultiAddBeast(int no, const Ids& userBeastIds, bool isSub, OnSuccess ok = {}, OnError fail = {});
  static Request ReplaceBeast(std::int64_t fromUserDeckBeastId, std::optional<std::int64_t> toUserBeastId,
                              OnSuccess ok = {}, OnError fail = {});
  static Request RemoveBeast(std::int64_t fromUserDeckBeastId, OnSuccess ok = {}, OnError fail = {});

  // Takes the entry id that `ReplaceCard` also takes, not the `userCardId` given to
  // `MultiAddCard`.
  static Request AddBoostCard(std::int64_t userDeckCardId, const Ids& userBeastIds, OnSuccess ok = {},
                              OnError fail = {});
  // `userBeastIds` is one list for the whole request, not one for each card.
  static Request ChangeBoostCard(std::int64_t addUserDeckCardId, std::int64_t removeUserDeckCardId,
                                 const Ids& userBeastIds, OnSuccess ok = {}, OnError fail = {});
  static Request RemoveBoostCard(std::int64_t userDeckCardId, OnSuccess ok = {}, OnError fail = {});
};

}  // namespace olvane
