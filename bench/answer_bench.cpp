// An answer as large as an answer may be, made of the smallest values there are, as a hostile server could send: what
// it costs a frame and the memory while it is read, in the game.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "bench/memory.h"
#include "net/api.h"
#include "net/local_setting.h"
#include "platform/http.h"

namespace olvane {
namespace {

// {"x": [1, 1, …]} of that many ones, and what follows it to the answer's size limit.
std::string OneByteNumbers(std::size_t ones) {
  const std::size_t size = HttpClient::Limits(HttpKind::Answer).maxBytes;
  std::string answer = "\x81\xa1x\xdd";
  for (int shift = 24; shift >= 0; shift -= 8) answer += static_cast<char>(ones >> shift & 0xff);
  answer.append(ones, '\x01');
  answer.append(size - answer.size(), '\0');
  return answer;
}

// A value for each byte; and as many values as an answer may hold, the key and the list among them.
std::string EveryByteAValue() { return OneByteNumbers(HttpClient::Limits(HttpKind::Answer).maxBytes - 8); }
std::string MostValues() { return OneByteNumbers(LocalSetting::GetAnswerMaxValues() - 2); }

constexpr char FAILED_CONNECTION[] = "通信中にエラーが発生しました。";

class AnswerGame : public TimedJourney {
 public:
  void Receive(benchmark::State& state, const std::string& name, const std::string& body) {
    SignIn();
    server.Next("init/sync").Body(body);
    player.Wait(1);
    const double before = ResidentMegabytes();
    ResetPeak();
    StartTiming();
    const auto began = std::chrono::steady_clock::now();
    const Request request = Post("init/sync");
    // An answer that cannot be read ends as a failed connection does, with its alert, which the player then closes.
    player.WaitFor([&] { return !request.IsRunning() || player.CanSee(FAILED_CONNECTION); }, 120);
    const double read = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (player.CanSee(FAILED_CONNECTION)) player.Tap("閉じる");
    player.WaitFor([&] { return !request.IsRunning(); }, 10);
    player.Wait(1);
    StopTiming();
    Costs().Report(state, name);
    state.counters["read_s"] = read;
    state.counters["peak_growth_MB"] = PeakMegabytes() - before;
  }
};

// Limits: no frame over 50 ms by either clock, nor waiting as long however busy the machine, and 500 MB more at the
// peak: the answer's bytes on both sides of the connection, the server being in this process, and the 256 MB of nodes
// that the values a decoded answer may hold take.
void Register(const char* name, std::string (*body)()) {
  Declare(name,
          [name, body](benchmark::State& state) {
            for (auto _ : state) {
              AnswerGame game;
              game.Receive(state, name, body());
            }
          },
          {PeakLimit("peak_growth_MB", 500), WorkLimit("worst_ms", 50), TimeLimit("worst_wall_ms", 50),
           WaitLimit("worst_wait_ms", 50)})
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] const bool REGISTERED = [] {
  Register("Answer/one_byte_numbers_64MB", EveryByteAValue);
  Register("Answer/most_values_64MB", MostValues);
  return true;
}();

}  // namespace
}  // namespace olvane
