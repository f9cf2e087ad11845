/*
 * Binds the results of guild battles and picks out of each the items it paid and the member rows
 * of interest. The three row getters share `RowsOf`, which filters the linked rows by user. They
 * differ in how they treat several matches: the current player's getter takes the first row, while
 * those for the MVPs give null.
 */
#include "model/guildbattle/guild_battle_history.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/guildbattle/user_guild_battle_history.h"
#include "model/items/item.h"
#include "model/items/item_amount.h"
#include "model/user/user.h"

namespace olvane {

namespace {

RecList<UserGuildBattleHistory> RowsOf(const GuildBattleHistory& battle, OptionalId userId) {
  return Seq::Where(battle.UserGuildBattleHistories(), [&](const auto& row) { return row->UserId == userId; });
}

Rec<UserGuildBattleHistory> OnlyRowOf(const GuildBattleHistory& battle, OptionalId userId) {
  const auto rows = RowsOf(battle, userId);
  // Testing the size first also keeps `front()` from being called on an empty list.
  return rows.size() == 1 ? rows.front() : nullptr;
}

}  // namespace

// The item ids and amounts come in numbered columns and fill two arrays, in which the same index
// belongs to the same slot.
TABLE(GuildBattleHistory, "guild_battle_histories", COLUMNS(Label), SLOTS(ItemIds, "ItemId{}"),
      SLOTS(Amounts, "Amount{}"),
      COLUMNS(Id, GuildBattleId, GuildBattleScheduleId, StartAt, BattleP, EnemyBattleP, Judge, GuildId, EnemyGuildId,
              MvpDamage, MaxDamage, MaxYell, MaxAssaultCombo, MaxYellCombo, StunCount, CriticalCount, AttendCount,
              FrontMvpUserId, BackMvpUserId, GuildBattleTextId, GuildBattleRewardId, MvpYell, MembersCount,
              AttendPowerSum, IsRookieJoined),
      LINK(Guild, GuildId), LINK(EnemyGuild, EnemyGuildId), LINK(FrontMvpUser, FrontMvpUserId),
      LINK(BackMvpUser, BackMvpUserId), LINK_BY(UserGuildBattleHistories, GuildBattleHistoryId));

RecList<ItemAmount> GuildBattleHistory::Items() const {
  RecList<ItemAmount> items;
  for (int slot = 0; slot < ITEM_SLOT_COUNT; ++slot) {
    // The amount is tested for being set, not for being above zero, so a set 0 is kept. Skipped
    // slots leave no gap: if just slots 0 and 3 are filled, the list has two entries.
    if (!Item::Find(ItemIds[slot]) || !Amounts[slot]) continue;
    items.push_back(ItemAmount::Make([&](ItemAmount& item) {
      item.ItemId = ItemIds[slot];
      item.Amount = *Amounts[slot];
    }));
  }
  return items;
}

Rec<UserGuildBattleHistory> GuildBattleHistory::CurrentUserGuildBattleHistory() const {
  // The player must be known here, as `User::Me()` is read without a test. No row of theirs gives
  // null.
  return Seq::FirstOrNull(RowsOf(*this, User::Me()->Id));
}

Rec<UserGuildBattleHistory> GuildBattleHistory::FrontUserGuildBattleHistory() const {
  return OnlyRowOf(*this, FrontMvpUserId);
}

Rec<UserGuildBattleHistory> GuildBattleHistory::BackUserGuildBattleHistory() const {
  return OnlyRowOf(*this, BackMvpUserId);
}

}  // namespace olvane
