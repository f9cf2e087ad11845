/*
 * Walks UTF-8 text one code point at a time and builds trimming, case mapping, ordering and UTF-16
 * measuring on that walk, with number parsing, splitting and percent coding beside them.
 * `NextCodePoint` decodes and `AppendUtf8` encodes. A byte that does not decode becomes U+FFFD, so
 * text rebuilt through `ToUtf32` may differ from its input, whereas trimming and splitting cut the
 * original bytes. The functions share no state.
 */
#include "base/text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace olvane {
namespace {

int Utf16Units(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }

utf8proc_category_t CategoryOf(char32_t codePoint) { return utf8proc_category(static_cast<std::int32_t>(codePoint)); }

bool IsCombiningMark(char32_t codePoint) {
  const utf8proc_category_t category = CategoryOf(codePoint);
  return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
}

}  // namespace

bool IsDrawnAsNothing(char32_t codePoint) {
  // A line break is a control character, so the category test below would count it as hidden.
  if (codePoint == U'\n') return false;
  // U+FFFD counts too, so a byte that fails to decode is also reported as hidden.
  if (codePoint == REPLACEMENT_CHARACTER || utf8proc_get_property(static_cast<std::int32_t>(codePoint))->ignorable) {
    return true;
  }
  switch (CategoryOf(codePoint)) {
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_CO:
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP: return true;
    default: return false;
  }
}

bool IsEmojiBase(char32_t codePoint) {
  return utf8proc_get_property(static_cast<std::int32_t>(codePoint))->boundclass ==
         UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC;
}

bool IsEmojiModifier(char32_t codePoint) { return codePoint >= 0x1F3FB && codePoint <= 0x1F3FF; }

namespace {

bool IsAsciiDigit(char32_t codePoint) { return codePoint >= '0' && codePoint <= '9'; }
// Setting bit 0x20 folds upper case onto lower. The neighbours stay outside: '@' becomes 0x60,
// just below 'a', and '[' becomes 0x7B, just above 'z'.
bool IsAsciiLetter(char32_t codePoint) { return (codePoint | 0x20) >= 'a' && (codePoint | 0x20) <= 'z'; }

// Maps one code point to one code point, so the number of characters stays the same though the
// number of bytes may change.
std::string MapCharacters(std::string_view text, std::int32_t (*map)(std::int32_t)) {
  std::string mapped;
  for (const char32_t codePoint : ToUtf32(text)) AppendUtf8(mapped, map(static_cast<std::int32_t>(codePoint)));
  return mapped;
}

std::string_view WithoutLeadingSpace(std::string_view text) {
  // `next` starts at 0 again on each turn, because removing the prefix moves the start of the
  // view.
  for (std::size_t next = 0; !text.empty() && IsWhiteSpace(NextCodePoint(text, next)); next = 0) {
    text.remove_prefix(next);
  }
  return text;
}

// Reads from the front, as characters vary in length, and moves `end` past each one that is not a
// space. For "a b " it goes to 1, then 3, which keeps the inner space; a blank text leaves it at
// 0.
std::string_view WithoutTrailingSpace(std::string_view text) {
  std::size_t end = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (!IsWhiteSpace(NextCodePoint(text, at))) end = at;
  }
  return text.substr(0, end);
}

// Lower case, with ASCII punctuation moved in front of the digits.
std::u32string CollationKey(std::string_view text) {
  constexpr char32_t ASCII_END = 0x80;
  std::u32string key = ToUtf32(ToLower(text));
  for (char32_t& codePoint : key) {
    // Everything but ASCII punctuation and controls moves up by 0x80, so '_' (0x5F) sorts before
    // '0' (0x30, now 0xB0). Non-ASCII characters must move as well, or they would mix with the
    // shifted letters.
    if (codePoint >= ASCII_END || IsAsciiDigit(codePoint) || IsAsciiLetter(codePoint)) codePoint += ASCII_END;
  }
  return key;
}

template <class Number>
std::errc ReadNumber(std::string_view text, Number& number) {
  text = WithoutTrailingSpace(WithoutLeadingSpace(text));
  // `std::from_chars` takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
  // and fails, instead of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  if (text.empty()) return std::errc::invalid_argument;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // A number out of range is still read to its end, so its own error gets through; with anything
  // left over, as in "12x", the text is no number at all.
  return stop == end ? error : std::errc::invalid_argument;
}

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
  Number number{};
  return ReadNumber(text, number) == std::errc() ? std::optional(number) : std::nullopt;
}

