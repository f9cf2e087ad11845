/*
 * Checks that placeholders are filled, that malformed ones are refused, and that numbers are
 * written by pattern. Format returns a new text, FormatInto refills one that the caller keeps, and
 * ToText applies a single pattern to a single value.
 */
#include "base/format.h"

#include <gtest/gtest.h>

namespace olvane {
namespace {

TEST(FormatTest, FillsPlaceholders) {
  // Doubled braces stand for literal ones, so the inner {0} is still filled and gives {4}.
  EXPECT_EQ(Format("{0:D1}月{1:D2}日 {{{0}}}", 4, 5), "4月05日 {4}");
  // A positive width pads on the left, a negative one on the right, and the pattern is applied
  // before the padding: 7 becomes 07, then fills three places.
  EXPECT_EQ(Format("[{0,4}|{1,-3}|{0, 3:00}]", 7, "炎"), "[   7|炎  | 07]");
  EXPECT_EQ(Format("{0:M/d H:mm}", DateTime(2019, 3, 5, 9, 7)), "3/5 9:07");
  EXPECT_EQ(Concat(true, std::optional<int>(), std::optional<std::string>("x"), TimeSpan(1, 2, 3)), "Truex01:02:03");
  for (const char* format : {"{1}", "{", "}", "{x}", "{0,}"}) {
    EXPECT_THROW(Format(format, 1), std::invalid_argument) << format;
  }
  // A width of at most a thousand either way, as a text from a table may ask for any: at the bound, and past it.
  EXPECT_EQ(Format("{0,1000}", 7).size(), 1000u);
  EXPECT_EQ(Format("{0,-1000}", 7).size(), 1000u);
  for (const char* format : {"{0,1001}", "{0,-1001}", "{0,99999999999}"}) {
    EXPECT_THROW(Format(format, 7), std::invalid_argument) << format;
  }
}

TEST(FormatTest, FillsAKeptTextInItsOwnRoom) {
  std::string text(100, 'x');
  text.reserve(200);
  const char* const room = text.data();
  FormatInto(text, "[009EF9]{0}[-] vs {1:#,0}", 12, 34567);
  EXPECT_EQ(text, "[009EF9]12[-] vs 34,567");
  // The same address shows that the text was rewritten in its reserved room without a new
  // allocation.
  EXPECT_EQ(text.data(), room);
}

TEST(FormatTest, WritesNumbers) {
  // A sign is dropped when no digit other than zero is left, as with -0.01 in one decimal, and the
  // half in 1234.5 rounds away from zero.
  const std::tuple<FormatArg, const char*, const char*> cases[] = {
      {-5, "D2", "-05"},       {255, "x4", "00ff"},   {1234567, "#,0", "1,234,567"},
      {0, "###,0", "0"},       {-123, "#,0", "-123"}, {0, "####", ""},
      {12, "00000", "00012"},  {3, "+#;-#;", "+3"},   {-3, "+#;-#;", "-3"},
      {0, "+#;-#;0", "0"},     {2.0f, "0.#", "2"},    {0.15f, "0.#", "0.2"},
      {9.96, "0.0", "10.0"},   {0.5, "#.##", ".5"},   {-0.01, "0.0", "0.0"},
      {1234.5, "N0", "1,235"}, {0.004, "F2", "0.00"}, {0.256, "0%", "26%"},
      {0.1f, "", "0.1"},       {100.0f, "", "100"},   {INT64_MIN, "0", "-9223372036854775808"},
  };
  for (const auto& [value, pattern, expected] : cases) EXPECT_EQ(ToText(value, pattern), expected) << pattern;
}

}  // namespace
}  // namespace olvane
