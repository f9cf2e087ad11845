#include <benchmark/benchmark.h>

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "model/owned/user_card.h"
#include "server/units.h"
#include "shell/pages/page_manager.h"
#include "units/grid/base_grid_page.h"
#include "units/grid/screens.h"

namespace olvane {
namespace {

// The whole client, signed in as a player with that many orbs.
class Collector : public OpeningJourney {
 public:
  explicit Collector(int orbs) {
    constexpr int KINDS_OF_ORB = 28;
    for (auto owned = server["user_cards"].Count({{"user_id", 1}}); owned < orbs; ++owned) {
      server::GrantCard(server.World(), 1, owned % KINDS_OF_ORB + 1);
    }
    SignIn();
  }

  // All the frames from the tap until the page is up, without their drawing. Gives the number of cells made.
  std::size_t OpenPicker() {
    TimeOpening([&] { OpenPage<GridPowerupCardBasePage>({.selectable = ListOf<IUserUnit>(UserCard::All())}); });
    return PageManager::GetCurrentPage()->Get<BaseGridPage>()->GridCtrl()->UnitItemCtrlList().size();
  }
};

void OpenGrid(benchmark::State& state) {
  Collector collector(static_cast<int>(state.range(0)));
  std::size_t cells = collector.OpenPicker();  // also loads the scene
  for (auto _ : state) cells = collector.OpenPicker();
  state.counters["cells"] = static_cast<double>(cells);
  collector.StayPaced();
  collector.Report(state);
}

// Limit: as a page with a list, 50 ms of CPU and by the wall clock, however many orbs the player has, and however
// busy the machine, no wait as long; once open, no frame of a second at the player's pace over 3 ms.
LIMITED_BENCHMARK(
    "Grid/open", OpenGrid,
    WithPacedFrames({WorkLimit("cpu_ms", 50), TimeLimit("client_wall_ms", 50), WaitLimit("client_waited_ms", 50)}, 3))
    ->Arg(100)
    ->Arg(2000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olvane
