#include "engine/scene/component_memory.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <new>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define OLVANE_POISON(at, bytes) ASAN_POISON_MEMORY_REGION(at, bytes)
#define OLVANE_UNPOISON(at, bytes) ASAN_UNPOISON_MEMORY_REGION(at, bytes)
#endif
#endif
#ifndef OLVANE_POISON
#define OLVANE_POISON(at, bytes) ((void)(at), (void)(bytes))
#define OLVANE_UNPOISON(at, bytes) ((void)(at), (void)(bytes))
#endif

namespace olvane {
namespace {

// Places are whole lines of memory, so that no two components share one.
constexpr std::size_t LINE = 64;
constexpr std::size_t BLOCK_BYTES = 64 * 1024;
// Larger components are few, and come from the heap.
constexpr std::size_t MOST_BYTES = BLOCK_BYTES / 8;

struct Size {
  std::size_t bytes = 0;
  std::uint32_t perBlock = 0;
  std::vector<std::byte*> blocks;
  // How many places of each block are taken.
  std::vector<std::uint32_t> taken;
  // A heap of the free places, the lowest on top.
  std::vector<std::uint32_t> free;
  // The blocks by address, each with its number in `blocks`.
  struct Block {
    std::byte* start;
    std::uint32_t number;
  };
  std::vector<Block> byAddress;

  std::byte* At(std::uint32_t place) const { return blocks[place / perBlock] + place % perBlock * bytes; }

  std::uint32_t PlaceOf(const void* taken) const {
    const auto address = reinterpret_cast<std::uintptr_t>(taken);
    // Blocks lie on their own size, so a place's block starts where its address is rounded down.
    const auto block = reinterpret_cast<std::byte*>(address & ~(BLOCK_BYTES - 1));
    const std::uint32_t number = std::ranges::lower_bound(byAddress, block, {}, &Block::start)->number;
    return number * perBlock + static_cast<std::uint32_t>((address - reinterpret_cast<std::uintptr_t>(block)) / bytes);
  }

  void Grow() {
    auto* block = static_cast<std::byte*>(::operator new(BLOCK_BYTES, std::align_val_t(BLOCK_BYTES)));
    OLVANE_POISON(block, BLOCK_BYTES);
    const auto number = static_cast<std::uint32_t>(blocks.size());
    blocks.push_back(block);
    taken.push_back(0);
    byAddress.insert(std::ranges::upper_bound(byAddress, block, {}, &Block::start), {block, number});
    for (std::uint32_t place = number * perBlock; place < (number + 1) * perBlock; ++place) free.push_back(place);
    std::ranges::make_heap(free, std::greater{});
  }

  // Gives the last block back while it and the one before it hold nothing.
  void Shrink() {
    while (blocks.size() >= 2 && taken.back() == 0 && taken[taken.size() - 2] == 0) {
      const auto number = static_cast<std::uint32_t>(blocks.size() - 1);
      const std::uint32_t first = number * perBlock;
      std::erase_if(free, [&](std::uint32_t place) { return place >= first; });
      std::ranges::make_heap(free, std::greater{});
      std::erase_if(byAddress, [&](const Block& block) { return block.number == number; });
      OLVANE_UNPOISON(blocks.back(), BLOCK_BYTES);
      ::operator delete(blocks.back(), std::align_val_t(BLOCK_BYTES));
      blocks.pop_back();
      taken.pop_back();
    }
  }
};

std::vector<Size>& Sizes() {
  static auto* const sizes = new std::vector<Size>(MOST_BYTES / LINE + 1);
  return *sizes;
}

Size& SizeFor(std::size_t bytes) {
  const std::size_t lines = (bytes + LINE - 1) / LINE;
  Size& size = Sizes()[lines];
  if (!size.bytes) {
    size.bytes = lines * LINE;
    size.perBlock = static_cast<std::uint32_t>(BLOCK_BYTES / size.bytes);
  }
  return size;
}

}  // namespace

void* ComponentMemory::Take(std::size_t bytes) {
  if (bytes > MOST_BYTES) return ::operator new(bytes);
  Size& size = SizeFor(bytes);
  if (size.free.empty()) size.Grow();
  std::ranges::pop_heap(size.free, std::greater{});
  const std::uint32_t place = size.free.back();
  size.free.pop_back();
  ++size.taken[place / size.perBlock];
  std::byte* taken = size.At(place);
  OLVANE_UNPOISON(taken, size.bytes);
  return taken;
}

void ComponentMemory::Give(void* taken, std::size_t bytes) {
  if (bytes > MOST_BYTES) return ::operator delete(taken);
  Size& size = SizeFor(bytes);
  OLVANE_POISON(taken, size.bytes);
  const std::uint32_t place = size.PlaceOf(taken);
  size.free.push_back(place);
  std::ranges::push_heap(size.free, std::greater{});
  if (--size.taken[place / size.perBlock] == 0 && place / size.perBlock + 1 == size.blocks.size()) size.Shrink();
}

std::size_t ComponentMemory::BytesHeld() {
  std::size_t held = 0;
  for (const Size& size : Sizes()) held += size.blocks.size() * BLOCK_BYTES;
  return held;
}

}  // namespace olvane
