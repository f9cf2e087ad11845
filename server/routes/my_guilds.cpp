// The player's own guild.

#include "server/players.h"
#include "server/route.h"

namespace olvane::server {

ROUTE("my_guilds/guild_messages") {
  const Row* member = MembershipOf(world, request.userId);
  Require(member != nullptr, "ギルドに所属していません。");
  answer["messages"] = world["guild_messages"]
                           .Where({{"guild_id", (*member)["guild_id"]}})
                           .SortByDescending("id")
                           .Slice(request.Int("offset"), request.Int("limit"));
  answer["guild_stamp_ids"] = List{};
}

}  // namespace olvane::server
