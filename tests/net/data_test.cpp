/*
 * Pins down how a Data value is read, converted and written as text, and where a conversion
 * refuses with DataError instead of giving a wrong value. The tests make values from JSON with
 * JsonData or straight from C++ ones, then read them through the To methods or As<T>. The two
 * routes can differ, as with fractions and with dates out of range. Expected dates rely on a local
 * zone nine hours ahead of UTC.
 */
#include "net/data.h"

#include <gmock/gmock.h>

#include "tests/support/json_data.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Data, AMissingKeyIsTheEmptyValueButABadPositionThrows) {
  const Data answer = JsonData(R"({"list": [1, 2, 3], "nil": null})");
  EXPECT_TRUE(answer["nil"] == nullptr);
  // Looking into an empty value gives another empty value, even by position, so a chain of lookups
  // needs no check at each step.
  EXPECT_TRUE(answer["absent"]["deeper"][0] == nullptr);
  EXPECT_EQ(answer["absent"].ToInt(), 0);
  EXPECT_THROW(answer["absent"].ToDateTime(), DataError);
  EXPECT_THAT(answer.Keys(), ElementsAre("list", "nil"));
  // Count is for the entries of a map and Length for the items of a list, so a list counts 0.
  EXPECT_EQ(answer["list"].Count(), 0);
  EXPECT_EQ(answer["list"].Length(), 3);
  EXPECT_THROW(answer["list"][3], std::out_of_range);
  EXPECT_THROW(answer["list"][-1], std::out_of_range);
}

// The parents are temporaries that die at the end of each statement, so a child has to keep its
// own contents alive.
TEST(Data, AChildOutlivesItsParent) {
  const Data decoded = JsonData(R"({"a": ["a text too long for any small buffer"]})")["a"][0];
  const Data built = Data::Map({{"a", Data::Array({"a text too long for any small buffer", 2})}})["a"][0];
  EXPECT_EQ(decoded.ToString(), built.ToString());
}

TEST(Data, ConvertsScalars) {
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A text may have spaces around it
  // and a plus sign.
  const std::pair<const char*, int> integers[] = {{"2.5", 2},       {"3.5", 4},    {"-2.5", -2},
                                                  {"\" 42 \"", 42}, {"\"+7\"", 7}, {"true", 1}};
  for (const auto& [json, expected] : integers) EXPECT_EQ(JsonData(json).ToInt(), expected) << json;
  // A fraction is rounded in a number but refused in a text.
  for (const char* json :
       {"\"4.2\"", "\"\"", "\"+-1\"", "2147483648", "1e30", "\"99999999999999999999\"", "[]", "{}"}) {
    EXPECT_THROW(JsonData(json).ToInt(), DataError) << json;
  }
  EXPECT_THROW(Data(std::nan("")).ToLong(), DataError);
  EXPECT_EQ(JsonData("2147483648").ToLong(), 2147483648);
  EXPECT_EQ(Data(" 1,234.5e1 ").ToDouble(), 12345.0);
  EXPECT_TRUE(Data(" TRUE").ToBool());
  EXPECT_TRUE(Data(5).ToBool());
  EXPECT_THROW(Data("1").ToBool(), DataError);
  // As cuts the fraction towards zero before the range counts; rounding would give -32769, which
  // does not fit.
  EXPECT_EQ(Data(-32768.9).As<std::int16_t>(), -32768);
}

