// What a first download's count of the files that the device lacks costs the frames that make it, for lists from the
// server of tens of thousands of sounds, films and bundles, none of them on the device yet.

#include <benchmark/benchmark.h>

#include <functional>
#include <msgpack.hpp>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "engine/content/template.h"
#include "engine/controls/bar.h"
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

 private:
  void RunFrame() override {
    AdvanceClocks();
    timer.Frame([&] { StepClient(); });
  }

  FrameTimer timer;
  Ref<DownloadProgressCtrl> control;
};

void CountMissingFiles(benchmark::State& state) {
  for (auto _ : state) {
    ManyFiles game(static_cast<int>(state.range(0)));
    game.Count(state);
  }
}

// Limit: no frame of the count over 10 ms of the client's work, the home page's own work beside the count's share of
// the frame: the lists took 90 ms of one frame at a third of this length, and the sounds alone, still the cheapest to
// look for, 14 ms at this one. Nor by the wall clock, nor waiting as long however busy the machine.
LIMITED_BENCHMARK("Download/count_missing_files", CountMissingFiles,
                  {WorkLimit("longest_frame_ms", 10), TimeLimit("longest_frame_wall_ms", 10),
                   WaitLimit("longest_frame_wait_ms", 10)})
    ->Arg(30'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olvane
