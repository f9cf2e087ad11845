#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "events/raid/battle/raid_event_battle_ctrl.h"
#include "model/raid/battle_data.h"

namespace olvane {
namespace {

constexpr char NAME[] = "Raid/frame";
constexpr int SUPPORTERS = 20;
constexpr int ATTACKS = 10;
constexpr int FRAMES_PER_ATTACK = 60;
constexpr int FIRST_SUPPORTER = 2;

// A guild mate's raid battle that twenty supporters attack while the player's own attack plays.
class CrowdedRaid : public TimedJourney {
 public:
  CrowdedRaid() : TimedJourney("raid") {
    server.PauseActors();
    // Room for the crowd and the player, who joins last: the battle counts those who take part from its members.
    for (server::Row& event : server["raid_events"].All()) event.Set({{"rescue_max_join_count", SUPPORTERS + 5}});
    for (server::Row& boss : server["raid_bosses"].All()) boss.Set({{"hp_up_base", 10000000}});
    server["user_raid_boss_battles"].At(1).Set({{"hp", 10000000}, {"max_hp", 10000000}});
    for (int user = FIRST_SUPPORTER + 1; user < FIRST_SUPPORTER + SUPPORTERS; ++user) {
      server["raid_battle_members"].Insert({{"user_raid_boss_battle_id", 1},
                                            {"user_id", user},
                                            {"given_damage", 0},
                                            {"point", 0},
                                            {"rescue_point", 0},
                                            {"combo_count", 0},
                                            {"default_attack_count", 0},
                                            {"full_attack_at", nullptr}});
    }
    server["user_raids"].At(1).Set({{"rp", 100}, {"max_rp", 100000}});
    StartGame();
    player.Tap("raid_support_button").Tap("ギルド救援");
    player.WaitFor([] { return Battle() && Battle()->IsIdle(); }, 20);
  }

  static Ref<RaidEventBattleCtrl> Battle() { return World::FindComponent<RaidEventBattleCtrl>(); }

  // Every supporter strikes once, and the channel carries it: as though each had waited out the pause between the
  // blows of a simulated player.
  void SupportersAttack() {
    for (server::Row& member : server["raid_battle_members"].Where({{"user_raid_boss_battle_id", 1}})) {
      member["_struck_at"] = nullptr;
    }
    for (int i = 0; i < SUPPORTERS; ++i) server.StepActors();
  }

  // The frames of one of the player's attacks while the supporters' pushes come, and those until the next can start.
  void AttackFrames() {
    InNextFrame([] { Battle()->Attack(RaidEventBattleCtrl::RAID_ATTACK_KIND::NORMAL, 0); });
    for (int frame = 0; frame < FRAMES_PER_ATTACK; ++frame) RunFrame();
    player.WaitFor([] { return Battle()->IsIdle(); }, 20);
  }
};

void RaidFrame(benchmark::State& state) {
  for (auto _ : state) {
    CrowdedRaid raid;
    raid.TimeRounds(state, NAME, ATTACKS, [&] {
      raid.SupportersAttack();
      raid.AttackFrames();
    });
  }
}

// Limit: 3 ms a frame once warm, by either clock, and however busy the machine, no wait as long.
LIMITED_BENCHMARK(NAME, RaidFrame, WarmFrameLimits(3), {.repetitions = 3})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace olvane
