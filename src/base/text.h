#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Lengths and positions that a player or the server sees count UTF-16 units.
namespace olvane {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Reads the character at a byte position and moves past it. A damaged byte reads as REPLACEMENT_CHARACTER.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
void AppendUtf8(std::string& text, char32_t codePoint);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);
bool IsValidUtf8(std::string_view text);

int Utf16Length(std::string_view text);
// The characters that lie wholly within the given units; a range past the end is cut short.
std::string Utf16Substring(std::string_view text, int start, int length = INT32_MAX);
// Each character as a text of its own.
std::vector<std::string> Characters(std::string_view text);
// A base character with its combining marks counts once.
int TextElementCount(std::string_view text);

// Unicode white space, the full-width blank included.
bool IsWhiteSpace(char32_t codePoint);
// Drawn as nothing, or as the box of a missing glyph: controls but the line break, formats, joiners, variation
// selectors, fillers and what no typeface has (unassigned, private, the replacement character).
bool IsDrawnAsNothing(char32_t codePoint);
// A pictograph that may take the emoji selector and be joined to the next one (❤, 👨): the selector after it and the
// joiner between two belong to the emoji that phone keyboards type, and are drawn as that emoji's parts.
bool IsEmojiBase(char32_t codePoint);
// A skin tone, which stands between an emoji and its joiner.
bool IsEmojiModifier(char32_t codePoint);
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimEnd(std::string_view text);
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

std::string ToLower(std::string_view text);
// Dictionary order, as negative, zero or positive: punctuation, digits, then letters; case only breaks ties.
int CompareText(std::string_view a, std::string_view b);
// "next_level_exp" gives "NextLevelExp". A leading underscore stays.
std::string Camelize(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Empty pieces are kept, so an empty text gives one piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
std::string Join(std::string_view separator, const std::vector<std::string>& pieces);
std::string Join(std::string_view separator, const std::vector<int>& numbers);
std::string Join(std::string_view separator, const std::vector<std::int64_t>& numbers);

// A sign and surrounding blanks are allowed. The Parse forms throw std::invalid_argument for a text that is no number
// and std::overflow_error for a number out of range.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
double ParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);

// Escapes everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);
// A malformed escape stays as it is.
std::string PercentDecode(std::string_view text, bool plusIsBlank = false);

}  // namespace olvane
