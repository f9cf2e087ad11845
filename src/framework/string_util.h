#pragma once

#include <string>
#include <string_view>

namespace olvane::StringUtil {

// Both ends included; empty when `to` is before `from`.
std::u32string CreateRangeSequence(char32_t from, char32_t to);

// The room that a text takes: 1 for a half-width character and 2 for every other UTF-16 unit. The blank and the small
// half-width kana count 2.
int GetStringSizeCount(std::string_view text);
inline bool IsOverwrapSize(std::string_view text, int limitSize) { return GetStringSizeCount(text) > limitSize; }

}  // namespace olvane::StringUtil