template <class Number>
Number ParseNumber(std::string_view text) {
  // Text that is no number and a number that does not fit throw different exceptions, while
  // `TryParseNumber` gives nothing for both.
  Number number{};
  const std::errc error = ReadNumber(text, number);
  if (error == std::errc::result_out_of_range) throw std::overflow_error(fmt::format("{} is out of range", text));
  if (error != std::errc()) throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
  return number;
}

std::optional<char> HexByte(std::string_view digits) {
  std::uint8_t byte = 0;
  if (digits.size() != 2) return std::nullopt;
  const char* end = digits.data() + digits.size();
  // Two hex digits are at most 0xFF and cannot overflow, so checking that both were read is
  // enough: "4G" stops after the 4.
  if (std::from_chars(digits.data(), end, byte, 16).ptr != end) return std::nullopt;
  return static_cast<char>(byte);
}

}  // namespace

// Moves `position` by at least one byte, which is what lets the loops over a text end. A
// `position` at or past the end throws std::out_of_range.
char32_t NextCodePoint(std::string_view text, std::size_t& position) {
  const auto lead = static_cast<std::uint8_t>(text.at(position));
  if (lead < 0x80) {
    ++position;
    return lead;
  }
  std::int32_t codePoint = 0;
  const auto length = utf8proc_iterate(reinterpret_cast<const std::uint8_t*>(text.data() + position),
                                       static_cast<utf8proc_ssize_t>(text.size() - position), &codePoint);
  // Steps over just one bad byte, so that reading resumes at the next one and valid text after it
  // survives.
  position += length > 0 ? length : 1;
  return length > 0 ? codePoint : REPLACEMENT_CHARACTER;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  // Surrogates and values above 0x10FFFF have no UTF-8 form. What remains fits in the four bytes
  // below.
  if (!utf8proc_codepoint_valid(static_cast<std::int32_t>(codePoint))) codePoint = REPLACEMENT_CHARACTER;
  std::uint8_t bytes[4];
  text.append(bytes, bytes + utf8proc_encode_char(static_cast<std::int32_t>(codePoint), bytes));
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string codePoints;
  for (std::size_t at = 0; at < text.size();) codePoints += NextCodePoint(text, at);
  return codePoints;
}

std::string ToUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t codePoint : text) AppendUtf8(bytes, codePoint);
  return bytes;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    // A genuine U+FFFD takes three bytes, so a step of one byte tells a failed decode from it.
    if (NextCodePoint(text, at) == REPLACEMENT_CHARACTER && at == start + 1) return false;
  }
  return true;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  for (std::size_t at = 0; at < text.size();) length += Utf16Units(NextCodePoint(text, at));
  return length;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
  // Added in 64 bits, so that a huge `length` cannot overflow.
  const std::int64_t end = std::int64_t{start} + length;
  std::string piece;
  int unit = 0;
  for (const char32_t codePoint : ToUtf32(text)) {
    // A character of two units is taken whole or left out. In "a😀b" the emoji covers units 1 and
    // 2, so start 0 with length 2 gives just "a", and start 2 with length 2 gives just "b".
    if (unit >= start && unit + Utf16Units(codePoint) <= end) AppendUtf8(piece, codePoint);
    unit += Utf16Units(codePoint);
  }
  return piece;
}

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (const char32_t codePoint : ToUtf32(text)) AppendUtf8(characters.emplace_back(), codePoint);
  return characters;
}

int TextElementCount(std::string_view text) {
  int count = 0;
  for (const char32_t codePoint : ToUtf32(text)) {
    // A mark joins the character before it, so "e" with U+0301 counts 1; a mark that opens the
    // text still counts. A joiner is no mark, so emojis tied by one are counted separately, and
    // the joiner too.
    if (count == 0 || !IsCombiningMark(codePoint)) ++count;
  }
  return count;
}

