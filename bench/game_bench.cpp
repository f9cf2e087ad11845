// What the assembled game costs to start, and what it holds on to.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>
#include <utility>

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "bench/memory.h"
#include "deck/screens.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "events/dragon/map/screens.h"
#include "framework/ks_hardware_manager.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "gacha/screens.h"
#include "guild/screens.h"
#include "guild/search/screens.h"
#include "guildbattle/live/screens.h"
#include "home/presents/screens.h"
#include "home/screens.h"
#include "home/settings/screens.h"
#include "platform/pixel_release.h"
#include "shell/pages/page_manager.h"
#include "social/fav/screens.h"
#include "social/profile/screens.h"
#include "store/shop/screens.h"
#include "tests/support/frames.h"
#include "tests/support/story_steps.h"
#include "units/books/screens.h"
#include "units/grid/screens.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

// Does all that a frame in a window does, short of filling its triangles: glyphs are made and pictures decoded.
class DrawnGame : public BenchJourney {
 public:
  using BenchJourney::BenchJourney;
  using JourneyTest::Quit;
  using JourneyTest::StartGame;

  // Off unless a benchmark times the frames.
  FrameTimer timer;

  // Goes round every area of the game by its taps, twenty-eight pages to a round, as many rounds as come nearest to
  // the count, and comes to rest at home: the unit screens, the shop and the presents, the guild's, a draw with its
  // presentation, a guild battle and an event's map.
  void ChangePages(int count) {
    constexpr int CHANGES_PER_ROUND = 28;
    SkipMiniTutorials();
    for (int round = 0; round < (count + CHANGES_PER_ROUND / 2) / CHANGES_PER_ROUND; ++round) {
      Visit("ユニット", ScreenOf<PowerupTopPage>::PATH);
      Visit("オーブ売却", ScreenOf<GridSellPage>::PATH);
      GoBack(ScreenOf<PowerupTopPage>::PATH);
      Visit("オーブ強化", ScreenOf<PowerupPage>::PATH);
      Visit("オーブ選択", ScreenOf<GridPowerupCardBasePage>::PATH);
      Visit("ホーム", ScreenOf<HomeQuestPage>::PATH);
      FromMenu("PresentButton", ScreenOf<PresentPage>::PATH);
      GoBack(ScreenOf<HomeQuestPage>::PATH);
      FromMenu("ShopButton", ScreenOf<ShopPage>::PATH);
      Visit("ホーム", ScreenOf<HomeQuestPage>::PATH);

      Visit("ユニット", ScreenOf<PowerupTopPage>::PATH);
      Visit("デッキ編成", ScreenOf<DeckPage>::PATH);
      // While the guild battle goes on, the deck only shows.
      if (player.CanTap("閉じる")) player.Tap("閉じる");
      Visit("ガチャ", ScreenOf<GachaPage>::PATH);
      Visit("ギルド", ScreenOf<GuildPage>::PATH);
      FromMenu("ProfileButton", ScreenOf<ProfilePage>::PATH);
      FromMenu("ギルド検索", ScreenOf<GuildSearchTopPage>::PATH);
      FromMenu("SkillDictButton", ScreenOf<DictionarySkillPage>::PATH);
      FromMenu("フレンド", ScreenOf<FavListPage>::PATH);
      FromMenu("設定", ScreenOf<SettingsPage>::PATH);
      Visit("ホーム", ScreenOf<HomeQuestPage>::PATH);

      Visit("ガチャ", ScreenOf<GachaPage>::PATH);
      DrawOnce();
      Visit("ホーム", ScreenOf<HomeQuestPage>::PATH);
      Visit("battleButtonInBattle", ScreenOf<GuildBattlePage>::PATH);
      Visit("ホーム", ScreenOf<HomeQuestPage>::PATH);
      Visit("bossButton", ScreenOf<DragonBattleMapPage>::PATH);
      Visit("ホーム", ScreenOf<HomeQuestPage>::PATH);
    }
    server.ClearLog();
  }

