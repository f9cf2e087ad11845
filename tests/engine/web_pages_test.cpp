
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <gumbo.h>
#include <sys/resource.h>

#include <future>
#include <map>
#include <random>

#include "base/text.h"
#include "base/url.h"
#include "engine/controls/button.h"
#include "engine/text/font.h"
#include "engine/web/page_layout.h"
#include "engine/web/page_text.h"
#include "engine/web/web_sheet.h"
#include "platform/http.h"
#include "tests/support/test_server.h"
#include "tests/support/work_time.h"

namespace olvane {
namespace {

std::shared_ptr<HttpTransfer> Fetch(const std::string& url) {
  const auto transfer = HttpClient::Current().Get(url, HttpKind::Page);
  while (!transfer->isDone) HttpClient::Current().WaitForProgress(std::chrono::milliseconds(100));
  EXPECT_EQ(transfer->error, "") << url;
  return transfer;
}

TEST(WebPages, EveryPageAndPictureThatCanBeReachedIsServed) {
  TestServer server;
  const std::string web = server.Url() + "web/", identity = "@=" + server.Me()["_key"].Text();
  std::vector<std::string> urls{server.Url() + "nocontest.html"};
  for (const std::string& path :
       Split("shops/index guilds/index news/index news/campaign helps/index campaigns/index my/jewels scout/index "
             "gachas/index gachas/step_up gachas/dream gachas/box gachas/panel captures/index raid_event/index "
             "campaigns/special_reward_battle campaigns/review_for_native guild_battle_event/index tournament/about "
             "guild_battle_event_leagues/index guild_region_battle/index bravery_ranking/event maintenance/index "
             "guild_ranking_battle_with_event_king/index",
             ' ')) {
    urls.push_back(web + path + "?" + identity);
  }

  std::set<std::string> seen(urls.begin(), urls.end());
  for (std::size_t i = 0; i < urls.size(); ++i) {
    const PageLayout page = LayOutPage(Fetch(urls[i])->body, urls[i], {720, 1014}, {});
    for (const std::string& picture : page.wantedPictures) {
      if (seen.insert(picture).second) Fetch(picture);
    }
    for (const PageLayout::Link& link : page.links) {
      const std::string url = Url::WithoutFragment(link.url);
      const bool changesNothing = !link.submitsForm && !Contains(url, "/buy");
      if (url.starts_with(web) && changesNothing && seen.insert(url).second) urls.push_back(url);
    }
  }
  EXPECT_GT(urls.size(), 60u);
}

// Away from the main thread a page is laid out with the widths measured for it, as the font would lay it out, and a
// character that was not measured, such as one written as a reference, is named so that the page is laid out again.
// Characters are measured ahead up to the bound: the last that fits is measured and asked for, and past it none is,
// and one not measured has the width its kind mostly has.
TEST(WebPages, MeasuresAheadUpToItsBoundOfCharacters) {
  PageMeasures measures;
  std::u32string most;
  for (char32_t offset = 0; offset + 1 < PageMeasures::MAX_CHARACTERS; ++offset) most += U'\u4E00' + offset;
  measures.Measure(most);
  // A narrow letter whose width is not the one that narrow letters mostly have.
  const char32_t last = U'\u4E00' + PageMeasures::MAX_CHARACTERS - 1, past = U'i';
  ASSERT_NE(Font::Advance(past, false), 0.5f);
  EXPECT_EQ(measures.WidthOf(last, false), std::nullopt) << "room is left for one";
  std::u32string lacking;
  measures.AddLacking(ToUtf8(std::u32string{last, past}), lacking);
  EXPECT_EQ(lacking, std::u32string{last});
  measures.Measure(std::u32string{last, past});
  EXPECT_EQ(measures.WidthOf(last, true), Font::Advance(last, true));
  EXPECT_EQ(measures.WidthOf(past, false), 0.5f);
  EXPECT_EQ(measures.WidthOf(U'\u9FA0', false), 1.f);
}

TEST(WebPages, APageLaidOutWithMeasuresIsTheFontsOwn) {
  const std::string html =
      "<p>月の光をまとうURドラゴン「ルナリア」が姿を現しました。ドラゴンの牙をたくわえて、討伐に備えましょう。"
      "&#x2605;</p><table><tr><td><b>Rare 10連</b></td><td>コスト 12</td></tr></table>";
  const std::string url = "http://localhost/web/page";
  const PageLayout byFont = LayOutPage(html, url, {720, 1014}, {});

  PageMeasures measures;
  std::u32string lacking;
  measures.AddLacking(html, lacking);
  measures.Measure(lacking);
  const auto layOutApart = [&] {
    return std::async(std::launch::async, [&] { return LayOutPage(html, url, {720, 1014}, {}, false, &measures); })
        .get();
  };
  EXPECT_EQ(layOutApart().unmeasured, U"\u2605");
  measures.Measure(U"\u2605");
  const PageLayout apart = layOutApart();
  EXPECT_EQ(apart.unmeasured, U"");
  EXPECT_EQ(apart.height, byFont.height);
  ASSERT_EQ(apart.pieces.size(), byFont.pieces.size());
  for (std::size_t i = 0; i < apart.pieces.size(); ++i) {
    EXPECT_EQ(apart.pieces[i].area, byFont.pieces[i].area) << i;
    if (const auto* text = std::get_if<PageLayout::Text>(&apart.pieces[i].look)) {
      EXPECT_EQ(text->text, std::get<PageLayout::Text>(byFont.pieces[i].look).text) << i;
    }
  }
  EXPECT_GT(std::ranges::count_if(
                apart.pieces, [](const auto& piece) { return std::holds_alternative<PageLayout::Text>(piece.look); }),
            3)
      << "the paragraph wraps";
}

// However long the paragraph, its last line holds the last few characters with the word they begin in, never
// 「す。」 alone under a full line, nor half of 順位.
TEST(WebPages, AParagraphsLastLineIsNoStrayEnding) {
  for (int length = 10; length < 90; ++length) {
    std::string paragraph;
    for (int i = 0; i < length; ++i) paragraph += i % 7 == 6 ? "、" : "あ";
    paragraph += "ギルドの順位です。";
    const PageLayout page = LayOutPage("<p>" + paragraph + "</p>", "http://localhost/web/page", {720, 1014}, {});
    std::vector<std::u32string> lines;
    for (const PageLayout::Piece& piece : page.pieces) {
      if (const auto* text = std::get_if<PageLayout::Text>(&piece.look)) lines.push_back(ToUtf32(text->text));
    }
    ASSERT_FALSE(lines.empty()) << length;
    std::u32string whole;
    for (const std::u32string& line : lines) whole += line;
    EXPECT_EQ(ToUtf8(whole), paragraph) << length;
    if (lines.size() == 1) continue;
    EXPECT_GE(lines.back().size(), 4u) << length << ": " << ToUtf8(lines.back());
    EXPECT_NE(lines[lines.size() - 2].back(), U'順') << length;
  }
}

// A word in kanji or katakana goes to a line whole, wherever the paragraph's lines fall: the rewards' rule read
// 「…の中でのギ」 over 「ルドの順位で決まります。」.
TEST(WebPages, NoLineEndsInsideAShortWord) {
  const std::u32string words[] = {U"ギルド", U"順位", U"レアメダル", U"参加"};
  for (int length = 10; length < 60; ++length) {
    std::string paragraph;
    for (int i = 0; i < length; ++i) paragraph += "あ";
    paragraph += "参加ギルドの順位で、レアメダルが決まります。あいうえおかきくけこさしすせそ。";
    const PageLayout page = LayOutPage("<p>" + paragraph + "</p>", "http://localhost/web/page", {720, 1014}, {});
    std::vector<std::u32string> lines;
    for (const PageLayout::Piece& piece : page.pieces) {
      if (const auto* text = std::get_if<PageLayout::Text>(&piece.look)) lines.push_back(ToUtf32(text->text));
    }
    ASSERT_GT(lines.size(), 1u) << length;
    for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
      const std::u32string across = lines[line] + U"|" + lines[line + 1];
      const std::size_t cut = lines[line].size();
      for (const std::u32string& word : words) {
        for (std::size_t at = across.find(word.substr(0, 1)); at != across.npos;
             at = across.find(word.substr(0, 1), at + 1)) {
          if (at >= cut || at + word.size() < cut + 1) continue;
          std::u32string joined = across.substr(at, word.size() + 1);
          std::erase(joined, U'|');
          EXPECT_NE(joined, word) << length << ": " << ToUtf8(lines[line]) << " / " << ToUtf8(lines[line + 1]);
        }
      }
    }
  }
}

// A word that another player typed without a space, as long as they liked, breaks where its lines end, keeping to the
// page's width and leaving the columns beside it on the screen; a word of the longest that stays whole stays whole.
TEST(WebPages, AWordLongerThanItsLineBreaksWithinThePage) {
  const std::string longWord(2000, 'W');
  const std::string kept = "Internationalize";
  for (const std::string& cell : {longWord, "[FF0000]" + longWord, kept + " " + longWord, "順位" + longWord}) {
    const PageLayout page =
        LayOutPage("<table><tr><td>1位</td><td>" + cell + "</td><td>12,345</td></tr></table><p>" + kept + "</p>",
                   "http://localhost/web/page", {720, 1014}, {});
    std::string whole;
    bool showsTheScore = false;
    int keptWhole = 0;
    for (const PageLayout::Piece& piece : page.pieces) {
      const auto* text = std::get_if<PageLayout::Text>(&piece.look);
      if (!text) continue;
      EXPECT_LE(piece.area.max.x, 720) << cell.substr(0, 20) << ": " << text->text.substr(0, 20);
      showsTheScore = showsTheScore || text->text == "12,345";
      keptWhole += text->text.find(kept) != std::string::npos ? 1 : 0;
      if (text->text.find('W') != std::string::npos) whole += text->text;
    }
    EXPECT_TRUE(showsTheScore) << cell.substr(0, 20);
    EXPECT_NE(whole.find(longWord), std::string::npos) << "the word's letters, in order, none left out";
    EXPECT_EQ(keptWhole, cell.starts_with(kept) ? 2 : 1);
  }
}

// A comment left open runs to the end of its sheet; the library's parser would never return from some of them.
TEST(WebPages, AStyleSheetWithACommentLeftOpenEndsThere) {
  using namespace std::string_literals;
  const std::string url = "http://localhost/web/page";
  struct Case {
    std::string html, linkedSheet;
    std::optional<Color> color;
  };
  const Case cases[] = {
      {"<style> /*</style><p>月</p>", ""},
      {"<STYLE media=\"all\">@/*</STYLE><p>月</p>", ""},
      {"<p>月</p><style>a/*", ""},
      {"<link rel=\"stylesheet\" href=\"s.css\"><p>月</p>", " /*"},
      {"<link rel=\"stylesheet\" href=\"s.css\"><p>月</p>", " /* read up to here\0 */"s},
      {"<p>月</p><style> /* read up to here\0 */</style>"s, ""},
      {"<style>p { color: #ff0000 } /* the rest</style><p>月</p>", "", Color::Rgb(0xFF0000)},
  };
  for (const Case& given : cases) {
    PageResources resources;
    if (!given.linkedSheet.empty()) resources.styleSheets["http://localhost/web/s.css"] = given.linkedSheet;
    const PageLayout page = LayOutPage(given.html, url, {720, 1014}, resources);
    const auto shown = std::ranges::find_if(page.pieces, [](const PageLayout::Piece& piece) {
      const auto* text = std::get_if<PageLayout::Text>(&piece.look);
      return text && text->text == "月";
    });
    ASSERT_NE(shown, page.pieces.end()) << given.html;
    if (given.color) EXPECT_EQ(std::get<PageLayout::Text>(shown->look).color, *given.color) << given.html;
  }
}

// A cell that spans rows would have the library read cells past the table's end.
TEST(WebPages, ACellKeepsToItsOwnRow) {
  const PageLayout page = LayOutPage("<table><tr><td rowspan=\"3\">一</td><td>二</td></tr><tr><td>三</td></tr></table>",
                                     "http://localhost/web/page", {720, 1014}, {});
  std::map<std::string, Rect> areas;
  for (const PageLayout::Piece& piece : page.pieces) {
    if (const auto* text = std::get_if<PageLayout::Text>(&piece.look)) areas[text->text] = piece.area;
  }
  ASSERT_EQ(areas.size(), 3u);
  EXPECT_EQ(areas["三"].min.x, areas["一"].min.x) << "the second row starts under the first cell";
  EXPECT_GT(areas["三"].min.y, areas["一"].max.y - 1);
}

// A page from anywhere may name any number of pictures and style sheets, and each would be a transfer of its own.
TEST(WebPages, APageFetchesABoundedNumberOfPicturesAndStyleSheets) {
  std::string html;
  for (int i = 0; i < 5000; ++i) {
    html += fmt::format("<link rel=\"stylesheet\" href=\"s{0}.css\"><img src=\"p{0}.png\">", i);
  }
  const std::string url = "http://localhost/web/page";
  const PageLayout wants = WantsOfPage(html, url, {720, 1014}, {});
  EXPECT_TRUE(wants.isLeavingOut);
  EXPECT_LE(wants.wantedStyleSheets.size(), 32u);
  EXPECT_LE(wants.wantedPictures.size(), 256u);

  // What has come counts against the bound as well.
  PageResources resources;
  for (const std::string& sheet : wants.wantedStyleSheets) resources.styleSheets[sheet] = "";
  for (const std::string& picture : wants.wantedPictures) resources.pictures[picture] = nullptr;
  const PageLayout again = LayOutPage(html, url, {720, 1014}, resources, true);
  EXPECT_TRUE(again.wantedStyleSheets.empty());
  EXPECT_TRUE(again.wantedPictures.empty());

  const PageLayout few =
      WantsOfPage("<link rel=\"stylesheet\" href=\"s.css\"><img src=\"p.png\">", url, {720, 1014}, {});
  EXPECT_FALSE(few.isLeavingOut);
  EXPECT_EQ(few.wantedPictures.size(), 1u);

  // At most 256 pictures and 32 style sheets: each at its bound and one past it.
  const auto naming = [](int sheets, int pictures) {
    std::string page;
    for (int i = 0; i < sheets; ++i) page += fmt::format("<link rel=\"stylesheet\" href=\"s{}.css\">", i);
    for (int i = 0; i < pictures; ++i) page += fmt::format("<img src=\"p{}.png\">", i);
    return page;
  };
  const struct {
    int sheets, pictures;
    bool leavesOut;
  } cases[] = {{32, 256, false}, {33, 0, true}, {0, 257, true}};
  for (const auto& [sheets, pictures, leavesOut] : cases) {
    const PageLayout wanting = WantsOfPage(naming(sheets, pictures), url, {720, 1014}, {});
    EXPECT_EQ(wanting.isLeavingOut, leavesOut) << sheets << " sheets, " << pictures << " pictures";
    EXPECT_EQ(wanting.wantedStyleSheets.size(), std::min(sheets, 32)) << sheets << " sheets";
    EXPECT_EQ(wanting.wantedPictures.size(), std::min(pictures, 256)) << pictures << " pictures";
  }
}

std::string Repeated(std::string_view part, int count) {
  std::string whole;
  for (int i = 0; i < count; ++i) whole += part;
  return whole;
}

std::optional<Color> ColorOf(const PageLayout& page, std::string_view shown) {
  for (const PageLayout::Piece& piece : page.pieces) {
    const auto* text = std::get_if<PageLayout::Text>(&piece.look);
    if (text && text->text == shown) return text->color;
  }
  return std::nullopt;
}

std::size_t PeakBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

// The library's memory grows with the square of a page's or a sheet's nesting, and it reads both by recursion: a page
// of 100 KB nested 20,000 deep took gigabytes. Each is cut to a bounded depth first, and keeps its text.
// A sheet's blocks are read eight deep: a rule in the eighth applies, one in the ninth is left out with the query that
// opens it, and the rule after the deep one applies again. Of a page's own style and of a sheet it links alike.
TEST(WebPages, AStyleSheetsBlocksAreReadEightDeepAndNoDeeper) {
  const std::string url = "http://localhost/web/page";
  for (const auto& [queries, kept] : {std::pair{7, true}, std::pair{8, false}, std::pair{20, false}}) {
    const std::string sheet =
        Repeated("@media all{", queries) + "p{color:#ff0000}" + Repeated("}", queries) + "b{color:#0000ff}";
    EXPECT_EQ(PageText::ReadableSheet(sheet).find("#ff0000") != std::string::npos, kept) << queries << " queries";
    PageResources linked;
    linked.styleSheets["http://localhost/web/s.css"] = sheet;
    for (const PageLayout& page :
         {LayOutPage("<style>" + sheet + "</style><p>奥</p><b>青</b>", url, {720, 1014}, {}),
          LayOutPage("<link rel='stylesheet' href='s.css'><p>奥</p><b>青</b>", url, {720, 1014}, linked)}) {
      EXPECT_EQ(ColorOf(page, "奥") == Color::Rgb(0xFF0000), kept) << queries << " queries";
      EXPECT_EQ(ColorOf(page, "青"), Color::Rgb(0x0000FF)) << queries << " queries";
    }
  }
}

TEST(WebPages, APageOrSheetNestedDeepCostsNoMoreThanItsBytes) {
  const std::string url = "http://localhost/web/page";
  struct Case {
    std::string html, linkedSheet;
    // A list within a list is indented, and the text of the deepest is pushed off the page.
    bool showsText = true;
  };
  const std::string deepSheet = Repeated("@media all{", 10000) + "p{color:#ff0000}" + Repeated("}", 10000);
  const Case cases[] = {
      {Repeated("<div>", 10000) + "<p>奥</p>" + Repeated("</div>", 10000)},
      {Repeated("<div>", 10000) + "<p>奥</p>"},
      {"<style>" + deepSheet + "</style><p>奥</p>"},
      {"<link rel=\"stylesheet\" href=\"s.css\"><p>奥</p>", deepSheet},
      {"<p style=\"" + Repeated("@media all{", 10000) + "color:#ff0000\">奥</p>"},
      // What a reader does with misplaced ends: a span's end does not close a division in it, an item's end not a list
      // in it, and a division's end leaves its bold text to be opened again in whatever comes next.
      {Repeated("<span><div></span>", 5000) + "<p>奥</p>"},
      {Repeated("<li><ul></li>", 5000) + "<p>奥</p>", "", false},
      // A table's parts outside a table, which the reader leaves out: they close none of the divisions.
      {Repeated("<td>" + Repeated("<div>", 500), 40) + "<p>奥</p>"},
      {Repeated("<tr>" + Repeated("<div>", 500), 40) + "<p>奥</p>"},
      {Repeated("<tbody>" + Repeated("<div>", 500), 40) + "<p>奥</p>"},
      {[] {
        std::string page;
        for (int i = 0; i < 5000; ++i) page += fmt::format("<div><b id={}></div>", i);
        return page + "<p>奥</p>";
      }()},
  };
  for (const Case& given : cases) {
    PageResources resources;
    if (!given.linkedSheet.empty()) resources.styleSheets["http://localhost/web/s.css"] = given.linkedSheet;
    const std::size_t peakBefore = PeakBytes();
    const auto started = ThreadWorkTime();
    PageLayout page;
    try {
      page = LayOutPage(given.html, url, {720, 1014}, resources);
    } catch (const PageTooDeep&) {
      ADD_FAILURE() << "refused: " << given.html.substr(0, 40);
      continue;
    }
    EXPECT_LT(ThreadWorkTime() - started, std::chrono::seconds(10)) << given.html.substr(0, 40);
    EXPECT_LT(PeakBytes() - peakBefore, std::size_t{200} << 20) << given.html.substr(0, 40);
    if (given.showsText) EXPECT_TRUE(ColorOf(page, "奥")) << given.html.substr(0, 40);
  }
}

// How deep the library's reader nests a page, and what it builds of it, the text of each element by its tag.
struct ReadTree {
  std::size_t depth = 0;
  std::size_t elements = 0;
  std::string shape;
};

void Describe(const GumboNode& node, std::size_t depth, ReadTree& tree) {
  if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) {
    tree.shape += node.v.text.text;
    return;
  }
  if (node.type != GUMBO_NODE_ELEMENT) return;
  tree.depth = std::max(tree.depth, depth);
  tree.shape += fmt::format("<{}>", gumbo_normalized_tagname(node.v.element.tag));
  const GumboVector& children = node.v.element.children;
  for (unsigned int at = 0; at < children.length; ++at) {
    Describe(*static_cast<const GumboNode*>(children.data[at]), depth + 1, tree);
  }
  tree.shape += "</>";
}

