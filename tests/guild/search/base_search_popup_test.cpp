/*
 * Checks how the popup turns table rows into lists of choices: which rows become entries, in what
 * order and under what text. Tables are loaded before Popup() is called, and Entries() then lays a
 * list out in its own order of iteration, so the sorting is compared along with the content. The
 * filter lists begin with id 0, the choice that sets no condition.
 */
#include "guild/search/base_search_popup.h"

#include "framework/times.h"
#include "tests/support/screen_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using testing::Pair;

class BaseSearchPopupTest : public ScreenTest {
 protected:
  Ref<BaseSearchPopup> Popup() {
    ShowXml(R"(<Object id="popup" component="BaseSearchPopup"/>)");
    return Get<BaseSearchPopup>("popup");
  }

  template <class Map>
  static std::vector<std::pair<std::int64_t, std::string>> Entries(const Map& items) {
    return {items.begin(), items.end()};
  }
};

TEST_F(BaseSearchPopupTest, GradesComeFromOpenBordersOnceEachByIdAfterNoCondition) {
  LoadTable("grades", {{"id", "label"}, {20, "A"}, {7, "Z"}, {30, "B"}});
  // Grade 20 has two open borders and gives one entry, 30 is closed, and 99 has no row in grades.
  // That leaves 7 and 20, ordered by grade id although the border of 20 comes first.
  LoadTable("guild_grade_borders",
            {{"id", "grade_id", "open"}, {1, 20, true}, {2, 7, true}, {3, 30, false}, {4, 20, true}, {5, 99, true}});
  EXPECT_THAT(Entries(Popup()->GradeItems()),
              ElementsAre(Pair(0, "指定無し"), Pair(7, "ギルドランクZ"), Pair(20, "ギルドランクA")));
}

TEST_F(BaseSearchPopupTest, ExpiredChoicesAreLeftOutAndTheRestComeBySortOrder) {
  const DateTime now = Times::Now();
  // Row 3 precedes row 1 because its sort_order is 1 against 2. Row 2 ran out a second ago, and
  // row 4 with its null expired_at is left out too.
  LoadTable("appeals", {{"id", "label", "sort_order", "expired_at"},
                        {1, "毎日", 2, Cell(now.AddDays(2))},
                        {2, "過去", 1, Cell(now.AddSeconds(-1))},
                        {3, "皆勤", 1, Cell(now.AddDays(1))},
                        {4, "期限なし", 0, nullptr}});
  EXPECT_THAT(Entries(Popup()->AppealItems()), ElementsAre(Pair(0, "指定無し"), Pair(3, "皆勤"), Pair(1, "毎日")));
}

TEST_F(BaseSearchPopupTest, OrderListsHaveNoNoneEntryAndAListKeepsWhatWasRemovedFromIt) {
  LoadTable("guild_search_orders", {{"id", "name", "label"}, {2, "old", "古い順"}, {1, "new", "新しい順"}});
  LoadTable("needed_users_counts", {{"id", "label", "expired_at"}, {5, "1人", Cell(Times::Now().AddDays(1))}});
  const Ref<BaseSearchPopup> popup = Popup();
  EXPECT_THAT(Entries(popup->GuildSearchOrderItems()), ElementsAre(Pair(1, "新しい順"), Pair(2, "古い順")));
  // The accessor must hand out the popup's own list: if each call built a new one, the erased
  // entry would be back in the next line.
  popup->NeededUsersCounts().erase(BaseSearchPopup::DEFAULT_ID);
  EXPECT_THAT(Entries(popup->NeededUsersCounts()), ElementsAre(Pair(5, "1人")));
}

TEST_F(BaseSearchPopupTest, AnIdThatTheListLacksReadsAsNoCondition) {
  LoadTable("moods", {{"id", "label", "sort_order"}, {1, "まったり", 1}});
  const Ref<BaseSearchPopup> popup = Popup();
  EXPECT_EQ(BaseSearchPopup::TextOf(popup->MoodItems(), 1), "まったり");
  EXPECT_EQ(BaseSearchPopup::TextOf(popup->MoodItems(), 9), "指定無し");
}

TEST_F(BaseSearchPopupTest, RookieListsMapPositionsToTheirValues) {
  const Ref<BaseSearchPopup> popup = Popup();
  const auto& levels = popup->RookieSearchLevelItems();
  const std::vector<std::pair<int, int>> entries(levels.begin(), levels.end());
  // The key is the position in the list and the value is the level, so position 2 stands for 30.
  EXPECT_THAT(entries, ElementsAre(Pair(0, 0), Pair(1, 10), Pair(2, 30), Pair(3, 50), Pair(4, 100)));
  EXPECT_EQ(popup->RookieSearchOrderItems().size(), 7u);
  EXPECT_EQ(popup->RookieSearchOrderItems().at(6), 6);
}

}  // namespace
}  // namespace olvane
