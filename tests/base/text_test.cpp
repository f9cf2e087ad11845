/*
 * Checks the text helpers: lengths and cuts in UTF-16 units over UTF-8 strings, key names,
 * sorting, number parsing and percent encoding.
 */
#include "base/text.h"

#include <gtest/gtest.h>

namespace olvane {
namespace {

TEST(TextTest, CountsAndCutsInUtf16Units) {
  EXPECT_EQ(Utf16Length("a竜🐉"), 4);
  // The dragon emoji takes two units, and this cut would end between them, so it is left out
  // whole.
  EXPECT_EQ(Utf16Substring("a竜🐉b", 1, 2), "竜");
  EXPECT_EQ(Utf16Substring("a竜🐉b", 2), "🐉b");
  EXPECT_EQ(Utf16Length("\xE7\xAB"), 2);
  EXPECT_FALSE(IsValidUtf8("\xE7\xAB"));
  EXPECT_EQ(Trim("　 炎 の\n　"), "炎 の");
}

TEST(TextTest, CamelizesServerKeys) {
  const std::pair<const char*, const char*> cases[] = {
      {"next_level_exp", "NextLevelExp"}, {"user__id", "User_id"}, {"a_", "A_"}, {"_now", "_now"}, {"", ""}};
  // An underscore is removed only together with the one character it raises, so the second of two
  // stays.
  for (const auto& [key, expected] : cases) EXPECT_EQ(Camelize(key), expected);
}

TEST(TextTest, ComparesInDictionaryOrder) {
  const char* ordered[] = {"", "_z", "10", "9", "a", "A", "a1", "ab", "Ab", "aあ", "b", "あ"};
  // Comparing neighbours is enough for the whole list, provided that the order is transitive.
  for (std::size_t i = 1; i < std::size(ordered); ++i) EXPECT_LT(CompareText(ordered[i - 1], ordered[i]), 0) << i;
}

TEST(TextTest, TellsAnOverflowFromATextThatIsNoNumber) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseDouble("-1.5e2"), -150);
  EXPECT_THROW(ParseInt("2147483648"), std::overflow_error);
  for (const char* text : {"", "1x", "+-1", "1.0"}) EXPECT_THROW(ParseInt(text), std::invalid_argument) << text;
}

TEST(TextTest, EncodingsRoundTrip) {
  EXPECT_EQ(PercentEncode("a&b ~竜"), "a%26b%20~%E7%AB%9C");
  // With the flag set, a plus reads as a space. The cut-off %2 at the end is kept as it stands.
  EXPECT_EQ(PercentDecode("a%26b+%E7%AB%9C%2", true), "a&b 竜%2");
}

}  // namespace
}  // namespace olvane