ReadTree Read(const std::string& html) {
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;
  GumboOutput* const output = gumbo_parse_with_options(&options, html.data(), html.size());
  ReadTree tree;
  // Deep enough for any page cut to its bound; one that is not is what the tests look for.
  std::vector<std::pair<const GumboNode*, std::size_t>> waiting{{output->root, 1}};
  while (!waiting.empty()) {
    const auto [node, depth] = waiting.back();
    waiting.pop_back();
    if (node->type != GUMBO_NODE_ELEMENT) continue;
    tree.depth = std::max(tree.depth, depth);
    ++tree.elements;
    const GumboVector& children = node->v.element.children;
    for (unsigned int at = 0; at < children.length; ++at) {
      waiting.emplace_back(static_cast<const GumboNode*>(children.data[at]), depth + 1);
    }
  }
  if (tree.depth < 2 * PageText::MAX_PAGE_DEPTH) Describe(*output->root, 1, tree);
  gumbo_destroy_output(&options, output);
  return tree;
}

// The reader adds the page's root and body, and a table's body and row.
constexpr std::size_t MOST_THE_READER_ADDS = 8;

// The cut counts what the reader nests, or the reader builds a page deeper than the cut, and takes memory and time
// with the square of its depth: tags that the reader reads by rules of its own (drawings and formulas, lists to
// choose from, templates, frames), tags and comments that it ends elsewhere, tags that it makes nothing of, and
// elements that it closes by itself or never closes.
TEST(WebPages, TheReaderNestsAPageNoDeeperThanItIsCut) {
  const std::string blocks = Repeated("<div>", 600), spans = Repeated("<span>", 500);
  const std::pair<const char*, std::string> cases[] = {
      {"a title in a drawing", "<svg><title>" + Repeated("<g>", 3000) + "</title></svg>"},
      {"a style in a drawing", "<svg><style>" + Repeated("<g>", 3000) + "</style></svg>"},
      {"a style in a formula", "<math><style>" + Repeated("<mi>", 3000) + "</style></math>"},
      {"a script in a drawing", "<svg><script>" + blocks + blocks + "</script></svg>"},
      {"a comment ended at once", "<!-->" + blocks + blocks + "-->"},
      {"a comment ended at once, with a dash", "<!--->" + blocks + blocks + "-->"},
      {"a comment ended by --!>", "<!-- x --!>" + blocks + blocks},
      {"a quote in an attribute's name", "<div =\">" + blocks + blocks},
      {"a quote in an unquoted value", "<div a=x=\">" + blocks + blocks},
      {"a quote after a quoted value", "<div a=\"x\"=\">" + blocks + blocks},
      {"a lone < before a tag left out", Repeated("<!--><<nav>x" + blocks + "<!--" + blocks, 3)},
      {"plain text in a list to choose from", "<select><plaintext></select>" + blocks + blocks},
      {"a style in a list to choose from", "<select><style></select>" + blocks + blocks + "</style>"},
      {"an end in a list to choose from", Repeated("<div><select></div></select>", 1200)},
      {"the body's end", Repeated("<body>" + Repeated("<div>", 500) + "</body>", 4)},
      {"the head's end", Repeated("<head>" + Repeated("<div>", 500) + "</head>", 4)},
      {"the page's end", Repeated("<html>" + Repeated("<div>", 500) + "</html>", 4)},
      {"a caption outside a table", Repeated("<caption>" + Repeated("<div>", 500) + "</caption>", 4)},
      {"a column group outside a table", Repeated("<colgroup>" + Repeated("<div>", 500) + "</colgroup>", 4)},
      {"a form's end", Repeated("<form>" + Repeated("<div>", 500) + "</form>", 4)},
      {"a form's end, which leaves what it holds open", Repeated("<form><nav></form></body>", 1500)},
      {"a frame set's end", "x" + Repeated("<frameset>" + Repeated("<div>", 500) + "</frameset>", 4)},
      {"what is read when scripts do not run", "<noscript>" + Repeated("<div>", 500) + "</noscript>" + blocks},
      {"a heading closed by another", Repeated("<h2><h1></h1>" + Repeated("<div>", 500) + "</h2>", 4)},
      {"a button closed by another", Repeated("<button><button></button>" + spans + "</button>", 4)},
      {"an item closed past a span", Repeated("<li><span><li></li>" + Repeated("<div>", 500) + "</li>", 4)},
      {"a paragraph closed by a rule", Repeated("<p><hr>" + spans + "</p>", 4)},
      {"a table closed by another", Repeated("<table><table></table>" + Repeated("<div>", 500) + "</table>", 4)},
      {"a cell closed by its table", Repeated("<table><td><div></table>" + Repeated("<div>", 500) + "</td>", 4)},
      {"a ruby's text closed by another", Repeated("<ruby><rt><rt></rt>" + spans + "</rt>", 4)},
  };
  for (const auto& [what, html] : cases) {
    EXPECT_LE(Read(PageText::ReadablePage(html)).depth, PageText::MAX_PAGE_DEPTH + MOST_THE_READER_ADDS) << what;
  }
}