bool IsWhiteSpace(char32_t codePoint) {
  constexpr char32_t NEXT_LINE = 0x85;
  // Unicode files these under controls, so the categories below would miss them.
  if ((codePoint >= '\t' && codePoint <= '\r') || codePoint == NEXT_LINE) return true;
  const utf8proc_category_t category = CategoryOf(codePoint);
  return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool IsBlank(std::string_view text) { return WithoutLeadingSpace(text).empty(); }
std::string Trim(std::string_view text) { return TrimEnd(WithoutLeadingSpace(text)); }
std::string TrimEnd(std::string_view text) { return std::string(WithoutTrailingSpace(text)); }

// Widths are in UTF-16 units, and a text already that wide comes back uncut.
std::string PadLeft(std::string_view text, int width, char fill) {
  return std::string(std::max(width - Utf16Length(text), 0), fill).append(text);
}

std::string PadRight(std::string_view text, int width, char fill) {
  return std::string(text).append(std::max(width - Utf16Length(text), 0), fill);
}

std::string ToLower(std::string_view text) { return MapCharacters(text, utf8proc_tolower); }

// Only the sign of the result has meaning. It is 0 just for identical bytes, as `b.compare(a)`
// settles any tie.
int CompareText(std::string_view a, std::string_view b) {
  const auto isAscii = [](std::string_view text) {
    return std::ranges::all_of(text, [](char letter) { return static_cast<unsigned char>(letter) < 0x80; });
  };
  // Names of rows and objects, which tables sort often: the same order, without making their keys.
  if (isAscii(a) && isAscii(b)) {
    // Must order characters as `CollationKey` does, or a sort that mixes ASCII and other texts
    // would contradict itself.
    const auto key = [](char letter) {
      const char32_t lower = letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
      return IsAsciiDigit(lower) || IsAsciiLetter(lower) ? lower + 0x80 : lower;
    };
    for (std::size_t at = 0; at < std::min(a.size(), b.size()); ++at) {
      if (key(a[at]) != key(b[at])) return key(a[at]) < key(b[at]) ? -1 : 1;
    }
    // A text that the other one starts with comes first, as in the comparison of whole keys.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return b.compare(a);
  }
  const int order = CollationKey(a).compare(CollationKey(b));
  // Among texts that differ only in case, the reversed byte order puts lower case first.
  return order != 0 ? order : b.compare(a);
}

std::string Camelize(std::string_view text) {
  std::string camel;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // An underscore at the very start or end is kept: "user_name" becomes "UserName", but "_id"
    // and "Id_" stay.
    const bool afterUnderscore = at > 0 && text[at] == '_' && at + 1 < text.size();
    const bool startsWord = at == 0 || afterUnderscore;
    if (afterUnderscore) ++at;
    camel += startsWord && IsAsciiLetter(text[at]) ? static_cast<char>(text[at] & ~0x20) : text[at];
  }
  return camel;
}

// Finds matches from left to right and does not search the inserted text again. An empty `from`
// leaves the text as it is.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Join(to, Split(text, from));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match at 0 forever, so it skips the loop and gives the whole text as
  // one piece. Otherwise empty pieces stay: "a,,b" gives "a", "" and "b", and an empty text gives
  // one empty piece.
  for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::string Join(std::string_view separator, const std::vector<std::string>& pieces) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string Join(std::string_view separator, const std::vector<int>& numbers) {
  return fmt::to_string(fmt::join(numbers, separator));
}

std::string Join(std::string_view separator, const std::vector<std::int64_t>& numbers) {
  return fmt::to_string(fmt::join(numbers, separator));
}

std::optional<int> TryParseInt(std::string_view text) { return TryParseNumber<int>(text); }
std::optional<std::int64_t> TryParseLong(std::string_view text) { return TryParseNumber<std::int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParseNumber<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParseNumber<double>(text); }
int ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::int64_t ParseLong(std::string_view text) { return ParseNumber<std::int64_t>(text); }
double ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

// Ignores case and outer space; other words and numbers, such as "1", give nothing.
std::optional<bool> TryParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char byte : text) {
    if (IsAsciiLetter(byte) || IsAsciiDigit(byte) || Contains("-._~", std::string_view(&byte, 1))) {
      encoded += byte;
    } else {
      // Works byte by byte, so "é" becomes "%C3%A9". The cast keeps bytes from 0x80 up from being
      // formatted as negative numbers.
      encoded += fmt::format("%{:02X}", static_cast<std::uint8_t>(byte));
    }
  }
  return encoded;
}

std::string PercentDecode(std::string_view text, bool plusIsBlank) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A percent sign without two hex digits after it stays as it is, so "50%" is unchanged. At the
    // last character `substr` gives an empty view, which `HexByte` refuses.
    if (const auto byte = text[at] == '%' ? HexByte(text.substr(at + 1, 2)) : std::nullopt) {
      decoded += *byte;
      at += 2;
    } else {
      // Only a literal plus can become a blank; one written as "%2B" was decoded above and stays a
      // plus.
      decoded += plusIsBlank && text[at] == '+' ? ' ' : text[at];
    }
  }
  return decoded;
}

}  // namespace olvane
