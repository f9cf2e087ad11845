#include "platform/memory.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "base/per_run.h"

namespace olvane {

void ReturnLargeBlocksWhenFreed() {
  constexpr int LARGE_BLOCK = 512 << 10;
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
  // Each thread would otherwise get an arena of its own, which keeps what it once held.
  constexpr int ARENAS = 2;
  mallopt(M_ARENA_MAX, ARENAS);
}

namespace {

// The least that the heap held free, and that the process held resident, since the heap was last handed back, as each
// call found them.
struct SinceTrim {
  std::size_t freeBytes = 0, residentBytes = 0;
  bool isTrimmed = false;
};
PerRun<SinceTrim> sinceTrim;

// Read into a buffer of its own: a frame that trims allocates nothing for it. 0 where it cannot be read.
std::size_t ResidentBytes() {
  const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (statm < 0) return 0;
  std::array<char, 128> text{};
  const ssize_t read = ::read(statm, text.data(), text.size() - 1);
  close(statm);
  if (read <= 0) return 0;
  char* end = nullptr;
  std::strtoull(text.data(), &end, 10);
  const unsigned long long pages = std::strtoull(end, nullptr, 10);
  return static_cast<std::size_t>(pages) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

// A trim hands every free block of the heap back again, a call to the system for each, whether or not it was handed
// back before: once the heap is broken up into many blocks, a few milliseconds of a frame that hand back nothing. So
// after the first it is made only when the heap holds a megabyte more free than the least it held since the last
// (what was freed since), or the process a megabyte more resident (blocks handed back, used again and maybe freed).
void ReturnFreedMemory() {
  constexpr std::size_t WORTH_A_TRIM = 1 << 20;
  SinceTrim& since = *sinceTrim;
  const std::size_t freeBytes = mallinfo2().fordblks, residentBytes = ResidentBytes();
  if (since.isTrimmed && freeBytes < since.freeBytes + WORTH_A_TRIM &&
      residentBytes < since.residentBytes + WORTH_A_TRIM) {
    since.freeBytes = std::min(since.freeBytes, freeBytes);
    since.residentBytes = std::min(since.residentBytes, residentBytes);
    return;
  }
  malloc_trim(0);
  since = {mallinfo2().fordblks, ResidentBytes(), true};
}

void PreferHugePages(void* block, std::size_t size) {
  constexpr std::size_t HUGE_PAGE = 2 << 20;
  if (std::align(HUGE_PAGE, HUGE_PAGE, block, size)) madvise(block, size - size % HUGE_PAGE, MADV_HUGEPAGE);
}

}  // namespace olvane