// The reader's and the library's reading cannot be stopped half-way, and each holds a few hundred bytes an element: a
// page of the size limit made of a million elements side by side took two gigabytes and seventeen seconds to show, and
// the frame that closed it waited nine seconds for the library's reading. The cut reads as many elements as the game's
// pages have by far, and keeps the text of those after them.
TEST(WebPages, APageOfMoreElementsThanAnyPageIsReadUpToItsBound) {
  constexpr int MANY = 100000;
  const std::pair<const char*, std::string> cases[] = {
      {"elements side by side", Repeated("<b>x</b>", MANY)},
      {"empty elements", Repeated("<br>x", MANY)},
      {"nested and side by side", Repeated("<div><span>x</span></div>", MANY / 2)},
      {"in a table", "<table>" + Repeated("<tr><td>x</td></tr>", MANY / 2) + "</table>"},
  };
  for (const auto& [what, html] : cases) {
    const std::string cut = PageText::ReadablePage(html);
    const ReadTree tree = Read(cut);
    EXPECT_LE(tree.elements, PageText::MAX_PAGE_ELEMENTS + MOST_THE_READER_ADDS) << what;
    EXPECT_GE(tree.elements, PageText::MAX_PAGE_ELEMENTS / 2) << what << ": those within the bound are read";
    EXPECT_EQ(std::ranges::count(cut, 'x'), std::ranges::count(html, 'x')) << what << ": the text is kept";
  }
  const std::string within = Repeated("<p>x</p>", 100);
  EXPECT_EQ(PageText::ReadablePage(within), within);
  // At the bound every element is read as it stands; one past it, that one is left out and its text kept.
  const std::string atBound = Repeated("<b>x</b>", PageText::MAX_PAGE_ELEMENTS);
  EXPECT_EQ(PageText::ReadablePage(atBound), atBound);
  const std::string pastBound = PageText::ReadablePage(atBound + "<i>y</i>");
  EXPECT_EQ(pastBound.find("<i>"), std::string::npos);
  EXPECT_NE(pastBound.find('y'), std::string::npos);
  EXPECT_EQ(pastBound.substr(0, atBound.size()), atBound);
}

