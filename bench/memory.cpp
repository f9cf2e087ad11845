/*
 * Reads the process's memory figures from /proc/self or the allocator's counters, afresh on each
 * call, and gives them in megabytes. ResetPeak has to come before the work whose peak
 * PeakMegabytes then tells.
 */
#include "bench/memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace olvane {
namespace {

constexpr double MEGABYTE = 1 << 20;

}  // namespace

double ResidentMegabytes() {
  double allPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / MEGABYTE;
}

double TrimmedResidentMegabytes() {
  malloc_trim(0);
  return ResidentMegabytes();
}

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The six-character label is cut off and stod stops at the unit, so "2048 kB" gives 2.
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

double MappedFileMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("RssFile:")) return std::stod(line.substr(8)) / 1024;
  }
  return 0;
}

// Writing 5 lowers the mark to the present resident size, not to zero.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  // uordblks leaves out the blocks served by mmap, which hblkhd counts.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE;
}

}  // namespace olvane
