// What a first download's count of the files that the device lacks costs the frames that make it, for lists from the
// server of tens of thousands of sounds, films and bundles, none of them on the device yet.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <msgpack.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/allocations.h"
#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "engine/content/template.h"
#include "engine/controls/bar.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "model/resources/bundle_asset.h"
#include "model/resources/movie.h"
#include "model/resources/sound.h"
#include "net/data.h"
#include "net/message_pack_reader.h"
#include "shell/download/download_progress_ctrl.h"

namespace olvane {
namespace {

// A table as an answer brings it: packed, and read by the game's own reader, so that its cells lie in one document
// as an answer's do. Made value by value in memory, each text in an allocation of its own, the table took 3 ms of the
// frame that made its last record to let go of, which an answer's document does not.
DataGrid Table(const std::vector<Data>& columns, int rows, const std::function<std::vector<Data>(int)>& row) {
  msgpack::sbuffer buffer;
  msgpack::packer packer(buffer);
  const auto pack = [&](const Data& cell) {
    switch (cell.Kind()) {
      case DataKind::Boolean: packer.pack(cell.ToBool()); break;
      case DataKind::Integer: packer.pack(cell.ToLong()); break;
      default: packer.pack(cell.ToString());
    }
  };
  packer.pack_array(1 + (rows + 1) * columns.size()).pack(columns.size());
  for (const Data& column : columns) pack(column);
  for (int id = 1; id <= rows; ++id) {
    for (const Data& cell : row(id)) pack(cell);
  }
  return MessagePackReader::Unpack(std::string(buffer.data(), buffer.size())).To2DArray();
}

// At home, with the tables grown to that many rows of each kind after the game has started.
class ManyFiles : public BenchJourney {
 public:
  explicit ManyFiles(int each) {
    StartGame();
    Sound::Reload(Table({"id", "kind", "file_name", "init_resource", "version"}, each, [](int id) {
      return std::vector<Data>{id, 1 + id % 2, "many_" + std::to_string(id) + ".mp3", false, 1};
    }));
    Movie::Reload(Table({"id", "page_name", "version_number", "os", "download_from", "download_to"}, each, [](int id) {
      return std::vector<Data>{id, "many", 1, 0, "2000-01-01 00:00:00", "2099-01-01 00:00:00"};
    }));
    BundleAsset::Reload(Table({"id", "file_name", "version_android", "client_version_android"}, each, [](int id) {
      return std::vector<Data>{id, "many/bundle" + std::to_string(id) + "_1", 1, "1.0.0"};
    }));
    control = Template::FromText("<DownloadProgress/>", "Download")
                  .Instantiate<DownloadProgressCtrl>(World::Find("Managers")->FindById("20_PopupPanel"));
  }

  // From the frame that begins the count to the one that ends it.
  void Count(benchmark::State& state) {
    timer.costs = {};
    timer.Start();
    // Begun as a frame's work, as a page's routine begins it.
    std::optional<Coroutine<int>> counted;
    timer.Frame([&] { counted = control->GetResourceTotalCount(false); });
    player.WaitFor([&] { return !counted->IsRunning(); }, 60);
    timer.Stop();
    state.counters["files"] = counted->Value();
    state.counters["frames"] = timer.costs.frames;
    state.counters["longest_frame_ms"] = timer.costs.longest;
    state.counters["longest_frame_wall_ms"] = timer.costs.longestWall;
    state.counters["longest_frame_wait_ms"] = timer.costs.longestWait;
  }

  // The same count again, each frame's room taken in pieces of work, as the tests take it, rather than in CPU time:
  // the frames then split it alike on any machine however busy, and what the one that lets go of the most frees at
  // once is a count of its own, where a list let go of in one frame frees tens of thousands of allocations.
  void CountInPieces(benchmark::State& state) {
    struct InPieces {
      InPieces() { Clock::CountWorkInPieces(PIECE_SECONDS); }
      ~InPieces() { Clock::CountWorkInPieces(0); }
    } inPieces;
    mostFreed = 0;
    isWeighed = true;
    std::optional<Coroutine<int>> counted;
    Weighed([&] { counted = control->GetResourceTotalCount(false); });
    player.WaitFor([&] { return !counted->IsRunning(); }, 600);
    isWeighed = false;
    state.counters["most_freed_in_a_frame"] = static_cast<double>(mostFreed);
  }

 private:
  // A piece of the count's work: 16 records looked at. A frame's room holds 15 of them.
  static constexpr double PIECE_SECONDS = 0.0002;

  void RunFrame() override {
    AdvanceClocks();
    if (!isWeighed) return timer.Frame([&] { StepClient(); });
    Weighed([&] { StepClient(); });
  }

  // Counts what `work` lets go of, as a frame.
  template <typename Work>
  void Weighed(Work&& work) {
    const std::size_t freed = ThreadFreeCount();
    std::forward<Work>(work)();
    mostFreed = std::max(mostFreed, ThreadFreeCount() - freed);
  }

  FrameTimer timer;
  bool isWeighed = false;
  std::size_t mostFreed = 0;
  Ref<DownloadProgressCtrl> control;
};

void CountMissingFiles(benchmark::State& state) {
  for (auto _ : state) {
    ManyFiles game(static_cast<int>(state.range(0)));
    game.Count(state);
    game.CountInPieces(state);
  }
}

// Limits: no frame of the count over 5 ms of the client's work, the home page's own work beside the count's 3 ms share
// of the frame: the lists took 90 ms of one frame at a third of this length, and the sounds alone, still the cheapest
// to look for, 14 ms at this one; nor by the wall clock, nor waiting as long however busy the machine. A list let go of
// in one frame costs that frame 1.5 to 4.5 ms at this length, which a time may or may not show: counted in pieces, the
// frame that lets go of the most frees some 4,700 allocations, where the bundles' names dropped at once free 55,000.
LIMITED_BENCHMARK("Download/count_missing_files", CountMissingFiles,
                  {WorkLimit("longest_frame_ms", 5), TimeLimit("longest_frame_wall_ms", 5),
                   WaitLimit("longest_frame_wait_ms", 5), CountLimit("most_freed_in_a_frame", 10'000)})
    ->Arg(30'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olvane
