// A repeated Find against a plain hash map that hands out the same records.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <unordered_map>

#include "bench/limits.h"
#include "model/masters/icon.h"

namespace olvane {
namespace {

// Loads that many icons and gives their ids in random order.
std::vector<std::int64_t> LoadIcons(std::int64_t rows) {
  std::vector<std::int64_t> ids;
  std::vector<Data> table = {2, "id", "image_number"};
  for (std::int64_t row = 0; row < rows; ++row) {
    ids.push_back(1000 + 7 * row);
    table.insert(table.end(), {ids.back(), row});
  }
  Icon::Reload(Data::Array(table).To2DArray());
  std::ranges::shuffle(ids, std::mt19937(1));
  return ids;
}

template <class LookUp>
void Repeat(benchmark::State& state, const std::vector<std::int64_t>& ids, LookUp lookUp) {
  while (state.KeepRunningBatch(std::ssize(ids))) {
    for (const std::int64_t id : ids) benchmark::DoNotOptimize(lookUp(id)->ImageNumber);
  }
}

void FindInTable(benchmark::State& state) {
  const auto ids = LoadIcons(state.range());
  Icon::All();
  Repeat(state, ids, [](std::int64_t id) { return Icon::Find(id); });
}

void FindInHashMap(benchmark::State& state) {
  const auto ids = LoadIcons(state.range());
  std::unordered_map<std::int64_t, Rec<Icon>> icons;
  for (const Rec<Icon>& icon : Icon::All()) icons[icon->Id] = icon;
  Repeat(state, ids, [&](std::int64_t id) { return icons.find(id)->second; });
}

// Limit: four times the hash map's, at each size: a search of the sorted ids misses the caches more often than one
// bucket does, and the machine's memory makes the gap. The hash map is the reference.
constexpr ShortForm REPEATED{.repetitions = 3};
LIMITED_BENCHMARK("Find/ours", FindInTable, {TimesLimit("cpu_ms", 4, "Find/hash_map")}, REPEATED)
    ->Arg(100)
    ->Arg(100'000);
LIMITED_BENCHMARK("Find/hash_map", FindInHashMap, {}, REPEATED)->Arg(100)->Arg(100'000);

}  // namespace
}  // namespace olvane
