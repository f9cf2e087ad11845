#include <benchmark/benchmark.h>

#include <optional>

#include "tests/support/server_process.h"

// The benchmarks, or a local server in a process of its own for one of them.
int main(int argc, char** argv) {
  if (const std::optional<int> served = olvane::ServeApartIfAsked(argc, argv)) return *served;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
