#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

// Operations on texts that screens share: numbers with commas, percentages, colour tags, the typewriter.
namespace olvane::Extentions {

using olvane::Camelize;

// "1234567" gives "1,234,567".
std::string ToCommaString(std::string_view digits);
std::string ToCommaString(std::int64_t number);

// `num` as a whole percentage of `total`; 0 for a total below 1.
int PercentOf(int num, int total);

inline bool IsEmpty(std::optional<std::string_view> text) { return !text || text->empty(); }

}  // namespace olvane::Extentions

namespace olvane::KsCommon {

inline constexpr std::string_view END_COLOR_CODE = "[-]";

// "OnClickOK" gives "on_click_ok".
std::string CamelToSnake(std::string_view text);
// True for a character beyond the 16-bit range and for a combining mark.
bool IncludeEmoji(std::string_view text);
// "3 / 10", with the current value in red once it has run out.
std::string CurrentMaxGaugeText(std::int64_t current, std::int64_t max);
// The growing prefixes that a typewriter shows. A lower-case colour tag appears whole.
std::vector<std::string> GetStoryTexts(std::string_view text);

}  // namespace olvane::KsCommon
