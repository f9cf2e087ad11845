// Web pages and their style sheets, from whatever server a link leads to.

#include <chrono>

#include "engine/web/page_layout.h"
#include "tests/fuzz/fuzz_target.h"

namespace olvane {
namespace {

constexpr char PAGE_URL[] = "http://localhost/web/page";
// The game lays a page out beside the frame and gives it up past its budget: a few nested tables take minutes.
constexpr auto BUDGET = std::chrono::seconds(2);
// Past this the layout has gone on after its budget, which nothing would stop in the game either.
constexpr auto LATE = std::chrono::seconds(5);

void Check(const PageLayout& page) {
  if (!(page.height >= 0)) FuzzFault("a page has no height");
  for (const PageLayout::Link& link : page.links) {
    if (link.submitsForm && *link.submitsForm < 0) FuzzFault("a link sends a form that is not there");
  }
}

}  // namespace

// The first byte picks the width and whether the page is measured ahead, as away from the main thread.
FUZZ_TARGET_SHARING_RUN(page, 64 * 1024) {
  if (bytes.empty()) return;
  const auto options = static_cast<unsigned char>(bytes[0]);
  const std::string html(bytes.substr(1));
  const Vec2 view{static_cast<float>(80 + (options & 0x7F) * 8), 1014};
  PageMeasures measures;
  if (options & 0x80) measures.Measure(html);
  const PageMeasures* measured = (options & 0x80) ? &measures : nullptr;
  const auto start = std::chrono::steady_clock::now();
  const LayoutStop stop{.deadline = start + BUDGET};
  Attempt([&] { Check(LayOutPage(html, PAGE_URL, view, {}, false, measured, stop)); });
  Attempt([&] { WantsOfPage(html, PAGE_URL, view, {}, measured, stop); });
  if (std::chrono::steady_clock::now() - start > LATE) FuzzFault("a page went on being laid out past its budget");
}

// A style sheet over a page that has a little of everything for it to style.
FUZZ_TARGET_SHARING_RUN(style, 32 * 1024) {
  static const std::string html = R"(<!DOCTYPE html><html><head><link rel="stylesheet" href="s.css"></head>
<body class="a"><div id="top" class="box"><h1>お知らせ</h1><p class="note">月の光<b>ドラゴン</b><a href="next">次へ</a></p>
<table><tr><th>一</th><td colspan="2">二</td></tr><tr><td>三</td><td><img src="p.png" width="40"></td></tr></table>
<ul><li>い</li><li class="x">ろ</li></ul><form action="send"><input type="text" name="n" maxlength="8">
<input type="checkbox" name="c" checked><input type="submit" value="送る"></form><span style="color:red">赤</span></div>
</body></html>)";
  PageResources resources;
  resources.styleSheets["http://localhost/web/s.css"] = std::string(bytes);
  Attempt([&] { Check(LayOutPage(html, PAGE_URL, {720, 1014}, resources)); });
}

}  // namespace olvane