// Each tag may have the cut look through all that is open, and 8 MB of end tags that close nothing under 512 levels
// took it most of a minute, on the layout's thread, which a page that is closed waits for: it reads a few looks for
// each byte of a page, and no further.
TEST(WebPages, APageSlowToCutIsReadNoFurther) {
  const std::string pages[] = {
      "<p>奥</p>" + Repeated("<span>", 512) + Repeated("</q>", 2 << 20),
      "<p>奥</p>" + Repeated("<b>", 512) + Repeated("</i>", 2 << 20),
      "<p>奥</p>" + Repeated("<div>", 512) + "<table>" + Repeated("<td>", 2 << 20),
  };
  for (const std::string& page : pages) {
    const auto start = ThreadWorkTime();
    const std::string cut = PageText::ReadablePage(page);
    EXPECT_LT(ThreadWorkTime() - start, std::chrono::seconds(3)) << page.substr(14, 20);
    EXPECT_TRUE(cut.starts_with("<p>奥</p>")) << page.substr(14, 20);
  }
}

// Pages made of the tags and marks that the reader reads by rules of their own, each run repeated as an attack would.
TEST(WebPages, TheReaderNestsNoPageOfOddPartsDeeperThanItIsCut) {
  const std::vector<std::string> names = Split(
      "div span p b i a nobr font table tbody tr td th caption colgroup col form li ul ol dd dt h1 h2 button select "
      "option optgroup svg math mi title style script textarea xmp plaintext noscript iframe noembed template "
      "frameset frame body html head object applet marquee ruby rt rp image isindex hr br input pre main dialog desc",
      ' ');
  const std::vector<std::string> marks = {
      "<!-->",        "<!--->", "<!--", "-->",     "--!>", "</>", "</3 ",  "<!x", "<?x", "<",
      "\"",           "'",      "=",    "<a b=\"", ">",    "/>",  "&amp;", "x",   "\n",  "<!DOCTYPE html>",
      "<b id=\"x>\">"};
  std::mt19937 random(7);
  const auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
  const auto tag = [&](int id) {
    return fmt::format("<{}{}{}>", random() % 3 == 0 ? "/" : "", pick(names),
                       random() % 4 == 0 ? fmt::format(" id={}", id) : "");
  };
  for (int made = 0; made < 300; ++made) {
    std::string page;
    for (int part = 0, parts = 5 + static_cast<int>(random() % 30); part < parts; ++part) {
      if (random() % 3 == 0) {
        page += random() % 2 ? tag(part) : pick(marks);
        continue;
      }
      // A run of a few tags and marks, 300 times.
      std::vector<std::string> run;
      for (int each = 0, count = 1 + static_cast<int>(random() % 3); each < count; ++each) {
        run.push_back(random() % 3 ? tag(-1) : pick(marks));
      }
      for (int time = 0; time < 300; ++time) {
        for (std::string piece : run) page += Replace(piece, "id=-1", fmt::format("id={}", time));
      }
    }
    const std::string html = Repeated(page, 3);
    ASSERT_LE(Read(PageText::ReadablePage(html)).depth, PageText::MAX_PAGE_DEPTH + MOST_THE_READER_ADDS)
        << html.substr(0, 300);
  }
}

