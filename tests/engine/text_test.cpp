#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <set>

#include "base/format.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/label.h"
#include "net/data.h"
#include "platform/draw_list.h"
#include "platform/font_face.h"
#include "tests/support/stage.h"

namespace olvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The text with "|" where its lines break, at 10 units a Japanese character.
std::string Broken(const std::string& text, float width) {
  const TextLayout layout(text, {.fontSize = 10}, {.width = width});
  const auto offsetOf = [&](std::size_t index) -> std::size_t {
    return index < layout.Characters().size() ? layout.Characters()[index].offset : text.size();
  };
  std::string lines;
  for (const auto& line : layout.Lines()) {
    lines += "|" + text.substr(offsetOf(line.begin), offsetOf(line.end) - offsetOf(line.begin));
  }
  return lines.substr(1);
}

TEST(TextLayout, BreaksLinesByTheJapaneseRules) {
  const std::pair<const char*, const char*> cases[] = {
      {"あいうえおかき", "あいうえ|おかき"},
      {"あいうえ。お", "あいう|え。お"},
      {"あいうショー", "あいう|ショー"},
      {"あいう「え」", "あいう|「え」"},
      {"あいう1,200個", "あいう|1,200個"},
      {"Orb and  Dragon", "Orb and|Dragon"},
      {"Take the orb", "Take|the orb"},
      {"あ\n\nい\n", "あ||い|"},
      {"あいうえ\nお", "あいうえ|お"},
      {"！！！！！", "！！！！|！"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Broken(text, 40), expected);
  EXPECT_EQ(Broken("あい", 0), "あ|い");
  EXPECT_EQ(Broken("ログインボーナスの報酬です。", 120), "ログインボーナスの|報酬です。");
  // A word in kanji or katakana stays whole where the line can break before it.
  EXPECT_EQ(Broken("あと616貢献Pで", 70), "あと|616貢献Pで");
  EXPECT_EQ(Broken("あと616貢献Pで", 50), "あと|616貢献P|で");
  EXPECT_EQ(Broken("報酬はドラゴンボーナス", 80), "報酬は|ドラゴンボーナス");
  EXPECT_EQ(Broken("第三回竜王討伐戦開催", 40), "第三回竜|王討伐戦|開催");
  // A phrase's particles and endings stay with it where the line can break between phrases.
  EXPECT_EQ(Broken("通信中にエラーが発生しました。時間をおいてから再度お試しください。", 220),
            "通信中にエラーが発生しました。|時間をおいてから再度お試しください。");
  EXPECT_EQ(Broken("報酬を受け取りました", 60), "報酬を受け|取りました");
  // A polite prefix stays with its word (本当の|お金, not 本当のお|金).
  EXPECT_EQ(Broken("ジェムの購入には、本当のお金がかかります。", 180), "ジェムの購入には、|本当のお金がかかります。");
}

TEST(Markup, ColoursNestAndOtherBracketsStay) {
  const std::pair<const char*, const char*> cases[] = {
      {"[FF0000]a[-]b", "ab"},  {"[ff000080]a", "a"},       {"[-]a", "a"},
      {"[SR]a[", "[SR]a["},     {"[GG0000]a", "[GG0000]a"}, {"[[FF0000]1]", "[1]"},
      {"[FF000]a", "[FF000]a"}, {"[#FF0000]", "[#FF0000]"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(StripMarkup(text), plain);

  const auto characters = ParseMarkup("a[FF0000]b[00FF0000]c[-]d[-]\xE3");
  ASSERT_EQ(characters.size(), 5u);
  EXPECT_EQ(characters[0].color, std::nullopt);
  EXPECT_EQ(characters[1].color, Color::Rgb(0xFF0000));
  EXPECT_EQ(characters[2].color, Color::Rgb(0x00FF00, 0));
  EXPECT_EQ(characters[3].color, Color::Rgb(0xFF0000));
  EXPECT_EQ(characters[4].code, 0xFFFD);
  EXPECT_EQ(ParseMarkup("[FF0000]", false).size(), 8u);
}

// Texts that a player may type to colour, hide or break what follows them.
constexpr const char* MARKUP_LIKE_NAMES[] = {"[00000000]hidden", "[-][-]", "[[]", "a[FF0000", "[SR]", "[[FF0000]1]"};

TEST(Markup, AnEscapedTextShowsAsItStands) {
  for (const char* text : MARKUP_LIKE_NAMES) {
    const std::string escaped = EscapeMarkup(text);
    EXPECT_EQ(StripMarkup(escaped), text);
    const auto characters = ParseMarkup("[FF0000]" + escaped);
    ASSERT_EQ(characters.size(), std::string_view(text).size()) << text;
    for (const MarkedCharacter& character : characters) EXPECT_EQ(character.color, Color::Rgb(0xFF0000)) << text;
  }
}

// A glyph's pixels, as the window would copy them from its page.
std::vector<Pixel> PixelsOf(const Font::Glyph& glyph) {
  const Bitmap& page = glyph.page->DrawPixels(0);
  std::vector<Pixel> pixels;
  const int left = static_cast<int>(glyph.uv.min.x * page.Width()),
            right = static_cast<int>(glyph.uv.max.x * page.Width());
  const int top = static_cast<int>((1 - glyph.uv.max.y) * page.Height());
  const int bottom = static_cast<int>((1 - glyph.uv.min.y) * page.Height());
  for (int y = top; y < bottom; ++y) pixels.insert(pixels.end(), page.Row(y) + left, page.Row(y) + right);
  return pixels;
}

TEST(Font, GlyphsAreWhiteAndOutliveTheirPagesBeingForgotten) {
  const Font::Glyph first = Font::GlyphOf(U'あ', false, 40, 0);
  const std::vector<Pixel> shown = PixelsOf(first);
  EXPECT_TRUE(std::ranges::any_of(shown, [](Pixel pixel) { return pixel.a == 255; }));
  EXPECT_TRUE(std::ranges::all_of(shown, [](Pixel p) { return p.r == p.a && p.g == p.a && p.b == p.a; }));

  first.page->ForgetPixels();
  const Font::Glyph second = Font::GlyphOf(U'い', false, 40, 0);
  ASSERT_EQ(second.page, first.page);
  EXPECT_EQ(PixelsOf(first), shown);
  second.page->ForgetPixels();
  const std::vector<Pixel> later = PixelsOf(second);
  EXPECT_FALSE(PixelsOf(Font::GlyphOf(U'う', false, 40, 0)).empty());
  EXPECT_EQ(PixelsOf(second), later) << "a glyph added to a page in use is pasted into its colours too";
  EXPECT_EQ(PixelsOf(first), shown);
}

// Texts from outside (names, talk, pages in any script and size) fill the glyphs' pages up to their bound, which stand;
// a page past it lets them all go at once between frames, and what is asked for again is drawn anew.
TEST(Font, TheGlyphsPagesAreKeptUpToTheirBoundAndAllLetGoPastIt) {
  float size = FontFace::MAX_PIXEL_SIZE;
  // Each a glyph of its own, of a size a step smaller, from a page of a generation begun afresh.
  const auto next = [&] { return Font::GlyphOf(U'■', false, size -= 0.25f, 0); };
  const auto pagesUntil = [&](std::size_t pages, std::set<const DrawImage*>& seen) {
    for (int glyphs = 0; seen.size() < pages && glyphs < 100 * static_cast<int>(pages); ++glyphs) {
      seen.insert(next().page);
    }
  };
  const int before = Font::Generation();
  std::set<const DrawImage*> earlier;
  for (int glyphs = 0; Font::Generation() == before && glyphs < 2000; ++glyphs) {
    earlier.insert(next().page);
    Font::TrimPages();
  }
  ASSERT_EQ(Font::Generation(), before + 1);

  const float firstSize = size - 0.25f;
  std::set<const DrawImage*> pages;
  pagesUntil(Font::MAX_PAGES, pages);
  ASSERT_EQ(pages.size(), Font::MAX_PAGES);
  Font::TrimPages();
  EXPECT_EQ(Font::Generation(), before + 1) << "at the bound";
  const std::int64_t rasterized = Font::RasterizedGlyphs();
  EXPECT_TRUE(pages.contains(Font::GlyphOf(U'■', false, firstSize, 0).page));
  EXPECT_EQ(Font::RasterizedGlyphs(), rasterized) << "a glyph of the generation is kept";

  pagesUntil(Font::MAX_PAGES + 1, pages);
  ASSERT_EQ(pages.size(), Font::MAX_PAGES + 1);
  Font::TrimPages();
  EXPECT_EQ(Font::Generation(), before + 2) << "past the bound";
  Font::GlyphOf(U'■', false, firstSize, 0);
  EXPECT_GT(Font::RasterizedGlyphs(), rasterized) << "drawn anew";
}

// A glyph larger than the largest that is rasterised is that one drawn larger: its pixels grow with the square of
// its size, and one of 25,600 pixels took seconds and gigabytes, and fit no page.
TEST(Font, AGlyphPastTheLargestRasterisedSizeIsDrawnFromThatOneScaled) {
  const float largest = FontFace::MAX_PIXEL_SIZE;
  const Font::Glyph& atBound = Font::GlyphOf(U'■', false, largest, 0);
  for (const float size : {largest + 1, 4 * largest, 16000.f}) {
    const std::int64_t rasterized = Font::RasterizedGlyphs();
    const Font::Glyph& drawn = Font::GlyphOf(U'■', false, size, 0);
    EXPECT_EQ(drawn.page, atBound.page) << size;
    EXPECT_EQ(drawn.uv, atBound.uv) << size;
    EXPECT_NEAR(drawn.area.Size().y, atBound.area.Size().y * size / largest, size / 100) << size;
    EXPECT_EQ(Font::RasterizedGlyphs(), rasterized) << size;
  }
  EXPECT_EQ(Font::GlyphOf(U'■', false, 25600, 0).area, Font::GlyphOf(U'■', false, 16000, 0).area)
      << "the largest drawn";
  // Asked of the rasteriser itself, past its bound, and what is no size at all.
  const auto face = FontFace::OpenJapanese(false);
  const int side = face->Rasterize(U'■', largest, 0).pixels.Height();
  for (const float size : {largest + 1, 25600.f, std::numeric_limits<float>::infinity()}) {
    EXPECT_EQ(face->Rasterize(U'■', size, 0).pixels.Height(), side) << size;
  }
  EXPECT_LE(face->Rasterize(U'■', largest, 1e6f).pixels.Height(), side + 2 * FontFace::MAX_OUTLINE + 2);
  for (const float size : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_TRUE(face->Rasterize(U'■', size, 0).pixels.Empty()) << size;
  }
}

// The pixels of a shape, row by row, to tell two shapes apart.
std::vector<Pixel> InkOf(const FontFace::Shape& shape) {
  std::vector<Pixel> ink;
  for (int y = 0; y < shape.pixels.Height(); ++y) {
    ink.insert(ink.end(), shape.pixels.Row(y), shape.pixels.Row(y) + shape.pixels.Width());
  }
  return ink;
}

// Players type emoji, which the Japanese face draws as its empty box: they are drawn from the symbols face, and
// without that face they are the box again and the game plays on.
TEST(FontFace, CharactersTheJapaneseFaceLacksAreDrawnFromTheSymbolsFace) {
  const auto face = FontFace::OpenJapanese(false);
  const std::vector<Pixel> box = InkOf(face->Rasterize(U'\U0010FFFD', 40, 0));
  ASSERT_FALSE(box.empty());
  for (const char32_t emoji : {U'😀', U'🐉', U'🎉'}) {
    const FontFace::Shape drawn = face->Rasterize(emoji, 40, 2);
    EXPECT_GT(drawn.pixels.Width(), 10) << static_cast<int>(emoji);
    EXPECT_TRUE(InkOf(face->Rasterize(emoji, 40, 0)) != box) << "the box for " << static_cast<int>(emoji);
    EXPECT_GT(face->Advance(emoji), 0.5f) << static_cast<int>(emoji);
  }
  // What the Japanese face has stays its own: a kana, a full-width digit and é.
  FontFace japaneseAlone("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "Noto Sans CJK JP");
  for (const char32_t own : {U'あ', U'ｱ', U'２', U'é'}) {
    EXPECT_TRUE(InkOf(face->Rasterize(own, 40, 0)) == InkOf(japaneseAlone.Rasterize(own, 40, 0)))
        << static_cast<int>(own);
  }
  setenv("OLVANE_SYMBOLS_FONT", "/nowhere/symbols.ttf", 1);
  const auto withoutSymbols = FontFace::OpenJapanese(false);
  unsetenv("OLVANE_SYMBOLS_FONT");
  EXPECT_TRUE(InkOf(withoutSymbols->Rasterize(U'😀', 40, 0)) == box);
}

// The outline that most of the game's texts wear grows a glyph on every side, in the Japanese face and the symbols face
// alike, and none leaves it as it is drawn plain.
TEST(FontFace, AnOutlineGrowsTheGlyphOnEverySide) {
  const auto face = FontFace::OpenJapanese(false);
  for (const char32_t character : {U'あ', U'W', U'😀'}) {
    const FontFace::Shape plain = face->Rasterize(character, 40, 0);
    const FontFace::Shape outlined = face->Rasterize(character, 40, 3);
    EXPECT_GE(outlined.pixels.Width(), plain.pixels.Width() + 5) << static_cast<int>(character);
    EXPECT_GE(outlined.pixels.Height(), plain.pixels.Height() + 5) << static_cast<int>(character);
    EXPECT_LE(outlined.left, plain.left - 2) << static_cast<int>(character);
    EXPECT_GE(outlined.top, plain.top + 2) << static_cast<int>(character);
  }
}

TEST(FontFace, AMissingFontIsOneClearLine) {
  EXPECT_THAT([] { FontFace("/nowhere/font.ttc", "Any"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("install the package fonts-noto-cjk")));
}

class LabelTest : public testing::Test {
 protected:
  // Its lines are 25 high.
  Ref<Label> Make(Vec2 size, const std::string& text) {
    const Ref<Label> label = stage.Add<Label>(size);
    label->SetFontSize(20);
    label->SetText(text);
    return label;
  }

  Stage stage;
};

TEST_F(LabelTest, APlayersTextShowsAsTypedWhereverItGoes) {
  for (const char* typed : MARKUP_LIKE_NAMES) {
    const PlayerText name = Data::Map({{"label", typed}})["label"].As<PlayerText>();
    EXPECT_EQ(name.Typed(), typed);
    const Ref<Label> marked = Make({}, "");
    marked->SetText(name);
    EXPECT_EQ(marked->PlainText(), typed);
    const Ref<Label> plain = Make({}, "");
    plain->SetUsesMarkup(false);
    plain->SetText(name);
    EXPECT_EQ(plain->Text(), typed);
    // Put into a text of ours, it neither colours nor hides the rest.
    marked->SetText(Format("[FF0000]{0}[-]さん{1}", name, 3));
    EXPECT_EQ(marked->PlainText(), Concat(typed, "さん3"));
    EXPECT_EQ(StripMarkup(Concat("[FF0000]", name, "[-]")), typed);
  }
}

// A name that holds a character drawn as nothing shows a mark in its place, with or without mark-up and inside a text
// of ours, so that it never looks like the name without it; what is drawn stays as it was typed.
TEST_F(LabelTest, TwoPlayersTextsThatDifferNeverLookTheSame) {
  const std::string plain = "アルト";
  const Ref<Label> original = Make({}, "");
  original->SetText(PlayerText(plain));
  const struct {
    std::string typed, shown;
  } cases[] = {{"アル\u200bト", "アル〓ト"}, {"アル\u200dト", "アル〓ト"},
               {"アル\u200fト", "アル〓ト"}, {"\ufeffアルト", "〓アルト"},
               {"アルト\ufe0f", "アルト〓"}, {"アルト\u034f", "アルト〓"},
               {"アル\u0007ト", "アル〓ト"}, {"アル\u2028ト", "アル〓ト"},
               {"アル\u202eト", "アル〓ト"}, {"アルト\U000e0041", "アルト〓"},
               {"アル\xffト", "アル〓ト"},   {"アル\u3164ト", "アル〓ト"},
               {"アルト\n2", "アルト\n2"},   {"ｱﾙﾄ", "ｱﾙﾄ"},
               {"アルト ", "アルト "}};
  for (const auto& [typed, shown] : cases) {
    SCOPED_TRACE(typed);
    const Ref<Label> marked = Make({}, "");
    marked->SetText(PlayerText(typed));
    EXPECT_EQ(marked->PlainText(), shown);
    EXPECT_EQ(PlayerText(typed).Typed(), typed);
    if (typed != plain + " ") EXPECT_NE(marked->Size(), original->Size());
    const Ref<Label> unmarked = Make({}, "");
    unmarked->SetUsesMarkup(false);
    unmarked->SetText(PlayerText(typed));
    EXPECT_EQ(unmarked->Text(), shown);
    marked->SetText(Format("{0}さん", PlayerText(typed)));
    EXPECT_EQ(marked->PlainText(), shown + "さん");
  }
}

// The selector after an emoji and the joiner between two are parts of the emoji that phone keyboards type: they stay
// as typed and are drawn as nothing of their own, as the emoji's parts. Anywhere else they are marked.
TEST_F(LabelTest, AnEmojisSelectorAndJoinerAreNoHiddenCharacters) {
  const struct {
    std::string typed, shown;
  } cases[] = {{"ハート❤️", "ハート❤️"},
               {"家族👨‍👩‍👧", "家族👨‍👩‍👧"},
               {"手👋🏽‍🔥", "手👋🏽‍🔥"},
               {"目👁️‍🗨️", "目👁️‍🗨️"},
               {"数1️⃣", "数1️⃣"},
               {"旗🇯🇵", "旗🇯🇵"},
               {"ア‍😀", "ア〓😀"},
               {"😀‍", "😀〓"},
               {"😀‍ア", "😀〓ア"},
               {"😀‍‍😀", "😀〓〓😀"},
               {"ア️", "ア〓"}};
  for (const auto& [typed, shown] : cases) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(PlayerText(typed).Shown(), shown);
  }
  // Drawn, the heart with its selector is the heart alone.
  const Ref<Label> heart = Make({}, "");
  heart->SetText(PlayerText("❤️"));
  const Ref<Label> bare = Make({}, "");
  bare->SetText(PlayerText("❤"));
  EXPECT_EQ(heart->Size(), bare->Size());
}

TEST_F(LabelTest, GrowsWrapsOrShrinksByTheSidesThatAreSet) {
  const Ref<Label> label = Make({}, "あいう[FF0000]えお[-]");
  EXPECT_EQ(label->Size(), Vec2(100, 25));
  label->Object()->SetWidth(60);
  EXPECT_EQ(label->Size(), Vec2(60, 50));
  EXPECT_EQ(label->Measure("あいうえおかき"), Vec2(60, 75));
  label->SetHeight(20);
  EXPECT_EQ(label->PrintedFontSize(), 12);
  EXPECT_FALSE(label->IsCut());
  label->SetText("あ");
  EXPECT_EQ(label->Size(), Vec2(60, 20));
  EXPECT_EQ(label->PrintedFontSize(), 20);
  label->UseNaturalSize();
  EXPECT_EQ(label->Size(), Vec2(20, 25));
}

TEST_F(LabelTest, LimitsEndInAnEllipsisOrASmallerFont) {
  const Ref<Label> label = Make({80, 0}, "あいうえおかきく");
  label->SetOverflow(Label::Overflow::Ellipsis);
  EXPECT_TRUE(label->IsCut());
  EXPECT_EQ(label->PrintedSize(), Vec2(80, 25));

  const Ref<Label> name = Make({}, "あいうえおかきく");
  name->SetMaxWidth(120);
  EXPECT_EQ(name->Size(), Vec2(120, 50));
  name->SetMaxLines(1);
  EXPECT_EQ(name->Size(), Vec2(120, 25));
  EXPECT_EQ(name->PrintedFontSize(), 15);
}

TEST_F(LabelTest, ACloneGoesOnFollowingItsText) {
  const Ref<Label> copy = Make({60, 0}, "あ")->Object()->Clone(stage.root)->Get<Label>();
  copy->SetText("あいうえ");
  EXPECT_EQ(copy->Size(), Vec2(60, 50));
}

TEST_F(LabelTest, CaretsAndOffsetsAgree) {
  const Ref<Label> label = Make({60, 0}, "あいうえ\n");
  label->Object()->SetPivot({0, 1});
  const std::pair<std::size_t, Vec2> cases[] = {
      {0, {0, -12.5}}, {6, {40, -12.5}}, {9, {0, -37.5}}, {12, {20, -37.5}}, {13, {0, -62.5}}};
  for (const auto& [offset, place] : cases) {
    EXPECT_EQ(label->CaretPosition(offset), place) << offset;
    EXPECT_EQ(label->OffsetAt(place + Vec2(4, -4)), offset);
  }
}

// A text of megabytes from outside shows its first 8,192 characters and an ellipsis, and takes the time they take:
// three million of them took 1.1 s in a box that shrinks its font and 2.2 s in one that grows (checked build).
TEST_F(LabelTest, ALongTextShowsItsFirstCharactersAndAnEllipsisInTheTimeTheyTake) {
  std::string head;
  for (int i = 0; i < 8192 / 8; ++i) head += "あい[FF0000]うえ[-]おかきく";
  std::string rest;
  for (int i = 0; i < 300000; ++i) rest += "[00FF00]けこ[-]さしすせそたちつ";
  for (const Vec2 box : {Vec2(600, 100), Vec2(600, 0)}) {
    const auto secondsFor = [&](const std::string& text, Ref<Label>& label) {
      const auto start = std::chrono::steady_clock::now();
      label = Make(box, text);
      label->Size();
      Stage::Render({72, 128});
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    Ref<Label> whole;
    Ref<Label> shown;
    const double wholeTakes = secondsFor(head + rest, whole);
    const double shownTakes = secondsFor(head + "…", shown);
    EXPECT_EQ(whole->Size(), shown->Size()) << box.y;
    EXPECT_EQ(whole->PrintedFontSize(), shown->PrintedFontSize());
    EXPECT_TRUE(whole->IsCut());
    EXPECT_LT(wholeTakes, 4 * shownTakes + 0.2) << "the characters shown take " << shownTakes << " s";
  }
  const TextLayout layout(head + rest, {.fontSize = 10}, {.width = 100});
  ASSERT_EQ(layout.Characters().size(), 8193u);
  EXPECT_EQ(layout.Characters().back().code, U'…');
  EXPECT_EQ(layout.Characters().back().offset, static_cast<int>((head + "[00FF00]").size()))
      << "where the first left out is";
}

// A text is laid out to 8,192 characters, and to as many of its bytes as sixteen for each, which a text of markup
// alone meets first: a character at each bound is shown, and one past it is left out.
TEST(TextLayout, ShowsTheCharactersAndBytesUpToItsBoundsAndNoFurther) {
  const auto shown = [](const std::string& text) {
    std::u32string codes;
    const TextLayout layout(text, {.fontSize = 10}, {.width = 100});
    for (const auto& character : layout.Characters()) {
      codes += character.code;
    }
    return codes;
  };
  EXPECT_EQ(shown(std::string(8192, 'a')), std::u32string(8192, U'a'));
  EXPECT_EQ(shown(std::string(8193, 'a')), std::u32string(8192, U'a') + U'…');

  const auto markupOf = [](std::string colours, int ends) {
    for (int i = 0; i < ends; ++i) colours += "[-]";
    return colours;
  };
  const std::string atTheBound = markupOf("[FF0000][00FF00]", 43685) + "a";
  const std::string pastIt = markupOf("[FF0000]", 43688) + "a";
  ASSERT_EQ(atTheBound.size(), 8192u * 16);
  ASSERT_EQ(pastIt.size(), 8192u * 16 + 1);
  EXPECT_EQ(shown(atTheBound), U"a");
  EXPECT_EQ(shown(pastIt), U"");
}

}  // namespace
}  // namespace olvane
