#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <utility>

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "bench/memory.h"
#include "engine/render/renderer.h"
#include "guildbattle/live/screens.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"

namespace olvane {
namespace {

constexpr PixelSize WINDOW{540, 960};
constexpr int PUSHES = 1000, SHORT_PUSHES = 300;
constexpr int ROWS_PER_PUSH = 10;
constexpr int MEASURED_FROM = 100;
constexpr float SECONDS_APART = 0.3f;

// The battle page while the guild's channel brings ten log rows every 0.3 s of the clock.
class BusyChannel : public BenchJourney {
 public:
  BusyChannel() : BenchJourney("guild_battle_running") {
    server.PauseActors();
    SignIn();
    OpenPage<GuildBattlePage>({}, "GuildBattle");
    player.Wait(2);
    secret = server["guilds"].At(1)["secret"].Text();
  }

  void Push(int number) {
    server::List logs;
    for (int row = 0; row < ROWS_PER_PUSH; ++row) {
      const std::int64_t id = 100000 + static_cast<std::int64_t>(number) * ROWS_PER_PUSH + row;
      logs.push_back(server::Row{{"id", id},
                                 {"guild_battle_id", 11},
                                 {"guild_id", row % 2 ? 1 : 2},
                                 {"user_id", row % 2 ? 2 + row % 6 : 9 + row % 5},
                                 {"kind", 1},
                                 {"skill_id", 101},
                                 {"card_id", 10008},
                                 {"level", 10},
                                 {"combos", 1 + row},
                                 {"display_combo", row > 0},
                                 {"short_text", "ジンライに12,345のダメージ！"},
                                 {"text", "ジンライに12,345のダメージ！\nジンライは気絶した！"},
                                 {"created_at", server.World().Now()}});
    }
    server.Publish(secret, {{"logs", logs}}, true);
    // The harness's record of the polls is no part of the client's memory.
    server.ClearLog();
  }

  // Frames for 0.3 s of the clock; gives the slowest by either clock, and the longest that one of them waited.
  std::pair<FrameClock, double> Frames() {
    FrameClock worst;
    double longestWait = 0;
    const int frames = static_cast<int>(SECONDS_APART * 60);
    for (int frame = 0; frame < frames; ++frame) {
      // The in-process server's share of the frame is not the client's.
      AdvanceClocks();
      const FrameClock start = FrameClock::Now();
      StepClient();
      benchmark::DoNotOptimize(Renderer::Get().Draw(WINDOW).vertices.size());
      const FrameClock spent = FrameClock::Now() - start;
      worst = {std::max(worst.cpu, spent.cpu), std::max(worst.wall, spent.wall)};
      longestWait = std::max(longestWait, spent.Waited());
    }
    return {worst, longestWait};
  }

  std::string secret;
};

void BattlePushes(benchmark::State& state) {
  for (auto _ : state) {
    BusyChannel battle;
    const PinnedCore pinned;
    const int pushes = InShortForm() ? SHORT_PUSHES : PUSHES;
    FrameClock worst;
    double worstWait = 0;
    double heapAt100 = 0;
    for (int push = 1; push <= pushes; ++push) {
      battle.Push(push);
      const auto [frames, waited] = battle.Frames();
      // The first pushes also lay out glyphs and decode pictures for the first time.
      if (push > 1) {
        worst = {std::max(worst.cpu, frames.cpu), std::max(worst.wall, frames.wall)};
        worstWait = std::max(worstWait, waited);
      }
      if (push == MEASURED_FROM) heapAt100 = HeapMegabytes();
    }
    const double heapAtEnd = HeapMegabytes();
    state.counters["worst_frame_ms"] = worst.cpu;
    state.counters["worst_frame_wall_ms"] = worst.wall;
    state.counters["worst_frame_wait_ms"] = worstWait;
    state.counters["heap_after_100_mb"] = heapAt100;
    state.counters[fmt::format("heap_after_{}_mb", pushes)] = heapAtEnd;
    state.counters["heap_growth_pct"] = (heapAtEnd - heapAt100) / heapAt100 * 100;
    state.counters["log_entries"] = static_cast<double>(GuildDataManager::Instance()->BattleLogs.size());
    state.counters["log_entries_kept"] = static_cast<double>(GuildDataManager::Instance()->BattleLogs.Kept());
    state.counters["entry_bytes"] = sizeof(GuildBattleLog);
  }
}

// Limits: every frame within a frame's budget by either clock, and however busy the machine, none waiting as long; the
// heap 2% larger at the last push than at the hundredth.
LIMITED_BENCHMARK("Battle/pushes", BattlePushes,
                  {WorkLimit("worst_frame_ms", FrameCosts::BUDGET_MS),
                   TimeLimit("worst_frame_wall_ms", FrameCosts::BUDGET_MS),
                   WaitLimit("worst_frame_wait_ms", FrameCosts::BUDGET_MS), CountLimit("heap_growth_pct", 2)})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace olvane
