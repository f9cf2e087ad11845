// Any guild: its page, its name, and joining it.

#include "server/guild_world.h"
#include "server/players.h"
#include "server/route.h"
#include "server/text.h"

namespace olvane::server {
namespace {

constexpr std::int64_t kMaxNameSize = 20;
constexpr std::int64_t kRecommendedPerPage = 10;

Row& MyMembership(Request& request) {
  Row* member = MembershipOf(request.world, request.userId);
  Require(member != nullptr, "ギルドに所属していません。");
  return *member;
}

Row& MyMasterMembership(Request& request) {
  Row& member = MyMembership(request);
  Require(HasMasterRole(request.world, member), "ギルドマスターまたはサブマスターのみ操作できます。");
  return member;
}

void CheckName(const std::string& name) {
  Require(!name.empty(), "文字が入力されていません。");
  Require(NameSize(name) <= kMaxNameSize, "ギルド名が全角10文字を超えています。");
}

}  // namespace

ROUTE("guilds/show") {
  Value guildId = request.OptionalInt("guild_id");
  if (guildId.IsNull()) guildId = MyMembership(request)["guild_id"];
  Require(world["guilds"].Find(guildId) != nullptr, "ギルドが見つかりません。");
  answer["guild"] = DescribeGuildPage(world, guildId);
}

ROUTE("guilds/update_label") {
  const std::string label{Trim(request.Field("text"))};
  CheckName(label);
  Row& member = MyMasterMembership(request);
  world["guilds"].At(member["guild_id"])["label"] = label;
}

// Without a target the player joins, or applies to, a guild; with one, a master admits that player's request.
ROUTE("guilds/join") {
  Row& guild = world["guilds"].At(request.Int("guild_id"));
  Require(guild["users_count"] < guild["capacity"], "ギルドの定員に達しています。");
  if (const auto target = request.OptionalInt("target_user_id")) {
    const Row& master = MyMasterMembership(request);
    Require(master["guild_id"] == guild["id"], "ほかのギルドの申請は承認できません。");
    Require(world["guild_user_requests"].Count({{"guild_id", guild.Id()}, {"user_id", *target}}) > 0,
            "この加入申請は取り下げられました。");
    MoveIntoGuild(world, *target, guild);
    request.Say("承認しました。");
    return;
  }
  if (const Row* member = MembershipOf(world, request.userId)) {
    Require((*member)["guild_id"] != guild["id"], "すでに加入しています。");
    Require(MayLeave(world, *member), "マスターを引き継がないと他のギルドに加入できません。");
  }
  if (guild["auto_approval"].Bool()) {
    MoveIntoGuild(world, request.userId, guild);
    request.Say(guild["label"].Text() + "に加入しました。");
    return;
  }
  world["guild_user_requests"].FindOrInsert({{"guild_id", guild.Id()}, {"user_id", request.userId}});
  guild["requests_count"] = world["guild_user_requests"].Count({{"guild_id", guild.Id()}});
  if (const Row* master = MasterOf(world, guild.Id()))
    answer["leader_user"] = DescribeSender(world, (*master)["user_id"]);
  request.Say(guild["label"].Text() + "に加入申請しました。");
}

ROUTE("guilds/refuse_request") {
  const Row& master = MyMasterMembership(request);
  Require(master["guild_id"].Int() == request.Int("guild_id"), "ほかのギルドの申請は拒否できません。");
  const Row pattern{{"guild_id", master["guild_id"]}, {"user_id", request.Int("target_user_id")}};
  Require(world["guild_user_requests"].Count(pattern) > 0, "この加入申請は取り下げられました。");
  world["guild_user_requests"].EraseWhere(pattern);
  world["guilds"].At(master["guild_id"])["requests_count"] =
      world["guild_user_requests"].Count({{"guild_id", master["guild_id"]}});
}

// Guilds with room that take rookies, for the end of the tutorial.
ROUTE("guilds/recommended_guild") {
  const Value mine = MembershipOf(world, request.userId) ? (*MembershipOf(world, request.userId))["guild_id"] : Value();
  const Rows open = world["guilds"].All().Filter(
      [&](const Row& guild) { return guild["id"] != mine && guild["users_count"] < guild["capacity"]; });
  const std::int64_t count = std::ssize(open);
  const std::int64_t pages = std::max<std::int64_t>(1, (count + kRecommendedPerPage - 1) / kRecommendedPerPage);
  const std::int64_t page = std::clamp<std::int64_t>(request.Int("page"), 1, pages);
  answer["guilds"] = Row{{"list", open.Page(page, kRecommendedPerPage).Map([&](const Row& guild) {
                            return DescribeGuild(world, guild.Id())
                                .With({{"guild_search", world["guild_searches"].FindBy({{"guild_id", guild.Id()}})}});
                          })},
                         {"total_pages", pages},
                         {"total_count", count},
                         {"current_page", page}};
}

}  // namespace olvane::server
