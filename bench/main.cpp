#include <benchmark/benchmark.h>

#include <optional>

#include "bench/limits.h"
#include "tests/support/server_process.h"

// The benchmarks, each compared with its limits, or a local server in a process of its own for one of them.
int main(int argc, char** argv) {
  if (const std::optional<int> served = olvane::ServeApartIfAsked(argc, argv)) return *served;
  if (!olvane::TakeLimitArguments(argc, argv)) return 2;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  const int status = olvane::RunAndCompare();
  benchmark::Shutdown();
  return status;
}
