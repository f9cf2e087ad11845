// Runs one of the targets of this folder. A run is named by `--target=NAME`, which the fuzzer itself ignores and hands
// on to the processes that `-jobs` and `-fork` start:
//
//   build/check/olvane-fuzz --target=picture tests/fuzz/corpus/picture

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/per_run.h"
#include "platform/paths.h"
#include "tests/fuzz/fuzz_target.h"

namespace olvane {
namespace {

std::vector<FuzzTarget>& Targets() {
  static std::vector<FuzzTarget> targets;
  return targets;
}

const FuzzTarget* chosen = nullptr;

}  // namespace

bool RegisterFuzzTarget(FuzzTarget target) {
  Targets().push_back(target);
  return true;
}

void FuzzFault(std::string_view what) {
  std::fprintf(stderr, "==fuzz== %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace olvane

extern "C" const char* __asan_default_options() { return "detect_odr_violation=0:malloc_context_size=12"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using namespace olvane;
  std::string name;
  bool hasMaxLength = false;
  for (int i = 1; i < *argc; ++i) {
    const std::string_view arg = (*argv)[i];
    if (arg.starts_with("--target=")) name = arg.substr(9);
    if (arg.starts_with("-max_len=")) hasMaxLength = true;
  }
  for (const FuzzTarget& target : Targets()) {
    if (target.name == name) chosen = &target;
  }
  if (!chosen) {
    std::fprintf(stderr, "Choose a target with --target=NAME:");
    for (const FuzzTarget& target : Targets()) std::fprintf(stderr, " %s", target.name);
    std::fprintf(stderr, "\n");
    std::exit(2);
  }

  // The readers log what they refuse, which would only slow the runs down.
  if (!std::getenv("OLVANE_FUZZ_LOG")) Log::SetSink([](Log::Level, std::string_view) {});
  const auto data = std::filesystem::temp_directory_path() / ("olvane-fuzz-" + std::to_string(std::random_device()()));
  Paths::SetData(data);
  std::atexit([] { std::filesystem::remove_all(Paths::Data()); });

  if (!hasMaxLength) {
    static std::vector<char*> args(*argv, *argv + *argc);
    static std::string maxLength = "-max_len=" + std::to_string(chosen->maxLength);
    args.insert(args.begin() + 1, maxLength.data());
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace olvane;
  if (size > chosen->maxLength) return -1;
  chosen->run({reinterpret_cast<const char*>(data), size});
  if (chosen->freshRun) EndRun();
  return 0;
}
