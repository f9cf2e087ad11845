#include "engine/web/page_layout.h"

// The library's element headers stand only on its main one.
// clang-format off
#include <litehtml/litehtml.h>
#include <litehtml/el_anchor.h>
#include <litehtml/el_base.h>
#include <litehtml/el_body.h>
#include <litehtml/el_break.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_image.h>
#include <litehtml/el_link.h>
#include <litehtml/el_para.h>
#include <litehtml/el_script.h>
#include <litehtml/el_style.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_title.h>
#include <litehtml/el_tr.h>
// clang-format on
#include <gumbo.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <type_traits>
#include <typeindex>
#include <unordered_set>

#include "base/per_run.h"
#include "base/text.h"
#include "base/url.h"
#include "engine/text/font.h"
#include "engine/web/default_style.h"
#include "engine/web/page_text.h"

namespace olvane {
namespace {

using Element = litehtml::element::ptr;

constexpr std::string_view SKIN_PREFIX = "skin:";
// More than any page of the game shows; a page may come from anywhere, and each fetch holds a transfer and its body.
constexpr std::size_t MAX_PICTURES = 256;
constexpr std::size_t MAX_STYLE_SHEETS = 32;
// Each becomes a widget or a control, and the longest page of the game's has a few hundred.
constexpr std::size_t MAX_PIECES = 4000;
constexpr std::size_t MAX_LINKS = 1000;
constexpr std::size_t MAX_FIELDS = 200;
// Of one run of text, more than a line of the view shows: a word is never broken, and one of a megabyte made a label
// that took a tenth of a second to draw.
constexpr std::size_t MAX_RUN_BYTES = 2048;
constexpr int DEFAULT_FONT_SIZE = 26;
// Of a page's text, however its style gives the size: a size past the view's reach asked the font for a glyph of
// thousands of pixels, and sizes in `em` grow from level to level. Several times the game's largest heading.
constexpr int MAX_FONT_SIZE = 200;
constexpr long MAX_COLUMNS_SPANNED = 1000;
constexpr int BOLD_WEIGHT = 600;
constexpr std::u32string_view NEVER_STARTS_LINE =
    U"、。，．・：；！？）」』】〉》ー～…ぁぃぅぇぉっゃゅょァィゥェォッャュョ々%,.!?)";
constexpr std::u32string_view NEVER_ENDS_LINE = U"（「『【〈《(";
// How many characters a text's last line holds at least, and at most what is kept together to give it them.
constexpr std::size_t SHORTEST_ENDING = 4;
constexpr std::size_t LONGEST_ENDING = 8;
// A word in kanji or katakana (順位, ギルド) goes to one line whole, unless it is longer than this.
constexpr std::size_t LONGEST_KEPT_WORD = 8;
// A word of letters that no rule breaks (a name of a hundred W's that another player typed, a long number) longer than
// this may break after each piece of that many, where a line ends: else nothing wraps it, and it widens its box, its
// table and the page past the screen, pushing the columns beside it out of sight.
constexpr std::size_t LONGEST_UNBROKEN_WORD = 16;
constexpr std::size_t PIECE_OF_A_LONG_WORD = 8;

Rect ToRect(const litehtml::position& at) { return Rect::FromSize({at.x, at.y}, {at.width, at.height}); }

Color ToColor(const litehtml::web_color& color) {
  return {color.red / 255.f, color.green / 255.f, color.blue / 255.f, color.alpha / 255.f};
}

bool IsWide(char32_t character) { return character >= 0x2E80; }

bool MayBreakBetween(char32_t before, char32_t after) {
  return (IsWide(before) || IsWide(after)) && NEVER_ENDS_LINE.find(before) == NEVER_ENDS_LINE.npos &&
         NEVER_STARTS_LINE.find(after) == NEVER_STARTS_LINE.npos;
}

bool IsKanji(char32_t character) { return character >= 0x3400 && character <= 0x9FFF; }

bool IsKatakana(char32_t character) { return (character >= U'ァ' && character <= U'ヺ') || character == U'ー'; }

// Between two characters of one word written in kanji (順位) or in katakana (ギルド).
bool SplitsAWord(char32_t before, char32_t after) {
  return (IsKanji(before) && IsKanji(after)) || (IsKatakana(before) && IsKatakana(after));
}

// How deep the reader may build a page that has been cut to `PageText::MAX_PAGE_DEPTH`: it adds the body, a table's
// body and the like. It may also make elements that no tag names, as it does for formatting left open. Should a page
// still reach deeper, or hold more elements than it has bytes, it is refused: no page of the game's comes near.
constexpr std::size_t MAX_TREE_DEPTH = PageText::MAX_PAGE_DEPTH * 2;
constexpr std::size_t MORE_ELEMENTS_THAN_BYTES = 16;
// The formatting that it opens again in each new block may make a few elements of one.
constexpr std::size_t MAX_TREE_ELEMENTS = PageText::MAX_PAGE_ELEMENTS * 8;
// The reader keeps, for each fault that it finds in a page, the elements open at that point, so a page of a few
// hundred levels and a misplaced end tag after them again and again would cost it gigabytes. The game's pages have a
// handful.
constexpr int MAX_READER_FAULTS = 4096;

// The reader that the library uses, run first on its own and keeping no more faults than are allowed, so that it holds
// little more than its tree. Refuses a page that it builds too deep or too large, or finds too many faults in.
void CheckTree(const std::string& html) {
  GumboOptions options = kGumboDefaultOptions;
  // One more than it may keep, to tell a page at the bound from one past it.
  options.max_errors = MAX_READER_FAULTS + 1;
  GumboOutput* const tree = gumbo_parse_with_options(&options, html.data(), html.size());
  const bool hasTooManyFaults = tree->errors.length > static_cast<unsigned int>(MAX_READER_FAULTS);
  std::size_t deepest = 0, elements = 0;
  std::vector<std::pair<const GumboNode*, std::size_t>> waiting{{tree->root, 1}};
  while (!waiting.empty()) {
    const auto [node, depth] = waiting.back();
    waiting.pop_back();
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) continue;
    deepest = std::max(deepest, depth);
    ++elements;
    const GumboVector& children = node->v.element.children;
    for (unsigned int at = 0; at < children.length; ++at) {
      waiting.emplace_back(static_cast<const GumboNode*>(children.data[at]), depth + 1);
    }
  }
  gumbo_destroy_output(&options, tree);
  if (hasTooManyFaults) throw PageTooDeep("has too many faults to lay out");
  if (deepest > MAX_TREE_DEPTH || elements > html.size() + MORE_ELEMENTS_THAN_BYTES) throw PageTooDeep();
  if (elements > MAX_TREE_ELEMENTS) throw PageTooDeep("holds more elements than a page may");
}

// The page as the library is to read it.
std::string Readable(const std::string& html, const LayoutStop& stop) {
  std::string readable = PageText::ReadablePage(html, [&] { stop.Check(); });
  CheckTree(readable);
  return readable;
}

// The library keeps, with each element, every rule of the style sheets that applies to it, so a sheet of a hundred
// thousand rules that each apply to every paragraph held gigabytes. The game's pages apply a few tens of thousands.
constexpr std::size_t MAX_RULES_APPLIED = 1'000'000;
// How many selectors are tried between two looks at the stop: a look asks the clock.
constexpr std::size_t SELECTORS_BETWEEN_LOOKS = 1024;

// What the elements of one layout have had the library do.
struct Applied {
  std::size_t selectorsTried = 0;
  std::size_t rules = 0;
};

// An element of the library's own kind that looks at the stop whenever it is styled, laid out or drawn, and at what
// its style sheets have applied. Nested tables and floats are laid out again and again, more often the deeper they
// lie, and nothing else is asked meanwhile.
template <class Base>
class Watched final : public Base {
 public:
  Watched(const litehtml::document::ptr& document, const LayoutStop& stop, Applied& applied)
      : Base(document), stop(stop), applied(applied) {}

