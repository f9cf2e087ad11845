/*
 * Builds what the guild screens show from the world's tables, and makes the changes of membership
 * and rating that more than one path shares. The describing functions nest into one another: a
 * guild's page takes in its chat, and each chat line takes in its sender with their present
 * membership. The request helpers look up the asking player's row first and then test its role.
 * Removing a member also takes down a guild that is left empty.
 */
#include "server/guild_world.h"

#include <algorithm>

#include "server/guild_battle_sim.h"
#include "server/players.h"
#include "server/refusal.h"
#include "server/request.h"
#include "server/route.h"

namespace olvane::server {
namespace {

// Decodes one UTF-8 sequence at `at` and moves past it.
char32_t NextCodePoint(const std::string& text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The mask keeps the lead byte's payload bits: for E3 81 82, extra is 2 and the mask 0x0F, which
  // leaves 3, and the two further bytes make it 0x3042.
  char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
  // A sequence cut off by the end of the text stops there instead of reading past it.
  for (int i = 0; i < extra && at < text.size(); ++i) point = (point << 6) | (text[at++] & 0x3F);
  return point;
}

bool IsHalfWidth(char32_t c) {
  return (c > 0x20 && c < 0x7F && c != '\\') || (c >= 0xFF61 && c <= 0xFF65) || (c >= 0xFF71 && c <= 0xFF9D);
}

}  // namespace

// A guild counts the members that the world holds of it, whatever its table's files say, so that every answer that
// names it (a battle's, a search's) counts as its page does.
ON_ROW_READ("guilds") { row["users_count"] = world["guild_users"].Count({{"guild_id", row.Id()}}); }

Row DescribeSender(World& world, const Value& userId) {
  const Row* user = world["users"].Find(userId);
  // Lines of a player who has no row any more still get a sender, with only an id and a label.
  if (!user) return {{"id", userId}, {"label", "退会したプレイヤー"}};
  Row sender = user->Only({"id", "label", "level", "is_rookie", "leader_card_id", "atk_dfn_sum", "access_at"});
  if (const Row* member = MembershipOf(world, userId)) sender["guild_user"] = DescribeMember(world, *member);
  return sender;
}

List GuildMessages(World& world, const Value& guildId, std::int64_t offset, std::int64_t limit) {
  return world["guild_messages"]
      .Where({{"guild_id", guildId}})
      .SortByDescending("id")
      .Slice(offset, limit)
      .Map([&](const Row& message) { return message.With({{"user", DescribeSender(world, message["user_id"])}}); });
}

List GuildStampIds(World& world, const Value& guildId) {
  const Value& ids = world["guilds"].At(guildId)["_stamp_ids"];
  return ids.IsNull() ? List{} : ids.Items();
}

Row DescribeGuildPage(World& world, const Value& guildId, bool withChat) {
  const std::int64_t talkCount = world["global_settings"].First()["max_talk_count"].Int();
  const Row of{{"guild_id", guildId}};
  Row guild = DescribeGuild(world, guildId);
  // The page counts the members that it lists.
  guild["users_count"] = world["guild_users"].Count(of);
  guild["guild_users"] =
      world["guild_users"].Where(of).Map([&](const Row& member) { return DescribeMember(world, member); });
  guild["guild_positions"] = world["guild_positions"].Where(of);
  guild["guild_summary"] = world["guild_summaries"].FindBy(of);
  guild["guild_trophies"] = world["guild_trophies"].Where(of);
  guild["guild_messages"] = withChat ? GuildMessages(world, guildId, 0, talkCount) : List{};
  return guild;
}

Row* MasterOf(World& world, const Value& guildId) {
  return world["guild_users"].FindBy({{"guild_id", guildId}, {"leader", true}});
}

// The leader flag settles it at once; otherwise the member's seat leads to a position, whose name
// is matched by its beginning. A member without a seat has no such role.
bool HasMasterRole(World& world, const Row& member) {
  if (member["leader"].Bool()) return true;
  const Row* seat = world["guild_positions"].FindBy({{"guild_user_id", member.Id()}});
  const Row* position = seat ? world["positions"].Find((*seat)["position_id"]) : nullptr;
  if (!position) return false;
  const std::string name = (*position)["name"].Text();
  return name.starts_with("leader") || name.starts_with("sub_leader");
}

// A master who is the last member may leave, and RemoveMember then erases the guild.
bool MayLeave(World& world, const Row& member) {
  return !member["leader"].Bool() || world["guild_users"].Count({{"guild_id", member["guild_id"]}}) <= 1;
}

void RemoveMember(World& world, const Row& member) {
  // Both ids are copied first, because `member` may refer to the very row that is erased below.
  const Value guildId = member["guild_id"];
  const Id memberId = member.Id();
  // The seat stays in the guild, vacant, for another member to fill.
  for (Row& seat : world["guild_positions"].Where({{"guild_user_id", memberId}})) seat["guild_user_id"] = nullptr;
  battle::KeepLeaver(world, member);
  world["guild_users"].Erase(memberId);
  Row& guild = world["guilds"].At(guildId);
  guild["users_count"] = world["guild_users"].Count({{"guild_id", guildId}});
  RefreshGuildSearch(world, guildId);
  // The count was taken after the erasure, so 0 means that the last member has gone and the
  // guild's own rows go too.
  if (guild["users_count"].Int() > 0) return;
  for (const char* table : {"guild_positions", "guild_summaries", "guild_trophies", "guild_messages",
                            "guild_user_requests", "guild_letters"}) {
    world[table].EraseWhere({{"guild_id", guildId}});
  }
  world["guilds"].Erase(guildId);
}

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

std::int64_t NameSize(const std::string& name) {
  std::int64_t size = 0;
  for (std::size_t at = 0; at < name.size();) {
    const char32_t c = NextCodePoint(name, at);
    // A space or a backslash counts 2, and a code point above 0xFFFF counts 4: "Aあ" measures 3,
    // and "A" with one emoji such as U+1F600 measures 5.
    size += IsHalfWidth(c) ? 1 : c > 0xFFFF ? 4 : 2;
  }
  return size;
}

std::string DecimalRating(const Row& guild) { return std::to_string(guild["rating"].Int()); }

std::string DecimalBeforeRating(const Row& guild) {
  const Value& written = guild["decimal_before_rating_for_display"];
  // Without a written text, the number that MoveRating keeps is used.
  if (!written.IsNull() && !written.Text().empty()) return written.Text();
  return std::to_string(guild["before_rating"].Int());
}

void MoveRating(Row& guild, std::int64_t change) {
  const bool written = !guild["decimal_rating_for_display"].IsNull();
  // Must run before the rating changes, since it writes the old one: from 1880 with a change of
  // -20, the texts become "1880" before and "1860" now. A guild without a decimal text gets none.
  if (written) guild["decimal_before_rating_for_display"] = DecimalRating(guild);
  guild["before_rating"] = guild["rating"];
  guild["rating"] = guild["rating"].Int() + change;
  if (written) guild["decimal_rating_for_display"] = DecimalRating(guild);
}

}  // namespace olvane::server
