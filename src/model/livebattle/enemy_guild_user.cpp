/*
 * Keeps the enemy members in a separate table that Reload replaces whole, so that lookups can try
 * the player's guild first and fall back to it.
 */
#include "model/livebattle/enemy_guild_user.h"

#include "base/per_run.h"

namespace olvane {
namespace {

PerRun<std::shared_ptr<RecordTable>> enemies;

}  // namespace

Models<GuildUser> EnemyGuildUser::Models() {
  // Before the first Reload an empty table is made, so lookups find nobody instead of meeting a
  // null pointer.
  if (!*enemies) Reload({});
  return olvane::Models<GuildUser>(*enemies);
}

void EnemyGuildUser::Reload(const DataGrid& grid) {
  *enemies = std::make_shared<RecordTable>(recordSlot<GuildUser>.Get(), grid);
}

Rec<GuildUser> EnemyGuildUser::FindOnEitherSide(std::int64_t guildUserId) {
  const Rec<GuildUser> ally = GuildUser::Find(guildUserId);
  return ally ? ally : Models().Find(guildUserId);
}

}  // namespace olvane