// The reader keeps what is open at each fault it finds: a few hundred levels and a stray end tag after them again and
// again took it hundreds of megabytes. An end tag that closes nothing is left out, and a page with more faults than
// the game's pages have by far is refused.
TEST(WebPages, APageThatTheReaderFindsFaultsInCostsNoMoreThanItsBytes) {
  const std::string url = "http://localhost/web/page", blocks = Repeated("<div>", 500);
  const struct {
    std::string faults;
    bool isRefused;
  } cases[] = {
      {Repeated("</x>", 100000), false},
      {Repeated("</td>", 100000), false},
      {Repeated("<body>", 100000), true},
      {Repeated("</p>", 100000), true},
  };
  for (const auto& [faults, isRefused] : cases) {
    const std::size_t peakBefore = PeakBytes();
    bool wasRefused = false;
    try {
      EXPECT_TRUE(ColorOf(LayOutPage(blocks + "<p>奥</p>" + faults, url, {720, 1014}, {}), "奥"))
          << faults.substr(0, 8);
    } catch (const PageTooDeep&) {
      wasRefused = true;
    }
    EXPECT_EQ(wasRefused, isRefused) << faults.substr(0, 8);
    EXPECT_LT(PeakBytes() - peakBefore, std::size_t{100} << 20) << faults.substr(0, 8);
  }
}

