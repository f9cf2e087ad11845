/*
 * Checks a pager by the page numbers on its active buttons and by the pages it asks for when
 * tapped. The fixture builds one pager from XML, and Groups() flattens its footer into text, so
 * that a whole layout is compared as a single string. One test walks through layouts, the other
 * drives the arrows and buttons through the player.
 */
#include "base/text.h"
#include "shell/chrome/pager_footer_anchor.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

class PagerFooter : public ScreenTest {
 protected:
  PagerFooter() {
    ShowXml(R"(<Object><PagerFooter id="pager"/></Object>)");
    pager = Get<PagerFooterAnchor>("pager");
  }

  // From the earliest group to the latest.
  std::string Groups() const {
    std::vector<std::string> groups;
    for (const auto& [key, group] : pager->Footer()->Groups()) {
      std::vector<int> pages;
      for (const auto& button : group->Buttons()) {
        if (button->ActiveSelf()) pages.push_back(button->page);
      }
      // Inserting at the front reverses the footer's own order. A group with no active button
      // still adds an empty entry, so it would show up as a stray separator.
      groups.insert(groups.begin(), Join(" ", pages));
    }
    return Join(" | ", groups);
  }

  Ref<PagerFooterAnchor> pager;
};

TEST_F(PagerFooter, FarGroupsJumpToTheEnds) {
  const std::tuple<int, int, const char*> cases[]{
      {1, 3, "1 2 3"},
      {7, 12, "1 2 3 4 5 | 6 7 8 9 10 | 11 12"},
      {1, 500, "1 2 3 4 5 | 6 7 8 9 10 | 11 12 13 14 15 | 50 100 150 200 250 | 300 400 500"},
      {500, 500, "200 100 1 | 450 400 350 300 250 | 486 487 488 489 490 | 491 492 493 494 495 | 496 497 498 499 500"},
      {48, 60, "1 | 36 37 38 39 40 | 41 42 43 44 45 | 46 47 48 49 50 | 51 52 53 54 55 | 56 57 58 59 60"},
  };
  for (const auto& [current, total, expected] : cases) {
    pager->Show(current, total, {});
    EXPECT_EQ(Groups(), expected);
  }
  pager->Show(1, 1, {});
  EXPECT_FALSE(pager->ActiveSelf());
}

TEST_F(PagerFooter, ArrowsSlideAndATapAsksForThePage) {
  std::vector<int> asked;
  // Named as a std::function because each tap shows the pager again with this same callback.
  const std::function<void(int)> load = [&](int page) {
    asked.push_back(page);
    pager->Show(page, 12, load);
  };
  pager->Show(7, 12, load);
  player.Shot("shell/pager").Tap("rightButton").Tap("12").DoesNotSee("rightButton").Tap("leftButton").Tap("6");
  // Four taps leave two entries: the arrows ask for no page.
  EXPECT_EQ(asked, (std::vector{12, 6}));
}

}  // namespace
}  // namespace olvane
