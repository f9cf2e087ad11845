#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_journey.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "events/dragon/battle/home_boss_page.h"
#include "tests/support/boss_battle_steps.h"

namespace olvane {
namespace {

constexpr PixelSize WINDOW{540, 960};
constexpr Vec2 SCREEN_CENTRE{360, 640};
constexpr int ATTACKS = 4;
constexpr int FRAMES_AFTER_HITS = 40;

// A boss battle against a dragon that no attack fells, so that the orbs chain attack after attack: the targets,
// the orbs' blows, the damage numbers and the sound words all play over the 3D scene.
class ChainedBossBattle : public BenchJourney {
 public:
  ChainedBossBattle() : BenchJourney("dragon_battle") {
    server.PauseActors();
    for (server::Row& row : server["dragon_parameters"].All()) row["hp"] = 100000000;
    // The shield always holds, so that the battle goes on.
    server["dragon_battle_settings"].At(1).Set({{"dragon_attack_blue_continue_rate", 100},
                                                {"dragon_attack_yellow_continue_rate", 100},
                                                {"dragon_attack_red_continue_rate", 100}});
    StartGame();
    EnterBossBattle(player);
  }

  static Ref<HomeBossPage> Page() { return World::FindComponent<HomeBossPage>(); }

  double Frame(FrameCosts& costs) {
    const double start = ThreadMilliseconds();
    RunFrame();
    benchmark::DoNotOptimize(Renderer::Get().Draw(WINDOW).vertices.size());
    const double spent = ThreadMilliseconds() - start;
    costs.Add(spent);
    return spent;
  }

  // One attack in which every target is hit; the frames from the prompt's tap until the blows have landed.
  double ChainedAttack(FrameCosts& costs, double& total) {
    player.WaitFor([] { return Page() && Page()->CanStartAttackTap(); }, 60);
    player.TapAt(SCREEN_CENTRE);
    double worst = 0;
    int after = 0;
    bool tapped = false;
    while (Page()->Phase() == HomeBossPage::PhaseName::PLAYER_ATTACK && after < FRAMES_AFTER_HITS) {
      if (Page()->InHitTime() && !tapped) {
        player.TapAt(SCREEN_CENTRE);
        tapped = true;
      }
      if (!Page()->InHitTime()) tapped = false;
      const double spent = Frame(costs);
      total += spent;
      worst = std::max(worst, spent);
      if (!Page()->IsTargetWindowOpen() && Page()->ChainCount() > 0) ++after;
    }
    return worst;
  }
};

void BossFrame(benchmark::State& state) {
  for (auto _ : state) {
    ChainedBossBattle battle;
    FrameCosts costs;
    double worst = 0;
    double total = 0;
    for (int attack = 0; attack < ATTACKS; ++attack) {
      const double frames = battle.ChainedAttack(costs, total);
      // The first attack also lays out glyphs and decodes pictures for the first time.
      if (attack > 0) worst = std::max(worst, frames);
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = total / costs.frames;
    state.counters["slow_frames"] = costs.slowFrames;
    state.counters["frames"] = costs.frames;
    state.counters["chain"] = battle.Page()->ChainCount();
  }
}

BENCHMARK(BossFrame)->Name("Boss/frame")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace olvane
