/*
 * Checks what the sort popup reports and saves when the player decides, for guild search and for
 * player search. Open() shows the screen of the wanted mode and passes a callback that stores the
 * reported icon and order id in `decided`; the tests then tap buttons by their captions. The saved
 * settings are kept apart for the two modes and decide what a popup opens on next time.
 */
#include "guild/search/guild_search_sort_popup.h"

#include "guild/search/screens.h"
#include "model/preferences/setting_search.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

struct SortCase {
  bool isUserSort;
  std::vector<std::string> taps;
  // The icon name expected in the report, which the last test also finds among the saved settings.
  std::string sprite;
  std::int64_t orderId;
};

class GuildSearchSortPopupTest : public ScreenTest, public testing::WithParamInterface<SortCase> {
 protected:
  Ref<GuildSearchSortPopup> Open(bool isUserSort) {
    const Ref<SceneObject> shown = Show(isUserSort ? ScreenOf<GuildSearchSortPopup>::USER_SORT_POPUP
                                                   : ScreenOf<GuildSearchSortPopup>::GUILD_SORT_POPUP);
    const Ref<GuildSearchSortPopup> popup = shown->GetInChildren<GuildSearchSortPopup>();
    popup->Init(ScreenParams<GuildSearchSortPopup>(
        {.isUserSort = isUserSort,
         .onDecide = [this](std::string sprite, std::int64_t id) { decided = {sprite, id}; }}));
    RunFrame();
    return popup;
  }

  // Empty until a popup reports a decision. It outlives the popup, so a later decision in the same
  // test overwrites an earlier one.
  std::optional<std::pair<std::string, std::int64_t>> decided;
};

TEST_P(GuildSearchSortPopupTest, ReportsTheIconAndOrderOfTheChosenSortAndDirection) {
  const SortCase& sort = GetParam();
  Open(sort.isUserSort);
  for (const std::string& tap : sort.taps) player.Tap(tap);
  player.Tap("決定");
  ASSERT_TRUE(decided);
  EXPECT_EQ(decided->first, sort.sprite);
  EXPECT_EQ(decided->second, sort.orderId);
}

// A sort has two neighbouring ids, the odd one descending and the even one ascending: ギルドランク gives
// 3 with 降順 and 4 with 昇順. With no direction tapped these cases expect the descending id, so 平均Lv
// alone gives 5.
INSTANTIATE_TEST_SUITE_P(Orders, GuildSearchSortPopupTest,
                         testing::Values(SortCase{false, {}, "Icon_regist_day", 1},
                                         SortCase{false, {"昇順"}, "Icon_regist_day", 2},
                                         SortCase{false, {"ギルドランク", "昇順"}, "icon_guild_rank", 4},
                                         SortCase{false, {"ギルドランク", "降順"}, "icon_guild_rank", 3},
                                         SortCase{false, {"平均Lv"}, "icon_average_lv", 5},
                                         SortCase{false, {"メンバー数", "昇順"}, "icon_member_count", 8},
                                         SortCase{true, {}, "Icon_regist_day", 1},
                                         SortCase{true, {"総戦力"}, "icon_power_sum", 3},
                                         SortCase{true, {"総戦力", "昇順"}, "icon_power_sum", 4},
                                         SortCase{true, {"プレイ日数", "昇順"}, "icon_play_day", 8}));

using GuildSearchSortPopupKeys = GuildSearchSortPopupTest;

// Written with TEST_F under an alias, this runs once and outside the list of cases, so GetParam()
// must not be called here.
TEST_F(GuildSearchSortPopupKeys, ADecisionIsSavedUnderTheKeysOfItsModeOnlyAndClosingSavesNothing) {
  Open(false);
  player.Tap("平均Lv").Tap("昇順").Tap("決定");
  EXPECT_EQ(Setting::GuildSearch::SortFrameName(), "3");
  EXPECT_EQ(Setting::GuildSearch::SearchOrderId(), 6);
  EXPECT_TRUE(Setting::GuildSearch::Sort());
  EXPECT_EQ(Setting::UserSearch::SortFrameName(), "1");
  EXPECT_EQ(Setting::UserSearch::SearchOrderId(), 1);

  EXPECT_EQ(Setting::GuildSearch::SortButtonSpriteName(), "icon_average_lv");

  // The player mode's icon and direction are kept as well, and the popup opens on them again.
  Open(true);
  player.Tap("プレイ日数").Tap("昇順").Tap("決定");
  EXPECT_EQ(Setting::UserSearch::SortButtonSpriteName(), "icon_play_day");
  // The frame name alone does not give the order id: frame 3 goes with order 8 here, but with 6
  // for the ascending 平均Lv of guild search.
  EXPECT_EQ(Setting::UserSearch::SortFrameName(), "3");
  EXPECT_EQ(Setting::UserSearch::SearchOrderId(), 8);
  EXPECT_TRUE(Setting::UserSearch::Sort());
  Open(true);
  player.Tap("決定");
  EXPECT_EQ(decided, std::make_pair(std::string("icon_play_day"), std::int64_t{8}));

  const Ref<GuildSearchSortPopup> popup = Open(true);
  player.Tap("総戦力");
  // The tap on 総戦力 changes only the open popup. Closing without 決定 must leave the saved frame at
  // 3, that of プレイ日数.
  popup->OnClickCloseButtonForDisable();
  EXPECT_FALSE(popup->Object()->ActiveSelf());
  EXPECT_EQ(Setting::UserSearch::SortFrameName(), "3");
}

}  // namespace
}  // namespace olvane
