#include "platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <memory>

namespace olvane {

void ReturnLargeBlocksWhenFreed() {
  constexpr int LARGE_BLOCK = 512 << 10;
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
  // Each thread would otherwise get an arena of its own, which keeps what it once held.
  constexpr int ARENAS = 2;
  mallopt(M_ARENA_MAX, ARENAS);
}

void ReturnFreedMemory() { malloc_trim(0); }

void PreferHugePages(void* block, std::size_t size) {
  constexpr std::size_t HUGE_PAGE = 2 << 20;
  if (std::align(HUGE_PAGE, HUGE_PAGE, block, size)) madvise(block, size - size % HUGE_PAGE, MADV_HUGEPAGE);
}

}  // namespace olvane
