#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>

#include "bench/allocations.h"
#include "bench/bench_journey.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/live/battle_effect_link.h"
#include "model/livebattle/enemy_guild_user.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/skill.h"

namespace olvane {
namespace {

constexpr PixelSize WINDOW{540, 960};
constexpr std::int64_t FIVE_HIT_ASSAULT = 106;
constexpr int LOG_STEPS = 70;
constexpr int CHATS = 40;

// The battle page of a running battle, ten members a side, with its log and its chat full.
class FullBattle : public BenchJourney {
 public:
  FullBattle() : BenchJourney("guild_battle_running") {
    SignIn();
    OpenPage("Page/GuildBattlePage", {}, "GuildBattle");
    server.PauseActors();
    for (int step = 0; step < LOG_STEPS; ++step) {
      server.StepActors();
      player.Wait(0.35f);
    }
    const std::string secret = server["guilds"].At(1)["secret"].Text();
    for (int i = 0; i < CHATS; ++i) {
      server.Publish(secret, {{"messages", server::List{server::Row{{"id", 90000 + i},
                                                                    {"guild_id", 1},
                                                                    {"user_id", 2},
                                                                    {"text", "がんばろう！ " + std::to_string(i)},
                                                                    {"stamp_id", 0},
                                                                    {"created_at", server.World().Now()}}}}});
      player.Wait(0.35f);
    }
    player.Wait(3);
    state = GuildDataManager::Instance();
    stage = BattleEffectLink::Stage();
  }

  // The heaviest 3D action: five enemies hit one after another.
  Routine StartCombo() {
    RecList<GuildUser> hit = EnemyGuildUser::Models().ToList();
    std::erase_if(hit, [&](const auto& member) {
      const int no = state->DisplayNo(member);
      return no < 0 || no > 4;
    });
    const Rec<GuildBattleLog> log = GuildBattleLog::Make([&](GuildBattleLog& entry) {
      entry.Skill = Skill::Find(FIVE_HIT_ASSAULT);
      entry.CardId = 5;
      entry.HasCombo = true;
      entry.Combos = 12;
      entry.ComboCardIds = {5, 5, 5, 5, 5};
      for (const auto& member : hit) entry.Damages.Set(member, 123456);
    });
    state->EnableUIUpdate = false;
    const Template effect = Template::Find("GuildBattle/Effect/Skill/" + log->Skill()->GetSkillEffectName());
    return stage->startEffect(std::make_shared<EffectParameter>(log, effect), [] {});
  }

  void Settle(const Routine& combo) {
    player.WaitFor([&] { return !combo.IsRunning(); }).Wait(4);
  }

  using JourneyTest::AdvanceClocks;

  void Frame() {
    AdvanceClocks();
    ClientFrame();
  }

  // The client's half of a frame: the in-process server has already done what the frame's time brings.
  void ClientFrame() {
    StepClient();
    benchmark::DoNotOptimize(Renderer::Get().Draw(WINDOW).vertices.size());
  }

  Ref<GuildDataManager> state;
  Ref<BattleEffectCtrl> stage;
};

void BattleFrame(benchmark::State& state) {
  FullBattle battle;
  double worst = 0;
  double worstAfterFirst = 0;
  int combos = 0;
  long frames = 0;
  Routine combo;
  for (auto _ : state) {
    if (!battle.stage->CanSkip3DEffect()) {
      state.PauseTiming();
      while (!battle.stage->CanSkip3DEffect()) {
        if (!combo.IsRunning()) {
          combo = battle.StartCombo();
          ++combos;
        }
        battle.Frame();
      }
      state.ResumeTiming();
    }
    battle.AdvanceClocks();
    const double start = ThreadMilliseconds();
    battle.ClientFrame();
    const double spent = ThreadMilliseconds() - start;
    worst = std::max(worst, spent);
    // The first combo also decodes its sounds and lays out its pictures for the first time.
    if (combos > 1) worstAfterFirst = std::max(worstAfterFirst, spent);
    ++frames;
  }
  // A still frame between actions. The in-process server's share of each frame is left out, as its time is.
  battle.Settle(combo);
  constexpr int STILL_FRAMES = 120;
  int allocatingFrames = 0;
  std::size_t stillAllocations = 0;
  for (int frame = 0; frame < STILL_FRAMES; ++frame) {
    battle.AdvanceClocks();
    const std::size_t start = AllocationCount();
    battle.ClientFrame();
    const std::size_t made = AllocationCount() - start;
    stillAllocations += made;
    if (made != 0) ++allocatingFrames;
  }
  state.counters["worst_ms"] = worst;
  state.counters["worst_after_first_ms"] = worstAfterFirst;
  state.counters["combos"] = combos;
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["still_allocs_per_frame"] = static_cast<double>(stillAllocations) / STILL_FRAMES;
  // The page re-reads the battle every 0.3 s; the frames between those ticks should allocate nothing.
  state.counters["still_frames_allocating"] = allocatingFrames;
  state.counters["log_rows"] = static_cast<double>(battle.state->BattleLogs.size());
  state.counters["messages"] = static_cast<double>(battle.state->Messages.size());
}

BENCHMARK(BattleFrame)->Name("Battle/frame")->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olvane
