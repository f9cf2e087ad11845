/*
 * Posts the requests that concern other players (looking them up, greeting, following, blocking
 * and writing to them) along with the tutorial steps, potential points and Twitter posting. Each
 * method fills a form and passes `ok` and `fail` straight to `Post`; it keeps no state and checks
 * no argument. The paths don't always follow the method names: the tutorial steps use `init/`,
 * following uses `friends/`, and one message list uses `home/`. The records at the top describe
 * the answers that the callbacks read.
 */
#include "model/account/users_api.h"

#include "model/account/user_summary.h"
#include "model/core/table.h"
#include "model/decks/user_deck.h"
#include "model/social/block_user.h"
#include "model/social/fav_user.h"
#include "model/social/other_user.h"
#include "model/social/user_hello.h"
#include "model/social/user_message.h"

namespace olvane {

RECORD(UsersApi::UserAnswer, COLUMNS(User));
RECORD(UsersApi::UsedDeckAnswer, COLUMNS(UserDeck));
RECORD(UsersApi::TutorialStartAnswer, COLUMNS(Key));
// Has the same single column as `UserAnswer` but another record type behind it, `FavUser` instead
// of `OtherUser`. The caller of `Find` picks the view by choosing which of the two to read.
RECORD(UsersApi::FavUserAnswer, COLUMNS(User));
RECORD(UsersApi::UserSummaryAnswer, COLUMNS(UserSummary));
RECORD(UsersApi::MyBlocksAnswer, COLUMNS(MyBlocks));
RECORD(UsersApi::HelloAnswer, COLUMNS(Hello, CommentGachap, NotYetComments));
// Both lists share one record, so a reader has to take the list that fits the request it made.
RECORD(UsersApi::UserMessagesAnswer, COLUMNS(UserMessages, FavedUserMessageList));
// Differs from `HelloAnswer` only in holding a list of greetings; the two counters have the same
// names in both.
RECORD(UsersApi::HelloAllAnswer, COLUMNS(Hellos, CommentGachap, NotYetComments));
RECORD(UsersApi::PinCodeUrlAnswer, COLUMNS(PinCodeUrl));

// The enum is sent as its number, which starts at 1: `Ios` is 1, `And` 2, `AuMarket` 3 and
// `Amazon` 4. Reordering the enum or inserting a value in the middle would change what the server
// is told.
Request UsersApi::TutorialStart2(OSType osType, OnSuccess ok, OnError fail) {
  return Post("init/tutorial_start2", {{"os", static_cast<int>(osType)}}, ok, fail);
}

Request UsersApi::TutorialAssignInitialCard(OnSuccess ok, OnError fail) {
  return Post("init/tutorial_assign_initial_card", {}, ok, fail);
}

// The name and the invite code go in one request; an empty code is still sent under its key.
Request UsersApi::RegisterUser(const std::string& label, const std::string& inviteCode, OnSuccess ok, OnError fail) {
  return Post("init/register_user_label_and_invite_code", {{"label", label}, {"invite_code", inviteCode}}, ok, fail);
}

Request UsersApi::FinishTutorial2(OnSuccess ok, OnError fail) { return Post("init/finish_tutorial2", {}, ok, fail); }

Request UsersApi::SettingForTutorialFinish2(bool isDragonBattleTutorialFinished, OnSuccess ok, OnError fail) {
  return Post("init/setting_for_tutorial_finish2", {{"is_dragon_battle", isDragonBattleTutorialFinished}}, ok, fail);
}

// The invite code is posted under the key `id`. It is a text, unlike the numeric `user_id` that
// `Show` takes.
Request UsersApi::Find(const std::string& inviteCode, OnSuccess ok, OnError fail) {
  return Post("users/find", {{"id", inviteCode}}, ok, fail);
}

Request UsersApi::TrySearch(std::int64_t userId, OnSuccess ok, OnError fail) {
  return Post("users/try_search", {{"user_id", userId}}, ok, fail);
}

Request UsersApi::Show(std::int64_t userId, OnSuccess ok, OnError fail) {
  return Post("users/show", {{"user_id", userId}}, ok, fail);
}

// Answers with the deck alone; read it with `UsedDeckAnswer`, where the deck may be none.
Request UsersApi::UsedDeck(std::int64_t userId, OnSuccess ok, OnError fail) {
  return Post("users/used_deck", {{"user_id", userId}}, ok, fail);
}

// Inside `UsersApi` the plain name `UserSummary` finds this method, which is why the header writes
// `olvane::UserSummary` when it means the record.
Request UsersApi::UserSummary(std::int64_t userId, OnSuccess ok, OnError fail) {
  return Post("users/user_summary", {{"user_id", userId}}, ok, fail);
}

// `kind` goes into the form without a cast, unlike the `OSType` in `TutorialStart2`, which is a
// plain enum class.
Request UsersApi::Sicks(SickKind kind, OnSuccess ok, OnError fail) {
  return Post("users/sicks", {{"kind", kind}}, ok, fail);
}

Request UsersApi::Hello(std::int64_t userId, OnSuccess ok, OnError fail) {
  return Post("users/hello", {{"user_id", userId}}, ok, fail);
}

// Sends the whole list in one request instead of one `Hello` per player. An empty list is not
// caught here and would still be posted.
Request UsersApi::HelloAll(const std::vector<std::int64_t>& userIds, OnSuccess ok, OnError fail) {
  return Post("users/hello_all", {{"user_ids", userIds}}, ok, fail);
}

Request UsersApi::Cheer(std::int64_t userId, OnSuccess ok, OnError fail) {
  return Post("users/cheer", {{"user_id", userId}}, ok, fail);
}

// Batches the ids in the same way as `HelloAll`.
Request UsersApi::CheerAll(const std::vector<std::int64_t>& userIds, OnSuccess ok, OnError fail) {
  return Post("users/cheer_all", {{"user_ids", userIds}}, ok, fail);
}

Request UsersApi::MyCheersCountToday(OnSuccess ok, OnError fail) {
  return Post("users/my_cheers_count_today", {}, ok, fail);
}

// `isSilent` is posted as `silent`, the same key that `MyApi::Follows` uses.
Request UsersApi::Follow(std::int64_t userId, bool isSilent, OnSuccess ok, OnError fail) {
  return Post("friends/follow", {{"user_id", userId}, {"silent", isSilent}}, ok, fail);
}

// Undoes `Follow` and needs only the player's id.
Request UsersApi::RemoveFollow(std::int64_t userId, OnSuccess ok, OnError fail) {
  return Post("friends/unfollow", {{"user_id", userId}}, ok, fail);
}

// Posts the id as `target_user_id`, as `UnblockUser` does, and not as the `user_id` of most
// requests here.
Request UsersApi::BlockUser(std::int64_t targetUserId, OnSuccess ok, OnError fail) {
  return Post("users/block_user", {{"target_user_id", targetUserId}}, ok, fail);
}

Request UsersApi::UnblockUser(std::int64_t targetUserId, OnSuccess ok, OnError fail) {
  return Post("users/unblock_user", {{"target_user_id", targetUserId}}, ok, fail);
}

Request UsersApi::MyBlocks(OnSuccess ok, OnError fail) { return Post("users/my_blocks", {}, ok, fail); }

Request UsersApi::BlockMe(int targetUserId, OnSuccess ok, OnError fail) {
  return Post("users/block_me", {{"target_user_id", targetUserId}}, ok, fail);
}

// This and the next three requests post the same form, so the path alone decides whose messages
// come back. A mix-up between them would still be a valid request.
Request UsersApi::UserMessages(std::int64_t userId, OnSuccess ok, OnError fail) {
  return Post("users/user_messages_for_other", {{"user_id", userId}}, ok, fail);
}

Request UsersApi::UserMessagesFromGuildMember(std::int64_t userId, OnSuccess ok, OnError fail) {
  return Post("users/user_messages_from_guild_member", {{"user_id", userId}}, ok, fail);
}

Request UsersApi::UserMessagesFromFriend(std::int64_t userId, OnSuccess ok, OnError fail) {
  return Post("users/user_messages_from_friend", {{"user_id", userId}}, ok, fail);
}

Request UsersApi::UserMessagesFromOther(std::int64_t userId, OnSuccess ok, OnError fail) {
  return Post("users/user_messages_from_other", {{"user_id", userId}}, ok, fail);
}

// Reads a stretch of the kept messages, given by `index` and `count`; neither is checked for being
// negative or zero.
Request UsersApi::UserMessagesFavProfile(int index, int count, OnSuccess ok, OnError fail) {
  return Post("users/faved_user_message_list", {{"index", index}, {"count", count}}, ok, fail);
}

// Takes no range, unlike `UserMessagesFavProfile`.
Request UsersApi::UserMessagesFavHome(OnSuccess ok, OnError fail) {
  return Post("home/get_latest_messages", {}, ok, fail);
}

// Despite its likeness to the two listings above, this one marks a single message as kept.
Request UsersApi::UserMessagesFav(std::int64_t userMessageId, OnSuccess ok, OnError fail) {
  return Post("users/fav_user_message", {{"user_message_id", userMessageId}}, ok, fail);
}

// Takes back what `UserMessagesFav` did, by the same message id. The path is `unfav_user_message`,
// so this is not the way to delete a message; `DestroyMessages` is.
Request UsersApi::DestroyFavMessages(std::int64_t userMessageId, OnSuccess ok, OnError fail) {
  return Post("users/unfav_user_message", {{"user_message_id", userMessageId}}, ok, fail);
}

// Several messages go at once, but with a single `userId` for all of them.
Request UsersApi::DestroyMessages(std::int64_t userId, const std::vector<std::int64_t>& messageIds, OnSuccess ok,
                                  OnError fail) {
  return Post("users/destroy_messages", {{"user_id", userId}, {"message_ids", messageIds}}, ok, fail);
}

Request UsersApi::PostMessage(std::int64_t toUserId, const std::string& text, OnSuccess ok, OnError fail) {
  return Post("users/post_message", {{"to_user_id", toUserId}, {"text", text}}, ok, fail);
}

// Sends one text to every player in the list. The key is the plural `to_user_ids`, where
// `PostMessage` uses `to_user_id`.
Request UsersApi::PostMessageAll(const std::vector<std::int64_t>& toUserIds, const std::string& text, OnSuccess ok,
                                 OnError fail) {
  return Post("users/post_message_all", {{"to_user_ids", toUserIds}, {"text", text}}, ok, fail);
}

Request UsersApi::DestroyNews(int kind, OnSuccess ok, OnError fail) {
  return Post("users/destroy_news", {{"kind", kind}}, ok, fail);
}

// `point` is posted as given, with no check here against the points that the player has left.
Request UsersApi::AddPotentialPoint(int userPotentialId, int point, OnSuccess ok, OnError fail) {
  return Post("users/add_potential_point", {{"user_potential_id", userPotentialId}, {"point", point}}, ok, fail);
}

// Names no potential, whereas `AddPotentialPoint` picks one by its id.
Request UsersApi::ResetPotentialPoint(OnSuccess ok, OnError fail) {
  return Post("users/reset_potential_point", {}, ok, fail);
}

Request UsersApi::RecoverApByPower(OnSuccess ok, OnError fail) {
  return Post("users/recover_ap_by_power", {}, ok, fail);
}

// First of the steps for linking Twitter: the player opens the page from this answer, receives a
// pin code there, and the code then goes to `RegisterPinCodeForTwitter`.
Request UsersApi::GetPinCodeURL(OnSuccess ok, OnError fail) { return Post("users/get_pin_code_url", {}, ok, fail); }

Request UsersApi::RegisterPinCodeForTwitter(const std::string& pinCode, OnSuccess ok, OnError fail) {
  return Post("users/register_pin_code_for_twitter", {{"pin_code", pinCode}}, ok, fail);
}

// The message is passed on whole; its length is neither checked nor cut here.
Request UsersApi::PostToTwitter(const std::string& tweetMessage, OnSuccess ok, OnError fail) {
  return Post("users/post_to_twitter", {{"tweet_message", tweetMessage}}, ok, fail);
}

}  // namespace olvane