  using Base::select;
  int select(const litehtml::css_selector& selector, bool applyPseudo) override {
    if (++applied.selectorsTried % SELECTORS_BETWEEN_LOOKS == 0) stop.Check();
    const int match = Base::select(selector, applyPseudo);
    if (match != litehtml::select_no_match && ++applied.rules > MAX_RULES_APPLIED) {
      throw PageTooDeep("applies more style than a page may");
    }
    return match;
  }

  void apply_stylesheet(const litehtml::css& stylesheet) override {
    stop.Check();
    Base::apply_stylesheet(stylesheet);
  }
  void parse_styles(bool isReparse) override {
    stop.Check();
    Base::parse_styles(isReparse);
  }
  int render(int x, int y, int maxWidth, bool secondPass) override {
    stop.Check();
    return Base::render(x, y, maxWidth, secondPass);
  }
  int render_inline(const Element& container, int maxWidth) override {
    stop.Check();
    return Base::render_inline(container, maxWidth);
  }
  void draw(litehtml::uint_ptr context, int x, int y, const litehtml::position* clip) override {
    stop.Check();
    Base::draw(context, x, y, clip);
  }
  // The library lays a cell that spans more rows than follow it out of cells that are not there, and crashes on some
  // of them. No page of the game's spans rows, so no cell does: each keeps to its own row. It makes a column for each
  // that a cell spans, so fifty cells that each spanned 65,535 held a third of a gigabyte: a cell spans no more than a
  // browser lets it.
  void set_attr(const char* name, const char* value) override {
    const std::string_view attribute(name);
    if (attribute == "rowspan") return;
    if (attribute != "colspan" || !value) return Base::set_attr(name, value);
    const long spanned = std::clamp(std::strtol(value, nullptr, 10), 1L, MAX_COLUMNS_SPANNED);
    Base::set_attr(name, std::to_string(spanned).c_str());
  }
  // Bounded where it is worked out, so that the elements inside it, and its lengths in `em`, grow from the bound.
  void init_font() override {
    Base::init_font();
    if constexpr (std::is_base_of_v<litehtml::html_tag, Base>) {
      this->m_font_size = std::clamp(this->m_font_size, 0, MAX_FONT_SIZE);
    }
  }

