#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace olvane {

// One reader of outside bytes under the fuzzer, chosen by `--target=NAME`. Its input is bounded to `maxLength` bytes,
// which is also the fuzzer's default `-max_len`, so that every run is cut as short as the reader would be.
struct FuzzTarget {
  const char* name;
  std::size_t maxLength;
  void (*run)(std::string_view bytes);
  // Whether each input starts a run of its own. A target that keeps nothing but caches, such as the typeface's
  // glyphs, may share one, which spares it loading them again.
  bool freshRun;
};

bool RegisterFuzzTarget(FuzzTarget target);

#define FUZZ_TARGET_RUN(NAME, MAX_LENGTH, FRESH_RUN)                      \
  void NAME##FuzzRun(std::string_view bytes);                             \
  [[maybe_unused]] const bool NAME##FuzzRegistered =                      \
      RegisterFuzzTarget({#NAME, MAX_LENGTH, &NAME##FuzzRun, FRESH_RUN}); \
  void NAME##FuzzRun(std::string_view bytes)
#define FUZZ_TARGET(NAME, MAX_LENGTH) FUZZ_TARGET_RUN(NAME, MAX_LENGTH, true)
#define FUZZ_TARGET_SHARING_RUN(NAME, MAX_LENGTH) FUZZ_TARGET_RUN(NAME, MAX_LENGTH, false)

// Refusing the input is a correct outcome; a crash, a leak, a hang or a broken promise of the reader is not.
template <class Step>
void Attempt(Step step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

// Fails the run: for a promise of the reader that the bytes made it break.
[[noreturn]] void FuzzFault(std::string_view what);

}  // namespace olvane
