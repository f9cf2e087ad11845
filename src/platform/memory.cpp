#include "platform/memory.h"

#include <malloc.h>

namespace olvane {

void ReturnLargeBlocksWhenFreed() {
  constexpr int LARGE_BLOCK = 512 << 10;
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
}

}  // namespace olvane