 private:
  const LayoutStop& stop;
  Applied& applied;
};

using MakeWatched = Element (*)(const litehtml::document::ptr&, const LayoutStop&, Applied&);

template <class Base>
Element Watch(const litehtml::document::ptr& document, const LayoutStop& stop, Applied& applied) {
  return std::make_shared<Watched<Base>>(document, stop, applied);
}

// Each kind of element that the library makes for a tag.
const std::map<std::type_index, MakeWatched> WATCHED_KINDS = {
    {typeid(litehtml::html_tag), &Watch<litehtml::html_tag>},
    {typeid(litehtml::el_anchor), &Watch<litehtml::el_anchor>},
    {typeid(litehtml::el_base), &Watch<litehtml::el_base>},
    {typeid(litehtml::el_body), &Watch<litehtml::el_body>},
    {typeid(litehtml::el_break), &Watch<litehtml::el_break>},
    {typeid(litehtml::el_div), &Watch<litehtml::el_div>},
    {typeid(litehtml::el_font), &Watch<litehtml::el_font>},
    {typeid(litehtml::el_image), &Watch<litehtml::el_image>},
    {typeid(litehtml::el_link), &Watch<litehtml::el_link>},
    {typeid(litehtml::el_para), &Watch<litehtml::el_para>},
    {typeid(litehtml::el_script), &Watch<litehtml::el_script>},
    {typeid(litehtml::el_style), &Watch<litehtml::el_style>},
    {typeid(litehtml::el_table), &Watch<litehtml::el_table>},
    {typeid(litehtml::el_td), &Watch<litehtml::el_td>},
    {typeid(litehtml::el_title), &Watch<litehtml::el_title>},
    {typeid(litehtml::el_tr), &Watch<litehtml::el_tr>},
};

// Answers the library's questions, and writes down what it draws.
class Recorder final : public litehtml::document_container {
 public:
  Recorder(PageLayout& page, std::string url, Vec2 viewSize, const PageResources& resources,
           const PageMeasures* measures, const LayoutStop& stop)
      : page(page), pageUrl(std::move(url)), viewSize(viewSize), resources(resources), measures(measures), stop(stop) {}

