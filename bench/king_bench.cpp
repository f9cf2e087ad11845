#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "guildbattle/king/screens.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_atlas.h"
#include "guildbattle/kingeffect/battle_effect_ctrl_for_guild_battle_event_king.h"
#include "model/king/special.h"
#include "model/livebattle/guild_data_manager.h"
#include "shell/overlays/block_manager.h"

namespace olvane {
namespace {

constexpr char NAME[] = "King/frame";
constexpr int DEFEND = 2;
constexpr std::int64_t HERO = 1;
constexpr int HERO_DAMAGE = 48000;

// The second king's battle in its barrier phase, with the countdown to the king's great attack running.
class AtlasDefending : public TimedJourney {
 public:
  AtlasDefending() : TimedJourney("king_atlas") {
    server::Row& king = server["guild_battle_kings"].At(1);
    king["battle_phase"] = DEFEND;
    king["shield_count"] = 0;
    king["barrier_hp"] = 15000;
    king["finisher_attack_at"] = server.World().Now() + 600;
    SignIn();
    OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing2");
    server.PauseActors();
    player.Wait(3);
    state = GuildDataManager::Instance();
    stage = BattleEffectCtrlForGuildBattleEventKing::Find();
  }

  // Another member's call of the hero, as every member of the guild sees it.
  void CallHero() { stage->InvokeSpecial(nullptr, false, HERO_DAMAGE, Special::Find(HERO)); }
  bool Presenting() const { return !state->EnableUIUpdate() || BlockManager::IsBlock(); }

  Ref<GuildDataManager> state;
  Ref<BattleEffectCtrlForGuildBattleEventKing> stage;
};

void KingFrame(benchmark::State& state) {
  AtlasDefending battle;
  int calls = 0;
  int settled = 0;
  battle.Time(state, NAME, [&] {
    for (auto _ : state) {
      // Between two calls the screen settles for a moment, as the cool-down would have it; the call comes by a push,
      // within a frame.
      if (!battle.Presenting() && ++settled > 30) {
        // The first call also reads its bundle and lays out its pictures for the first time.
        if (calls == 1) battle.Costs().Warm();
        battle.InNextFrame([&] { battle.CallHero(); });
        ++calls;
        settled = 0;
      }
      battle.RunFrame();
    }
  });
  state.counters["calls"] = calls;
  const Ref<KingDragonInfoCtrlForAtlas> atlas = World::FindComponent<KingDragonInfoCtrlForAtlas>();
  state.counters["defending"] = atlas && atlas->IsDefendPhase() ? 1 : 0;
}

// Limit: 3 ms a frame once warm, by either clock, and however busy the machine, no wait as long.
LIMITED_BENCHMARK(NAME, KingFrame, WarmFrameLimits(3), {.repetitions = 3})
    ->Iterations(1400)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olvane
