#include "base/log.h"

#include <fmt/format.h>

#include <array>
#include <mutex>
#include <utility>

#include "base/per_run.h"

namespace olvane::Log {
namespace {

PerRun<int> errorCount;

// Not a PerRun: a test listens across the restarts of its journey.
Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

}  // namespace

// Threads of the run's own, such as those that decode pictures, log too.
void Write(Level level, std::string_view text) {
  static std::mutex turn;
  const std::scoped_lock lock(turn);
  if (level == Level::Error) ++*errorCount;
  if (CurrentSink()) return CurrentSink()(level, text);
  constexpr std::array names{"info", "warning", "error", "debug"};
  fmt::print(stderr, "{}: {}\n", names.at(static_cast<int>(level)), text);
}

int ErrorCount() { return *errorCount; }

Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace olvane::Log