  // Long enough for the field to fill with slimes.
  void Linger() { player.Wait(60); }

  // What the game holds at rest, resident and in its heap: the least of a few samples a second apart, each after the
  // trim. A picture still being made or an answer still being read when one sample is taken is let go by the next,
  // while what leaks is held in every one; on a loaded machine the threads that make pictures lag the frames.
  std::pair<double, double> RestingMegabytes() {
    constexpr int SAMPLES = 4;
    double resident = std::numeric_limits<double>::max(), heap = resident;
    for (int sample = 0; sample < SAMPLES; ++sample) {
      player.WaitFor([] { return Texture::PicturesBeingMade() == 0; }, 30);
      RestUntilTrimmed();
      resident = std::min(resident, ResidentMegabytes());
      heap = std::min(heap, HeapMegabytes());
      player.Wait(1);
    }
    return {resident, heap};
  }

  // Plays on until the window has let go of the pixels it last copied and the game has next handed its freed memory
  // back on its own, so that every sample finds the program in the same state: at rest, with nothing freed still
  // waiting for the trim.
  void RestUntilTrimmed() {
    player.Wait(static_cast<float>(PixelRelease::FRAMES_TO_KEEP_COPIED + 1) * TEST_FRAME_SECONDS);
    const std::int64_t every = KsHardwareManager::Instance()->FramesBetweenTrims();
    if (every <= 0) return;
    const std::int64_t trimmedAt = (Clock::FrameCount() / every + 1) * every;
    player.WaitFor([&] { return Clock::FrameCount() > trimmedAt; }, static_cast<float>(every + 2) * TEST_FRAME_SECONDS);
  }

 private:
  // As a window on a graphics card: it reads an image's pixels when it copies them there, and lets them go as the
  // window does.
  void RunFrame() override {
    if (!timer.IsOn()) {
      JourneyTest::RunFrame();
      return CopyAsAWindow();
    }
    // While frames are timed, the in-process server's share of each, which the client waits through, is left out.
    AdvanceClocks();
    timer.Frame([&] {
      StepClient();
      CopyAsAWindow();
    });
  }

  void CopyAsAWindow() {
    const DrawList& drawn = Renderer::Get().Draw(window.Size());
    for (const DrawBatch& batch : drawn.batches) {
      if (batch.image && release.NeedsCopy(batch)) batch.image->DrawPixels(batch.level);
    }
    for (const std::shared_ptr<const DrawImage>& image : drawn.madeAhead) release.MadeAhead(image, true);
    release.EndFrame();
  }

  // One unit from the lineup's first gacha, its sword drawn and its card turned as a player would: two page changes,
  // to the presentation and on to the result.
  void DrawOnce() {
    using Phase = NormalGachaMain::GACHA_PHASE;
    const auto in = [](Phase phase) {
      const Ref<NormalGachaMain> presentation = World::FindComponent<NormalGachaMain>();
      return presentation && presentation->Phase() == phase;
    };
    player.Tap("1回引く").Sees("ガチャを引く確認").Tap("引く");
    while (!in(Phase::WAITING_TAP)) {
      player.WaitFor([&] { return in(Phase::START_WAIT_SWORD) || in(Phase::WAITING_TAP); }, 30);
      if (in(Phase::START_WAIT_SWORD)) player.Swipe(Toward::Up).Wait(0.5f);
    }
    player.TapAt({360, 560}).Sees("1体の仲間が加わりました").Wait(1);
  }

  void Visit(const char* button, const char* page) {
    player.Tap(button);
    WaitForPage(page).Wait(1);
  }

  void FromMenu(const char* button, const char* page) {
    player.Tap("menuButton");
    Visit(button, page);
  }

  void GoBack(const char* page) {
    player.Back();
    WaitForPage(page).Wait(1);
  }

  PixelRelease release;
};

double ProcessMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The waits take virtual time, and the server has threads of its own: the CPU column is the client's work, with its
// pictures and sounds already in the data folder. "all_threads_ms" adds every other thread, the server's too.
// "client_wall_ms" is the client's steps of the frames by the wall clock, and "client_waited_ms" what they waited of
// that, each the least of the starts.
void StartToHome(benchmark::State& state) {
  DrawnGame game;
  game.StartGame();
  double allThreads = 0;
  std::optional<double> leastWall, leastWaited;
  for (auto _ : state) {
    const double before = ProcessMilliseconds();
    game.timer.costs = {};
    game.timer.Start();
    game.Quit();
    game.StartGame();
    game.timer.Stop();
    allThreads += ProcessMilliseconds() - before;
    double wall = 0, waited = 0;
    for (const FrameClock& frame : game.timer.costs.each) {
      wall += frame.wall;
      waited += frame.Waited();
    }
    leastWall = std::min(leastWall.value_or(wall), wall);
    leastWaited = std::min(leastWaited.value_or(waited), waited);
  }
  state.counters["all_threads_ms"] = benchmark::Counter(allThreads, benchmark::Counter::kAvgIterations);
  state.counters["client_wall_ms"] = leastWall.value_or(0);
  state.counters["client_waited_ms"] = leastWaited.value_or(0);
}

void MemoryOverPageChanges(benchmark::State& state) {
  // The short form goes a third of the way.
  const int FEW = 100, MANY = InShortForm() ? 400 : 1000;
  malloc_trim(0);  // What earlier benchmarks have freed is not the game's.
  // A world with a guild battle that lasts through all the rounds, a dragon hunt and jewels for every draw, simulated
  // in a process of its own: what the server keeps of the world it plays is not the game's.
  DrawnGame game(TestServer::Options{.scenario = "long_journey", .isApart = true});
  for (auto _ : state) {
    game.StartGame();
    game.Linger();
    game.RestUntilTrimmed();
    state.counters["home_MB"] = ResidentMegabytes();
    game.ChangePages(FEW);
    const auto [resident, heap] = game.RestingMegabytes();
    // Beside them, with no limits: what holds the most of it. The code and the typeface's files are mapped pages that
    // the system may take back and read again; the picture files' bytes are kept by their pictures, which decode them
    // again whenever the window needs their pixels.
    state.counters["mapped_files_MB"] = MappedFileMegabytes();
    state.counters["heap_MB"] = heap;
    state.counters["picture_files_MB"] = static_cast<double>(Texture::PictureBytesHeld()) / (1 << 20);
    game.ChangePages(MANY - FEW);
    const auto [residentAfter, heapAfter] = game.RestingMegabytes();
    state.counters["after_100_MB"] = resident;
    state.counters[fmt::format("after_{}_MB", MANY)] = residentAfter;
    state.counters["growth_%"] = 100 * (residentAfter / resident - 1);
    state.counters["heap_growth_%"] = 100 * (heapAfter / heap - 1);
  }
}

// Limits: 200 ms of the client's CPU, and by the wall clock, and however busy the machine, no wait as long.
LIMITED_BENCHMARK("Game/start_to_home", StartToHome,
                  {WorkLimit("cpu_ms", 200), TimeLimit("client_wall_ms", 200), WaitLimit("client_waited_ms", 200)})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
// Limits: 300 MB at home, 130 MB after the few page changes, and 2% more after the many than after the few. How far
// memory seems to grow depends on how the threads' allocations fall, which other work on the machine moves either way,
// while a leak grows it in every run: the median of the repetitions is compared. Pixels that the window never lets go
// of, as those made ahead for pictures that never came into sight once were, need not grow between the samples, but
// they raise both: 146 MB after the few where 109 are held.
LIMITED_BENCHMARK("Game/memory", MemoryOverPageChanges,
                  {CountLimit("home_MB", 300), CountLimit("after_100_MB", 130), DriftLimit("growth_%", 2)},
                  {.repetitions = 3})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace olvane