  std::string Resolve(const char* reference, const char* base = nullptr) const {
    return Url::Resolve(base && *base ? base : pageUrl, Trim(reference));
  }

 private:
  struct Face {
    int size;
    bool bold;
    bool underlined;
  };

  litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style, unsigned decoration,
                                 litehtml::font_metrics* metrics) override {
    size = std::clamp(size, 0, MAX_FONT_SIZE);
    faces.push_back({size, weight >= BOLD_WEIGHT, (decoration & litehtml::font_decoration_underline) != 0});
    if (metrics) {
      metrics->ascent = size;
      metrics->descent = size / 4;
      metrics->height = metrics->ascent + metrics->descent;
      metrics->x_height = size * 3 / 4;  // so that "middle" is the middle of a Japanese character
      metrics->draw_spaces = true;
    }
    return faces.size();
  }

  // A page of one long paragraph is styled and drawn a word at a time, which the stop looks at as well.
  int text_width(const char* text, litehtml::uint_ptr font) override {
    stop.Check();
    const Face& face = faces.at(font - 1);
    float width = 0;
    for (const char32_t character : ToUtf32(text)) width += WidthOf(character, face.bold) * face.size;
    return static_cast<int>(std::lround(width));
  }

  float WidthOf(char32_t character, bool bold) {
    if (!measures) return Font::Advance(character, bold);
    if (const std::optional<float> width = measures->WidthOf(character, bold)) return *width;
    if (page.unmeasured.find(character) == page.unmeasured.npos) page.unmeasured += character;
    return 0;
  }

  // A text's last few characters go to a line together, with the whole word that they begin in, so that no line
  // holds 「す。」 alone under a full one; and no line ends inside a short word (ギ|ルド).
  void split_text(const char* text, const std::function<void(const char*)>& onWord,
                  const std::function<void(const char*)>& onSpace) override {
    std::vector<std::u32string> words;
    const auto endWords = [&] {
      if (words.empty()) return;
      std::u32string ending = std::move(words.back());
      words.pop_back();
      while (!words.empty() && ending.size() + words.back().size() <= LONGEST_ENDING &&
             (ending.size() < SHORTEST_ENDING || SplitsAWord(words.back().back(), ending.front()))) {
        ending.insert(0, words.back());
        words.pop_back();
      }
      for (const std::u32string& word : words) onWord(ToUtf8(word).c_str());
      onWord(ToUtf8(ending).c_str());
      words.clear();
    };
    const auto addWord = [&](std::u32string added) {
      if (added.size() <= LONGEST_UNBROKEN_WORD) return words.push_back(std::move(added));
      for (std::size_t at = 0; at < added.size(); at += PIECE_OF_A_LONG_WORD) {
        words.push_back(added.substr(at, PIECE_OF_A_LONG_WORD));
      }
    };
    std::u32string word;
    for (const char32_t character : ToUtf32(text)) {
      const bool isSpace = character <= U' ';
      if (!word.empty() && (isSpace || (MayBreakBetween(word.back(), character) &&
                                        !(SplitsAWord(word.back(), character) && word.size() < LONGEST_KEPT_WORD)))) {
        addWord(std::exchange(word, {}));
      }
      if (isSpace) {
        endWords();
        onSpace(ToUtf8({&character, 1}).c_str());
      } else {
        word += character;
      }
    }
    if (!word.empty()) addWord(std::move(word));
    endWords();
  }

