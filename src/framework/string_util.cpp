/*
 * Measures a text by counting 2 for each UTF-16 unit and taking 1 off for each half-width
 * character, so one Latin letter and one kanji of a single unit make 3.
 */
#include "framework/string_util.h"

#include <algorithm>

#include "base/text.h"

namespace olvane::StringUtil {

std::u32string CreateRangeSequence(char32_t from, char32_t to) {
  std::u32string characters;
  for (char32_t character = from; character <= to; ++character) characters += character;
  return characters;
}

int GetStringSizeCount(std::string_view text) {
  // Built once, on first use. The ranges are joined in ascending order, which the binary search
  // needs.
  static const std::u32string HALF_SIZE_CHAR_SET =
      CreateRangeSequence(U'!', U'~') + CreateRangeSequence(U'｡', U'･') + CreateRangeSequence(U'ｱ', U'ﾝ');
  const auto isHalfSize = [](char32_t character) { return std::ranges::binary_search(HALF_SIZE_CHAR_SET, character); };
  return 2 * Utf16Length(text) - static_cast<int>(std::ranges::count_if(ToUtf32(text), isHalfSize));
}

}  // namespace olvane::StringUtil
