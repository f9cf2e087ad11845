// Web pages and their style sheets, from whatever server a link leads to.

#include <chrono>

#include "engine/render/texture.h"
#include "engine/web/page_budgets.h"
#include "engine/web/page_layout.h"
#include "tests/fuzz/fuzz_target.h"

namespace olvane {
namespace {

constexpr char PAGE_URL[] = "http://localhost/web/page";
// What follows it is a picture, the answer to every picture that the page names.
constexpr std::string_view PICTURE_MARK{"\0picture\0", 9};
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

// The pictures that the page names, each answered with the same bytes, taken as the web view takes them: within the
// page's budget, and laid out with the page once it has them.
PageResources Pictures(const PageLayout& wants, std::string_view picture) {
  PageResources resources;
  PictureBudget budget;
  std::uint64_t pixels = 0;
  std::size_t bytes = 0;
  if (!PictureBudget::Check(picture).empty()) return resources;
  for (const std::string& url : wants.wantedPictures) {
    HttpTransfer transfer{.isDone = true, .status = 200, .body = std::string(picture)};
    TexturePtr texture = budget.Take(transfer);
    if (!texture) continue;
    pixels += static_cast<std::uint64_t>(texture->Width()) * static_cast<std::uint64_t>(texture->Height());
    bytes += picture.size();
    resources.pictures[url] = std::move(texture);
  }
  if (pixels > PictureBudget::MAX_PIXELS) FuzzFault("a page's pictures hold more pixels than a page may");
  if (bytes > PictureBudget::MAX_BYTES) FuzzFault("a page's pictures hold more bytes than a page may");
  return resources;
}

}  // namespace

// The first byte picks the width and whether the page is measured ahead, as away from the main thread; a picture may
// follow the page, after `PICTURE_MARK`.
FUZZ_TARGET_SHARING_RUN(page, 64 * 1024) {
  if (bytes.empty()) return;
  const auto options = static_cast<unsigned char>(bytes[0]);
  const std::string_view rest = bytes.substr(1);
  const std::size_t mark = rest.find(PICTURE_MARK);
  const std::string html(rest.substr(0, mark));
  const Vec2 view{static_cast<float>(80 + (options & 0x7F) * 8), 1014};
  PageMeasures measures;
  if (options & 0x80) measures.Measure(html);
  const PageMeasures* measured = (options & 0x80) ? &measures : nullptr;
  const auto start = std::chrono::steady_clock::now();
  const LayoutStop stop{.deadline = start + BUDGET};
  Attempt([&] { Check(LayOutPage(html, PAGE_URL, view, {}, false, measured, stop)); });
  Attempt([&] {
    const PageLayout wants = WantsOfPage(html, PAGE_URL, view, {}, measured, stop);
    if (mark == std::string_view::npos || wants.wantedPictures.empty()) return;
    const PageResources resources = Pictures(wants, rest.substr(mark + PICTURE_MARK.size()));
    Check(LayOutPage(html, PAGE_URL, view, resources, false, measured, stop));
  });
  if (std::chrono::steady_clock::now() - start > LATE) FuzzFault("a page went on being laid out past its budget");
  Texture::AwaitPictures();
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
