#pragma once

namespace olvane {

// Left to itself, the allocator keeps the memory of every picture and piece of music that was once decoded.
void ReturnLargeBlocksWhenFreed();

}  // namespace olvane
