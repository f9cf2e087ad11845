#pragma once

#include <cstddef>

namespace olvane {

// The allocations that the whole program has made so far, so that a frame that makes none can be told.
std::size_t AllocationCount();

}  // namespace olvane
