// The player's own guild: its chat, its seats, its master and its join requests.

#include <algorithm>

#include "server/guild_world.h"
#include "server/players.h"
#include "server/route.h"
#include "server/text.h"

namespace olvane::server {
namespace {

constexpr std::int64_t kRequestsPerPage = 10;
// Measured by NameSize, where the ten full-width characters of the refusal message make 20.
constexpr std::int64_t kMaxNameSize = 20;

// Finds a membership by the player's id and refuses both a player without a guild and one from
// another guild than that of me. Routes that take a user id from the request go through here
// before they touch the member.
Row& MemberOfMyGuild(Request& request, const Row& me, const Value& userId) {
  Row* member = MembershipOf(request.world, userId);
  Require(member && (*member)["guild_id"] == me["guild_id"], "このメンバーはギルドにいません。");
  return *member;
}

constexpr std::int64_t kMessagesWithoutWindow = 30;

// Stamp groups below 100 are open to everybody. From 100 on, the stamp's own id has to be among
// those of the guild, so group 99 passes at once and group 100 is looked up.
bool MayUseStamp(World& world, const Value& guildId, const Row& stamp) {
  if (stamp["stamp_group_id"].Int() < 100) return true;
  const List ids = GuildStampIds(world, guildId);
  return std::ranges::find(ids, stamp["id"]) != ids.end();
}

}  // namespace

ROUTE("my_guilds/guild_messages") {
  const Row& member = MyMembership(request);
  answer["messages"] = GuildMessages(world, member["guild_id"], request.Int("offset"), request.Int("limit"));
  answer["guild_stamp_ids"] = GuildStampIds(world, member["guild_id"]);
}

// Answers with the same window of the chat as guild_messages, but oldest first.
ROUTE("my_guilds/message") {
  const Row& member = MyMembership(request);
  const std::string text{TrimBlanks(request.TypedText("text"))};
  // A missing stamp_id counts as 0, which means a text message. A message is one or the other:
  // with a stamp the text may be empty and is not stored.
  const std::int64_t stampId = request.OptionalInt("stamp_id").value_or(0);
  if (stampId > 0) {
    const Row* stamp = world["stamps"].Find(stampId);
    Require(stamp && MayUseStamp(world, member["guild_id"], *stamp), "このスタンプは使用できません。");
  } else {
    Require(!text.empty(), "文字が入力されていません。");
  }
  // Inserted before the window is read, so that the answer can already show the new message.
  world["guild_messages"].Insert({{"guild_id", member["guild_id"]},
                                  {"user_id", request.userId},
                                  {"text", stampId > 0 ? "" : text},
                                  {"stamp_id", stampId},
                                  {"created_at", world.Now()}});
  // The battle's chat sends neither: it takes its messages from the guild's channel.
  List window = GuildMessages(world, member["guild_id"], request.OptionalInt("offset").value_or(0),
                              request.OptionalInt("limit").value_or(kMessagesWithoutWindow));
  std::ranges::reverse(window);
  answer["messages"] = window;
}

// The trophy that the guild shows on its page.
ROUTE("my_guilds/update_guild_trophy") {
  const Row& me = MyMembership(request);
  // Looked up by trophy and guild together, so another guild's trophy is refused before any flag
  // changes.
  const Id chosen =
      world["guild_trophies"].AtBy({{"id", request.Int("guild_trophy_id")}, {"guild_id", me["guild_id"]}}).Id();
  for (Row& trophy : world["guild_trophies"].Where({{"guild_id", me["guild_id"]}}))
    trophy["represent"] = trophy.Id() == chosen;
}

// Seats refer to the membership row's id, not to the player's id, which is why the member is
// resolved first.
ROUTE("my_guilds/attach_position") {
  const Row& me = MyMasterMembership(request);
  Row& member = MemberOfMyGuild(request, me, request.Int("user_id"));
  Row& seat = world["guild_positions"].AtBy({{"id", request.Int("guild_position_id")}, {"guild_id", me["guild_id"]}});
  Require(seat["guild_user_id"].IsNull(), "この役職はすでに任命されています。");
  Require(!member["leader"].Bool(), "ギルドマスターは任命できません。");
  // Vacates whatever the member held, so that one member has one seat at most. It must come before
  // the new seat is filled, or it would empty that one too.
  for (Row& held : world["guild_positions"].Where({{"guild_user_id", member.Id()}})) held["guild_user_id"] = nullptr;
  seat.Set({{"guild_user_id", member.Id()}, {"gain_day", world.Now()}});
}

ROUTE("my_guilds/detach_position") {
  const Row& me = MyMasterMembership(request);
  const Row& member = MemberOfMyGuild(request, me, request.Int("user_id"));
  // The member is part of the lookup, so a request that arrives after the seat has changed hands
  // does not unseat the new holder.
  Row& seat = world["guild_positions"].AtBy(
      {{"id", request.Int("guild_position_id")}, {"guild_id", me["guild_id"]}, {"guild_user_id", member.Id()}});
  const Row* position = world["positions"].Find(seat["position_id"]);
  // Seats whose position name starts with "leader" move only through my_guilds/pass_leader. A seat
  // whose position is not found can still be vacated.
  Require(!position || !(*position)["name"].Text().starts_with("leader"), "ギルドマスターは解任できません。");
  seat["guild_user_id"] = nullptr;
  request.Say(MarkupSafe(member["label"].Text()) + "を解任しました。");
}

ROUTE("my_guilds/pass_leader") {
  Row& me = MyMembership(request);
  Require(me["leader"].Bool(), "ギルドマスターのみ操作できます。");
  Row& heir = MemberOfMyGuild(request, me, request.Int("user_id"));
  // With the same row as giver and heir, the two writes of the leader flag below would just cancel
  // out.
  Require(heir.Id() != me.Id(), "自分には引き継げません。");
  // Hands the leader seats to the heir and leaves the guild's other seats alone.
  for (Row& seat : world["guild_positions"].Where({{"guild_id", me["guild_id"]}})) {
    const Row* position = world["positions"].Find(seat["position_id"]);
    if (!position || !(*position)["name"].Text().starts_with("leader")) continue;
    seat["guild_user_id"] = heir.Id();
  }
  // Vacates the heir's ordinary seats. The leader seats have to be skipped here, since the loop
  // above has just given them to the heir and they match this search as well.
  for (Row& seat : world["guild_positions"].Where({{"guild_user_id", heir.Id()}})) {
    const Row* position = world["positions"].Find(seat["position_id"]);
    if (position && !(*position)["name"].Text().starts_with("leader")) seat["guild_user_id"] = nullptr;
  }
  me["leader"] = false;
  heir["leader"] = true;
  // The guild's card follows its master, so it changes along with the flags.
  world["guilds"].At(me["guild_id"])["leader_card_id"] = heir["leader_card_id"];
}

ROUTE("my_guilds/standup") {
  const std::string label{TrimBlanks(request.TypedText("label"))};
  Require(!label.empty(), "文字が入力されていません。");
  Require(NameSize(label) <= kMaxNameSize, "ギルド名が全角10文字を超えています。");
  const Row& me = MyMembership(request);
  // All refusals come before the membership is removed, so a refused request leaves the player in
  // the old guild.
  Require(MayLeave(world, me), "マスターを引き継がないと独立できません。");
  RemoveMember(world, me);
  Row& guild = FoundGuild(world, request.Me(), label);
  // Puts the new guild in the last grade but one by id: of 5 grades, index 3 is the fourth. At
  // least two grades must exist.
  guild["grade_id"] = world["grades"].All().SortBy("id").at(world["grades"].Count() - 2).get()["id"];
}

ROUTE("my_guilds/expel") {
  const Row& me = MyMasterMembership(request);
  const Row& member = MemberOfMyGuild(request, me, request.Int("target_user_id"));
  Require(!member["leader"].Bool(), "ギルドマスターは除名できません。");
  Require(member.Id() != me.Id(), "自分を除名することはできません。");
  // Copied out by value, because the membership row is gone after the next line while the player's
  // id is still needed.
  const Value userId = member["user_id"];
  RemoveMember(world, member);
  // Nobody is left without a guild: the expelled player finds themselves in one of their own.
  Row& user = world["users"].At(userId);
  user["_just_kicked"] = true;
  FoundGuild(world, user, user["label"].Text() + "のギルド");
}

ROUTE("my_guilds/update_approval") {
  const Row& me = MyMasterMembership(request);
  world["guilds"].At(me["guild_id"])["auto_approval"] = request.Flag("auto_approval");
}

ROUTE("my_guilds/update_approval_accept") {
  const Row& me = MyMasterMembership(request);
  world["guilds"]
      .At(me["guild_id"])
      .Set({{"auto_approval", request.Flag("auto_approval")},
            {"accept_request_at_top", request.Flag("accept_request_at_top")}});
}

// Pages 0 and 1 are both the first.
ROUTE("my_guilds/requests") {
  const Row& me = MyMembership(request);
  const Rows waiting = world["guild_user_requests"].Where({{"guild_id", me["guild_id"]}}).SortBy("id");
  const std::int64_t count = std::ssize(waiting);
  // Rounds up, with one page as the least: 0 and 10 requests make 1 page, 11 make 2.
  const std::int64_t pages = std::max<std::int64_t>(1, (count + kRequestsPerPage - 1) / kRequestsPerPage);
  // A page past the end shows the last one. The minimum of one page also keeps the bounds of the
  // clamp in order.
  const std::int64_t page = std::clamp<std::int64_t>(request.Int("page"), 1, pages);
  answer["requests"] = Row{{"list", waiting.Page(page, kRequestsPerPage).Map([&](const Row& asked) {
                              return asked.With({{"user", DescribeSender(world, asked["user_id"])}});
                            })},
                           {"total_pages", pages},
                           {"total_count", count},
                           {"current_page", page}};
}

}  // namespace olvane::server
