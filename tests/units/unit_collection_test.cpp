/*
 * Loads a few orb lines, varies which two orbs the player holds, and checks the ids that
 * UnitCollection lists for the book, the icon choice and the first and final forms.
 */
#include "units/books/unit_collection.h"

#include "base/sequences.h"
#include "tests/support/road_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using UnitCollectionTest = RoadTest;
using Ids = std::vector<std::int64_t>;

Ids IdsOf(const RecList<IUnit>& units) { return Seq::OrderBy(Seq::Select(units, &IUnit::Id)); }

TEST_F(UnitCollectionTest, ALineShowsItsProgressAndItsFinalForm) {
  SignIn();
  // One line of three forms, an orb that never evolves, and an extra one.
  LoadTable("cards", {{"id", "evol_origin", "evol_step", "max_evol_step"},
                      {1, 1, 0, 2},
                      {2, 1, 1, 2},
                      {3, 1, 2, 2},
                      {9, 9, 0, 0},
                      {900000, 900000, 0, 0}});
  // Holding 2 adds its page beside 1 and 3; holding 1 as well takes page 1 away, since 2 is
  // further along. Orb 900000 is in no list, even when held.
  const struct {
    int first, second;
    Ids book, icons;
  } cases[] = {{2, 900000, {1, 2, 3, 9}, {2}}, {1, 2, {2, 3, 9}, {2}}, {3, 9, {1, 3, 9}, {3, 9}}};
  for (const auto& [first, second, book, icons] : cases) {
    // The last row belongs to another user and must not count.
    LoadTable("user_card_dictionaries", {{"id", "user_id", "card_id"}, {1, 1, first}, {2, 1, second}, {3, 2, 3}});
    const UnitCollection orbs = UnitCollection::Orbs();
    EXPECT_EQ(IdsOf(orbs.BookEntries()), book);
    EXPECT_EQ(IdsOf(orbs.IconChoices()), icons);
    EXPECT_EQ(IdsOf(orbs.FirstAndFinalForms()), (Ids{1, 3, 9}));
  }
}

}  // namespace
}  // namespace olvane
