/*
 * Reads the text of attributes into typed values, with one ReadValue for each type. Lists of
 * numbers and colours are split into words first, and colour names are looked up in the theme.
 * Text that does not fit throws std::invalid_argument, which names no place, so callers that know
 * it add it.
 */
#include "engine/content/values.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/content/theme.h"

namespace olvane {
namespace {

template <class Number>
bool TryNumber(std::string_view text, Number& value) {
  // from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text has to be used up, so "12px" fails, as do an empty text and a number too large
  // for its type.
  return error == std::errc() && stop == end;
}

template <class Number>
void ReadNumber(std::string_view text, Number& value) {
  if (!TryNumber(text, value)) ThrowBadValue(text, std::is_integral_v<Number> ? "a whole number" : "a number");
}

// One number fills all four, whatever `least` is. Otherwise those not given are 0: "1 2" read as a
// Vec3 is 1, 2, 0. TemplateBuilder relies on both for scale and rotation.
Vec4 ReadVector(std::string_view text, std::size_t least, std::size_t most) {
  const std::vector<std::string_view> words = SplitWords(text);
  if (words.size() == 1) return Vec4(ParseValue<float>(words[0]));
  if (words.size() < least || words.size() > most) ThrowBadValue(text, fmt::format("{} numbers", most));
  Vec4 numbers(0);
  for (std::size_t i = 0; i < words.size(); ++i) ReadNumber(words[i], numbers[i]);
  return numbers;
}

// Makes "top-left", "top_left" and "TopLeft" the same. The letters are unsigned because tolower is
// undefined for negative values.
std::string Folded(std::string_view name) {
  std::string folded;
  for (const unsigned char letter : name) {
    if (letter != '-' && letter != '_') folded += std::tolower(letter);
  }
  return folded;
}

}  // namespace

void ThrowBadValue(std::string_view text, std::string_view wanted) {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, wanted));
}

// The words are views into `text`, which must outlive them. Empty ones are dropped, so separators
// in a row count as one.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    std::string_view word = text.substr(0, text.find_first_of(separators));
    // Removes the word with its separator; the last word has none, hence the minimum.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    while (word.starts_with(' ')) word.remove_prefix(1);
    while (word.ends_with(' ')) word.remove_suffix(1);
    // Spaces are trimmed whatever the separators are: split at commas, "a b, c" gives "a b" and
    // "c".
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

void ReadValue(std::string_view text, std::string& value) { value = text; }

// Stricter than the conditions of a template: other spellings are refused instead of counting as
// true.
void ReadValue(std::string_view text, bool& value) {
  value = text == "true" || text == "1";
  if (!value && text != "false" && text != "0") ThrowBadValue(text, "true or false");
}

void ReadValue(std::string_view text, int& value) { ReadNumber(text, value); }
void ReadValue(std::string_view text, std::int64_t& value) { ReadNumber(text, value); }
void ReadValue(std::string_view text, float& value) { ReadNumber(text, value); }
void ReadValue(std::string_view text, double& value) { ReadNumber(text, value); }
void ReadValue(std::string_view text, Vec2& value) { value = ReadVector(text, 2, 2); }
void ReadValue(std::string_view text, Vec3& value) { value = ReadVector(text, 2, 3); }
void ReadValue(std::string_view text, Vec4& value) { value = ReadVector(text, 4, 4); }

// The last two numbers are a size, not a second corner.
void ReadValue(std::string_view text, Rect& value) {
  const Vec4 numbers = ReadVector(text, 4, 4);
  value = Rect::FromSize({numbers.x, numbers.y}, {numbers.z, numbers.w});
}

// A hex value or a name, with an optional second word for the alpha, as in "#ffffff 0.5". No words
// or more than two leave the colour unset and so are refused.
void ReadValue(std::string_view text, Color& value) {
  const std::vector<std::string_view> words = SplitWords(text);
  std::optional<Color> color;
  if (words.size() == 1 || words.size() == 2) {
    color = words[0].starts_with('#') ? Color::FromHex(words[0]) : Theme::FindColor(words[0]);
  }
  if (!color) ThrowBadValue(text, "a colour");
  value = words.size() == 2 ? color->WithAlpha(ParseValue<float>(words[1])) : *color;
}

// Tries the exact name, then a number, then the name without regard to case, hyphens and
// underscores. A number is taken as it is, even if no member has it.
int detail::ReadEnum(std::string_view text, const EnumTable& table) {
  if (const std::optional<int> exact = table.Value(text)) return *exact;
  if (int number = 0; TryNumber(text, number)) return number;
  const std::string folded = Folded(text);
  std::string names;
  for (const EnumTable::Member& member : table.members) {
    if (Folded(member.name) == folded) return member.value;
    // Collected during the search so that the error can list the choices.
    names += fmt::format(" {}", member.name);
  }
  ThrowBadValue(text, "one of" + names);
}

}  // namespace olvane
