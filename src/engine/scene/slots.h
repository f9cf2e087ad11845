#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace olvane {

// Slots for small per-frame records, in blocks of consecutive slots that are handed out lowest first: records taken one
// after another, as a template makes its objects in tree order, lie one after another, and a walk of them reads memory
// in order. Slots never move. `T` keeps its own slot number in a `std::uint32_t slot` that it lets `Slots<T>` see.
//
// Only memory, as the heap is: a slot holds nothing once given back, so nothing passes from one run to the next. The
// pool itself is never freed, since an owner may be released after every other piece of state has gone; its blocks
// are kept as `ComponentMemory` keeps its own, the most it has held but one: once its last two blocks hold nothing,
// the last goes.
template <class T>
class Slots {
 public:
  static constexpr std::uint32_t PER_BLOCK = 1024;

  static T* Take() {
    Pool& pool = Get();
    if (pool.free.empty()) {
      const auto first = static_cast<std::uint32_t>(pool.blocks.size() * PER_BLOCK);
      pool.blocks.push_back(std::make_unique<T[]>(PER_BLOCK));
      pool.taken.push_back(0);
      for (std::uint32_t slot = first; slot < first + PER_BLOCK; ++slot) pool.free.push_back(slot);
      std::ranges::make_heap(pool.free, std::greater{});
    }
    std::ranges::pop_heap(pool.free, std::greater{});
    const std::uint32_t slot = pool.free.back();
    pool.free.pop_back();
    ++pool.taken[slot / PER_BLOCK];
    T* taken = &pool.blocks[slot / PER_BLOCK][slot % PER_BLOCK];
    *taken = T();
    taken->slot = slot;
    return taken;
  }

  static void Give(T* taken) {
    Pool& pool = Get();
    const std::uint32_t slot = taken->slot;
    pool.free.push_back(slot);
    std::ranges::push_heap(pool.free, std::greater{});
    if (--pool.taken[slot / PER_BLOCK] != 0 || slot / PER_BLOCK + 1 != pool.blocks.size()) return;
    while (pool.blocks.size() >= 2 && pool.taken.back() == 0 && pool.taken[pool.taken.size() - 2] == 0) {
      const auto first = static_cast<std::uint32_t>((pool.blocks.size() - 1) * PER_BLOCK);
      std::erase_if(pool.free, [&](std::uint32_t free) { return free >= first; });
      std::ranges::make_heap(pool.free, std::greater{});
      pool.blocks.pop_back();
      pool.taken.pop_back();
    }
  }

  // How many blocks it holds, in use or not.
  static std::size_t Blocks() { return Get().blocks.size(); }

 private:
  struct Pool {
    std::vector<std::unique_ptr<T[]>> blocks;
    // How many slots of each block are taken.
    std::vector<std::uint32_t> taken;
    // A heap of the free slots, the lowest on top.
    std::vector<std::uint32_t> free;
  };

  static Pool& Get() {
    static Pool* const pool = new Pool();
    return *pool;
  }
};

}  // namespace olvane
