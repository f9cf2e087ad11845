/*
 * Pins down the contracts of the ordered map, the parameter table, the sequence helpers and the
 * number conversions. Each test builds its own small input and shares no state with the others.
 * Most of the checks concern order and edge cases: a key's place, ties between equal keys, and
 * numbers that do not fit their target.
 */
#include <gtest/gtest.h>

#include "base/numbers.h"
#include "base/ordered_map.h"
#include "base/params.h"
#include "base/random.h"
#include "base/sequences.h"

namespace olvane {
namespace {

TEST(OrderedMapTest, AnOverwrittenKeyKeepsItsPlace) {
  OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}, {"c", 3}};
  // Overwriting keeps the place, but erasing gives it up: b, a, c becomes b, c, a with the values
  // 4, 3, 5.
  map["b"] = 4;
  map.erase("a");
  map.Set("a", 5);
  EXPECT_EQ(map.Values(), (std::vector{4, 3, 5}));
  EXPECT_THROW(map.at("d"), std::out_of_range);
}

template <class Table>
concept ChangesConst = requires(const Table& fixed) { fixed.Set("id", 9); };

TEST(ParamsTest, CopiesAreTablesOfTheirOwnAndNumbersReadBackInAnyWidth) {
  enum class Tab { Follow, Follower };
  // An empty optional still makes an entry, so Contains finds "guild" while Find has no int to
  // return.
  Params params{{"id", 7}, {"tab", Tab::Follower}, {"url", "news"}, {"guild", std::optional<int>()}};
  const Params copy = params;
  Params moved = std::move(Params(params).Set("list", std::vector{1, 2}));
  params.Set("id", 8);

  EXPECT_EQ(copy.Get<std::int64_t>("id"), 7);
  EXPECT_EQ(params.Get<std::int64_t>("id"), 8);
  EXPECT_EQ(copy.GetValueOrDefault("tab", Tab::Follow), Tab::Follower);
  EXPECT_EQ(copy.GetValueOrDefault("url", ""), "news");
  EXPECT_EQ(moved.Get<std::vector<int>>("list").size(), 2u);
  EXPECT_TRUE(copy.Contains("guild"));
  EXPECT_FALSE(copy.Find<int>("guild"));
  EXPECT_THROW(copy.Get<bool>("id"), std::bad_any_cast);
  EXPECT_THROW(copy.Get<int>("list"), std::out_of_range);
  EXPECT_THROW(params.Get<int>("list"), std::out_of_range);
  static_assert(!ChangesConst<Params>, "a const table cannot be changed");
}

TEST(SequencesTest, OrdersAndGroupsKeepTheSourceOrderOfTies) {
  struct Unit {
    int id;
    int cost;
  };
  const std::vector<Unit> units{{1, 20}, {2, 10}, {3, 20}, {4, 10}};
  EXPECT_EQ(Seq::Select(Seq::OrderBy(units, &Unit::cost), &Unit::id), (std::vector{2, 4, 1, 3}));
  EXPECT_EQ(Seq::Select(Seq::OrderByDescending(units, &Unit::cost), &Unit::id), (std::vector{1, 3, 2, 4}));
  // Units 1 and 3 tie at 20, and the first of them wins.
  EXPECT_EQ(Seq::MaxBy(units, &Unit::cost).id, 1);
  const auto groups = Seq::GroupBy(units, &Unit::cost);
  // Groups come in the order in which their keys first appear, so 20 precedes 10, whose ids 2 and
  // 4 add up to 6.
  EXPECT_EQ(groups.at(0).Key, 20);
  EXPECT_EQ(Seq::Sum(groups.at(1).Items, &Unit::id), 6);
  EXPECT_EQ(Seq::Union(std::vector{3, 1, 3}, Seq::Skip(Seq::Range(0, 3), 1)), (std::vector{3, 1, 2}));
  EXPECT_FALSE(Seq::Max(std::vector<int>()));
}

TEST(NumbersTest, ConversionsAreDefinedForEveryInput) {
  // A half goes to the even neighbour: 2.5 down to 2, 3.5 up to 4.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(TruncateToInt(NAN), 0);
  EXPECT_EQ(TruncateToLong(1e30), INT64_MAX);
  // The half rounds to 2147483648, one more than an int holds.
  EXPECT_THROW(CheckedRound<int>(2147483647.5), std::overflow_error);
  EXPECT_THROW(CheckedRound<std::int64_t>(0x1p63), std::overflow_error);
  EXPECT_EQ(Random::Range(0, 0), 0);
  EXPECT_EQ(Random::Range(4, 5), 4);
}

}  // namespace
}  // namespace olvane
