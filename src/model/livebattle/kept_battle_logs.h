#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>

#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/packed_rows.h"

namespace olvane {

// Every log entry of a battle, by ascending id. A busy battle brings tens of thousands, so only the newest are kept as
// records; the others are kept packed as the server sent them, and reading one makes its record again.
class KeptBattleLogs {
 public:
  static constexpr std::size_t RECENT = 64;

  class Iterator {
   public:
    using value_type = Rec<GuildBattleLog>;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const KeptBattleLogs* logs, std::size_t index) : logs(logs), index(index) {}
    Rec<GuildBattleLog> operator*() const { return (*logs)[index]; }
    Iterator& operator++() { return ++index, *this; }
    Iterator operator++(int) { return {logs, index++}; }
    bool operator==(const Iterator& other) const { return index == other.index; }

   private:
    const KeptBattleLogs* logs = nullptr;
    std::size_t index = 0;
  };

  std::size_t size() const { return packed.size() + recent.size(); }
  bool empty() const { return size() == 0; }
  Rec<GuildBattleLog> operator[](std::size_t index) const;
  const Rec<GuildBattleLog>& back() const { return recent.back(); }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

  // `row` is the answer's entry that the record was made from; without one the record is kept as it is.
  void push_back(const Rec<GuildBattleLog>& entry, const Data& row = {});

 private:
  static constexpr std::uint32_t WHOLE = UINT32_MAX;

  std::deque<Rec<GuildBattleLog>> recent;
  // For each older entry its packed row, or WHOLE for one that came without a row and is kept in `wholes`.
  std::vector<std::uint32_t> packed;
  PackedRows rows;
  std::unordered_map<std::size_t, Rec<GuildBattleLog>> wholes;
  // The packed rows of the entries that are still recent.
  std::deque<std::uint32_t> recentRows;
};

}  // namespace olvane
