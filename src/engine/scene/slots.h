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
// blocks are never freed, since an owner may be released after every other piece of state has gone.
template <class T>
class Slots {
 public:
  static constexpr std::uint32_t PER_BLOCK = 1024;

  static T* Take() {
    Pool& pool = Get();
    if (pool.free.empty()) {
      const auto first = static_cast<std::uint32_t>(pool.blocks.size() * PER_BLOCK);
      pool.blocks.push_back(std::make_unique<T[]>(PER_BLOCK));
      for (std::uint32_t slot = first; slot < first + PER_BLOCK; ++slot) pool.free.push_back(slot);
      std::ranges::make_heap(pool.free, std::greater{});
    }
    std::ranges::pop_heap(pool.free, std::greater{});
    const std::uint32_t slot = pool.free.back();
    pool.free.pop_back();
    T* taken = &pool.blocks[slot / PER_BLOCK][slot % PER_BLOCK];
    *taken = T();
    taken->slot = slot;
    return taken;
  }

  static void Give(T* taken) {
    Pool& pool = Get();
    pool.free.push_back(taken->slot);
    std::ranges::push_heap(pool.free, std::greater{});
  }

 private:
  struct Pool {
    std::vector<std::unique_ptr<T[]>> blocks;
    // A heap of the free slots, the lowest on top.
    std::vector<std::uint32_t> free;
  };

  static Pool& Get() {
    static Pool* const pool = new Pool();
    return *pool;
  }
};

}  // namespace olvane
