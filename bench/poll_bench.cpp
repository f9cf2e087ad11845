// A server that answers the guild's channel at once, with nothing: how often a loop of polls, as the battle screens
// run, asks it in ten seconds of game time.

#include <benchmark/benchmark.h>

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "net/api.h"
#include "net/ks_network_api_manager_base.h"

namespace olvane {
namespace {

Routine PollForever(std::string secret) {
  while (true) co_await PollGuildChannel(secret).Wait();
}

class HastyChannel : public BenchJourney {
 public:
  void Count(benchmark::State& state) {
    SignIn();
    server.Always("sub/hasty").Replace({});
    Routine loop = PollForever("hasty");
    player.Wait(10);
    loop.Stop();
    state.counters["polls_per_10s"] = server.Count("sub/hasty");
  }
};

// Limit: no more than the floor between polls lets through.
LIMITED_BENCHMARK("Poll/answered_at_once",
                  [](benchmark::State& state) {
                    for (auto _ : state) {
                      HastyChannel game;
                      game.Count(state);
                    }
                  },
                  {CountLimit("polls_per_10s", 10 / KsNetworkApiManagerBase::POLL_FLOOR_SECONDS + 1)})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olvane
