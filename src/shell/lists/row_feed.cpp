#include "shell/lists/row_feed.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/log.h"

namespace olvane::RowFeed {

std::size_t Shown(std::size_t count, std::size_t limit, std::string_view list) {
  if (count <= limit) return count;
  Log::Warning(fmt::format("{} has {} rows, of which it shows the first {}", list, count, limit));
  return limit;
}

Routine Fill(Host host, std::size_t count, std::size_t limit, std::string list,
             std::function<void(std::size_t index)> makeRow, std::function<void()> done) {
  const std::size_t shown = Shown(count, limit, list);
  for (std::size_t index = 0; index < shown; ++index) {
    if (index > 0 && index % ROWS_PER_FRAME == 0) co_await NextFrame();
    makeRow(index);
  }
  if (done) done();
}

}  // namespace olvane::RowFeed
