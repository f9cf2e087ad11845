/*
 * Clamps a count and warns about an excess, using a set of the labels already logged in this run.
 */
#include "base/counts.h"

#include <algorithm>
#include <set>
#include <string>

#include "base/format.h"
#include "base/log.h"
#include "base/per_run.h"

namespace olvane {
namespace {

PerRun<std::set<std::string, std::less<>>> logged;

}  // namespace

int CappedCount(std::int64_t count, int most, std::string_view what) {
  // Narrowed only after the 64-bit comparison, so it fits; -3 becomes 0.
  if (count <= most) return static_cast<int>(std::max<std::int64_t>(count, 0));
  if (!logged->contains(what)) {
    logged->emplace(what);
    Log::Warning(Format("{0}: {1} asked for, {2} shown", what, count, most));
  }
  return most;
}

}  // namespace olvane
