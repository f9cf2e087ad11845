// A player of thousands of orbs flings the orb picker's pages from the first to the last and back, as fast as a finger
// goes: every frame is drawn, with the pictures that come into sight, and the memory that the flights leave held is
// counted.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "bench/memory.h"
#include "model/owned/user_card.h"
#include "server/units.h"
#include "shell/pages/page_manager.h"
#include "units/grid/base_grid_page.h"
#include "units/grid/grid_select_ctrl.h"
#include "units/grid/screens.h"

namespace olvane {
namespace {

constexpr char NAME[] = "Grid/fling_2000";
constexpr int ORBS = 2000;
// More than the pages, as a fling that lands on one still gliding stops it.
constexpr int FLINGS = 450;
constexpr int ROUNDS = 3;

class GridFling : public TimedJourney {
 public:
  GridFling() {
    server.PauseActors();
    constexpr int KINDS_OF_ORB = 28;
    for (auto owned = server["user_cards"].Count({{"user_id", 1}}); owned < ORBS; ++owned) {
      server::GrantCard(server.World(), 1, owned % KINDS_OF_ORB + 1);
    }
    SignIn();
    OpenPage<GridPowerupCardBasePage>({.selectable = ListOf<IUserUnit>(UserCard::All())}).Wait(1);
  }

  // To the last page and back to the first, a fling after another as each lands.
  void Round() {
    for (int fling = 0; fling < FLINGS; ++fling) player.Swipe(Toward::Left);
    for (int fling = 0; fling < FLINGS; ++fling) player.Swipe(Toward::Right);
    player.Wait(0.5f);
  }

  // The cells of the pages reached.
  static std::size_t CellsReached() {
    return PageManager::GetCurrentPage()->Get<BaseGridPage>()->GridCtrl()->UnitItemCtrlList().size();
  }
};

void GridFlings(benchmark::State& state) {
  for (auto _ : state) {
    GridFling game;
    const double before = TrimmedResidentMegabytes();
    game.TimeRounds(state, NAME, ROUNDS, [&] { game.Round(); });
    state.counters["MB_before"] = before;
    state.counters["MB_growth"] = TrimmedResidentMegabytes() - before;
    state.counters["cells_reached"] = static_cast<double>(GridFling::CellsReached());
  }
}

// Limits: 16 ms a frame once warm, by either clock, and however busy the machine, no wait as long; and the flights keep
// no more than 64 MB, the pixels of the pictures a screen or two of cells show.
LIMITED_BENCHMARK(NAME, GridFlings,
                  [] {
                    std::vector<Limit> limits = WarmFrameLimits(16);
                    limits.push_back(CountLimit("MB_growth", 64));
                    return limits;
                  }())
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace olvane
