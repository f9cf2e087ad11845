#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font.h"
#include "engine/text/sprite_font.h"

namespace olvane {
namespace {

constexpr float MIN_FONT_SIZE = 8;
// Forgives rounding, so that a text fits the box that was measured from it.
constexpr float SLACK = 0.05f;
// A paragraph's last line of so few characters takes the rest of its phrase from the line above.
constexpr int LONGEST_STRAY_ENDING = 4;
// Many times the longest text of the game's, and more than any box shows: a text from outside, a message or what a
// player wrote, may run to megabytes, and each of its characters was measured and its lines broken again at every size
// that a shrinking label tried, seconds on the frame that showed it. The rest is left out and an ellipsis shows it.
constexpr std::size_t MOST_CHARACTERS = 8192;
// Room for the most characters with colours around each, read before them.
constexpr std::size_t MOST_BYTES_READ = MOST_CHARACTERS * 16;

constexpr std::u32string_view NEVER_STARTS_A_LINE =
    U"、。，．・：；？！゛゜ヽヾゝゞ々ー～〜…‥’”）〕］｝〉》」』】％℃♪"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ｡｣､･ｧｨｩｪｫｬｭｮｯｰﾞﾟ,.:;!?)]}% ";
constexpr std::u32string_view NEVER_ENDS_A_LINE = U"‘“（〔［｛〈《「『【￥＄＃｢([{$#";

bool IsIn(std::u32string_view set, char32_t code) { return set.find(code) != std::u32string_view::npos; }

// Latin letters, digits and the signs between them stay together.
bool IsPartOfWord(char32_t code) { return (code > U' ' && code < 0x250) || (code >= U'０' && code <= U'９'); }

bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsIn(NEVER_STARTS_A_LINE, after) || IsIn(NEVER_ENDS_A_LINE, before)) return false;
  return !IsPartOfWord(before) || !IsPartOfWord(after);
}

bool IsHiragana(char32_t code) { return code >= U'ぁ' && code <= U'ゖ'; }

bool IsKatakana(char32_t code) { return (code >= U'ァ' && code <= U'ヺ') || code == U'ー'; }

bool IsIdeograph(char32_t code) {
  return (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0x3400 && code <= 0x4DBF) ||
         (code >= 0xF900 && code <= 0xFAFF) || code == U'々';
}

// Between the characters of a word written in kanji (貢献, 第3) or in katakana (ボーナス), or after the polite prefix
// of a word in kanji (お金, ご確認): allowed, but a line should rather break elsewhere if it can.
bool SplitsAWord(char32_t before, char32_t after) {
  return ((IsIdeograph(before) || IsPartOfWord(before)) && (IsIdeograph(after) || IsPartOfWord(after)) &&
          !(IsPartOfWord(before) && IsPartOfWord(after))) ||
         (IsKatakana(before) && IsKatakana(after)) || (IsIn(U"おご", before) && IsIdeograph(after));
}

// A Japanese phrase ends in a particle or an inflection, both written in hiragana, or in punctuation.
bool StartsPhrase(char32_t before, char32_t after) {
  return MayBreakBetween(before, after) && (IsIn(U"、。！？♪", before) || (IsHiragana(before) && !IsHiragana(after)));
}

// The particles and endings written in hiragana belong to what comes before them (時間を|おいてから, not
// 時間をおいてか|ら): only punctuation lets a line start with one.
bool SplitsAPhrase(char32_t before, char32_t after) { return IsHiragana(after) && !IsIn(U"、。！？♪", before); }

