#pragma once

#include <cstdint>
#include <string_view>

namespace olvane {

// A count that came from outside (a capacity, a number of slots), held between 0 and the most that a screen makes rows
// or steps for. A count beyond it is logged once a run for each `what`, so that a screen that asks every frame does
// not fill the log.
int CappedCount(std::int64_t count, int most, std::string_view what);

}  // namespace olvane