  void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                 const litehtml::position& at) override {
    stop.Check();
    const Face& face = faces.at(font - 1);
    const Rect area = ToRect(at);
    if (ContinuesRun(area, font, ToColor(color))) {
      page.pieces[run].area.max = area.max;
      AppendWithin(std::get<PageLayout::Text>(page.pieces[run].look).text, text);
      if (face.underlined) page.pieces[run + 1].area.max.x = area.max.x;
      return;
    }
    if (IsBlank(text) || !HasRoom(face.underlined ? 2 : 1)) return;
    run = page.pieces.size();
    runFont = font;
    page.pieces.push_back({area, PageLayout::Text{{}, ToColor(color), face.size, face.bold}});
    AppendWithin(std::get<PageLayout::Text>(page.pieces[run].look).text, text);
    if (face.underlined) Fill({{area.min.x, area.max.y - 1}, {area.max.x, area.max.y + 1}}, {ToColor(color)});
  }

  // Up to `MAX_RUN_BYTES` of a run, and never half a character.
  static void AppendWithin(std::string& run, std::string_view text) {
    if (run.size() >= MAX_RUN_BYTES) return;
    std::size_t room = std::min(text.size(), MAX_RUN_BYTES - run.size());
    if (room < text.size()) {
      while (room > 0 && (static_cast<unsigned char>(text[room]) & 0xC0) == 0x80) --room;
    }
    run.append(text.substr(0, room));
  }

  // Words come one by one; those of one line and look make one text.
  bool ContinuesRun(const Rect& area, litehtml::uint_ptr font, Color color) const {
    if (font != runFont) return false;
    const PageLayout::Piece& last = page.pieces[run];
    return last.area.max == Vec2(area.min.x, area.max.y) && std::get<PageLayout::Text>(last.look).color == color;
  }

  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
    Fill(ToRect(marker.pos), {ToColor(marker.color), marker.pos.width / 2.f});
  }

  void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override {
    if (paint.is_root) {
      page.background = ToColor(paint.color);
    } else if (paint.color.alpha > 0) {
      Fill(ToRect(paint.clip_box), {ToColor(paint.color), static_cast<float>(paint.border_radius.top_left_x)});
    }
    if (paint.image.starts_with(SKIN_PREFIX)) {
      if (HasRoom(1))
        page.pieces.push_back({ToRect(paint.clip_box), PageLayout::Skin{paint.image.substr(SKIN_PREFIX.size())}});
    } else if (const TexturePtr texture = PictureAt(paint.image.c_str(), paint.baseurl.c_str())) {
      DrawPicture(texture, paint);
    }
  }

  void DrawPicture(const TexturePtr& texture, const litehtml::background_paint& paint) {
    const Rect tile =
        Rect::FromSize({paint.position_x, paint.position_y}, {paint.image_size.width, paint.image_size.height});
    const Rect clip = ToRect(paint.clip_box);
    const Rect area = paint.repeat == litehtml::background_repeat_no_repeat ? clip.Intersect(tile) : clip;
    if (tile.Empty() || area.Empty() || !HasRoom(1)) return;
    const Vec2 from = (area.min - tile.min) / tile.Size(), to = (area.max - tile.min) / tile.Size();
    page.pieces.push_back({area, PageLayout::Image{texture, {{from.x, 1 - to.y}, {to.x, 1 - from.y}}}});
  }

  void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& at, bool) override {
    const Rect box = ToRect(at);
    const auto shows = [](const litehtml::border& side) {
      return side.width > 0 && side.style > litehtml::border_style_hidden;
    };
    if (borders.radius.top_left_x > 0 && shows(borders.top)) {
      return Fill(box, {ToColor(borders.top.color), static_cast<float>(borders.radius.top_left_x),
                        static_cast<float>(borders.top.width)});
    }
    const std::pair<const litehtml::border&, Rect> sides[] = {
        {borders.top, {box.min, {box.max.x, box.min.y + borders.top.width}}},
        {borders.bottom, {{box.min.x, box.max.y - borders.bottom.width}, box.max}},
        {borders.left, {box.min, {box.min.x + borders.left.width, box.max.y}}},
        {borders.right, {{box.max.x - borders.right.width, box.min.y}, box.max}},
    };
    for (const auto& [side, area] : sides) {
      if (shows(side)) Fill(area, {ToColor(side.color)});
    }
  }

  void Fill(const Rect& area, PageLayout::Box box) {
    if (HasRoom(1)) page.pieces.push_back({area, box});
  }

  bool HasRoom(std::size_t more) {
    if (page.pieces.size() + more <= MAX_PIECES) return true;
    page.isCutShort = true;
    return false;
  }

  void load_image(const char* source, const char* base, bool) override {
    const std::string url = Resolve(source, base);
    if (!*source || url.starts_with(SKIN_PREFIX) || resources.pictures.contains(url)) return;
    if (resources.pictures.size() + page.wantedPictures.size() < MAX_PICTURES) {
      page.wantedPictures.insert(url);
    } else {
      page.isLeavingOut = true;
    }
  }

  void get_image_size(const char* source, const char* base, litehtml::size& size) override {
    const TexturePtr texture = PictureAt(source, base);
    size.width = texture ? texture->Width() : 0;
    size.height = texture ? texture->Height() : 0;
  }

  TexturePtr PictureAt(const char* source, const char* base) const {
    const auto found = *source ? resources.pictures.find(Resolve(source, base)) : resources.pictures.end();
    return found == resources.pictures.end() ? nullptr : found->second;
  }

  void import_css(std::string& text, const std::string& source, std::string& base) override {
    base = Resolve(source.c_str(), base.c_str());
    const auto found = resources.styleSheets.find(base);
    if (found == resources.styleSheets.end()) {
      if (resources.styleSheets.size() + page.wantedStyleSheets.size() < MAX_STYLE_SHEETS) {
        page.wantedStyleSheets.insert(base);
      } else {
        page.isLeavingOut = true;
      }
    } else if (imported.insert(base).second) {  // a sheet may import itself
      const std::size_t size = std::min(found->second.size(), linkedStyleBytesLeft);
      if (size < found->second.size()) page.isLeavingOut = true;
      text = PageText::ReadableSheet(std::string_view(found->second).substr(0, size));
      linkedStyleBytesLeft -= size;
    }
  }

  void get_client_rect(litehtml::position& client) const override {
    client = {0, 0, static_cast<int>(viewSize.x), static_cast<int>(viewSize.y)};
  }

  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = static_cast<int>(viewSize.x);
    media.height = media.device_height = static_cast<int>(viewSize.y);
    media.color = 8;
    media.resolution = 96;
  }

  void set_base_url(const char* base) override {
    if (base) pageUrl = Resolve(base);
  }
  void get_language(std::string& language, std::string&) const override { language = "ja"; }
  int pt_to_px(int points) const override { return points * 96 / 72; }
  int get_default_font_size() const override { return DEFAULT_FONT_SIZE; }
  const char* get_default_font_name() const override { return "sans-serif"; }

  void delete_font(litehtml::uint_ptr) override {}
  void set_caption(const char*) override {}
  void link(const litehtml::document::ptr&, const Element&) override {}
  void on_anchor_click(const char*, const Element&) override {}
  void set_cursor(const char*) override {}
  void transform_text(std::string&, litehtml::text_transform) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  // The library's own element for the tag tells which kind to watch; one of a kind unknown here goes unwatched.
  Element create_element(const char* tag, const litehtml::string_map& attributes,
                         const litehtml::document::ptr& document) override {
    // No stop while the page is read: the reader's tree would be left behind. Reading is as quick as the page is long.
    if (makingPlain) return nullptr;
    makingPlain = true;
    Element plain;
    try {
      plain = document->create_element(tag, attributes);
    } catch (...) {
      makingPlain = false;
      throw;
    }
    makingPlain = false;
    const litehtml::element& made = *plain;
    const auto kind = WATCHED_KINDS.find(typeid(made));
    return kind == WATCHED_KINDS.end() ? plain : kind->second(document, stop, applied);
  }

  PageLayout& page;
  std::string pageUrl;
  Vec2 viewSize;
  const PageResources& resources;
  const PageMeasures* measures;
  const LayoutStop& stop;
  bool makingPlain = false;
  Applied applied;
  std::set<std::string> imported;
  std::size_t linkedStyleBytesLeft = PageText::MAX_STYLE_BYTES;
  // A font's handle is its place here, counted from 1.
  std::vector<Face> faces;
  std::size_t run = 0;
  litehtml::uint_ptr runFont = 0;
};