// Control codes, joiners and variation selectors, which the typeface would show as boxes.
bool IsInvisible(char32_t code) {
  return (code < U' ' && code != U'\n' && code != U'\t') || code == 0x7F || (code >= 0x200B && code <= 0x200F) ||
         (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

// Where the character that holds the byte at `at` starts, or the text's end.
std::size_t StartOfCharacterAt(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  return at;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const TextLimits& limits) {
  Rebuild(text, style, limits);
}

void TextLayout::Rebuild(std::string_view text, const TextStyle& newStyle, const TextLimits& limits) {
  // A label lays its text out again on every change; the scratch and the vectors keep their room between texts.
  thread_local std::vector<MarkedCharacter> marked;
  thread_local std::vector<Color> open;
  style = newStyle;
  textLength = static_cast<int>(text.size());
  scale = 1;
  cut = false;
  ParseMarkup(text.substr(0, StartOfCharacterAt(text, MOST_BYTES_READ)), style.markup, marked, open);
  const bool isLong = marked.size() > MOST_CHARACTERS;
  characters.clear();
  characters.reserve(std::min(marked.size(), MOST_CHARACTERS) + 1);
  for (std::size_t index = 0; index < marked.size() && index < MOST_CHARACTERS; ++index) {
    if (!IsInvisible(marked[index].code)) Measure(characters.emplace_back(Character{marked[index]}));
  }
  if (isLong) {
    Character& ellipsis = characters.emplace_back(Character{{U'…', marked[MOST_CHARACTERS].offset}});
    ellipsis.color = marked[MOST_CHARACTERS - 1].color;
    Measure(ellipsis);
  }

  BreakLines(limits.width);
  const auto overflows = [&] { return std::ssize(lines) > LinesAllowed(limits); };
  if (limits.excess == TextLimits::Excess::Shrink) {
    for (float size = std::ceil(style.fontSize) - 1; overflows() && size >= MIN_FONT_SIZE; --size) {
      scale = size / style.fontSize;
      BreakLines(limits.width);
    }
  }
  const bool overflowing = overflows();
  cut = isLong || overflowing;
  if (overflowing) {
    lines.resize(LinesAllowed(limits));
    if (limits.excess != TextLimits::Excess::Cut) EndWithEllipsis(limits.width);
  }

  for (Line& line : lines) {
    float x = 0;
    for (int index = line.begin; index < line.end; ++index) {
      characters[index].x = x;
      x += StepOf(characters[index]);
    }
    line.width = WidthOf(line.begin, line.end);
  }
}

Vec2 TextLayout::Size() const {
  return {std::ranges::max(lines, {}, &Line::width).width, static_cast<float>(lines.size()) * LineHeight()};
}

Vec2 TextLayout::LineStart(int line, Vec2 alignment) const {
  const float top = static_cast<float>(lines.size()) * (1 - alignment.y);
  return {-lines.at(line).width * alignment.x, (top - line - 0.5f) * LineHeight()};
}

int TextLayout::OffsetOf(int index) const {
  return index < std::ssize(characters) ? characters[index].offset : textLength;
}

Vec2 TextLayout::CaretPosition(int offset, Vec2 alignment) const {
  int number = 0;
  while (number + 1 < std::ssize(lines) && OffsetOf(lines[number + 1].begin) <= offset) ++number;
  int index = lines[number].begin;
  while (index < lines[number].end && OffsetOf(index) < offset) ++index;
  return LineStart(number, alignment) + Vec2(WidthOf(lines[number].begin, index), 0);
}

int TextLayout::OffsetAt(Vec2 place, Vec2 alignment) const {
  const float linesDown = (LineStart(0, alignment).y - place.y) / LineHeight();
  const int number = static_cast<int>(std::clamp<float>(std::round(linesDown), 0, lines.size() - 1));
  const float x = place.x - LineStart(number, alignment).x;
  int index = lines[number].begin;
  while (index < lines[number].end && characters[index].x + StepOf(characters[index]) / 2 < x) ++index;
  return OffsetOf(index);
}

void TextLayout::Measure(Character& character) const {
  if (character.code == U'\n') return;
  if (character.code == U'\t') character.code = U' ';
  character.sprite = style.spriteFont ? style.spriteFont->Find(character.code) : nullptr;
  character.advance = character.sprite ? SpriteFont::WidthOf(*character.sprite) - 2 * SpriteFont::OVERHANG
                                       : Font::Advance(character.code, style.bold);
}

float TextLayout::StepOf(const Character& character) const {
  return (character.advance * style.fontSize + style.letterSpacing) * scale;
}

float TextLayout::WidthOf(int begin, int end) const {
  float width = begin < end ? -style.letterSpacing * scale : 0;
  for (int index = begin; index < end; ++index) width += StepOf(characters[index]);
  return width;
}

void TextLayout::BreakLines(float width) {
  lines.clear();
  const int count = static_cast<int>(characters.size());
  const auto is = [&](int index, char32_t code) { return index < count && characters[index].code == code; };
  for (int begin = 0;;) {
    int end = EndOfLine(begin, width), next = end;
    if (end < count && !is(end, U'\n')) {
      // The spaces at which a line wraps belong to neither side.
      while (end > begin && is(end - 1, U' ')) --end;
      while (is(next, U' ')) ++next;
    }
    lines.push_back({begin, end});
    if (next == count) return;
    begin = is(next, U'\n') ? next + 1 : next;
  }
}

// A line takes at least one character, and breaks against the rules only when they leave no other place.
int TextLayout::EndOfLine(int begin, float width) const {
  float used = -style.letterSpacing * scale;
  int end = begin;
  for (; end < std::ssize(characters); ++end) {
    if (characters[end].code == U'\n') return end;
    used += StepOf(characters[end]);
    if (used > width + SLACK && end > begin) break;
  }
  if (end == std::ssize(characters) || characters[end].code == U' ') return end;
  // A line that keeps more than a quarter of its length breaks between phrases, else between words.
  for (const bool phrases : {true, false}) {
    for (int at = end; at > begin + (end - begin) / 4; --at) {
      const char32_t before = characters[at - 1].code, after = characters[at].code;
      if (MayBreakBetween(before, after) && !SplitsAWord(before, after) && !(phrases && SplitsAPhrase(before, after))) {
        return AvoidStrayEnding(begin, at);
      }
    }
  }
  for (int at = end; at > begin; --at) {
    if (MayBreakBetween(characters[at - 1].code, characters[at].code)) return AvoidStrayEnding(begin, at);
  }
  return end;
}

// The line keeps a third of its length, and the paragraph its number of lines.
int TextLayout::AvoidStrayEnding(int begin, int end) const {
  int paragraphEnd = end;
  for (; paragraphEnd < std::ssize(characters) && characters[paragraphEnd].code != U'\n'; ++paragraphEnd) {
    if (paragraphEnd - end == LONGEST_STRAY_ENDING) return end;
  }
  for (int at = end; at > begin + (end - begin) / 3 && WidthOf(at, paragraphEnd) <= WidthOf(begin, end); --at) {
    if (StartsPhrase(characters[at - 1].code, characters[at].code)) return at;
  }
  // With no phrase to take, the ending takes the whole word that the line ends in (あと|616貢献Pで, not
  // あと616貢献P|で).
  if (end - begin < 2 || !SplitsAWord(characters[end - 2].code, characters[end - 1].code)) return end;
  for (int at = end - 1; at > begin && WidthOf(at, paragraphEnd) <= WidthOf(begin, end); --at) {
    const char32_t before = characters[at - 1].code, after = characters[at].code;
    if (MayBreakBetween(before, after) && !SplitsAWord(before, after)) return at;
  }
  return end;
}

int TextLayout::LinesAllowed(const TextLimits& limits) const {
  const int most = limits.lines > 0 ? limits.lines : std::numeric_limits<int>::max();
  // The spacing below the last line needs no room.
  const float fitting = (limits.height + style.lineSpacing * scale + SLACK) / LineHeight();
  return fitting < static_cast<float>(most) ? static_cast<int>(std::max(1.f, fitting)) : most;
}

void TextLayout::EndWithEllipsis(float width) {
  Line& line = lines.back();
  Character ellipsis{{U'…'}};
  Measure(ellipsis);
  while (line.end > line.begin && WidthOf(line.begin, line.end) + StepOf(ellipsis) > width + SLACK) --line.end;
  ellipsis.offset = characters[line.end].offset;
  ellipsis.color = characters[std::max(line.begin, line.end - 1)].color;
  characters[line.end++] = ellipsis;
}

}  // namespace olvane
