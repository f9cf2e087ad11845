/*
 * Feeds a thousand generated JSON rows into PackedRows, reads some back by index and holds the
 * stored size to under a third of what the rows take when packed one by one.
 */
#include "model/livebattle/packed_rows.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/support/json_data.h"

namespace olvane {
namespace {

// Rows that repeat, change, lose and reorder keys, nest maps and lists, and hold every kind of scalar.
std::string RowText(int number) {
  const std::string text = number % 97 == 0 ? std::string(300, 'x') : "ジンライに12,345のダメージ！";
  // Rows 5 and 500, both read back below, take this branch, so a row with two keys in reverse
  // order follows one with the full set.
  if (number % 11 == 5) return fmt::format(R"({{"text": "{}", "id": {}}})", text, number);
  return fmt::format(
      R"({{"id": {}, "guild_id": {}, "kind": 1, "combos": {}, "display_combo": {}, "rate": {}, "text": "{}",
          "damages": {{"900": {}, "2": -1}}, "card_ids": [5, {}, null], "big": {}, "created_at": {}}})",
      100000 + number, number % 2 + 1, number % 40, number % 3 == 0 ? "true" : "false", number % 5 ? 0.5 : -1e300, text,
      number * 1000, number, number % 13 ? "-9223372036854775808" : "9223372036854775807", 1718150400 + number / 10);
}

TEST(PackedRows, GivesBackEveryRowAsItCameInAFewBytes) {
  PackedRows rows;
  constexpr int COUNT = 1000;
  std::size_t sent = 0;
  for (int number = 0; number < COUNT; ++number) {
    ASSERT_TRUE(rows.Add(JsonData(RowText(number))));
    sent += PackJson(RowText(number)).size();
  }
  for (const int number : {0, 1, 5, 31, 32, 33, 63, 64, 500, 998, 999}) {
    EXPECT_EQ(rows[number].ToString(), JsonData(RowText(number)).ToString()) << number;
  }
  EXPECT_EQ(rows.Size(), COUNT);
  EXPECT_LT(rows.Bytes(), sent / 3);
  EXPECT_THROW(rows[COUNT], std::out_of_range);
  // A list and an empty value are refused through the return value, whereas an index past the end
  // throws.
  EXPECT_FALSE(rows.Add(JsonData("[1, 2]")));
  EXPECT_FALSE(rows.Add(Data()));
}

}  // namespace
}  // namespace olvane