// An inline element has one box for each of its lines.
std::vector<Rect> BoxesOf(const Element& element) {
  litehtml::position placed = element->get_placement();
  if (element->get_display() != litehtml::display_inline) {
    placed += element->get_paddings();
    placed += element->get_borders();
    return {ToRect(placed)};
  }
  const Vec2 origin(placed.x - element->get_position().x, placed.y - element->get_position().y);
  litehtml::position::vector lines;
  element->get_inline_boxes(lines);
  std::vector<Rect> boxes;
  for (const litehtml::position& line : lines) boxes.push_back({ToRect(line).min + origin, ToRect(line).max + origin});
  if (boxes.empty()) boxes.push_back({origin, origin});
  return boxes;
}

// Finds the links, the form controls and the anchors of a page that has been laid out.
class ControlFinder {
 public:
  ControlFinder(PageLayout& page, const Recorder& recorder) : page(page), recorder(recorder) {}

  void Visit(const Element& element, std::optional<int> form) {
    const std::string_view tag = element->get_tagName(), type = element->get_attr("type", "");
    if (tag == "input" && type == "hidden") return AddField(element, PageLayout::Field::Kind::Hidden, form);
    if (element->get_display() == litehtml::display_none) return;

    if (const char* id = element->get_attr("id", tag == "a" ? element->get_attr("name") : nullptr)) {
      page.anchors.emplace(id, BoxesOf(element).front().min.y);
    }
    if (tag == "form") {
      form = static_cast<int>(actions.size());
      actions.push_back(recorder.Resolve(element->get_attr("action", "")));
    } else if (tag == "a" && element->get_attr("href")) {
      for (const Rect& box : BoxesOf(element)) AddLink({box, recorder.Resolve(element->get_attr("href"))});
    } else if (tag == "button" || (tag == "input" && type == "submit")) {
      if (form) AddLink({BoxesOf(element).front(), actions.at(*form), form});
    } else if (tag == "input") {
      AddField(element, type == "checkbox" ? PageLayout::Field::Kind::Checkbox : PageLayout::Field::Kind::Text, form);
    }
    for (std::size_t i = 0; i < element->get_children_count(); ++i) Visit(element->get_child(i), form);
  }