// The faults that the reader finds in a page, all of them.
std::size_t FaultsOf(const std::string& html) {
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = -1;
  GumboOutput* const output = gumbo_parse_with_options(&options, html.data(), html.size());
  const std::size_t faults = output->errors.length;
  gumbo_destroy_output(&options, output);
  return faults;
}

// A page in which the reader finds as many faults as it keeps is laid out; one with a fault more is refused.
TEST(WebPages, APageIsLaidOutWithFaultsUpToTheirBoundAndRefusedPastIt) {
  constexpr std::size_t MOST_FAULTS = 4096;
  const std::string page = "<p>奥</p>", fault = "<body>";
  const std::size_t own = FaultsOf(PageText::ReadablePage(page));
  ASSERT_EQ(FaultsOf(PageText::ReadablePage(page + fault)), own + 1) << "a fault of its own for each";
  for (const std::size_t extra : {0, 1}) {
    SCOPED_TRACE(extra ? "a fault past the bound" : "at the bound");
    const std::string html = page + Repeated(fault, MOST_FAULTS - own + extra);
    ASSERT_EQ(FaultsOf(PageText::ReadablePage(html)), MOST_FAULTS + extra);
    bool wasRefused = false;
    try {
      EXPECT_TRUE(ColorOf(LayOutPage(html, "http://localhost/web/page", {720, 1014}, {}), "奥"));
    } catch (const PageTooDeep&) {
      wasRefused = true;
    }
    EXPECT_EQ(wasRefused, extra > 0);
  }
}

// A page makes at most 4,000 pieces, 1,000 links and 200 fields: each at its bound, and one past it.
// A link's button is named by where it leads, as a touch on it tells, up to the first 80 letters of that; a tap on it
// follows the link whole.
TEST(WebPages, ALinksButtonIsNamedByItsFirstEightyLettersAndFollowsTheWholeLink) {
  const std::string start = "http://localhost/web/竜";
  for (const int letters : {80, 81, 2000}) {
    const std::string url = start + std::string(letters - Utf16Length(start), 'a');
    PageLayout page;
    page.height = 100;
    page.links.push_back({.area = Rect{{10, 10}, {200, 50}}, .url = url});
    const Ref<WebSheet> sheet = WebSheet::Create(page, Rect{{0, 0}, {720, 1014}});
    std::string followed;
    sheet->onNavigate = [&](std::string to) { followed = std::move(to); };
    ASSERT_TRUE(sheet->BuildMore(10));
    const std::vector<Ref<Button>> buttons = sheet->Object()->GetAllInChildren<Button>();
    const auto link = std::ranges::find_if(
        buttons, [](const Ref<Button>& button) { return button->Object()->Name().starts_with("link "); });
    ASSERT_NE(link, buttons.end()) << letters;
    EXPECT_EQ((*link)->Object()->Name(), "link " + (letters == 80 ? url : Utf16Substring(url, 0, 80))) << letters;
    (*link)->OnClick();
    EXPECT_EQ(followed, url) << letters;
    sheet->Object()->DestroyNow();
  }
}

TEST(WebPages, APageMakesABoundedNumberOfPiecesLinksAndFields) {
  const std::string url = "http://localhost/web/page";
  const auto made = [&](const std::string& part, int count) {
    return LayOutPage(Repeated(part, count), url, {720, 1014}, {});
  };
  const PageLayout links = made("<a href='x'>字</a> ", 1000), moreLinks = made("<a href='x'>字</a> ", 1001);
  EXPECT_EQ(links.links.size(), 1000u);
  EXPECT_FALSE(links.isCutShort);
  EXPECT_EQ(moreLinks.links.size(), 1000u);
  EXPECT_TRUE(moreLinks.isCutShort);

  const PageLayout fields = made("<input name='f'>", 200), moreFields = made("<input name='f'>", 201);
  EXPECT_EQ(fields.fields.size(), 200u);
  EXPECT_FALSE(fields.isCutShort);
  EXPECT_EQ(moreFields.fields.size(), 200u);
  EXPECT_TRUE(moreFields.isCutShort);

  // A paragraph's text is a piece of its own.
  const std::size_t each = made("<p>字</p>", 10).pieces.size() / 10;
  ASSERT_GT(each, 0u);
  const PageLayout pieces = made("<p>字</p>", static_cast<int>(4000 / each));
  EXPECT_EQ(pieces.pieces.size(), 4000 / each * each);
  EXPECT_FALSE(pieces.isCutShort);
  const PageLayout morePieces = made("<p>字</p>", 5000);
  EXPECT_LE(morePieces.pieces.size(), 4000u);
  EXPECT_TRUE(morePieces.isCutShort);

  // A line that never breaks is one run of text however long it is: a word of a megabyte on a line of its own, in a
  // view wide enough to show more than the bound of it, keeps what a run holds, and never half a character.
  const Vec2 wide{1 << 18, 1014};
  for (const std::string& word : {Repeated("x", 1 << 20), Repeated("é", 1 << 19), "x" + Repeated("é", 1 << 19)}) {
    std::size_t longest = 0;
    for (const PageLayout::Piece& piece :
         LayOutPage("<p style='white-space: nowrap'>" + word + "</p>", url, wide, {}).pieces) {
      if (const auto* text = std::get_if<PageLayout::Text>(&piece.look)) {
        longest = std::max(longest, text->text.size());
        EXPECT_TRUE(IsValidUtf8(text->text));
      }
    }
    EXPECT_GT(longest, 1000u);
    EXPECT_LE(longest, 2048u);
  }
  // A line of the bound's length is one run whole, and a letter more is cut to it.
  for (const std::size_t letters : {2048, 2049}) {
    std::vector<std::size_t> runs;
    for (const PageLayout::Piece& piece :
         LayOutPage("<p style='white-space: nowrap'>" + Repeated("x", static_cast<int>(letters)) + "</p>", url, wide,
                    {})
             .pieces) {
      if (const auto* text = std::get_if<PageLayout::Text>(&piece.look)) runs.push_back(text->text.size());
    }
    EXPECT_EQ(runs, std::vector<std::size_t>{2048}) << letters << " letters";
  }
}

