#pragma once

#include <cstddef>

namespace olvane {

// Left to itself, the allocator keeps the memory of every picture and piece of music that was once decoded.
void ReturnLargeBlocksWhenFreed();

// Hands the memory that is free at the moment back to the system.
void ReturnFreedMemory();

// For a block that is about to be filled whole. Faulting a large one in by small pages takes longer than filling it.
void PreferHugePages(void* block, std::size_t size);

}  // namespace olvane
