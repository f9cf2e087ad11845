/*
 * Sends the changes to a deck's hearts and subbreaks, each as one `Post` with its arguments in a
 * map under snake case keys. The callbacks are handed on as they came, and the caller gets back
 * the `Request` that `Post` returns. Hearts go to the `deck_hearts/` routes and subbreaks to the
 * `deck_subbreaks/` ones.
 */
#include "model/decks/deck_hearts_api.h"

namespace olvane {

Request DeckHeartsApi::AutoEdit(int no, OnSuccess ok, OnError fail) {
  return Post("deck_hearts/auto", {{"no", no}}, ok, fail);
}

Request DeckHeartsApi::Add(int no, std::int64_t userBeastId, OnSuccess ok, OnError fail) {
  return Post("deck_hearts/add", {{"no", no}, {"user_beast_id", userBeastId}}, ok, fail);
}

// The heart that goes is named by its `heart_id`, the one that comes by a `user_beast_id`. Both
// are `std::int64_t`, so swapped arguments still compile.
Request DeckHeartsApi::Replace(int no, std::int64_t heartId, std::int64_t userBeastId, OnSuccess ok, OnError fail) {
  return Post("deck_hearts/replace", {{"no", no}, {"heart_id", heartId}, {"user_beast_id", userBeastId}}, ok, fail);
}

Request DeckHeartsApi::Remove(int no, std::int64_t heartId, OnSuccess ok, OnError fail) {
  return Post("deck_hearts/remove", {{"no", no}, {"heart_id", heartId}}, ok, fail);
}

Request DeckHeartsApi::RemoveAll(int no, OnSuccess ok, OnError fail) {
  return Post("deck_hearts/remove_all", {{"no", no}}, ok, fail);
}

// Carries the same lone `no` as `AutoEdit`; just the route tells the two requests apart.
Request DeckHeartsApi::AutoEditSubbreak(int no, OnSuccess ok, OnError fail) {
  return Post("deck_subbreaks/auto", {{"no", no}}, ok, fail);
}

Request DeckHeartsApi::AddSubBreak(int no, std::int64_t userBeastSubbreakId, OnSuccess ok, OnError fail) {
  return Post("deck_subbreaks/add", {{"no", no}, {"user_beast_subbreak_id", userBeastSubbreakId}}, ok, fail);
}

// The old subbreak is named by the kind of id that `RemoveSubBreak` takes, the new one by the kind
// that `AddSubBreak` takes.
Request DeckHeartsApi::ReplaceSubBreak(int no, std::int64_t fromUserDeckSubbreakId, std::int64_t toUserBeastSubbreakId,
                                       OnSuccess ok, OnError fail) {
  return Post("deck_subbreaks/replace",
              {{"no", no},
               {"from_user_deck_subbreak_id", fromUserDeckSubbreakId},
               {"to_user_beast_subbreak_id", toUserBeastSubbreakId}},
              ok, fail);
}

Request DeckHeartsApi::RemoveSubBreak(int no, std::int64_t userDeckSubbreakId, OnSuccess ok, OnError fail) {
  return Post("deck_subbreaks/remove", {{"no", no}, {"user_deck_subbreak_id", userDeckSubbreakId}}, ok, fail);
}

}  // namespace olvane