// The library makes a column for each that a cell spans: fifty cells that each spanned 65,535 held a third of a
// gigabyte. A cell spans no more than a thousand, as in a browser: at the bound, and past it.
TEST(WebPages, ACellSpansNoMoreColumnsThanItsBound) {
  const std::string url = "http://localhost/web/page";
  const auto table = [](const std::string& span) {
    return "<table><tr><td colspan=" + span + ">一</td></tr><tr><td>二</td><td>三</td></tr></table>";
  };
  const auto areas = [&](const std::string& html) {
    std::vector<Rect> found;
    for (const PageLayout::Piece& piece : LayOutPage(html, url, {720, 1014}, {}).pieces) found.push_back(piece.area);
    return found;
  };
  EXPECT_EQ(areas(table("1001")), areas(table("1000")));
  EXPECT_EQ(areas(table("65535")), areas(table("1000")));
  EXPECT_EQ(areas(table("-4")), areas(table("1")));
  const std::size_t peakBefore = PeakBytes();
  const PageLayout page = LayOutPage(Repeated(table("65535"), 50), url, {720, 1014}, {});
  EXPECT_LT(PeakBytes() - peakBefore, std::size_t{64} << 20);
  EXPECT_TRUE(ColorOf(page, "三"));
}

// A page's text is no larger than the bound, however its style gives the size: outright, or grown level by level in
// `em`, which the text inside it and its lengths in `em` grow from. At the bound, and past it.
TEST(WebPages, APagesTextIsNoLargerThanItsBound) {
  const std::string url = "http://localhost/web/page";
  const auto sizeOf = [&](const std::string& html) {
    const PageLayout page = LayOutPage(html, url, {720, 1014}, {});
    for (const PageLayout::Piece& piece : page.pieces) {
      if (const auto* text = std::get_if<PageLayout::Text>(&piece.look)) {
        return std::pair{text->size, piece.area.Size().y};
      }
    }
    return std::pair{0, 0.f};
  };
  const std::pair<std::string, int> cases[] = {
      {"<p style='font-size:200px'>■</p>", 200},
      {"<p style='font-size:201px'>■</p>", 200},
      {"<p style='font-size:32000px'>■</p>", 200},
      {"<div style='font-size:10em'><div style='font-size:10em'><p style='font-size:10em'>■</p></div></div>", 200},
      {"<p style='font-size:100000em'><span style='font-size:0.5em'>■</span></p>", 100},
  };
  for (const auto& [html, size] : cases) {
    const auto [shown, height] = sizeOf(html);
    EXPECT_EQ(shown, size) << html;
    EXPECT_LE(height, 2 * size) << html;
  }
}

// The library's reader takes a "/*" in a string, an address or an escape for a comment, and one that begins a sheet
// kept it reading forever, a layout that no stop ends: no "/*" reaches it, and the rules after one still hold.
TEST(WebPages, ASlashAndStarOutsideACommentOpensNone) {
  const std::string url = "http://localhost/web/page";
  const struct {
    std::string sheet;
    std::optional<Color> color;
  } cases[] = {
      {"'/*'", std::nullopt},
      {"\"/* and on", std::nullopt},
      {"\\/*", std::nullopt},
      {"b{content:'/*'}p{color:#ff0000}", Color::Rgb(0xFF0000)},
      {"b{background:url(a/*b)}p{color:#ff0000}", Color::Rgb(0xFF0000)},
      {"b{content:'\\/*'}p{color:#ff0000}", Color::Rgb(0xFF0000)},
  };
  for (const auto& [sheet, color] : cases) {
    ASSERT_EQ(PageText::ReadableSheet(sheet).find("/*"), std::string::npos) << sheet;
    const std::string html = "<style>" + sheet + "</style><p>奥</p>";
    ASSERT_EQ(PageText::ReadablePage(html).find("/*"), std::string::npos) << sheet;
    PageResources linked;
    linked.styleSheets["http://localhost/web/s.css"] = sheet;
    for (const PageLayout& page :
         {LayOutPage(html, url, {720, 1014}, {}),
          LayOutPage("<link rel=\"stylesheet\" href=\"s.css\"><p>奥</p>", url, {720, 1014}, linked)}) {
      ASSERT_TRUE(ColorOf(page, "奥")) << sheet;
      if (color) EXPECT_EQ(ColorOf(page, "奥"), color) << sheet;
    }
  }
}

// The layout's time grows about threefold with each table within a table: twenty of them, a few hundred bytes, would
// take minutes, and a rule that the elements nearly match is tried every way that its parts could fall on them, for
// years. The game lays pages out beside the frame and gives them up at their budget, even within one element.
TEST(WebPages, APageSlowToLayOutIsGivenUpAtItsBudget) {
  const std::string pages[] = {
      Repeated("<table><tr><td rowspan=\"2\">", 20) + "奥",
      "<style>x " + Repeated("div ", 30) + "p{color:red}</style>" + Repeated("<div>", 400) + "<p>奥</p>",
  };
  for (const std::string& html : pages) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(LayOutPage(html, "http://localhost/web/page", {720, 1014}, {}, false, nullptr,
                            LayoutStop{.deadline = start + std::chrono::milliseconds(500)}),
                 PageLayoutStopped)
        << html.substr(0, 40);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << html.substr(0, 40);
  }
}

// The library keeps every rule that applies to an element with it, and a page named 32 sheets of 8 MB of rules: it
// reads a megabyte of its own sheets and as much of those it links, and refuses a page whose rules apply a million
// times.
TEST(WebPages, APageReadsABoundedAmountOfStyle) {
  const std::string url = "http://localhost/web/page", red = "p{color:#ff0000}";
  const std::string padding = "/*" + std::string(PageText::MAX_STYLE_BYTES / 2, ' ') + "*/";
  const struct {
    const char* what;
    std::string html;
    int linkedSheets;
    Color color;
  } cases[] = {
      {"a sheet within the budget", "<style>" + padding + red + "</style><p>奥</p>", 0, Color::Rgb(0xFF0000)},
      {"sheets past the budget", "<style>" + padding + "</style><style>" + padding + red + "</style><p>奥</p>", 0,
       Color::Rgb(0)},
      {"a linked sheet within the budget", "<p>奥</p>", 1, Color::Rgb(0xFF0000)},
      {"linked sheets past the budget", "<p>奥</p>", 2, Color::Rgb(0)},
  };
  for (const auto& [what, html, linkedSheets, color] : cases) {
    PageResources resources;
    std::string links;
    for (int i = 0; i < linkedSheets; ++i) {
      links += fmt::format("<link rel=\"stylesheet\" href=\"s{}.css\">", i);
      resources.styleSheets[fmt::format("http://localhost/web/s{}.css", i)] =
          padding + (i + 1 == linkedSheets ? red : "");
    }
    const PageLayout page = LayOutPage(links + html, url, {720, 1014}, resources);
    EXPECT_EQ(ColorOf(page, "奥"), color) << what;
    EXPECT_EQ(page.isLeavingOut, linkedSheets > 1) << what;
  }

  const std::size_t peakBefore = PeakBytes();
  EXPECT_THROW(LayOutPage("<style>" + Repeated("p{color:red}", 100000) + "</style>" + Repeated("<p>奥</p>", 20), url,
                          {720, 1014}, {}),
               PageTooDeep);
  EXPECT_LT(PeakBytes() - peakBefore, std::size_t{200} << 20);
}

