#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>

#include "bench/allocations.h"
#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/live/battle_effect_link.h"
#include "guildbattle/live/marquee_animation.h"
#include "guildbattle/live/screens.h"
#include "model/livebattle/enemy_guild_user.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/skill.h"

namespace olvane {
namespace {

constexpr char NAME[] = "Battle/frame";
constexpr std::int64_t FIVE_HIT_ASSAULT = 106;
constexpr int LOG_STEPS = 70;
constexpr int CHATS = 40;

// The battle page of a running battle, ten members a side, with its log and its chat full.
class FullBattle : public TimedJourney {
 public:
  FullBattle() : TimedJourney("guild_battle_running") {
    SignIn();
    OpenPage<GuildBattlePage>({}, "GuildBattle");
    state = GuildDataManager::Instance();
    server.PauseActors();
    for (int step = 0; step < LOG_STEPS; ++step) {
      server.StepActors();
      player.Wait(0.35f);
    }
    for (int i = 0; i < CHATS; ++i) {
      Chat("がんばろう！ " + std::to_string(i));
    }
    player.Wait(3);
    stage = BattleEffectLink::Stage();
  }

  // A mate's message, by the guild's channel.
  void Chat(const std::string& text) {
    const std::string secret = server["guilds"].At(1)["secret"].Text();
    server.Publish(secret, {{"messages", server::List{server::Row{{"id", 90000 + chats++},
                                                                  {"guild_id", 1},
                                                                  {"user_id", 2},
                                                                  {"text", text},
                                                                  {"stamp_id", 0},
                                                                  {"created_at", server.World().Now()}}}}});
    player.WaitFor([&] { return !state->Messages.empty() && state->Messages.back()->Text.Typed() == text; }).Wait(0.5f);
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
    const Template effect = Template::Find("GuildBattle/Effect/Skill/" + log->Skill()->GetSkillEffectName());
    return stage->startEffect(std::make_shared<EffectParameter>(log, effect), [] {});
  }

  void Settle(const Routine& combo) {
    player.WaitFor([&] { return !combo.IsRunning(); }).Wait(4);
  }

  using JourneyTest::AdvanceClocks;

  // The client's half of a frame: the in-process server has already done what the frame's time brings.
  void ClientFrame() {
    StepClient();
    benchmark::DoNotOptimize(Renderer::Get().Draw(WINDOW).vertices.size());
  }

  Ref<GuildDataManager> state;
  Ref<BattleEffectCtrl> stage;
  int chats = 0;
};

void BattleFrame(benchmark::State& state) {
  FullBattle battle;
  int combos = 0;
  Routine combo;
  battle.StartTiming();
  // Action after action, each set going in the frame that a member's attack would start it in.
  for (auto _ : state) {
    if (!combo.IsRunning()) {
      // What the first combo does for the first time (its sounds, its pictures) is behind once the second starts.
      if (combos == 1) battle.Costs().Warm();
      combo = battle.InNextFrame([&] { return battle.StartCombo(); });
      ++combos;
    }
    battle.RunFrame();
  }
  battle.StayPaced();
  battle.StopTiming();
  // Still frames between actions, long enough for the marquee to run each kind of line, and among them the line of a
  // message that came while it was busy. A push answers the held poll, which is sent again; the frames end before
  // that one would run out and be sent once more. The in-process server's share of each frame is left out, as its
  // time is.
  battle.Settle(combo);
  battle.Chat("次の攻撃で決めよう！");
  const Ref<MarqueeAnimation> marquee = World::FindComponent<MarqueeAnimation>();
  constexpr int STILL_FRAMES = 60 * 25;
  int allocatingFrames = 0;
  int marqueeLines = 0;
  std::size_t stillAllocations = 0;
  for (int frame = 0; frame < STILL_FRAMES; ++frame) {
    const bool wasMoving = marquee->isMoving;
    battle.AdvanceClocks();
    const std::size_t start = ThreadAllocationCount();
    battle.ClientFrame();
    const std::size_t made = ThreadAllocationCount() - start;
    stillAllocations += made;
    if (made != 0) ++allocatingFrames;
    if (marquee->isMoving && !wasMoving) ++marqueeLines;
  }
  battle.Costs().Report(state, NAME);
  state.counters["combos"] = combos;
  state.counters["still_allocs_per_frame"] = static_cast<double>(stillAllocations) / STILL_FRAMES;
  // The page re-reads the battle every 0.3 s; the frames between those ticks should allocate nothing.
  state.counters["still_frames_allocating"] = allocatingFrames;
  state.counters["still_frames"] = STILL_FRAMES;
  state.counters["marquee_lines"] = marqueeLines;
  state.counters["log_rows"] = static_cast<double>(battle.state->BattleLogs.size());
  state.counters["messages"] = static_cast<double>(battle.state->Messages.size());
}

// Limits: 3 ms a frame once warm and at the player's pace, by either clock, and however busy the machine, no wait as
// long; no still frame that allocates.
LIMITED_BENCHMARK(NAME, BattleFrame,
                  [] {
                    std::vector<Limit> limits = WarmFrameLimits(3);
                    limits.push_back(CountLimit("still_frames_allocating", 0));
                    return limits;
                  }(),
                  {.repetitions = 3})
    ->Iterations(1500)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olvane
