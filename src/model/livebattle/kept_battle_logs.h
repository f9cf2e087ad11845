#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>

#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/packed_rows.h"

namespace olvane {

// The log entries of a battle, by ascending id, numbered from the battle's first in the order they came. A busy battle
// brings tens of thousands, and a push as many as it likes, so only the newest `KEPT` are kept, and of those only the
// newest `RECENT` as records; the others are kept packed as the server sent them, and reading one makes its record
// again. The entries let go are still counted: `First` is the number of the oldest kept, `size` the one after the
// newest, so a reader's place stays right as old entries go, and one that fell behind `First` goes on from there.
class KeptBattleLogs {
 public:
  static constexpr std::size_t RECENT = 64;
  // Old entries go a block at a time.
  static constexpr std::size_t BLOCK = 256;
  // Far more than a battle's log list shows, with room for the rows it has still to make while the player reads it.
  static constexpr std::size_t KEPT = 4 * BLOCK;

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

  // The number of the oldest entry kept, and the one after the newest.
  std::size_t First() const { return letGo; }
  std::size_t size() const { return letGo + Kept(); }
  // How many are kept.
  std::size_t Kept() const { return old + recent.size(); }
  bool empty() const { return Kept() == 0; }
  // `index` lies from `First` up to `size`.
  Rec<GuildBattleLog> operator[](std::size_t index) const;
  const Rec<GuildBattleLog>& back() const { return recent.back(); }
  Iterator begin() const { return {this, letGo}; }
  Iterator end() const { return {this, size()}; }

  // `row` is the answer's entry that the record was made from; without one the record is kept as it is.
  void push_back(const Rec<GuildBattleLog>& entry, const Data& row = {});

 private:
  static constexpr std::uint32_t WHOLE = UINT32_MAX;

  // The entries numbered from a multiple of `BLOCK` up to the next: for each its packed row, or WHOLE for one that came
  // without a row, which is kept in `wholes` by its number once it is no longer recent. An entry's row is packed as
  // it comes, into the block it will lie in.
  struct Block {
    std::vector<std::uint32_t> packed;
    PackedRows rows;
    std::unordered_map<std::size_t, Rec<GuildBattleLog>> wholes;
  };
  const Block& BlockOf(std::size_t index) const { return blocks[index / BLOCK - letGo / BLOCK]; }

  std::deque<Rec<GuildBattleLog>> recent;
  std::deque<Block> blocks;
  // How many kept are no longer recent.
  std::size_t old = 0;
  std::size_t letGo = 0;
};

}  // namespace olvane
