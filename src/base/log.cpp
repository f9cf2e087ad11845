#include "base/log.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace olvane::Log {
namespace {

Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

}  // namespace

void Write(Level level, std::string_view text) {
  if (CurrentSink()) return CurrentSink()(level, text);
  constexpr std::array names{"info", "warning", "error"};
  fmt::print(stderr, "{}: {}\n", names.at(static_cast<int>(level)), text);
}

Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace olvane::Log
