// A bundle made to inflate to far more than it weighs, as a hostile server could send: what it costs a frame and the
// memory, from its arrival to its refusal.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <zip.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "bench/memory.h"
#include "engine/content/asset_bundle.h"
#include "engine/content/bundle_contents.h"
#include "net/ks_network_api_manager.h"

namespace olvane {
namespace {

constexpr int ENTRIES = 40;
constexpr std::size_t ENTRY_BYTES = std::size_t{256} << 20;

void Put16(std::string& into, std::uint16_t value) { into.append(reinterpret_cast<const char*>(&value), 2); }
void Put32(std::string& into, std::uint32_t value) { into.append(reinterpret_cast<const char*>(&value), 4); }

// Zeros, deflated once: each entry of the archive holds the same packed bytes, with the right checksum and sizes.
std::string DeflatedZeros(std::uint32_t& crc) {
  const std::string zeros(16 << 20, '\0');
  crc = crc32(0, nullptr, 0);
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  std::string packed;
  char room[1 << 16];
  for (std::size_t done = 0; done < ENTRY_BYTES; done += zeros.size()) {
    crc = crc32(crc, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(zeros.size()));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    stream.avail_in = static_cast<uInt>(zeros.size());
    const int flush = done + zeros.size() >= ENTRY_BYTES ? Z_FINISH : Z_NO_FLUSH;
    do {
      stream.next_out = reinterpret_cast<Bytef*>(room);
      stream.avail_out = sizeof room;
      deflate(&stream, flush);
      packed.append(room, sizeof room - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return packed;
}

// A zip archive of `ENTRIES` such entries; one that lies claims a kilobyte for each.
std::string ZipOfZeros(bool lies) {
  std::uint32_t crc = 0;
  const std::string packed = DeflatedZeros(crc);
  std::string archive, directory;
  for (int entry = 0; entry < ENTRIES; ++entry) {
    const std::string name = "zeros" + std::to_string(entry) + ".bin";
    const auto offset = static_cast<std::uint32_t>(archive.size());
    const auto header = [&](std::string& into, bool central) {
      Put32(into, central ? 0x02014b50 : 0x04034b50);
      if (central) Put16(into, 20);
      Put16(into, 20);
      Put16(into, 0);
      Put16(into, 8);
      Put16(into, 0);
      Put16(into, 0);
      Put32(into, crc);
      Put32(into, static_cast<std::uint32_t>(packed.size()));
      Put32(into, lies ? 1024 : static_cast<std::uint32_t>(ENTRY_BYTES));
      Put16(into, static_cast<std::uint16_t>(name.size()));
      Put16(into, 0);
      if (central) {
        Put16(into, 0);
        Put16(into, 0);
        Put16(into, 0);
        Put32(into, 0);
        Put32(into, offset);
      }
      into += name;
    };
    header(archive, false);
    archive += packed;
    header(directory, true);
  }
  const auto directoryAt = static_cast<std::uint32_t>(archive.size());
  archive += directory;
  Put32(archive, 0x06054b50);
  Put16(archive, 0);
  Put16(archive, 0);
  Put16(archive, ENTRIES);
  Put16(archive, ENTRIES);
  Put32(archive, static_cast<std::uint32_t>(directory.size()));
  Put32(archive, directoryAt);
  Put16(archive, 0);
  return archive;
}

void Put64(std::string& into, std::uint64_t value) { into.append(reinterpret_cast<const char*>(&value), 8); }

// A zip archive of `count` empty entries, with the records of a large archive beyond 65,535 of them.
std::string ZipOfEmpties(int count) {
  std::string archive, directory;
  for (int entry = 0; entry < count; ++entry) {
    const std::string name = std::to_string(entry);
    const auto offset = static_cast<std::uint32_t>(archive.size());
    const auto header = [&](std::string& into, bool central) {
      Put32(into, central ? 0x02014b50 : 0x04034b50);
      if (central) Put16(into, 20);
      for (int field = 0; field < 5; ++field) Put16(into, field == 0 ? 20 : 0);
      for (int field = 0; field < 3; ++field) Put32(into, 0);
      Put16(into, static_cast<std::uint16_t>(name.size()));
      Put16(into, 0);
      if (central) {
        for (int field = 0; field < 3; ++field) Put16(into, 0);
        Put32(into, 0);
        Put32(into, offset);
      }
      into += name;
    };
    header(archive, false);
    header(directory, true);
  }
  const std::uint64_t directoryAt = archive.size();
  archive += directory;
  const std::uint64_t largeEndAt = archive.size();
  Put32(archive, 0x06064b50);
  Put64(archive, 44);
  Put16(archive, 45);
  Put16(archive, 45);
  Put32(archive, 0);
  Put32(archive, 0);
  Put64(archive, count);
  Put64(archive, count);
  Put64(archive, directory.size());
  Put64(archive, directoryAt);
  Put32(archive, 0x07064b50);
  Put32(archive, 0);
  Put64(archive, largeEndAt);
  Put32(archive, 1);
  Put32(archive, 0x06054b50);
  Put16(archive, 0);
  Put16(archive, 0);
  Put16(archive, 0xFFFF);
  Put16(archive, 0xFFFF);
  Put32(archive, static_cast<std::uint32_t>(directory.size()));
  Put32(archive, static_cast<std::uint32_t>(directoryAt));
  Put16(archive, 0);
  return archive;
}

// An archive that holds "a.txt" with the text "hi".
std::string SmallBundle() {
  std::string archive;
  const std::string name = "a.txt", text = "hi";
  const std::uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
  const auto header = [&](bool central) {
    Put32(archive, central ? 0x02014b50 : 0x04034b50);
    if (central) Put16(archive, 20);
    for (int field = 0; field < 5; ++field) Put16(archive, field == 0 ? 20 : 0);
    Put32(archive, crc);
    Put32(archive, static_cast<std::uint32_t>(text.size()));
    Put32(archive, static_cast<std::uint32_t>(text.size()));
    Put16(archive, static_cast<std::uint16_t>(name.size()));
    Put16(archive, 0);
    if (central) {
      for (int field = 0; field < 3; ++field) Put16(archive, 0);
      Put32(archive, 0);
      Put32(archive, 0);
    }
    archive += name;
  };
  header(false);
  archive += text;
  const auto directoryAt = static_cast<std::uint32_t>(archive.size());
  header(true);
  Put32(archive, 0x06054b50);
  Put16(archive, 0);
  Put16(archive, 0);
  Put16(archive, 1);
  Put16(archive, 1);
  Put32(archive, static_cast<std::uint32_t>(archive.size() - directoryAt - 12));
  Put32(archive, directoryAt);
  Put16(archive, 0);
  return archive;
}

// A zip archive of templates that each fill the room a template has, all but a few bytes of them blank, deflated.
std::string ZipOfLargeTemplates(int count) {
  const std::filesystem::path folder = NewTemporaryFolder("olvane-large-templates-");
  const std::filesystem::path file = folder / "large_templates.zip";
  zip* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  const std::string xml = "<Object name=\"large\">" + std::string((1 << 20) - 64, ' ') + "</Object>";
  for (int entry = 0; entry < count; ++entry) {
    zip_file_add(archive, fmt::format("t{}.xml", entry).c_str(), zip_source_buffer(archive, xml.data(), xml.size(), 0),
                 0);
  }
  zip_close(archive);
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove_all(folder);
  return bytes;
}

class HostileBundle : public BenchJourney {
 public:
  void Fetch(benchmark::State& state, bool lies) {
    SignIn();
    const std::string bundle = ZipOfZeros(lies);
    server.Always("*").Body(bundle);
    malloc_trim(0);
    ResetPeak();
    const double before = PeakMegabytes();
    const auto task = KsNetworkApiManager::Instance()->RequestAssetBundle("event/zeros", 1);
    timer.Start();
    player.WaitFor([&] { return !task.IsRunning(); }, 600);
    timer.Stop();
    state.counters["bundle_MB"] = static_cast<double>(bundle.size()) / (1 << 20);
    state.counters["accepted"] = task.Value().Error() ? 0 : 1;
    state.counters["longest_frame_ms"] = timer.costs.longest;
    state.counters["longest_frame_wall_ms"] = timer.costs.longestWall;
    state.counters["longest_frame_wait_ms"] = timer.costs.longestWait;
    state.counters["frames"] = timer.costs.frames;
    state.counters["peak_growth_MB"] = PeakMegabytes() - before;
  }

  // A bundle of many empty entries in the data folder, where one kept from an earlier download lies: it is refused, and
  // fetched again from the server, which has a small one.
  void OpenKept(benchmark::State& state, int entries) {
    SignIn();
    server.Always("*").Body(SmallBundle());
    {
      const std::filesystem::path file = AssetBundleCache::FileOf("event/many", 1);
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file, std::ios::binary | std::ios::trunc) << ZipOfEmpties(entries);
    }
    malloc_trim(0);
    ResetPeak();
    server.ClearLog();
    const double before = PeakMegabytes();
    timer.Start();
    std::optional<Coroutine<AssetBundleOrError>> task;
    timer.Frame([&] { task.emplace(KsNetworkApiManager::Instance()->RequestAssetBundle("event/many", 1)); });
    player.WaitFor([&] { return !task->IsRunning(); }, 60);
    timer.Stop();
    const std::shared_ptr<AssetBundle> bundle = task->Value().AssetBundle();
    state.counters["fetched_again"] = server.Count("*");
    state.counters["kept_taken"] = bundle && bundle->Names().size() == static_cast<std::size_t>(entries) ? 1 : 0;
    state.counters["longest_frame_ms"] = timer.costs.longest;
    state.counters["longest_frame_wall_ms"] = timer.costs.longestWall;
    state.counters["longest_frame_wait_ms"] = timer.costs.longestWait;
    state.counters["peak_growth_MB"] = PeakMegabytes() - before;
  }

  // A bundle within its bounds whose templates are as large as a template may be: the frame that first takes one of
  // them.
  void MountLarge(benchmark::State& state, int templates) {
    SignIn();
    server.Always("*").Body(ZipOfLargeTemplates(templates));
    const auto task = KsNetworkApiManager::Instance()->RequestAssetBundle("event/large", 1);
    player.WaitFor([&] { return !task.IsRunning(); }, 600);
    const std::shared_ptr<AssetBundle> bundle = task.Value().AssetBundle();
    if (!bundle) return state.SkipWithError("the bundle was refused");
    malloc_trim(0);
    timer.Start();
    Template found;
    timer.Frame([&] { found = BundleContents::LoadTemplate(*bundle, "t0"); });
    player.Wait(0.1);
    timer.Stop();
    state.counters["found"] = found ? 1 : 0;
    state.counters["templates"] = templates;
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
};

void Bundle(benchmark::State& state, bool lies) {
  for (auto _ : state) {
    HostileBundle game;
    game.Fetch(state, lies);
  }
}

// Limits: refused, with no frame over 50 ms by either clock, nor waiting as long however busy the machine, and less
// than 64 MB more memory than the download's own.
const std::vector<Limit> REFUSED_WITHOUT_COST = {
    CountLimit("accepted", 0), CountLimit("peak_growth_MB", 64), WorkLimit("longest_frame_ms", 50),
    TimeLimit("longest_frame_wall_ms", 50), WaitLimit("longest_frame_wait_ms", 50)};
// Its sizes are right, so the archive's own account refuses it; one that lies about them is inflated to the limit.
LIMITED_BENCHMARK(
    "Attack/bundle_of_zeros", [](benchmark::State& state) { Bundle(state, false); }, REFUSED_WITHOUT_COST)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
LIMITED_BENCHMARK(
    "Attack/bundle_of_zeros_lying_sizes", [](benchmark::State& state) { Bundle(state, true); }, REFUSED_WITHOUT_COST)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Limits: the kept bundle is refused, the server's taken, with no frame over 50 ms by either clock, nor waiting as
// long however busy the machine, and the refusal costs no memory in proportion to the entries.
LIMITED_BENCHMARK("Attack/kept_bundle_of_300000_entries",
                  [](benchmark::State& state) {
                    for (auto _ : state) {
                      HostileBundle game;
                      game.OpenKept(state, 300'000);
                    }
                  },
                  {CountLimit("kept_taken", 0), CountLimit("fetched_again", 1), CountLimit("peak_growth_MB", 16),
                   WorkLimit("longest_frame_ms", 50), TimeLimit("longest_frame_wall_ms", 50),
                   WaitLimit("longest_frame_wait_ms", 50)})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Limits: no frame over 50 ms by either clock, nor waiting as long however busy the machine.
LIMITED_BENCHMARK("Attack/bundle_of_large_templates",
                  [](benchmark::State& state) {
                    for (auto _ : state) {
                      HostileBundle game;
                      game.MountLarge(state, InShortForm() ? 100 : 400);
                    }
                  },
                  {WorkLimit("longest_frame_ms", 50), TimeLimit("longest_frame_wall_ms", 50),
                   WaitLimit("longest_frame_wait_ms", 50)})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olvane
