#include <cstdlib>
#include <random>

#include "base/text.h"
#include "shell/pages/page_manager.h"
#include "tests/resilience/resilience_test.h"
#include "tests/support/boss_battle_steps.h"
#include "tests/support/logged_errors.h"

namespace olvane {
namespace {

constexpr int STEPS_BETWEEN_CHECKS = 125;
constexpr float FOOTER_TOP = 130;
constexpr float HEADER_BOTTOM = 1160;

// The worlds to play in: the ready-made one, and those of features that only some worlds have. A feature whose
// screens need a world of their own adds it here, on a line of its own.
constexpr const char* SCENARIOS[] = {
    "default",
    "bingo",
    "recruiting",
    "capture",
    "raid",
    "guild_battle_soon",
    "guild_battle_running",
    "tournament_qualifying",
    "tournament_prediction",
    "tournament_prediction,tournament_stage1",
    "tournament_prediction,tournament_final",
    "region_battle,region_battle_after_battle",
    "scout",
    "dragon_battle",
    "king_vuvevu",
    "king_atlas",
};
constexpr char BATTLE_SCENARIO[] = "guild_battle_running";

// The long form plays at least 200,000 steps, spread evenly over the worlds.
constexpr int FULL_STEPS = 200'000;

int StepsPerSeed() { return IsFullRun() ? 500 : 250; }
int Seeds(std::string_view scenario) {
  if (!IsFullRun()) return scenario == "default" ? 2 : 1;
  const int perSeedRound = StepsPerSeed() * static_cast<int>(std::size(SCENARIOS));
  return (FULL_STEPS + perSeedRound - 1) / perSeedRound;
}
struct Run {
  std::string scenario;
  int seed = 0;
};

void PrintTo(const Run& run, std::ostream* out) { *out << run.scenario << " " << run.seed; }

// The seeds count up from OLVANE_SEED when it is given, so that a long form can play taps that no run has played.
int FirstSeed() {
  const char* given = std::getenv("OLVANE_SEED");
  return given ? std::stoi(given) : 0;
}

std::vector<Run> Runs() {
  std::vector<Run> runs;
  for (const char* scenario : SCENARIOS) {
    for (int seed = 0; seed < Seeds(scenario); ++seed) runs.push_back({scenario, FirstSeed() + seed});
  }
  return runs;
}

// The parameter is the world and the seed: `./check --full 'Seeds/RandomTapsJourney.*/default_7'` plays the same
// taps again.
class RandomTapsJourney : public ResilienceTest, public testing::WithParamInterface<Run> {
 protected:
  RandomTapsJourney() : ResilienceTest(GetParam().scenario) {}

  int Below(int limit) { return random() % limit; }
  Vec2 AnyPoint() { return {Below(720), Below(1280)}; }

  void Step() {
    const int roll = Below(100);
    std::vector<Vec2> controls = TappablePoints();
    // Header and footer are always there, and would keep it from ever getting deep into a screen.
    if (Below(12) != 0) std::erase_if(controls, [](Vec2 at) { return at.y < FOOTER_TOP || at.y > HEADER_BOTTOM; });
    if (roll < 78 && !controls.empty()) {
      player.TapAt(controls[Below(controls.size())]);
    } else if (roll < 88) {
      player.TapAt(AnyPoint());
    } else if (roll < 97) {
      player.Press(AnyPoint()).MoveTo(AnyPoint(), 0.1f).Release();
    } else {
      player.Back();
    }
    // Mostly at a player's pace, sometimes faster than the screen can follow.
    player.Wait(Below(4) == 0 ? 0.02f : 0.3f);
    RestartIfQuit();
  }

  std::mt19937 random{static_cast<unsigned>(GetParam().seed)};
};

TEST_P(RandomTapsJourney, LeadToNoErrorAndNoDeadEnd) {
  StartGame();
  ASSERT_TRUE(FindsTheWayHome());
  for (int step = 1; step <= StepsPerSeed(); ++step) {
    // Every other stretch begins among the unit screens, which are most of the game.
    if (step % (2 * STEPS_BETWEEN_CHECKS) == 1) player.Tap("ユニット");
    // On the recruiting board's world, the other stretches begin on the board; on a running battle's, in the battle.
    const bool isBoardStretch = step % (2 * STEPS_BETWEEN_CHECKS) == STEPS_BETWEEN_CHECKS + 1;
    if (isBoardStretch && GetParam().scenario == "recruiting") player.Tap("menuButton").Tap("ギルド検索");
    if (isBoardStretch && GetParam().scenario == BATTLE_SCENARIO) {
      PageManager::GoScene("GuildBattle", "Page/GuildBattlePage", {}, {.refreshType = REFRESH_TYPE::Force});
      player.Sees("暁の旅団");
    }
    if (isBoardStretch && GetParam().scenario.starts_with("king_")) player.Tap("battleButtonInBattle").Sees("英雄");
    // On the dragon battle's world, in a boss battle.
    if (isBoardStretch && GetParam().scenario == "dragon_battle") EnterBossBattle(player);
    Step();
    if (step % STEPS_BETWEEN_CHECKS == 0) EXPECT_TRUE(FindsTheWayHome());
    ASSERT_FALSE(HasFailure()) << GetParam().scenario << " seed " << GetParam().seed << ", step " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTapsJourney, testing::ValuesIn(Runs()), [](const auto& info) {
  return Replace(info.param.scenario, ",", "_") + "_" + std::to_string(info.param.seed);
});

}  // namespace
}  // namespace olvane
