#include "guild/stamp/stamp_popup.h"

#include "engine/scene/world.h"
#include "guild/stamp/screens.h"
#include "model/guild/stamp.h"
#include "model/preferences/setting_social.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

class StampPickerJourney : public JourneyTest {
 protected:
  Player& Open(std::vector<int> guildStampIds, std::function<void(Rec<Stamp>)> onPost = {}) {
    StartGame();
    return OpenPopup<StampPopup>({.onPost = onPost, .guildStampIds = guildStampIds});
  }
  // The pages in turn, and whether the dot of each page shown is lit.
  Player& Pages(int pages, std::vector<bool> dots) {
    player.WaitFor([&] {
      int shown = 0;
      for (const Ref<SceneObject>& page : player.Find("stampGrid")->Children()) shown += page->ActiveSelf();
      std::vector<bool> lit;
      for (const auto& marker : World::FindComponents<StampPageNumCtrl>()) {
        if (marker->Object()->ActiveInHierarchy()) lit.push_back(marker->Object()->FindById("pageOnObj")->ActiveSelf());
      }
      return shown == pages && lit == dots;
    });
    return player;
  }
  static int ShownSlots() {
    int shown = 0;
    for (const auto& slot : World::FindComponents<StampItemCtrl>())
      shown += slot->Object()->ActiveInHierarchy() && slot->Item();
    return shown;
  }
};

// The largest group has ten stamps, and a history may hold sixteen.
TEST_F(StampPickerJourney, AHistoryLongerThanTheLargestGroupHasASlotForEachStamp) {
  Setting::Stamp::SetStampHistoryIds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 22, 23, 24, 25, 26});
  Open({}).Sees("履歴");
  player.WaitFor([] { return ShownSlots() == 16; });
  EXPECT_EQ(World::FindComponents<StampItemCtrl>().size(), 16u);
  player.Shot("guild/stamp_long_history");
}

// Each slot shows the picture of its stamp and an empty one shows none: a group smaller than the history leaves none of
// the history's pictures behind in the slots it does not fill.
TEST_F(StampPickerJourney, EachSlotShowsItsOwnStampsPictureAndAnEmptyOneNone) {
  Setting::Stamp::SetStampHistoryIds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 22, 23, 24, 25, 26});
  Open({}).Sees("履歴");
  // How many slots show a stamp, each with its picture; -1 while one of them lacks it or an empty one has one.
  const auto pictured = [] {
    int stamps = 0;
    for (const auto& slot : World::FindComponents<StampItemCtrl>()) {
      const bool shown = slot->Object()->FindById("stampImage")->ActiveSelf();
      if (shown != (slot->Item() != nullptr)) return -1;
      stamps += shown;
    }
    return stamps;
  };
  player.WaitFor([&] { return pictured() == 16; });
  player.Tap(Target("00001").In("stampGroupGrid"));
  player.WaitFor([&] { return pictured() > 0 && pictured() < 16; });
}

TEST_F(StampPickerJourney, TheHistoryForgetsShopStampsThatTheGuildLacks) {
  Setting::Stamp::SetStampHistoryIds({1004, 21, 1003});
  Open({1003}).Sees("履歴");
  EXPECT_EQ(Setting::Stamp::StampHistoryIds(), (std::vector<std::int64_t>{21, 1003}));
  player.WaitFor([] { return ShownSlots() == 2; });
}

// An empty tab says why, and a tab of stamps after it says nothing over them.
TEST_F(StampPickerJourney, EmptyTabsSayWhy) {
  Open({}).Sees("スタンプの使用履歴がありません");
  player.Tap(Target("00100").In("stampGroupGrid")).Sees("使用可能なスタンプがありません");
  player.Tap(Target("00000").In("stampGroupGrid")).Sees("スタンプの使用履歴がありません");
  player.Tap(Target("00001").In("stampGroupGrid")).DoesNotSee("スタンプの使用履歴がありません");
  EXPECT_FALSE(World::FindComponent<StampPopup>()->Object()->FindById("noStampLabel")->ActiveSelf());
}

