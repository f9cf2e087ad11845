/*
 * Declares static calls that keep no state, one for each change to a deck's hearts or subbreaks.
 * Both callbacks may be left out, but to give `fail` a caller must also give `ok`, if only as
 * `{}`.
 */
#pragma once

#include "net/api.h"

namespace olvane {

// The requests that change a deck's dragon breaks and sub breaks. `no` is `UserDeck::No`.
struct DeckHeartsApi {
  static Request AutoEdit(int no, OnSuccess ok = {}, OnError fail = {});
  static Request Add(int no, std::int64_t userBeastId, OnSuccess ok = {}, OnError fail = {});
  static Request Replace(int no, std::int64_t heartId, std::int64_t userBeastId, OnSuccess ok = {}, OnError fail = {});
  // Takes the `heartId` that `Replace` also takes, not the `userBeastId` given to `Add`.
  static Request Remove(int no, std::int64_t heartId, OnSuccess ok = {}, OnError fail = {});
  static Request RemoveAll(int no, OnSuccess ok = {}, OnError fail = {});

  static Request AutoEditSubbreak(int no, OnSuccess ok = {}, OnError fail = {});
  static Request AddSubBreak(int no, std::int64_t userBeastSubbreakId, OnSuccess ok = {}, OnError fail = {});
  static Request ReplaceSubBreak(int no, std::int64_t fromUserDeckSubbreakId, std::int64_t toUserBeastSubbreakId,
                                 OnSuccess ok = {}, OnError fail = {});
  // Takes the id of the deck's own entry, not the `userBeastSubbreakId` it was added by.
  static Request RemoveSubBreak(int no, std::int64_t userDeckSubbreakId, OnSuccess ok = {}, OnError fail = {});
};

}  // namespace olvane
