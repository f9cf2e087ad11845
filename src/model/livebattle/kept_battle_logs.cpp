/*
 * Stores log entries twice while they are recent: as a record in `recent` and, where the row can
 * be packed, in the block of their number. Once an entry ages out of `recent`, it is read back
 * from its block. Numbers never shift, because `letGo` grows by as much as `old` shrinks when a
 * block goes.
 */
#include "model/livebattle/kept_battle_logs.h"

#include <stdexcept>

namespace olvane {

Rec<GuildBattleLog> KeptBattleLogs::operator[](std::size_t index) const {
  if (index < letGo || index >= size()) throw std::out_of_range("No such battle log entry kept");
  if (index >= letGo + old) return recent[index - letGo - old];
  // With `letGo` at 256, entry 600 lies in `blocks[1]`, slot 88.
  const Block& block = BlockOf(index);
  const std::uint32_t row = block.packed[index % BLOCK];
  if (row == WHOLE) return block.wholes.at(index);
  return GuildBattleLog::FromData(block.rows[row]);
}

void KeptBattleLogs::push_back(const Rec<GuildBattleLog>& entry, const Data& row) {
  const std::size_t index = size();
  if (index / BLOCK - letGo / BLOCK == blocks.size()) blocks.emplace_back();
  Block& block = blocks.back();
  const bool isPacked = row.HasValue() && block.rows.Add(row);
  block.packed.push_back(isPacked ? static_cast<std::uint32_t>(block.rows.Size() - 1) : WHOLE);
  recent.push_back(entry);
  if (recent.size() > RECENT) {
    const std::size_t aged = letGo + old;
    Block& itsBlock = blocks[aged / BLOCK - letGo / BLOCK];
    // An entry without a packed row has no other copy, so its record must move here before
    // `recent` drops it.
    if (itsBlock.packed[aged % BLOCK] == WHOLE) itsBlock.wholes.emplace(aged, recent.front());
    recent.pop_front();
    ++old;
  }
  // The oldest block goes once every entry of it is old and the rest are enough.
  if (Kept() > KEPT && old >= BLOCK) {
    // At 1025 kept entries, 256 go and 769 stay.
    blocks.pop_front();
    letGo += BLOCK;
    old -= BLOCK;
  }
}

}  // namespace olvane
