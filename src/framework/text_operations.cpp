/*
 * Formats numbers and cuts up texts for display. The story code treats a colour tag as one unit,
 * so that a text revealed step by step never shows half a tag.
 */
#include "framework/text_operations.h"

#include "base/format.h"
#include "base/numbers.h"
#include "framework/ks_strings.h"

namespace olvane::Extentions {

std::string ToCommaString(std::string_view digits) {
  std::string text(digits);
  const int firstDigit = text.starts_with('-') ? 1 : 0;
  // Works from the right, so 1234567 becomes 1234,567 and then 1,234,567. Stopping at firstDigit
  // keeps -123456 from becoming -,123,456.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

std::string ToCommaString(std::int64_t number) { return ToText(number, "#,0"); }

int PercentOf(int num, int total) {
  // Cuts the fraction off, so 2 of 3 gives 66. A total below 1 gives 0 and is never divided by.
  return total < 1 ? 0 : TruncateToInt(static_cast<float>(num) * 100.0f / static_cast<float>(total));
}

}  // namespace olvane::Extentions

namespace olvane::KsCommon {
namespace {

constexpr std::size_t START_COLOR_CODE_LENGTH = 8;

// The length of the colour tag at the start of the text, or 0.
std::size_t ColorCodeLength(std::string_view text) {
  if (text.starts_with(END_COLOR_CODE)) return END_COLOR_CODE.size();
  constexpr std::size_t CLOSE = START_COLOR_CODE_LENGTH - 1;
  // A start tag is a bracket, six lower-case hex digits and a closing bracket, as in [ff0000]. The
  // search must stop exactly at index 7, which also proves that text[CLOSE] exists.
  const bool isStart =
      text.starts_with('[') && text.find_first_not_of("0123456789abcdef", 1) == CLOSE && text[CLOSE] == ']';
  return isStart ? START_COLOR_CODE_LENGTH : 0;
}

}  // namespace

std::string CamelToSnake(std::string_view text) {
  std::string snake;
  char previous = 0;
  for (const char letter : text) {
    // Only a capital right after a small letter starts a new word: maxHP gives max_hp, but
    // level2Up gives level2up.
    if (letter >= 'A' && letter <= 'Z' && previous >= 'a' && previous <= 'z') snake += '_';
    snake += letter;
    previous = letter;
  }
  return ToLower(snake);
}

bool IncludeEmoji(std::string_view text) { return TextElementCount(text) < Utf16Length(text); }

std::string CurrentMaxGaugeText(std::int64_t current, std::int64_t max) {
  return Format(current < 1 ? "[FF0000]{0}[-] / {1}" : KsStrings::UNIT_DIVIDE_COUNT_AND_MAX, current, max);
}

std::vector<std::string> GetStoryTexts(std::string_view text) {
  std::vector<std::string> prefixes;
  for (std::size_t end = 0; end < text.size();) {
    // For a[ff0000]b the prefixes are a, a[ff0000] and the whole text. Stepping by code points
    // otherwise keeps a UTF-8 character from being split.
    if (const std::size_t tagLength = ColorCodeLength(text.substr(end))) {
      end += tagLength;
    } else {
      NextCodePoint(text, end);
    }
    prefixes.emplace_back(text.substr(0, end));
  }
  return prefixes;
}

}  // namespace olvane::KsCommon