 private:
  void AddLink(PageLayout::Link link) {
    if (page.links.size() < MAX_LINKS) return page.links.push_back(std::move(link));
    page.isCutShort = true;
  }

  void AddField(const Element& element, PageLayout::Field::Kind kind, std::optional<int> form) {
    if (page.fields.size() >= MAX_FIELDS) {
      page.isCutShort = true;
      return;
    }
    page.fields.push_back({.kind = kind,
                           .area = BoxesOf(element).front(),
                           .form = form,
                           .name = element->get_attr("name", ""),
                           .value = element->get_attr("value", kind == PageLayout::Field::Kind::Checkbox ? "on" : ""),
                           .placeholder = element->get_attr("placeholder", ""),
                           .maxLength = std::max(TryParseInt(element->get_attr("maxlength", "")).value_or(0), 0),
                           .checked = element->get_attr("checked") != nullptr});
  }

  PageLayout& page;
  const Recorder& recorder;
  std::vector<std::string> actions;
};

PerRun<std::shared_ptr<DefaultStyle>> defaultStyle;

}  // namespace

// The style of every page, read once. Layouts on several threads take turns with it.
struct DefaultStyle {
  DefaultStyle() { context.load_master_stylesheet(DEFAULT_STYLE); }
  litehtml::context context;
  std::mutex turn;
};

namespace {

std::shared_ptr<DefaultStyle> StyleFor(const PageMeasures* measures) {
  if (measures) return measures->Style();
  if (!*defaultStyle) *defaultStyle = std::make_shared<DefaultStyle>();
  return *defaultStyle;
}

}  // namespace

