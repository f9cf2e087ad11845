#pragma once

#include <cstddef>

namespace olvane {

// The allocations that the whole program has made so far, so that a frame that makes none can be told.
std::size_t AllocationCount();
// Those made on the calling thread: the client's own, without what the in-process server's threads make meanwhile.
std::size_t ThreadAllocationCount();
// What `delete` has taken back on the calling thread, so that a frame that lets go of much at once can be told.
std::size_t ThreadFreeCount();
// The bytes that what `new` gave out and `delete` has not taken back holds, by the allocator's sizes: unlike the
// allocator's own count, it does not include what its caches of each thread keep aside for the next allocations.
std::size_t BytesHeldByNew();

}  // namespace olvane
