#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "events/dragon/battle/home_boss_page.h"
#include "tests/support/boss_battle_steps.h"

namespace olvane {
namespace {

constexpr char NAME[] = "Boss/frame";
constexpr Vec2 SCREEN_CENTRE{360, 640};
constexpr int ATTACKS = 4;
constexpr int FRAMES_AFTER_HITS = 40;

// A boss battle against a dragon that no attack fells, so that the orbs chain attack after attack: the targets,
// the orbs' blows, the damage numbers and the sound words all play over the 3D scene.
class ChainedBossBattle : public TimedJourney {
 public:
  ChainedBossBattle() : TimedJourney("dragon_battle") {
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

  // One attack in which every target is hit: the dragon's turn and the prompt before it, and the frames from the
  // prompt's tap until the blows have landed.
  void ChainedAttack() {
    player.WaitFor([] { return Page() && Page()->CanStartAttackTap(); }, 60);
    player.TapAt(SCREEN_CENTRE);
    int after = 0;
    bool tapped = false;
    while (Page()->Phase() == HomeBossPage::PhaseName::PLAYER_ATTACK && after < FRAMES_AFTER_HITS) {
      if (Page()->InHitTime() && !tapped) {
        player.TapAt(SCREEN_CENTRE);
        tapped = true;
      }
      if (!Page()->InHitTime()) tapped = false;
      RunFrame();
      if (!Page()->IsTargetWindowOpen() && Page()->ChainCount() > 0) ++after;
    }
  }
};

void BossFrame(benchmark::State& state) {
  for (auto _ : state) {
    ChainedBossBattle battle;
    battle.TimeRounds(state, NAME, ATTACKS, [&] { battle.ChainedAttack(); });
    state.counters["chain"] = battle.Page()->ChainCount();
  }
}

// Limit: 3 ms a frame once warm, by either clock, and however busy the machine, no wait as long.
LIMITED_BENCHMARK(NAME, BossFrame, WarmFrameLimits(3), {.repetitions = 3})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace olvane
