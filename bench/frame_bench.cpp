#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

#include "base/per_run.h"
#include "bench/limits.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "tests/support/stage.h"

namespace olvane {
namespace {

constexpr PixelSize WINDOW{540, 960};
constexpr int WIDGETS_IN_A_ROW = 5;

// Rows as a list has them: a nine-sliced plate with three icons and an outlined label. All of them are on the screen.
Ref<SceneObject> BuildList(Stage& stage, int widgets) {
  const Ref<SceneObject> list = stage.Add<Panel>()->Object();
  for (int row = 0; row < widgets / WIDGETS_IN_A_ROW; ++row) {
    const Ref<Sprite> plate = stage.Add<Sprite>({300, 80}, {row % 7 * 60 - 180, row % 23 * 50 - 550}, list);
    plate->SetSprite("row");
    for (const float x : {-110, -60, -10}) stage.Add<Sprite>({}, {x, 0}, plate->Object())->SetSprite("icon_gem");
    const Ref<Label> label = stage.Add<Label>({}, {80, 0}, plate->Object());
    label->SetText(fmt::format("スライム{}", row % 100));
    label->SetOutlineColor(Color::Black());
  }
  return list;
}

// The list scrolls, so every widget is placed anew in every frame.
void Ours(benchmark::State& state, int widgets) {
  Stage stage;
  const Ref<SceneObject> list = BuildList(stage, widgets);
  std::size_t vertices = Renderer::Get().Draw(WINDOW).vertices.size();
  int frame = 0;
  // Under callgrind only the timed frames count, and they go to a dump of their own.
  if (RUNNING_ON_VALGRIND) CALLGRIND_ZERO_STATS;
  for (auto _ : state) {
    list->SetLocalY(static_cast<float>(++frame % 20));
    World::Step(1 / 60.f);
    vertices = Renderer::Get().Draw(WINDOW).vertices.size();
  }
  if (RUNNING_ON_VALGRIND) {
    const std::string dump = fmt::format("{} widgets, {} frames", widgets, frame);
    CALLGRIND_DUMP_STATS_AT(dump.c_str());
  }
  state.counters["quads"] = static_cast<double>(vertices / 4);
  EndRun();
}

struct FlatQuad {
  DrawVertex first, opposite;
};

std::vector<FlatQuad> QuadsOfList(int widgets) {
  Stage stage;
  BuildList(stage, widgets);
  const auto& vertices = Renderer::Get().Draw(WINDOW).vertices;
  std::vector<FlatQuad> quads;
  for (std::size_t at = 0; at < vertices.size(); at += 4) quads.push_back({vertices[at], vertices[at + 2]});
  EndRun();
  return quads;
}

// The least that any engine must do: the same quads, from an array straight into vertices. A batch of quads has no
// indices of its own, so neither has this.
void FlatArray(benchmark::State& state, int widgets) {
  const std::vector<FlatQuad> quads = QuadsOfList(widgets);
  std::vector<DrawVertex> vertices(quads.size() * 4);
  int frame = 0;
  for (auto _ : state) {
    const float scroll = static_cast<float>(++frame % 20);
    DrawVertex* vertex = vertices.data();
    for (const auto& [a, c] : quads) {
      *vertex++ = {a.x, a.y + scroll, a.color, a.u, a.v};
      *vertex++ = {c.x, a.y + scroll, a.color, c.u, a.v};
      *vertex++ = {c.x, c.y + scroll, c.color, c.u, c.v};
      *vertex++ = {a.x, c.y + scroll, c.color, a.u, c.v};
    }
    benchmark::DoNotOptimize(vertices.data());
    benchmark::ClobberMemory();
  }
  state.counters["quads"] = static_cast<double>(quads.size());
}

// Beside the mean and median of repetitions, their best: a slow spell of the host only ever adds to a frame.
double Best(const std::vector<double>& times) { return *std::ranges::min_element(times); }

constexpr int FEW = 2000, TENFOLD = 20000;
// The short form repeats each of them, so that their best times are compared.
constexpr ShortForm REPEATED{.repetitions = 5};

// Limits: ten times the plain array, and twelve times our own at the tenth of the size.
LIMITED_BENCHMARK(
    "Frame/ours", [](benchmark::State& state) { Ours(state, FEW); }, {TimesLimit("cpu_ms", 10, "Frame/flat_array")},
    REPEATED)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("best", Best);
LIMITED_BENCHMARK(
    "Frame/ours_tenfold", [](benchmark::State& state) { Ours(state, TENFOLD); },
    {TimesLimit("cpu_ms", 12, "Frame/ours")}, REPEATED)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("best", Best);
// The references.
LIMITED_BENCHMARK(
    "Frame/flat_array", [](benchmark::State& state) { FlatArray(state, FEW); }, {}, REPEATED)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("best", Best);
// What the memory alone costs at that size: the tenfold scene's output outgrows the caches, so even the plain array
// takes more than ten times as long.
LIMITED_BENCHMARK(
    "Frame/flat_tenfold", [](benchmark::State& state) { FlatArray(state, TENFOLD); }, {}, REPEATED)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("best", Best);

}  // namespace
}  // namespace olvane
