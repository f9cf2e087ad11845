/*
 * Resolves whom a gain touched and which stat it changed.
 */
#include "model/livebattle/gain.h"

#include "model/core/table.h"
#include "model/livebattle/enemy_guild_user.h"

namespace olvane {

RECORD(Gain, COLUMNS(Name, GuildUserId, Value), COLUMN(givenGuildUser, "guild_user"));

Rec<GuildUser> Gain::GuildUser() const {
  // A member sent along with the gain wins over a lookup by id.
  return givenGuildUser ? givenGuildUser : EnemyGuildUser::FindOnEitherSide(GuildUserId);
}

// Each stat has its own bit, so kinds can be combined: 1 and 8 make 9.
int Gain::Kind2Int() const {
  if (IsAssaultAtk()) return ASSAULT_ATK;
  if (IsAssaultDfn()) return ASSAULT_DFN;
  if (IsMagicAtk()) return MAGIC_ATK;
  return IsMagicDfn() ? MAGIC_DFN : 0;
}

}  // namespace olvane