// A number from an answer converts only within the range of its type, and a date only within the years 1 to 9999: each
// at its bound, and one past it.
TEST(Data, ConvertsANumberAtTheBoundsOfItsTypeAndRefusesOnePast) {
  EXPECT_EQ(JsonData("2147483647").ToInt(), 2147483647);
  EXPECT_EQ(JsonData("-2147483648").ToInt(), -2147483648);
  EXPECT_THROW(JsonData("-2147483649").ToInt(), DataError);
  EXPECT_EQ(Data(-0x1p63).ToLong(), INT64_MIN);
  EXPECT_EQ(Data(0x1p63 - 1024).ToLong(), INT64_MAX - 1023) << "the largest double below 2^63";
  // INT64_MAX turned into a double rounds up to 2^63, so a bound compared with "not greater than"
  // would let this value through.
  EXPECT_THROW(Data(0x1p63).ToLong(), DataError);
  // Doubles below -2^63 are 2048 apart, so this is the first one past the bound.
  EXPECT_THROW(Data(-0x1p63 - 2048).ToLong(), DataError);

  EXPECT_EQ(Data(32767.9).As<std::int16_t>(), 32767);
  EXPECT_THROW(Data(32768).As<std::int16_t>(), DataError);
  EXPECT_EQ(Data(4294967295).As<std::uint32_t>(), UINT32_MAX);
  EXPECT_THROW(Data(-1).As<std::uint32_t>(), DataError);
  EXPECT_THROW(Data(4294967296).As<std::uint32_t>(), DataError);
  // Floats: within the largest float; NaN and infinity stay what they are, and no integer takes them.
  EXPECT_EQ(Data(3.4028234e38).As<float>(), 3.4028234e38f);
  EXPECT_THROW(Data(3.5e38).As<float>(), DataError);
  // An optional is empty only for an empty value; a number out of range still throws.
  EXPECT_THROW(JsonData("-1e39").As<std::optional<float>>(), DataError);
  EXPECT_TRUE(std::isnan(Data(std::nan("")).As<float>()));
  EXPECT_EQ(Data(-HUGE_VAL).As<float>(), -HUGE_VALF);
  for (const Data& number : {Data(std::nan("")), Data(HUGE_VAL), Data(-HUGE_VAL), Data("inf"), Data("nan")}) {
    // Every ordered comparison with NaN is false, so a check that only looks for values outside
    // the range would miss it.
    EXPECT_THROW(number.ToLong(), DataError) << number.ToString();
    EXPECT_THROW(number.As<std::int16_t>(), DataError) << number.ToString();
  }
  EXPECT_EQ(Data(1e308).ToDouble(), 1e308);

  // Seconds from 1970 in UTC: the first second of year 1 and the last of 9999.
  constexpr double FIRST = -62'135'596'800, LAST = 253'402'300'799;
  EXPECT_EQ(Data(FIRST).ToDateTime().ToUniversalTime(), DateTime(1, 1, 1));
  // The last second of 9999 is later still in Tokyo, and stays the last moment that a date can hold.
  EXPECT_EQ(Data(LAST).ToDateTime().Year(), 9999);
  EXPECT_THROW(Data(FIRST - 1).ToDateTime(), DataError);
  EXPECT_THROW(Data(LAST + 1).ToDateTime(), DataError);
  // As a field holds them, past either end they are held to it; a text that is no date still fails.
  EXPECT_EQ(Data(FIRST - 1).ToDateTimeWithin(), DateTime::MinValue());
  // As<DateTime> holds to the range like ToDateTimeWithin, where ToDateTime throws for the same
  // number.
  EXPECT_EQ(Data(LAST + 1).As<DateTime>(), DateTime::MaxValue());
  EXPECT_EQ(Data(LAST).ToDateTimeWithin().Year(), 9999);
  EXPECT_THROW(Data("soon").ToDateTimeWithin(), DataError);
}

TEST(Data, ConvertsDatesToLocalTime) {
  EXPECT_EQ(Data(0).ToDateTime(), DateTime(1970, 1, 1, 9));
  EXPECT_EQ(Data("2024-05-01 12:00:00").ToDateTime(), DateTime(2024, 5, 1, 12));
  // The Z marks UTC, so 12:00 becomes 21:00; the text above without a zone is taken as local
  // already.
  EXPECT_EQ(Data("2024-05-01T12:00:00Z").ToDateTime(), DateTime(2024, 5, 1, 21));
  EXPECT_EQ(Data(true).ToDateTime(), DateTime::MinValue());
  EXPECT_THROW(Data("soon").ToDateTime(), DataError);
  EXPECT_THROW(Data(1e300).ToDateTime(), DataError);
}

