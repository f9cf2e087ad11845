/*
 * Checks two rules that the skill popups share: how a cost is written and coloured, and how often
 * a popup redraws. Each cost is drawn into a fresh label. The redraw clock is driven first with
 * times passed in by hand, then through the engine's Clock, whose time scale outlives a test and
 * so is put back at the end.
 */
#include "guildbattle/live/skill_item_view.h"

#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "tests/support/frames.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using SkillItemViewTest = ScreenTest;
using namespace SkillItemView;

// Both skill popups draw an item's cost by one rule; only what a shortfall of AP does to the colour differs.
TEST_F(SkillItemViewTest, ACostIsWhiteWhileUsableRedWhenShortOfApAndGreyOtherwise) {
  const Color grey = Color::Rgb(0xBCBCBC), pink = Color::Rgb(0xFF00FF);
  const struct {
    int state;
    bool keepColourWhenShort;
    const char* text;
    Color colour;
  } cases[] = {
      {STATE_AVAILABLE, false, "12", Color::White()},
      {STATE_AVAILABLE, true, "12", Color::White()},
      {STATE_NOT_AP_ENOUGH, false, "[FF0000]12[-]", Color::White()},
      {STATE_NOT_AP_ENOUGH, true, "[FF0000]12[-]", pink},
      {STATE_NOT_REMAIN_NUM, true, "12", grey},
      {STATE_NOT_HP_ENOUGH, false, "12", grey},
      {STATE_NOT_PROPERTY_CHECK_PASS, true, "12", grey},
  };
  for (const auto& one : cases) {
    const Ref<Label> label = ShowXml("<Label/>")->Get<Label>();
    // Pink stands for a colour that the label already had, so a kept colour can be told from one
    // that ShowCost set.
    label->SetColor(pink);
    ShowCost(label, 12, one.state, one.keepColourWhenShort);
    EXPECT_EQ(label->Text(), one.text) << one.state;
    EXPECT_EQ(label->GetColor(), one.colour) << one.state << " " << one.keepColourWhenShort;
    label->Object()->DestroyNow();
  }
}

TEST_F(SkillItemViewTest, ThePopupRedrawsAtMostOnceASecondWhileItShowsUnlessForced) {
  RefreshClock clock;
  EXPECT_TRUE(clock.Due(100, true, false)) << "the first time";
  EXPECT_FALSE(clock.Due(100.5, true, false));
  EXPECT_TRUE(clock.Due(100.5, false, true)) << "forced, even hidden";
  // 101.2 is 1.2 s after the first redraw but only 0.7 s after the forced one at 100.5, so forcing
  // restarts the second.
  EXPECT_FALSE(clock.Due(101.2, true, false)) << "a second from the forced one";
  EXPECT_FALSE(clock.Due(102, false, false)) << "hidden";
  // The hidden call at this same time used nothing up: 1.5 s have passed since 100.5.
  EXPECT_TRUE(clock.Due(102, true, false));
}

TEST_F(SkillItemViewTest, ThePopupsCountTheirSecondInGameTime) {
  const float scale = Clock::TimeScale();
  RefreshClock clock;
  EXPECT_TRUE(clock.Due(true, false));
  Clock::SetTimeScale(0);
  StepSeconds(2);
  EXPECT_FALSE(clock.Due(true, false)) << "two seconds went by, but none of the game's";
  Clock::SetTimeScale(1);
  StepSeconds(1.1f);
  EXPECT_TRUE(clock.Due(true, false));
  Clock::SetTimeScale(scale);
}

}  // namespace
}  // namespace olvane
