// What a page from anywhere can make the game hold and how long it can make a frame: pages and style sheets nested
// deep or built to be read otherwise than they are cut, sheets as large as a page or slow to apply, thousands of
// characters to measure, pictures padded to the size limit or large in pixels, and thousands of links and fields. Each
// is opened in the game's web view page as a player would, and counted until the page shows and its pictures have been
// drawn.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>

#include "base/text.h"
#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "bench/memory.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/web/web_view.h"
#include "framework/web_page_urls.h"
#include "platform/bitmap.h"
#include "platform/pixel_release.h"
#include "shell/web/screens.h"

namespace olvane {
namespace {

constexpr std::size_t PICTURE_LIMIT = std::size_t{16} << 20;

std::string Repeated(std::string_view part, int count) {
  std::string whole;
  whole.reserve(part.size() * count);
  for (int i = 0; i < count; ++i) whole += part;
  return whole;
}

// Every frame is drawn as a window on a graphics card draws it, pictures decoded where the game decodes them, and
// counted with the memory the game holds.
class PageGame : public TimedJourney {
 public:
  using JourneyTest::server;

  void RunFrame() override {
    AdvanceClocks();
    timer.Frame([&] {
      StepClient();
      const DrawList& drawn = Renderer::Get().Draw(WINDOW);
      for (const DrawBatch& batch : drawn.batches) {
        if (batch.image && release.NeedsCopy(batch)) benchmark::DoNotOptimize(batch.image->DrawPixels(batch.level));
      }
      for (const std::shared_ptr<const DrawImage>& image : drawn.madeAhead) release.MadeAhead(image, true);
      release.EndFrame();
    });
  }

  // The page at `path`, with whatever else it names already served.
  void Open(benchmark::State& state, const std::string& name, const std::string& html) {
    SignIn();
    server.Always("web/attack/index").Body(html);
    player.Wait(1);
    const double before = ResidentMegabytes();
    ResetPeak();
    timer.Start();
    const auto began = std::chrono::steady_clock::now();
    OpenPage<WebViewPage>({.url = KsConst::WebPageUrl("attack/index")});
    player.WaitFor(
        [] {
          const Ref<WebView> view = World::FindComponent<WebView>();
          return view && !view->IsLoading() && WebView::PagesLayingOut() == 0;
        },
        120);
    const double shown = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // Long enough for every picture that it shows to have been decoded and drawn.
    player.Wait(3);
    timer.Stop();
    timer.costs.Report(state, name);
    state.counters["shown_s"] = shown;
    state.counters["peak_growth_MB"] = PeakMegabytes() - before;
    state.counters["held_MB"] = ResidentMegabytes() - before;
  }

  // The page at `path`, closed while it is still being read, `afterSeconds` after its layout began: the frame that
  // closes it waits for its layout to stop.
  void OpenAndClose(benchmark::State& state, const std::string& name, const std::string& html, double afterSeconds) {
    SignIn();
    server.Always("web/attack/index").Body(html);
    player.Wait(1);
    timer.Start();
    awaitsPageLayouts = false;
    OpenPage<WebViewPage>({.url = KsConst::WebPageUrl("attack/index")});
    player.WaitFor(
        [] {
          const Ref<WebView> view = World::FindComponent<WebView>();
          return WebView::PagesLayingOut() > 0 || (view && !view->IsLoading());
        },
        60);
    const auto began = std::chrono::steady_clock::now();
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() < afterSeconds &&
           WebView::PagesLayingOut() > 0) {
      RunFrame();
    }
    if (const Ref<WebView> view = World::FindComponent<WebView>()) view->DestroyComponent();
    player.Wait(1);
    timer.Stop();
    timer.costs.Report(state, name);
  }