PageMeasures::PageMeasures() : style(StyleFor(nullptr)) {}

void PageMeasures::Measure(std::string_view text) { Measure(ToUtf32(text)); }

void PageMeasures::Measure(std::u32string_view characters) {
  for (const char32_t character : characters) {
    if (regular.size() >= MAX_CHARACTERS) return;
    const auto [entry, isNew] = regular.try_emplace(character);
    if (!isNew) continue;
    entry->second = Font::Advance(character, false);
    bold[character] = Font::Advance(character, true);
  }
}

void PageMeasures::AddLacking(std::string_view text, std::u32string& lacking) const {
  std::unordered_set<char32_t> added(lacking.begin(), lacking.end());
  // A piece at a time, cut before a byte that starts no longer character, so that each is read as the whole would be.
  constexpr std::size_t PIECE = 64 * 1024;
  for (std::size_t at = 0; at < text.size() && regular.size() + added.size() < MAX_CHARACTERS;) {
    std::size_t end = std::min(at + PIECE, text.size());
    while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
    for (const char32_t character : ToUtf32(text.substr(at, end - at))) {
      if (regular.size() + added.size() >= MAX_CHARACTERS) break;
      if (!regular.contains(character) && added.insert(character).second) lacking += character;
    }
    at = end;
  }
}

std::optional<float> PageMeasures::WidthOf(char32_t character, bool isBold) const {
  const auto& widths = isBold ? bold : regular;
  const auto found = widths.find(character);
  if (found != widths.end()) return found->second;
  if (regular.size() >= MAX_CHARACTERS) return IsWide(character) ? 1.f : 0.5f;
  return std::nullopt;
}

void LayoutStop::Check() const {
  if ((abandoned && *abandoned) || std::chrono::steady_clock::now() > deadline) throw PageLayoutStopped();
}

PageLayout WantsOfPage(const std::string& html, const std::string& url, Vec2 viewSize, const PageResources& resources,
                       const PageMeasures* measures, const LayoutStop& stop) {
  PageLayout wants;
  Recorder asker(wants, url, viewSize, resources, measures, stop);
  // The default style asks for nothing, and applying it is most of the reading.
  litehtml::context plain;
  litehtml::document::createFromUTF8(Readable(html, stop).c_str(), &asker, &plain);
  return wants;
}

PageLayout LayOutPage(const std::string& html, const std::string& url, Vec2 viewSize, const PageResources& resources,
                      bool onlyWants, const PageMeasures* measures, const LayoutStop& stop) {
  PageLayout page;
  const std::shared_ptr<DefaultStyle> style = StyleFor(measures);
  // A layout that was given up may still hold the shared style until it reaches its next element.
  std::unique_lock turn(style->turn, std::try_to_lock);
  std::optional<DefaultStyle> ownStyle;
  litehtml::context& context = turn ? style->context : ownStyle.emplace().context;
  Recorder recorder(page, url, viewSize, resources, measures, stop);
  const litehtml::document::ptr document =
      litehtml::document::createFromUTF8(Readable(html, stop).c_str(), &recorder, &context);
  if (!document->root()) return page;
  // Reading the page has asked for all its style sheets and pictures already.
  if (onlyWants && (!page.wantedStyleSheets.empty() || !page.wantedPictures.empty())) return page;

  // The library paints no transparent background, yet a page that asks for one lets the game show through.
  if (document->root()->get_style_property("background-color", false)) page.background = Color::Clear();
  document->render(static_cast<int>(viewSize.x));
  // Kept whole: a page whose boxes overflow is as tall as the library's largest height, which a float rounds past.
  const int height = std::max(document->height(), static_cast<int>(viewSize.y));
  page.height = static_cast<float>(height);
  const litehtml::position whole(0, 0, static_cast<int>(viewSize.x), height);
  document->draw(0, 0, 0, &whole);
  ControlFinder(page, recorder).Visit(document->root(), std::nullopt);
  return page;
}

}  // namespace olvane
