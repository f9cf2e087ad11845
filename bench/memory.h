#pragma once

namespace olvane {

// What this process holds, in megabytes of 2^20 bytes: the client's alone where its server runs apart.

// Its pages in memory.
double ResidentMegabytes();
// The same once the allocator has given back what it keeps free, which moves with what the benchmarks before left
// behind, a few megabytes either way.
double TrimmedResidentMegabytes();
// The most it has held since the mark was last reset, whichever thread made it hold that much.
double PeakMegabytes();
void ResetPeak();
// Of its pages in memory, those of the files it maps: its code, its libraries' and the typeface's.
double MappedFileMegabytes();
// What the allocator has given out and not had back, its large blocks included.
double HeapMegabytes();

}  // namespace olvane
