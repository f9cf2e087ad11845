// Other players: their profiles, blocks, greetings and messages. And the pairing with Twitter.

#include "server/missions.h"
#include "server/players.h"
#include "server/rewards.h"
#include "server/route.h"
#include "server/text.h"

namespace olvane::server {
namespace {

// Where a message's writer stands towards its receiver. Anyone is only a filter that lets every
// message through; SenderOf never returns it.
enum class Sender { Anyone, GuildMember, Friend, Other };

// Values of a user's deck_open_type. With any other value, users/used_deck shows the deck to its
// owner alone.
constexpr int kDeckOpenToGuild = 1;
constexpr int kDeckOpenToAll = 2;
// Paid to both sides, the one who greets and the one who is greeted.
constexpr int kHelloGachap = 10;
constexpr int kCommentGachap = 5;
constexpr int kHelloLetter = 3;
constexpr int kMessagesOnProfile = 10;
constexpr int kMessagesInHistory = 50;

// Both players need a membership row, so two players without a guild do not count as mates.
bool AreGuildMates(World& world, const Value& a, const Value& b) {
  const Row* first = MembershipOf(world, a);
  const Row* second = MembershipOf(world, b);
  return first && second && (*first)["guild_id"] == (*second)["guild_id"];
}

// The guild is tested first, so a guild mate whom the receiver also follows counts as GuildMember,
// and each message falls into exactly one group. Friend depends on the receiver following the
// writer, not the other way round.
Sender SenderOf(World& world, const Row& message) {
  if (AreGuildMates(world, message["user_id"], message["from_user_id"])) return Sender::GuildMember;
  return Follows(world, message["user_id"], message["from_user_id"]) ? Sender::Friend : Sender::Other;
}

List DescribeMessages(World& world, const Rows& messages) {
  return messages.Map([&](const Row& message) {
    Row shown =
        message.With({{"at_time", message["at"]}, {"from_user", DescribePlayer(world, message["from_user_id"])}});
    // Only the faved lists can bring a deleted message here, since MessagesTo leaves those out.
    // The text is replaced in the copy, and the stored row keeps its own.
    if (!message["deleted_at"].IsNull()) shown["text"] = "削除済みのメッセージです。";
    return shown;
  });
}

// The sender filter runs before the cut, so count limits the matching messages, not the ones
// looked through. The highest ids come first.
List MessagesTo(World& world, Id userId, Sender sender, std::int64_t count) {
  const Rows kept = world["user_messages"].Where({{"user_id", userId}, {"deleted_at", nullptr}});
  const Rows chosen =
      kept.Filter([&](const Row& message) { return sender == Sender::Anyone || SenderOf(world, message) == sender; });
  return DescribeMessages(world, chosen.SortByDescending("id").Slice(0, count));
}

// Deleted messages stay in this list and keep their place in the paging; DescribeMessages blanks
// out their text.
List FavedMessagesOf(World& world, Id userId, std::int64_t offset, std::int64_t count) {
  const Rows faved = world["user_messages"].Where({{"user_id", userId}, {"faved", true}});
  return DescribeMessages(world, faved.SortByDescending("id").Slice(offset, count));
}

void AnswerHistory(Request& request, Sender sender) {
  request.answer["user_messages"] = MessagesTo(request.world, request.Int("user_id"), sender, kMessagesInHistory);
}

// Each list is cut to ten on its own, so the all-kind list is not the sum of the others. If the
// ten highest ids are all from guild mates, a friend's older message shows under friends but not
// under all kinds.
Row MessageListsOf(World& world, Id userId) {
  return {{"user_messages_from_guild_member", MessagesTo(world, userId, Sender::GuildMember, kMessagesOnProfile)},
          {"user_messages_from_friend", MessagesTo(world, userId, Sender::Friend, kMessagesOnProfile)},
          {"user_messages_from_other", MessagesTo(world, userId, Sender::Other, kMessagesOnProfile)},
          {"user_messages_all_kind", MessagesTo(world, userId, Sender::Anyone, kMessagesOnProfile)},
          {"faved_user_message_list", FavedMessagesOf(world, userId, 0, kMessagesOnProfile)}};
}

// 0 for none, 1 for the asking player's own invitation, 2 for a guild mate's.
int InvitationOf(Request& request, Id userId) {
  const Row* member = MembershipOf(request.world, request.userId);
  if (!member) return 0;
  // The search goes by guild, not by inviter, so an invitation sent by any member is found; the
  // inviter then decides between 1 and 2.
  const Row* scout =
      request.world["guild_user_scouts"].FindBy({{"guild_id", (*member)["guild_id"]}, {"scouted_user_id", userId}});
  if (!scout) return 0;
  return (*scout)["user_id"] == request.userId ? 1 : 2;
}

// A block in either direction cuts the contact, and so does an unknown id or the player's own.
// Routes that take many ids use this to skip a player instead of failing.
bool CanReach(Request& request, Id userId) {
  World& world = request.world;
  return userId != request.userId && world["users"].Find(userId) && !Blocks(world, userId, request.userId) &&
         !Blocks(world, request.userId, userId);
}

// Greeting a player, and commenting to them, each earn points once a day.
Row& TodaysHello(Request& request, Id userId) {
  // One row per pair, direction and day, shared by greeting and comment: "at" stays null until the
  // greeting, "_commented" unset until the comment. A new day finds no row and so starts afresh.
  return request.world["user_hellos"].FindOrInsert(
      {{"user_id", userId}, {"from_user_id", request.userId}, {"_day", request.world.Today()}});
}

Row Greet(Request& request, Id userId) {
  World& world = request.world;
  AdvanceMissions(world, request.userId, MissionKind::Hello);
  Row& hello = TodaysHello(request, userId);
  // This must be read before "at" is set below. The first greeting of the day gives 10 points to
  // each side, a second one 0. A comment sent earlier that day leaves "at" null, so the greeting
  // after it still pays.
  const int points = hello["at"].IsNull() ? kHelloGachap : 0;
  hello.Set({{"at", world.Now()}, {"user_gachap", points}, {"from_user_gachap", points}});
  for (const Id receiver : {userId, request.userId}) GrantItem(world, receiver, item::kGachap, points);
  // Adds up over the players greeted in one request, counting those the asking player has not
  // commented to today.
  if (!hello["_commented"].Bool()) request.answer["not_yet_comments"] += 1;
  request.answer["comment_gachap"] = kCommentGachap;
  return hello;
}

}  // namespace

ROUTE("users/show") {
  const Id userId = request.Int("user_id");
  Row user = DescribePlayer(world, userId).With(MessageListsOf(world, userId));
  // The first two flags look from the asking player's side, while user_blocks holds the opposite
  // case, the shown player's block against the asker.
  user.Set({{"faved", Follows(world, request.userId, userId)},
            {"blocked", Blocks(world, request.userId, userId)},
            {"user_invited", InvitationOf(request, userId)},
            {"user_titles", world["user_titles"].Where({{"user_id", userId}})},
            {"user_blocks", world["user_blocks"].Where({{"user_id", userId}, {"target_user_id", request.userId}})}});
  if (const Row* deck = UsedDeckOf(world, userId)) user["user_decks"].Add(DescribeDeck(world, *deck));
  answer["user"] = std::move(user);
}

ROUTE("users/find") {
  // The field "id" carries an invite code, not a user id; spaces around it are trimmed off.
  const Row* user = world["users"].FindBy({{"invite_code", std::string(Trim(request.Field("id")))}});
  if (!user) return request.Say("該当するプレイヤーが見つかりませんでした。");
  Row found = DescribePlayer(world, user->Id());
  // The player search shows only a player whose registration on the recruiting board stands.
  found["user_search"] = world["user_searches"].FindBy({{"user_id", user->Id()}, {"hide", false}});
  answer["user"] = std::move(found);
}

ROUTE("users/used_deck") {
  const Row& user = world["users"].At(request.Int("user_id"));
  // Owners see their own deck whatever its setting. A player with no deck in use gets the same
  // refusal as one whose deck is closed.
  const bool isOpen = user.Id() == request.userId || user["deck_open_type"] == kDeckOpenToAll ||
                      (user["deck_open_type"] == kDeckOpenToGuild && AreGuildMates(world, user.Id(), request.userId));
  const Row* deck = UsedDeckOf(world, user.Id());
  Require(isOpen && deck, "デッキは公開されていません。");
  answer["user_deck"] = DescribeDeck(world, *deck).With({{"user", DescribePlayer(world, user.Id())}});
}

// A player who has never fought has a record of noughts, not a missing one.
ROUTE("users/user_summary") {
  const Id userId = world["users"].At(request.Int("user_id")).Id();
  if (const Row* summary = world["user_summaries"].FindBy({{"user_id", userId}})) {
    answer["user_summary"] = *summary;
    return;
  }
  // Built for the answer only; no row is stored for the player.
  Row empty{{"user_id", userId}};
  for (const char* column : {"attend_count", "stun_count", "heart_count", "max_assault_damage", "max_magic_damage",
                             "max_critical_count", "max_backup_damage", "max_yell"}) {
    empty[column] = 0;
  }
  answer["user_summary"] = std::move(empty);
}

ROUTE("users/block_user") {
  const Id targetId = world["users"].At(request.Int("target_user_id")).Id();
  // A second block of the same player is refused, which keeps this route to one row per pair.
  Require(targetId != request.userId && !Blocks(world, request.userId, targetId), "ブロックできませんでした。");
  world["user_blocks"].Insert({{"user_id", request.userId}, {"target_user_id", targetId}, {"at", world.Now()}});
  // Blocking ends the following in both directions, and unblocking later does not bring it back.
  Unfollow(world, request.userId, targetId);
  Unfollow(world, targetId, request.userId);
  request.Say("ブロックしました。");
}

ROUTE("users/unblock_user") {
  world["user_blocks"].EraseWhere({{"user_id", request.userId}, {"target_user_id", request.Int("target_user_id")}});
}

ROUTE("users/my_blocks") {
  answer["my_blocks"] = request.Mine("user_blocks").Map([&](const Row& block) {
    return DescribePlayer(world, block["target_user_id"]).With({{"blocked_at", block["at"]}});
  });
}

ROUTE("users/hello") {
  const Id userId = request.Int("user_id");
  Require(userId != request.userId, "自分にはあいさつできません。");
  // CanReach covers this case and the one above too. They are tested first for their clearer
  // messages, which leaves the general refusal for unknown players and for those who block the
  // asker.
  Require(!Blocks(world, request.userId, userId),
          "ブロック中のプレイヤーにはあいさつできません。\nブロックを解除してからお試しください。");
  Require(CanReach(request, userId), "あいさつできませんでした。");
  answer["hello"] = Greet(request, userId);
}

ROUTE("users/hello_all") {
  // Set before the loop, so the answer holds an empty list when nobody can be reached. An id sent
  // twice is greeted twice, the second time for 0 points.
  answer["hellos"] = List();
  for (const Id userId : request.Ints("user_ids")) {
    if (CanReach(request, userId)) answer["hellos"].Add(Greet(request, userId));
  }
}

ROUTE("users/post_message_all") {
  const std::string text = request.TypedText("text");
  Require(!Trim(text).empty(), "コメントを入力してください。");
  for (const Id userId : request.Ints("to_user_ids")) {
    if (!CanReach(request, userId)) continue;
    world["user_messages"].Insert(
        {{"user_id", userId}, {"from_user_id", request.userId}, {"text", text}, {"at", world.Now()}});
    // One letter of this kind per receiver: further comments renew its time instead of adding
    // letters.
    world["user_letters"]
        .FindOrInsert({{"user_id", userId}, {"kind", kHelloLetter}})
        .Set({{"label", "あいさつが届いています。"}, {"page_name", "profile"}, {"lettered_at", world.Now()}});
    // A reference into the day's row, so the assignment below marks it. Every comment is stored,
    // but only the first to each receiver in a day pays: three new receivers bring the sender 3 x
    // 10 = 30 points and each of them 5.
    Value& commented = TodaysHello(request, userId)["_commented"];
    // What the greeting popup promised: twice the points to the one who comments, once to the one greeted.
    if (!commented.Bool()) {
      GrantItem(world, request.userId, item::kGachap, kCommentGachap * 2);
      GrantItem(world, userId, item::kGachap, kCommentGachap);
    }
    commented = true;
  }
  request.Say("コメントしました。");
}

ROUTE("users/user_messages_for_other") { AnswerHistory(request, Sender::Anyone); }
ROUTE("users/user_messages_from_guild_member") { AnswerHistory(request, Sender::GuildMember); }
ROUTE("users/user_messages_from_friend") { AnswerHistory(request, Sender::Friend); }
ROUTE("users/user_messages_from_other") { AnswerHistory(request, Sender::Other); }

ROUTE("home/get_latest_messages") {
  const Id me = request.userId;
  const std::int64_t count = request.OptionalInt("count").value_or(kMessagesOnProfile);
  // The third key ends in "others" here, but in "other" on the profile.
  answer.Set({{"user_messages_from_guild_member", MessagesTo(world, me, Sender::GuildMember, count)},
              {"user_messages_from_friend", MessagesTo(world, me, Sender::Friend, count)},
              {"user_messages_from_others", MessagesTo(world, me, Sender::Other, count)},
              {"faved_user_message_list", FavedMessagesOf(world, me, 0, count)}});
}

// The index counts messages to skip, not pages: index 10 with count 10 gives the 11th to the 20th.
ROUTE("users/faved_user_message_list") {
  answer["faved_user_message_list"] =
      FavedMessagesOf(world, request.userId, request.Int("index"), request.Int("count"));
}

ROUTE("users/fav_user_message") { request.Mine("user_messages", request.Int("user_message_id"))["faved"] = true; }
ROUTE("users/unfav_user_message") { request.Mine("user_messages", request.Int("user_message_id"))["faved"] = false; }

ROUTE("users/destroy_messages") {
  for (const Id id : request.Ints("message_ids")) {
    Row& message = world["user_messages"].At(id);
    // Receiver and writer may both delete. They share one row, so a deletion by either takes the
    // message out of the receiver's lists.
    Require(message["user_id"] == request.userId || message["from_user_id"] == request.userId,
            "削除できませんでした。");
    // The row is only marked, which lets the faved list still show a placeholder for it.
    message["deleted_at"] = world.Now();
  }
}

ROUTE("users/get_pin_code_url") { answer["pin_code_url"] = "https://twitter.example/oauth/authorize"; }

ROUTE("users/register_pin_code_for_twitter") {
  Require(ParseInt(request.Field("pin_code")).has_value(), "PINコードが正しくありません。");
  request.MyRow("user_twitter_parameters")["is_authorized"] = true;
  request.Say("Twitterと連携しました。");
}

}  // namespace olvane::server
