#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "engine/scene/world.h"
#include "home/field/home_quest_ctrl.h"
#include "model/home/home_setting.h"
#include "model/home/slime_prefs.h"
#include "platform/paths.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

// The whole client on its home page, with as many slimes as the field takes and the shown partition full.
class FullField : public JourneyTest {
 public:
  FullField() {
    SignIn();
    const Rec<HomeSetting> caps = HomeSetting::instance();
    for (int i = 0; i < caps->MaxSlimeCount; ++i) {
      SlimePrefs::AddSlime(Slime::Find(i % 3 + 1), i / caps->MaxSlimeCountArea);
    }
    StartGame().Wait(3);
  }

  using JourneyTest::RunFrame;

 private:
  void TestBody() override {}
};

void Measure(benchmark::State& state) {
  FullField game;
  for (auto _ : state) game.RunFrame();
  state.counters["slimes"] = SlimePrefs::AllCount();
  state.counters["shown"] = World::FindComponent<HomeQuestCtrl>()->GetMonsterCount(0);
}

void HomeFieldUpdate(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / fmt::format("olvane-bench-{}", getpid());
  setenv("TZ", "Asia/Tokyo", 1);
  tzset();
  Paths::SetData(data);
  Measure(state);
  std::filesystem::remove_all(data);
}

// A minute of play.
BENCHMARK(HomeFieldUpdate)->Name("HomeField/update_at_cap")->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace olvane
