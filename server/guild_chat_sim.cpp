// Guild mates who talk by themselves: now and then one of them writes a line or posts a stamp in their guild's chat,
// which the next fetch of the chat shows and the guild's channel pushes to a live screen, and the guild's talk letter
// tells of it.

#include <algorithm>
#include <array>
#include <string_view>

#include "server/guild_world.h"
#include "server/players.h"
#include "server/population.h"
#include "server/strangers.h"

namespace olvane::server {
namespace {

constexpr std::array<std::string_view, 12> kLines{
    "おつかれさまです！",
    "今日のバトルもがんばりましょう",
    "スライム狩り行ってきます",
    "さっきのガチャ、URが出ました！",
    "前衛に入れる人いますか？",
    "作戦見ました、了解です",
    "おはようございます",
    "ドラゴン育成が終わりません…",
    "新しいメンバーさん、よろしくです",
    "今夜の部は少し遅れます",
    "ナイスファイトでした！",
    "そろそろ寝ます、おやすみなさい",
};
constexpr int kStampOdds = 4;  // one post in so many is a stamp
constexpr int kTalkLetter = 1;

bool IsSignedIn(World& world, const Row& member) {
  const Row* user = world["users"].Find(member["user_id"]);
  return user && !(*user)["_session"].Text().empty();
}

// A guild that somebody watches, with somebody else to talk.
const Row* PickGuild(World& world) {
  const Rows watched = world["guilds"].All().Filter([&](const Row& guild) {
    const Rows members = MembersOf(world, guild.Id());
    return members.size() >= 2 && std::ranges::any_of(members, [&](const Row& m) { return IsSignedIn(world, m); });
  });
  if (watched.empty()) return nullptr;
  return &watched[Draw(world, "guild chat guilds", 0, std::ssize(watched) - 1)].get();
}

Value PickStamp(World& world, const Value& guildId) {
  const Rows stamps = world["stamps"].All().Filter([&](const Row& stamp) {
    if (stamp["stamp_group_id"].Int() < 100) return true;
    const List owned = GuildStampIds(world, guildId);
    return std::ranges::find(owned, stamp["id"]) != owned.end();
  });
  if (stamps.empty()) return 0;
  return stamps[Draw(world, "guild chat stamps", 0, std::ssize(stamps) - 1)].get()["id"];
}

}  // namespace

ACTOR("guild chat", 45) {
  const Row* guild = PickGuild(world);
  if (!guild) return;
  const Value guildId = guild->Id();
  // Only the others talk by themselves: a player who is signed in writes their own lines.
  const Rows others = MembersOf(world, guildId).Filter([&](const Row& m) { return !IsSignedIn(world, m); });
  if (others.empty()) return;
  const Row* member = &others[Draw(world, "guild chat members", 0, std::ssize(others) - 1)].get();
  const bool stamp = Draw(world, "guild chat kinds", 0, kStampOdds - 1) == 0;
  Row message{
      {"guild_id", guildId}, {"user_id", (*member)["user_id"]}, {"created_at", at}, {"stamp_id", 0}, {"text", ""}};
  if (stamp) {
    message["stamp_id"] = PickStamp(world, guildId);
  } else {
    message["text"] = WrittenByAnother(world, kLines[Draw(world, "guild chat lines", 0, std::ssize(kLines) - 1)]);
  }
  const Row& posted = world["guild_messages"].Insert(message);
  Acted(world, (*member)["user_id"]);
  // The guild's talk letter turns unread for the members who have read the talk before it.
  world["guild_letters"]
      .FindOrInsert({{"guild_id", guildId}, {"kind", kTalkLetter}})
      .Set({{"deliver_user_id", (*member)["user_id"]},
            {"lettered_at", at},
            {"page_name", "guild_talk"},
            {"link_url", ""},
            {"label", "ギルドトークに新しい書き込みがあります。"}});
  const std::string secret = (*guild)["secret"].Text();
  if (!secret.empty()) {
    world.Publish(secret, {{"messages", List{posted.With({{"user", DescribeSender(world, posted["user_id"])}})}}});
  }
}

}  // namespace olvane::server
