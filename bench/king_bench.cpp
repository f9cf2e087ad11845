#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_journey.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_atlas.h"
#include "guildbattle/kingeffect/battle_effect_ctrl_for_guild_battle_event_king.h"
#include "model/king/special.h"
#include "model/livebattle/guild_data_manager.h"
#include "shell/overlays/block_manager.h"

namespace olvane {
namespace {

constexpr PixelSize WINDOW{540, 960};
constexpr int DEFEND = 2;
constexpr std::int64_t HERO = 1;
constexpr int HERO_DAMAGE = 48000;

// The second king's battle in its barrier phase, with the countdown to the king's great attack running.
class AtlasDefending : public BenchJourney {
 public:
  AtlasDefending() : BenchJourney("king_atlas") {
    server::Row& king = server["guild_battle_kings"].At(1);
    king["battle_phase"] = DEFEND;
    king["shield_count"] = 0;
    king["barrier_hp"] = 15000;
    king["finisher_attack_at"] = server.World().Now() + 600;
    SignIn();
    OpenPage("Page/GuildBattleEventKingPage", {}, "GuildBattleEventKing2");
    server.PauseActors();
    player.Wait(3);
    state = GuildDataManager::Instance();
    stage = BattleEffectCtrlForGuildBattleEventKing::Find();
  }

  // Another member's call of the hero, as every member of the guild sees it.
  void CallHero() { stage->InvokeSpecial(nullptr, false, HERO_DAMAGE, Special::Find(HERO)); }
  bool Presenting() const { return !state->EnableUIUpdate || BlockManager::IsBlock(); }

  void Frame() {
    RunFrame();
    benchmark::DoNotOptimize(Renderer::Get().Draw(WINDOW).vertices.size());
  }

  Ref<GuildDataManager> state;
  Ref<BattleEffectCtrlForGuildBattleEventKing> stage;
};

void KingFrame(benchmark::State& state) {
  AtlasDefending battle;
  double worst = 0;
  double worstAfterFirst = 0;
  double total = 0;
  int calls = 0;
  long frames = 0;
  for (auto _ : state) {
    if (!battle.Presenting()) {
      state.PauseTiming();
      // Between two calls the screen settles for a moment, as the cool-down would have it.
      for (int frame = 0; frame < 30; ++frame) battle.Frame();
      battle.CallHero();
      ++calls;
      battle.Frame();
      state.ResumeTiming();
    }
    const double start = ThreadMilliseconds();
    battle.Frame();
    const double spent = ThreadMilliseconds() - start;
    worst = std::max(worst, spent);
    // The first call also reads its bundle and lays out its pictures for the first time.
    if (calls > 1) worstAfterFirst = std::max(worstAfterFirst, spent);
    total += spent;
    ++frames;
  }
  state.counters["worst_ms"] = worst;
  state.counters["worst_after_first_ms"] = worstAfterFirst;
  state.counters["mean_ms"] = frames > 0 ? total / static_cast<double>(frames) : 0;
  state.counters["calls"] = calls;
  const Ref<KingDragonInfoCtrlForAtlas> atlas = World::FindComponent<KingDragonInfoCtrlForAtlas>();
  state.counters["defending"] = atlas && atlas->IsDefendPhase() ? 1 : 0;
  state.counters["frames"] = static_cast<double>(frames);
}

BENCHMARK(KingFrame)->Name("King/frame")->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olvane
