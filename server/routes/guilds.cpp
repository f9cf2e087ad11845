// Any guild: its page, its name, and the requests to join it that a master refuses.

#include "server/guild_world.h"
#include "server/players.h"
#include "server/route.h"
#include "server/text.h"

namespace olvane::server {
namespace {

// Shows a guild's page, and lets a guild's master rename the guild or refuse a request to join.
// Both changes take the guild from the caller's own master membership, so the request cannot point
// them at another one.
constexpr std::int64_t kMaxNameSize = 20;

void CheckName(const std::string& name) {
  Require(!name.empty(), "文字が入力されていません。");
  Require(NameSize(name) <= kMaxNameSize, "ギルド名が全角10文字を超えています。");
}

}  // namespace

ROUTE("guilds/show") {
  Value guildId = request.OptionalInt("guild_id");
  if (guildId.IsNull()) guildId = MyMembership(request)["guild_id"];
  Require(world["guilds"].Find(guildId) != nullptr, "ギルドが見つかりません。");
  const Row* mine = MembershipOf(world, request.userId);
  answer["guild"] = DescribeGuildPage(world, guildId, mine && (*mine)["guild_id"] == guildId);
}

ROUTE("guilds/update_label") {
  // Trimmed before the check, so a name of blanks alone is refused as empty.
  const std::string label{TrimBlanks(request.TypedText("text"))};
  CheckName(label);
  Row& member = MyMasterMembership(request);
  world["guilds"].At(member["guild_id"])["label"] = label;
}

ROUTE("guilds/refuse_request") {
  const Row& master = MyMasterMembership(request);
  Require(master["guild_id"].Int() == request.Int("guild_id"), "ほかのギルドの申請は拒否できません。");
  const Row pattern{{"guild_id", master["guild_id"]}, {"user_id", request.Int("target_user_id")}};
  Require(world["guild_user_requests"].Count(pattern) > 0, "この加入申請は取り下げられました。");
  world["guild_user_requests"].EraseWhere(pattern);
  // Counted again after the erase, not lowered by one, so the stored number matches the rows left:
  // five requests less one give 4.
  world["guilds"].At(master["guild_id"])["requests_count"] =
      world["guild_user_requests"].Count({{"guild_id", master["guild_id"]}});
}

}  // namespace olvane::server
