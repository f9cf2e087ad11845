#pragma once

#include <cstddef>

namespace olvane {

// The allocations that the whole program has made so far, so that a frame that makes none can be told.
std::size_t AllocationCount();
// Those made on the calling thread: the client's own, without what the in-process server's threads make meanwhile.
std::size_t ThreadAllocationCount();

}  // namespace olvane
