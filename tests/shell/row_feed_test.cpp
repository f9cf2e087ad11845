/*
 * Counts the rows a feed makes, in the starting call and then frame by frame, to pin down its
 * batch size, its bound and when it stops. The tests hand the feed callbacks that count rows and
 * note completion, then advance time with RunFrame(). They cover a feed that runs out, one whose
 * host is destroyed, one whose host is hidden, and the log line for a list that is cut short.
 */
#include "shell/lists/row_feed.h"

#include <gmock/gmock.h>

#include <functional>
#include <numeric>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/widgets/widget.h"
#include "tests/support/logged_errors.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using RowFeedTest = ScreenTest;

// What a list made in each frame, from the call that starts it until it has made no more for a while.
struct Making {
  // The rows of the starting call are kept apart, so mostInAFrame covers only what came later.
  std::size_t inTheCall = 0, mostInAFrame = 0, made = 0;
};

Making Watch(const std::function<void()>& start, const std::function<std::size_t()>& made,
             const std::function<void()>& step) {
  Making seen;
  start();
  seen.inTheCall = seen.made = made();
  // Stops after five readings in a row without a new row. The first reading comes before any step,
  // and a new row resets the count. The subtraction is unsigned, so made() must never go down.
  for (int still = 0; still < 5; step()) {
    const std::size_t now = made();
    seen.mostInAFrame = std::max(seen.mostInAFrame, now - seen.made);
    still = now == seen.made ? still + 1 : 0;
    seen.made = now;
  }
  return seen;
}

TEST_F(RowFeedTest, AListIsMadeAFramesRowsAtATimeUpToItsBoundAndAShortOneInTheCall) {
  const struct {
    std::size_t count, limit, inTheCall, made;
  } cases[] = {
      {0, 100, 0, 0},
      {1, 100, 1, 1},
      {RowFeed::ROWS_PER_FRAME, 100, RowFeed::ROWS_PER_FRAME, RowFeed::ROWS_PER_FRAME},
      {RowFeed::ROWS_PER_FRAME + 1, 100, RowFeed::ROWS_PER_FRAME, RowFeed::ROWS_PER_FRAME + 1},
      {100, 100, RowFeed::ROWS_PER_FRAME, 100},
      {30000, 100, RowFeed::ROWS_PER_FRAME, 100},
      {30000, 3, 3, 3},
  };
  for (const auto& one : cases) {
    const Ref<SceneObject> host = ShowXml("<Widget/>");
    std::vector<std::size_t> rows;
    int done = 0;
    const Making seen = Watch(
        [&] {
          RowFeed::Fill(
              host->Get<Widget>(), one.count, one.limit, "A list", [&](std::size_t index) { rows.push_back(index); },
              [&] { ++done; });
        },
        [&] { return rows.size(); }, [&] { RunFrame(); });
    EXPECT_EQ(seen.inTheCall, one.inTheCall) << one.count;
    EXPECT_LE(seen.mostInAFrame, RowFeed::ROWS_PER_FRAME) << one.count;
    std::vector<std::size_t> inOrder(one.made);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_EQ(rows, inOrder) << one.count;
    // An empty list must report completion too, and no list may report it twice.
    EXPECT_EQ(done, 1) << one.count;
    host->DestroyNow();
  }
}

TEST_F(RowFeedTest, AListWhoseScreenClosesMakesNoMoreRows) {
  const Ref<SceneObject> host = ShowXml("<Widget/>");
  std::size_t rows = 0;
  bool done = false;
  RowFeed::Fill(host->Get<Widget>(), 1000, 1000, "A list", [&](std::size_t) { ++rows; }, [&] { done = true; });
  RunFrame();
  host->Destroy();
  RunFrame();
  const std::size_t whenClosed = rows;
  for (int frame = 0; frame < 60; ++frame) RunFrame();
  EXPECT_EQ(rows, whenClosed);
  // At most three batches: one in the call, one in the first frame, and one in the frame that
  // carries out Destroy().
  EXPECT_LE(rows, 3 * RowFeed::ROWS_PER_FRAME);
  EXPECT_FALSE(done);
}

// A list on a panel that may be hidden goes on while it is hidden, and ends with it.
TEST_F(RowFeedTest, AListOfAPanelThatMayBeHiddenIsMadeWhileItIsHiddenAndEndsWithIt) {
  for (const bool destroyed : {false, true}) {
    const Ref<SceneObject> host = ShowXml("<Widget/>");
    std::size_t rows = 0;
    bool done = false;
    RowFeed::FillWhileAlive(
        host->Get<Widget>(), 100, 100, "A list", [&](std::size_t) { ++rows; }, [&] { done = true; });
    // Hidden straight after the call, so whatever follows the first batch is made while hidden.
    host->SetActive(false);
    RunFrame();
    if (destroyed) {
      host->Destroy();
      RunFrame();
    }
    const std::size_t whenDestroyed = rows;
    // Call and frames give at most 12 batches here, so ROWS_PER_FRAME must be at least 9: with 8,
    // the rows would stop at 96.
    for (int frame = 0; frame < 10; ++frame) RunFrame();
    EXPECT_EQ(rows, destroyed ? whenDestroyed : 100u) << destroyed;
    // Rows must still be outstanding at this point, or an unchanged count would not show that
    // destruction ended the feed. Three batches of up to 33 rows stay below 100.
    EXPECT_LT(whenDestroyed, 100u);
    EXPECT_EQ(done, !destroyed) << destroyed;
    if (!destroyed) host->DestroyNow();
  }
}

TEST_F(RowFeedTest, AListCutShortSaysSo) {
  EXPECT_EQ(RowFeed::Shown(5, 5, "The list"), 5u);
  // The silent case goes first, since the line logged by the next call also contains "The list".
  EXPECT_THAT(LoggedLines(), testing::Not(testing::Contains(testing::HasSubstr("The list"))));
  EXPECT_EQ(RowFeed::Shown(30000, 5, "The list"), 5u);
  EXPECT_THAT(LoggedLines(), testing::Contains(testing::HasSubstr("The list: 30000 asked for, 5 shown")));
}

}  // namespace
}  // namespace olvane
