// Pages players meet most, each entered with its pictures' pixels let go of, in frames drawn at the window's pace:
// the frames of each entrance that draw a picture with none of its pixels, the pictures so drawn, and the longest
// frame, with the entrance's frames waiting for their pictures and without. An entrance's frames are those from the
// one that first shows the built page: before it, the page left stands with the pixels that this let go of, which a
// player's never lacks, or the doors of a change of scene are shut over whatever is drawn.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "deck/screens.h"
#include "engine/render/atlas.h"
#include "engine/render/entry_pictures.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "gacha/screens.h"
#include "guild/screens.h"
#include "guildbattle/prepare/screens.h"
#include "model/owned/user_card.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "units/grid/screens.h"

namespace olvane {
namespace {

using Pace = std::chrono::steady_clock;

constexpr PixelSize WINDOW{540, 960};
constexpr int MOST_FRAMES = 900;
// Frames after the change has ended that are still the entrance's: what the page shows once it has opened.
constexpr int FRAMES_AFTER = 20;

struct Entry {
  const char* name;
  std::function<Routine()> go;
};

class PageEntries : public BenchJourney {
 public:
  explicit PageEntries(bool holding) : holding(holding) {
    server.PauseActors();
    StartGame();
  }

  // As the frame loop does: each frame steps, is drawn, and is shown no sooner than the frame rate allows.
  void RunFrame() override {
    AdvanceClocks();
    StepClient();
    pageShown = pageShown || EntryPictures::IsEntering() || !PageManager::IsLoading();
    const Pace::time_point began = Pace::now();
    const auto draw = []() -> const DrawList& { return Renderer::Get().Draw(WINDOW); };
    const DrawList& list = holding ? EntryPictures::Draw(draw) : draw();
    blanks = EntryPictures::BlankPictures(list);
    EntryPictures::FrameShown();
    const Pace::time_point drawn = Pace::now();
    longest = std::max(longest, std::chrono::duration<double, std::milli>(drawn - began).count());
    due = std::max(due + std::chrono::microseconds(16667), drawn);
    std::this_thread::sleep_until(due);
  }

  void Enter(benchmark::State& state, const Entry& entry) {
    for (int frame = 0; frame < 60; ++frame) RunFrame();
    for (const AtlasPtr& atlas : Atlases::All()) {
      if (!atlas->HasTexture()) continue;
      atlas->GetTexture()->ForgetPixels();
      atlas->GetTexture()->Grey()->ForgetPixels();
    }
    longest = 0;
    int blankFrames = 0, blankPictures = 0, frames = 0;
    pageShown = false;
    const Routine going = entry.go();
    for (int after = 0; frames < MOST_FRAMES && after < FRAMES_AFTER; ++frames) {
      RunFrame();
      if (!pageShown) continue;
      blankFrames += blanks > 0;
      blankPictures += blanks;
      if (!PageManager::IsLoading()) ++after;
    }
    const std::string name = entry.name;
    state.counters[name + "_blank_frames"] = blankFrames;
    state.counters[name + "_blank_pictures"] = blankPictures;
    state.counters["all_blank_pictures"].value += blankPictures;
    state.counters[name + "_longest_ms"] = longest;
  }

 private:
  bool holding;
  bool pageShown = false;
  int blanks = 0;
  double longest = 0;
  Pace::time_point due = Pace::now();
};

const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries{
      {"guild", [] { return PageManager::Go<GuildPage>(); }},
      {"home", [] { return PageManager::GoHome(); }},
      {"gacha", [] { return PageManager::Go<GachaPage>({}); }},
      {"home_again", [] { return PageManager::GoHome(); }},
      {"units",
       [] {
         return PageManager::Go<GridPowerupCardBasePage>({.selectable = ListOf<IUserUnit>(User::Me()->UserCards())});
       }},
      {"deck", [] { return PageManager::Go<DeckPage>(); }},
      {"battle_entry", [] { return PageManager::Go<GuildBattlePreparePage>(); }},
  };
  return entries;
}

void EnterPages(benchmark::State& state, bool holding) {
  for (auto _ : state) {
    PageEntries journey(holding);
    for (const Entry& entry : Entries()) journey.Enter(state, entry);
  }
}

constexpr char UNHELD[] = "Pages/entry_pictures_unheld";

std::vector<Limit> HeldLimits() {
  // Far fewer blank pictures than the same entrances unheld: what comes later than the entrance, such as a downloaded
  // face, still shows once it is made, and so does a large sheet that a busy machine makes in more than the hold. Each
  // entrance alone draws only a few unheld, once the page it comes in on shows, so one such sheet would weigh on it
  // more than on them all.
  std::vector<Limit> limits{TimesLimit("all_blank_pictures", 0.5, UNHELD)};
  for (const Entry& entry : Entries()) {
    const std::string name = entry.name;
    // The hold and a frame's drawing.
    limits.push_back(TimeLimit(name + "_longest_ms", EntryPictures::HOLD_SECONDS * 1000 + 50));
  }
  return limits;
}

// The reference: each frame shown as it is drawn, as a window did before its entrances waited.
LIMITED_BENCHMARK(UNHELD, [](benchmark::State& state) { EnterPages(state, false); }, {})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
LIMITED_BENCHMARK(
    "Pages/entry_pictures", [](benchmark::State& state) { EnterPages(state, true); }, HeldLimits())
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olvane
