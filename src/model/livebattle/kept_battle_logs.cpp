#include "model/livebattle/kept_battle_logs.h"

namespace olvane {

Rec<GuildBattleLog> KeptBattleLogs::operator[](std::size_t index) const {
  if (index >= packed.size()) return recent.at(index - packed.size());
  if (packed[index] == WHOLE) return wholes.at(index);
  return GuildBattleLog::FromData(rows[packed[index]]);
}

void KeptBattleLogs::push_back(const Rec<GuildBattleLog>& entry, const Data& row) {
  const bool isPacked = row.HasValue() && rows.Add(row);
  recent.push_back(entry);
  recentRows.push_back(isPacked ? static_cast<std::uint32_t>(rows.Size() - 1) : WHOLE);
  if (recent.size() <= RECENT) return;
  if (recentRows.front() == WHOLE) wholes.emplace(packed.size(), recent.front());
  packed.push_back(recentRows.front());
  recent.pop_front();
  recentRows.pop_front();
}

}  // namespace olvane