TEST(Data, WritesText) {
  const char* json = R"({"a":[1,-2.5,true,null],"b":"\"竜\"\n"})";
  EXPECT_EQ(JsonData(json).ToString(), json);
  // A lone boolean is written with a capital, unlike one inside a list or map.
  EXPECT_EQ(Data(true).ToString(), "True");
  // The literal is split because "\xffa" would be read as one hex escape.
  EXPECT_EQ(Data("竜\xff"
                 "a")
                .ToString(),
            "竜\uFFFD"
            "a");
  EXPECT_EQ(Data().As<std::optional<std::string>>(), std::nullopt);
}

// A label shows no more characters than the bound; a name of megabytes was escaped whole each time it was set, a third
// of a second on the frame.
TEST(Data, APlayersTextIsReadUpToTheCharactersALabelShowsAndNoFurther) {
  const auto repeated = [](std::string_view unit, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += unit;
    return text;
  };
  const std::size_t most = MOST_TYPED_CHARACTERS;
  // The bound counts characters, not bytes: 竜 takes three bytes, and a broken byte counts as the
  // one U+FFFD that replaces it. The cut may fall inside a tag, here leaving "[b".
  const struct {
    std::string sent, read;
  } cases[] = {
      {repeated("a", most), repeated("a", most)},
      {repeated("a", most + 1), repeated("a", most)},
      {repeated("竜", most + 1), repeated("竜", most)},
      {repeated("\xff", most + 1), repeated("\uFFFD", most)},
      {repeated("[b]", 1'400'000), repeated("[b]", most / 3) + "[b"},
      {"ジンライ", "ジンライ"},
  };
  for (const auto& [sent, read] : cases) {
    const std::string typed = Data::Map({{"label", sent}})["label"].As<PlayerText>().Typed();
    EXPECT_EQ(typed.size(), read.size()) << sent.substr(0, 12);
    // Compared as a plain truth, so that a failure does not print the whole text.
    EXPECT_TRUE(typed == read) << sent.substr(0, 12);
  }
  EXPECT_EQ(Data(7).As<PlayerText>().Typed(), "7");
}

TEST(Data, ConvertsLists) {
  EXPECT_THAT(JsonData("[[1, 2], []]").As<std::vector<std::vector<int>>>(),
              ElementsAre(ElementsAre(1, 2), ElementsAre()));
  EXPECT_EQ(Data().As<std::optional<std::vector<int>>>(), std::nullopt);
  EXPECT_THAT([] { JsonData("{}").As<std::vector<int>>(); }, ThrowsMessage<DataError>(HasSubstr("配列でないため")));
}

TEST(Data, ReadsTablesInBothLayouts) {
  // The flat layout starts with its column count: 2 splits the seven cells after it into three
  // rows, names included, and drops the incomplete fourth. In the nested one the short row [2] is
  // filled with an empty cell.
  for (const char* json :
       {R"([2, "id", "name", 1, "a", 2, null, "left over"])", R"([["id", "name"], [1, "a"], [2]])"}) {
    const DataGrid grid = JsonData(json).To2DArray();
    ASSERT_EQ(grid.Rows(), 3) << json;
    ASSERT_EQ(grid.Columns(), 2);
    EXPECT_EQ(grid.At(1, 1).ToString(), "a");
    EXPECT_FALSE(grid.At(2, 1).HasValue());
  }
  EXPECT_EQ(Data("text").To2DArray().Rows(), 0);
  // A column count of zero gives no rows, while a negative or absent one throws below.
  EXPECT_EQ(JsonData("[0, 1]").To2DArray().Rows(), 0);
  // The last two fail on a row longer than the first and on a row that is no list.
  for (const char* json : {"[]", "[-1]", R"([["id"], [1, 2]])", R"([["id"], 1])"}) {
    EXPECT_ANY_THROW(JsonData(json).To2DArray()) << json;
  }
}

}  // namespace
}  // namespace olvane
