/*
 * Turns each change to a deck, its cards or its beasts into one `Post`. Calls that edit the deck
 * itself or add to it name it by `no`, while those that replace or remove an entry send the
 * entry's id and no deck number. `RemoveCard` and `RemoveBeast` have no route of their own: they
 * go through the replace calls with no successor. Beasts placed on a card use the separate
 * `deck_card_beasts/` routes.
 */
#include "model/decks/decks_api.h"

#include "model/decks/user_deck_beast.h"

namespace olvane {

// There is nothing to name yet, so the map of arguments is empty.
Request DecksApi::Init(OnSuccess ok, OnError fail) { return Post("decks/init", {}, ok, fail); }

Request DecksApi::UpdateName(int no, const std::string& name, OnSuccess ok, OnError fail) {
  return Post("decks/update_name", {{"no", no}, {"name", name}}, ok, fail);
}

Request DecksApi::Use(int no, OnSuccess ok, OnError fail) { return Post("decks/use", {{"no", no}}, ok, fail); }

Request DecksApi::AutoEdit(int no, OnSuccess ok, OnError fail) { return Post("decks/auto", {{"no", no}}, ok, fail); }

Request DecksApi::Clear(int no, OnSuccess ok, OnError fail) { return Post("decks/clear", {{"no", no}}, ok, fail); }

// The source comes first: `Copy(1, 3)` sends `from_no` 1 and `to_no` 3.
Request DecksApi::Copy(int fromNo, int toNo, OnSuccess ok, OnError fail) {
  return Post("decks/copy", {{"from_no", fromNo}, {"to_no", toNo}}, ok, fail);
}

Request DecksApi::UpdateLeaderCard(int no, std::int64_t userCardId, OnSuccess ok, OnError fail) {
  return Post("decks/update_leader_card", {{"no", no}, {"user_card_id", userCardId}}, ok, fail);
}

Request DecksApi::MultiAddCard(int no, const Ids& userCardIds, OnSuccess ok, OnError fail) {
  return Post("decks/multi_add_card", {{"no", no}, {"user_card_ids", userCardIds}}, ok, fail);
}

// The first id is of the card's entry in a deck, the second of a user card. An empty second id
// asks for the entry to be left without a card, which is what `RemoveCard` relies on.
Request DecksApi::ReplaceCard(std::int64_t fromUserDeckCardId, std::optional<std::int64_t> toUserCardId, OnSuccess ok,
                              OnError fail) {
  return Post("decks/replace_card", {{"from_user_deck_card_id", fromUserDeckCardId}, {"to_user_card_id", toUserCardId}},
              ok, fail);
}

Request DecksApi::RemoveCard(std::int64_t fromUserDeckCardId, OnSuccess ok, OnError fail) {
  return ReplaceCard(fromUserDeckCardId, std::nullopt, ok, fail);
}

Request DecksApi::UpdateLeaderBeast(int no, std::int64_t userBeastId, OnSuccess ok, OnError fail) {
  return Post("decks/update_leader_beast", {{"no", no}, {"user_beast_id", userBeastId}}, ok, fail);
}

// One `kind` covers the whole list, so main and sub beasts need separate requests.
Request DecksApi::MultiAddBeast(int no, const Ids& userBeastIds, bool isSub, OnSuccess ok, OnError fail) {
  const int kind = static_cast<int>(isSub ? UserDeckBeast::KIND::Sub : UserDeckBeast::KIND::Main);
  return Post("decks/multi_add_beast", {{"no", no}, {"user_beast_ids", userBeastIds}, {"kind", kind}}, ok, fail);
}

// An empty `toUserBeastId` means removal, as for cards. The request carries no `kind`, unlike the
// one from `MultiAddBeast`.
Request DecksApi::ReplaceBeast(std::int64_t fromUserDeckBeastId, std::optional<std::int64_t> toUserBeastId,
                               OnSuccess ok, OnError fail) {
  return Post("decks/replace_beast",
              {{"from_user_deck_beast_id", fromUserDeckBeastId}, {"to_user_beast_id", toUserBeastId}}, ok, fail);
}

Request DecksApi::RemoveBeast(std::int64_t fromUserDeckBeastId, OnSuccess ok, OnError fail) {
  return ReplaceBeast(fromUserDeckBeastId, std::nullopt, ok, fail);
}

// The whole list goes to one card, named by its entry in the deck.
Request DecksApi::AddBoostCard(std::int64_t userDeckCardId, const Ids& userBeastIds, OnSuccess ok, OnError fail) {
  return Post("deck_card_beasts/add", {{"user_deck_card_id", userDeckCardId}, {"user_beast_ids", userBeastIds}}, ok,
              fail);
}

// Names two card entries in one request, the one that gains first. Swapped arguments compile and
// exchange their roles.
Request DecksApi::ChangeBoostCard(std::int64_t addUserDeckCardId, std::int64_t removeUserDeckCardId,
                                  const Ids& userBeastIds, OnSuccess ok, OnError fail) {
  return Post("deck_card_beasts/replace",
              {{"add_user_deck_card_id", addUserDeckCardId},
               {"remove_user_deck_card_id", removeUserDeckCardId},
               {"user_beast_ids", userBeastIds}},
              ok, fail);
}

// Sends no beast ids, so a single beast cannot be picked out with this call.
Request DecksApi::RemoveBoostCard(std::int64_t userDeckCardId, OnSuccess ok, OnError fail) {
  return Post("deck_card_beasts/remove_all", {{"user_deck_card_id", userDeckCardId}}, ok, fail);
}

}  // namespace olvane