// A page's rules apply a million times and it is laid out; once more, and it is refused. The default style applies
// four times, to the page's root, its head and twice to its body, and each of a thousand rules for one element to
// each of 999 of them; rules for another element to the one that the page has make up the rest.
TEST(WebPages, APagesRulesApplyUpToTheirBoundAndNoMore) {
  constexpr int BOUND = 1'000'000, BY_THE_DEFAULT_STYLE = 4, RULES = 1000, ELEMENTS = 999;
  for (const int extra : {0, 1}) {
    SCOPED_TRACE(extra ? "once past the bound" : "at the bound");
    const int more = BOUND - BY_THE_DEFAULT_STYLE - RULES * ELEMENTS + extra;
    const std::string html = "<style>" + Repeated("x{color:red}", RULES) + Repeated("y{color:red}", more) + "</style>" +
                             Repeated("<x></x>", ELEMENTS) + "<y></y>";
    bool wasRefused = false;
    try {
      LayOutPage(html, "http://localhost/web/page", {720, 1014}, {});
    } catch (const PageTooDeep& refusal) {
      wasRefused = std::string_view(refusal.what()).find("applies more style") != std::string_view::npos;
    }
    EXPECT_EQ(wasRefused, extra > 0);
  }
}

// A page's own sheets are read to the byte of their bound, and so are those it links: a rule that ends on the bound's
// last byte is read whole, and one byte more cuts its end.
TEST(WebPages, StyleIsReadUpToItsBoundAndNoByteFurther) {
  const std::string red = "p{color:#ff0000}", cutRed = "p{color:#ff0000";
  const auto sheetOf = [&](std::size_t extra) {
    return "/*" + std::string(PageText::MAX_STYLE_BYTES - red.size() - 4 + extra, ' ') + "*/" + red;
  };
  for (const std::size_t extra : {0, 1}) {
    SCOPED_TRACE(extra ? "a byte past the bound" : "at the bound");
    ASSERT_EQ(sheetOf(extra).size(), PageText::MAX_STYLE_BYTES + extra);
    const std::string readable = PageText::ReadablePage("<style>" + sheetOf(extra) + "</style><p>奥</p>");
    EXPECT_EQ(readable.find(red) != std::string::npos, extra == 0);
    EXPECT_NE(readable.find(cutRed), std::string::npos);

    PageResources resources;
    resources.styleSheets["http://localhost/web/s.css"] = sheetOf(extra);
    const PageLayout page = LayOutPage("<link rel=\"stylesheet\" href=\"s.css\"><p>奥</p>", "http://localhost/web/page",
                                       {720, 1014}, resources);
    EXPECT_EQ(page.isLeavingOut, extra == 1);
  }
}

// Cutting a page or a sheet leaves what the game's pages hold as it was, ends that a page leaves out included.
TEST(WebPages, WhatIsReadOfAPageOrSheetWithinTheBoundsIsAsItWas) {
  const std::string pages[] = {
      "<html><body><div class=\"a\"><p>一<p>二<ul><li>三<li>四</ul></div></body></html>",
      "<table><tr><td>一<td>二<tr><td>三</table><img src=\"a.png\"><br><input name=x>",
      "<a href=\"x?a=1&b=2\" title='>'><b>太字</b></a><!-- <div> --><textarea>if (a<b) {}</textarea>",
      Repeated("<div>", 400) + "奥" + Repeated("</div>", 400),
      Repeated("<p>段落", 2000),
      Repeated("<li>項目", 2000),
      // Each with the body that the reader adds to it: four levels.
      Repeated("<table><tr><td>", 120) + "奥",
  };
  EXPECT_EQ(PageText::ReadablePage("<div><b><i>太字</div>後<p><u>下線<p>次"),
            "<div><b><i>太字</i></b></div>後<p><u>下線</u></p><p>次")
      << "formatting that a block closes ends with it";
  EXPECT_EQ(PageText::ReadablePage("<script>if (a<b) {}</script>後"), "<script></script>後") << "no script runs";
  for (const std::string& page : pages) {
    EXPECT_EQ(Read(PageText::ReadablePage(page)).shape, Read(page).shape) << page.substr(0, 40);
  }
  // At most 512 elements open at once: at the bound, and one past it, whose deepest is left out with its text kept.
  const std::string deepest = Repeated("<div>", 512) + "奥" + Repeated("</div>", 512);
  EXPECT_EQ(PageText::ReadablePage(deepest), deepest);
  const std::string cut = PageText::ReadablePage("<div>" + deepest + "</div>");
  EXPECT_EQ(std::ranges::count(cut, '<') - std::ranges::count(cut, '/'), 512)
      << "the element past the bound is left out";
  EXPECT_NE(cut.find("奥"), std::string::npos);

  // A brace or a quote inside a string or an address belongs to it, whichever way a reader takes strings.
  struct Case {
    std::string sheet;
    std::optional<Color> color;
  };
  const Case sheets[] = {
      {"p{color:#ff0000}", Color::Rgb(0xFF0000)},
      {"@media all{p{color:#ff0000}}", Color::Rgb(0xFF0000)},
      {"b{content:\"}\"}p{color:#ff0000}", Color::Rgb(0xFF0000)},
      {"b{content:'\\'}'}p{color:#ff0000}", Color::Rgb(0xFF0000)},
      {"b{background:url(a}b)}p{color:#ff0000}", Color::Rgb(0xFF0000)},
      {Repeated("@media all{", 9) + "p{color:#ff0000}" + Repeated("}", 9) + "p{color:#00ff00}", Color::Rgb(0x00FF00)},
      {Repeated("@media all{", 7) + "p{color:#ff0000}" + Repeated("}", 7), Color::Rgb(0xFF0000)},
      // At most eight blocks within blocks, the rule's own among them: seven queries round it are the most, and an
      // eighth leaves it out.
      {Repeated("@media all{", 8) + "p{color:#ff0000}" + Repeated("}", 8) + "p{color:#00ff00}", Color::Rgb(0x00FF00)},
  };
  for (const Case& given : sheets) {
    const PageLayout page =
        LayOutPage("<style>" + given.sheet + "</style><p>奥</p>", "http://localhost/web/page", {720, 1014}, {});
    EXPECT_EQ(ColorOf(page, "奥"), given.color) << given.sheet;
  }
}

}  // namespace
}  // namespace olvane
