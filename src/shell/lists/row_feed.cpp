/*
 * Makes list rows in batches, one batch a frame. Both coroutines fix the number of rows once,
 * before the first, and differ in what ends them: `Fill` leaves that to its host, `FillWhileAlive`
 * looks at its owner after each wait.
 */
#include "shell/lists/row_feed.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "base/counts.h"

namespace olvane::RowFeed {

std::size_t Shown(std::size_t count, std::size_t limit, std::string_view list) {
  if (count <= limit) return count;
  // Clamped before the casts, so that a huge unsigned number does not turn negative.
  return static_cast<std::size_t>(CappedCount(static_cast<std::int64_t>(std::min<std::size_t>(count, INT64_MAX)),
                                              static_cast<int>(std::min<std::size_t>(limit, INT_MAX)), list));
}

Routine Fill(Host host, std::size_t count, std::size_t limit, std::string list,
             std::function<void(std::size_t index)> makeRow, std::function<void()> done) {
  const std::size_t shown = Shown(count, limit, list);
  for (std::size_t index = 0; index < shown; ++index) {
    // 45 rows take three frames: 0 to 19, 20 to 39, 40 to 44.
    if (index > 0 && index % ROWS_PER_FRAME == 0) co_await NextFrame();
    makeRow(index);
  }
  if (done) done();
}

Routine FillWhileAlive(Ref<Component> owner, std::size_t count, std::size_t limit, std::string list,
                       std::function<void(std::size_t index)> makeRow, std::function<void()> done) {
  const std::size_t shown = Shown(count, limit, list);
  for (std::size_t index = 0; index < shown; ++index) {
    if (index > 0 && index % ROWS_PER_FRAME == 0) {
      co_await NextFrame();
      if (!owner) co_return;
    }
    makeRow(index);
  }
  if (done && owner) done();
}

}  // namespace olvane::RowFeed