 private:
  FrameTimer timer;
  PixelRelease release;
};

void Attack(benchmark::State& state, const std::string& name, const std::function<std::string(PageGame&)>& page) {
  for (auto _ : state) {
    PageGame game;
    game.Open(state, name, page(game));
  }
}

void AttackAndClose(benchmark::State& state, const std::string& name, const std::function<std::string(PageGame&)>& page,
                    double afterSeconds) {
  for (auto _ : state) {
    PageGame game;
    game.OpenAndClose(state, name, page(game), afterSeconds);
  }
}

// Five bytes a level: the reader closes them all at the end.
std::string NestedDivisions(PageGame&, int depth) { return Repeated("<div>", depth) + "奥"; }

std::string NestedMedia(PageGame&, int depth) {
  return "<style>" + Repeated("@media all{", depth) + "p{color:red}" + Repeated("}", depth) + "</style><p>奥</p>";
}

// One picture file, named again and again with another query, so that the server holds it once.
std::string Pictures(PageGame& game, const std::string& file, int count) {
  game.server.Always("web/attack/p.png").Body(file);
  std::string page = "<p>絵</p>";
  for (int i = 0; i < count; ++i) page += fmt::format("<img src='p.png?{}' width='64' height='64'>", i);
  return page;
}

std::string PaddedPictures(PageGame& game, int count) {
  const std::string png = Bitmap(16, 16, {200, 40, 40, 255}).EncodePng();
  return Pictures(game, png + std::string(PICTURE_LIMIT - png.size() - 1, '\0'), count);
}

std::string LargePictures(PageGame& game, int count) {
  Bitmap large(4096, 4096, {40, 80, 200, 255});
  for (int y = 0; y < 4096; y += 64) large.Row(y)[y] = {255, 255, 255, 255};
  return Pictures(game, large.EncodePng(), count);
}

// A drawing's title, whose tags the reader nests where a title of the page holds only text.
std::string DrawingTitle(PageGame&, int depth) {
  return "<svg><title>" + Repeated("<g>", depth) + "</title></svg><p>奥</p>";
}

// An end tag that closes nothing, after a few hundred levels: the reader keeps those levels for each.
std::string StrayEnds(PageGame&, int count) { return Repeated("<div>", 500) + "<p>奥</p>" + Repeated("</x>", count); }

// As many different characters, each of which the font is asked for.
std::string Characters(PageGame&, int count) {
  std::u32string characters;
  for (int i = 0; i < count; ++i) characters += static_cast<char32_t>(0x4E00 + i);
  return "<pre>" + ToUtf8(characters) + "</pre>";
}

// A page as large as a page may be, nearly all of it a comment.
std::string CommentedPage(PageGame&, int) { return "<p>奥</p><!--" + std::string((8 << 20) - 32, ' ') + "-->"; }

// Sheets as large as a page may be, each named again with another query, so that the server holds it once.
std::string StyleSheets(PageGame& game, const std::string& sheet, int count) {
  game.server.Always("web/attack/s.css").Body(sheet);
  std::string page;
  for (int i = 0; i < count; ++i) page += fmt::format("<link rel='stylesheet' href='s.css?{}'>", i);
  return page + "<p>奥</p>";
}

std::string BlankSheets(PageGame& game, int count) { return StyleSheets(game, std::string((8 << 20) - 1, ' '), count); }

std::string RuleSheets(PageGame& game, int count) {
  return StyleSheets(game, Repeated("p{color:red}", ((8 << 20) - 1) / 12), count);
}

// A sheet at the style budget of rules that each apply to every paragraph of the page.
std::string RulesOverParagraphs(PageGame&, int paragraphs) {
  return "<style>" + Repeated("p{color:red}", (1 << 20) / 12) + "</style>" + Repeated("<p>奥</p>", paragraphs);
}

// A rule whose selector the page's elements nearly match, tried every way that its parts could fall.
std::string SlowSelector(PageGame&, int parts) {
  return "<style>x " + Repeated("div ", parts) + "p{color:red}</style>" + Repeated("<div>", 400) + "<p>奥</p>";
}

// End tags that close nothing, under as many levels as a page may have.
std::string SlowToCut(PageGame&, int megabytes) {
  return Repeated("<span>", 512) + Repeated("</q>", (megabytes << 20) / 4) + "奥";
}

// Elements side by side, as many as a page of the size limit holds: quick to cut, long to read.
std::string FlatPage(PageGame&, int) { return Repeated("<b>x</b>", (8 << 20) / 8 - 1); }

// A cell before each run of divisions, outside any table.
std::string CellsOutsideTables(PageGame&, int runs) { return Repeated("<td>" + Repeated("<div>", 500), runs) + "奥"; }

// One character at a size far past the view, given outright or grown level by level.
std::string HugeFont(PageGame&, int pixels) { return fmt::format("<p style='font-size:{}px'>■</p>", pixels); }
std::string GrowingFont(PageGame&, int levels) { return Repeated("<div style='font-size:10em'>", levels) + "■"; }

std::string Links(PageGame&, int count) {
  std::string page;
  for (int i = 0; i < count; ++i) page += fmt::format("<a href='index?{0}'>{0}</a> ", i);
  return page;
}

std::string Fields(PageGame&, int count) {
  std::string page = "<form action='index'>";
  for (int i = 0; i < count; ++i) page += fmt::format("<input name='f{}'>", i);
  return page + "</form>";
}

// Limits: 200 MB more at the peak, and no frame over 50 ms by either clock, nor waiting as long however busy the
// machine. Pictures are decoded on threads, whose
// overlap the peak depends on; the short form repeats those pages.
void Register(const char* name, std::function<std::string(PageGame&)> page, ShortForm shortForm = {},
              double peakMegabytes = 200) {
  Declare(
      name, [name, page](benchmark::State& state) { Attack(state, name, page); },
      {PeakLimit("peak_growth_MB", peakMegabytes), WorkLimit("worst_ms", 50), TimeLimit("worst_wall_ms", 50),
       WaitLimit("worst_wait_ms", 50)},
      shortForm)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

// Limits: no frame over 50 ms by either clock, that which closes the page included, nor waiting as long however busy
// the machine.
void RegisterClosing(const char* name, std::function<std::string(PageGame&)> page, double afterSeconds = 0) {
  Declare(name,
          [name, page, afterSeconds](benchmark::State& state) { AttackAndClose(state, name, page, afterSeconds); },
          {WorkLimit("worst_ms", 50), TimeLimit("worst_wall_ms", 50), WaitLimit("worst_wait_ms", 50)})
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] const bool REGISTERED = [] {
  using namespace std::placeholders;
  Register("Web/divisions_10000", std::bind(NestedDivisions, _1, 10000));
  Register("Web/divisions_20000", std::bind(NestedDivisions, _1, 20000));
  Register("Web/media_10000", std::bind(NestedMedia, _1, 10000));
  Register("Web/media_20000", std::bind(NestedMedia, _1, 20000));
  // Files at the picture limit: besides the page's budget, the eight fetches under way each hold one on both sides of
  // the connection, the server being in this process. How they overlap is up to the machine, so the limit is what
  // those bounds allow, not what one quiet run saw.
  Register("Web/padded_pictures_64", std::bind(PaddedPictures, _1, 64), {.repetitions = 3}, 320);
  Register("Web/large_pictures_8", std::bind(LargePictures, _1, 8), {.repetitions = 3});
  Register("Web/drawing_title_20000", std::bind(DrawingTitle, _1, 20000));
  Register("Web/stray_ends_100000", std::bind(StrayEnds, _1, 100000));
  Register("Web/characters_20000", std::bind(Characters, _1, 20000));
  Register("Web/commented_page_8MB", std::bind(CommentedPage, _1, 0));
  Register("Web/blank_sheets_32", std::bind(BlankSheets, _1, 32));
  Register("Web/rule_sheets_32", std::bind(RuleSheets, _1, 32));
  Register("Web/rules_over_paragraphs_5000", std::bind(RulesOverParagraphs, _1, 5000));
  Register("Web/slow_selector_30", std::bind(SlowSelector, _1, 30));
  RegisterClosing("Web/closed_while_cut_2MB", std::bind(SlowToCut, _1, 2));
  RegisterClosing("Web/closed_while_read_40", std::bind(CellsOutsideTables, _1, 40));
  Register("Web/flat_page_8MB", std::bind(FlatPage, _1, 0));
  for (const auto& [name, after] : {std::pair{"Web/flat_page_8MB_closed_at_0.25s", 0.25},
                                    {"Web/flat_page_8MB_closed_at_0.5s", 0.5},
                                    {"Web/flat_page_8MB_closed_at_1s", 1.0},
                                    {"Web/flat_page_8MB_closed_at_2s", 2.0}}) {
    RegisterClosing(name, std::bind(FlatPage, _1, 0), after);
  }
  Register("Web/font_size_32000", std::bind(HugeFont, _1, 32000));
  Register("Web/font_size_10em_3_deep", std::bind(GrowingFont, _1, 3));
  Register("Web/links_30000", std::bind(Links, _1, 30000));
  Register("Web/fields_10000", std::bind(Fields, _1, 10000));
  return true;
}();

}  // namespace
}  // namespace olvane