// A history of one page's stamps has one page and one dot; a group of two pages has two, the dot of the page in view
// lit.
TEST_F(StampPickerJourney, ThePagesAreAsManyAsTheStampsFillAndTheDotOfThePageInViewIsLit) {
  Setting::Stamp::SetStampHistoryIds({1, 2, 3, 4, 5, 6, 7, 8});
  Open({}).Sees("履歴");
  Pages(1, {true});
  player.Tap(Target("00001").In("stampGroupGrid"));
  Pages(2, {true, false});
  player.Swipe(Target("stampScrollView"), Toward::Left);
  Pages(2, {false, true});
}

// A group of two pages turns to its second by a swipe, also after a tab with nothing to show had stopped the swipes.
TEST_F(StampPickerJourney, AGroupTurnsToItsSecondPageAfterAnEmptyTab) {
  Open({}).Sees("スタンプの使用履歴がありません");
  player.Tap(Target("00001").In("stampGroupGrid")).Wait(0.3f);
  player.Swipe(Target("stampScrollView"), Toward::Left).Wait(0.5f);
  player.Tap(Target("00008").In("stampGrid")).Sees("previewView");
}

TEST_F(StampPickerJourney, PostingPutsTheStampFirstInTheHistory) {
  Setting::Stamp::SetStampHistoryIds({5, 2, 9});
  std::vector<std::int64_t> posted;
  Open({}, [&](const Rec<Stamp>& stamp) { posted.push_back(stamp->Id); }).Sees("履歴");
  const Target second = Target("00001").In("stampGrid");
  player.Tap(second).Tap(Target("送信").In("previewView"));
  player.WaitFor([&] { return !posted.empty(); });
  EXPECT_EQ(posted, std::vector<std::int64_t>{2});
  EXPECT_EQ(Setting::Stamp::StampHistoryIds(), (std::vector<std::int64_t>{2, 5, 9}));
}

// A tap shows a stamp in the preview, and only the preview's own stamp goes out: a tap on another changes the
// preview, closing it sends nothing, and a second tap on the previewed stamp sends it once and closes the window.
TEST_F(StampPickerJourney, OnlyThePreviewedStampIsPostedAndThenTheWindowCloses) {
  Setting::Stamp::SetStampHistoryIds({5, 2, 9});
  std::vector<std::int64_t> posted;
  Open({}, [&](const Rec<Stamp>& stamp) { posted.push_back(stamp->Id); }).Sees("履歴").DoesNotSee("previewView");
  const Target first = Target("00000").In("stampGrid");
  const Target second = Target("00001").In("stampGrid");
  player.Tap(first).Sees("previewView").Tap(Target("閉じる").In("previewView")).DoesNotSee("previewView");
  player.Tap(first).Tap(second).Sees("previewView").Wait(0.5f);
  EXPECT_TRUE(posted.empty());
  // Another tab takes the preview down, either way; a group's own stamps are there to pick.
  player.Tap(Target("00001").In("stampGroupGrid")).DoesNotSee("previewView");
  player.Tap(Target("00002").In("stampGrid")).Sees("previewView");
  player.Tap(Target("00000").In("stampGroupGrid")).DoesNotSee("previewView");
  player.Tap(second).Tap(second);
  player.WaitFor([&] { return !posted.empty(); }).DoesNotSee("stampGrid");
  EXPECT_EQ(posted, std::vector<std::int64_t>{2});
}

TEST(StampHistory, KeepsTheSixteenNewest) {
  std::vector<std::int64_t> full;
  for (int id = 1; id <= 16; ++id) full.push_back(id);
  Setting::Stamp::SetStampHistoryIds(full);
  StampPopup::newStampHistory(99);
  const std::vector<std::int64_t> kept = Setting::Stamp::StampHistoryIds();
  ASSERT_EQ(kept.size(), 16u);
  EXPECT_EQ(kept.front(), 99);
  EXPECT_EQ(kept.back(), 15);
}

}  // namespace
}  // namespace olvane
