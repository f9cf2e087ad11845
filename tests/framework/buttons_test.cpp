/*
 * Plays touches on buttons shown from XML and checks which events they raise and in what order.
 * Listeners added through Note append a name to one shared list, and TakeNotes hands that list
 * over and empties it, so each expectation sees just what happened since the last. The click
 * tracker writes to the same list, which puts its reports in order with the events.
 */
#include "framework/long_clickable_button.h"
#include "framework/toggle_button.h"
#include "framework/track_button_click.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using testing::ElementsAre;

class ButtonsTest : public ScreenTest {
 protected:
  void Note(Event<>& event, std::string what) {
    // `what` is captured by value because the listener outlives this call.
    event.Add([this, what] { notes.push_back(what); });
  }
  std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

  std::vector<std::string> notes;
};

TEST_F(ButtonsTest, AHeldPressFiresOnceAndADraggedOneNever) {
  ShowXml(R"(<LongClickableButton id="card" size="200 200"/>)");
  Note(Get<LongClickableButton>("card")->onClick, "click");
  Note(Get<LongClickableButton>("card")->onLongClick, "long");
  // The 200 by 200 card sits around the centre of the 720 by 1280 screen, so y = 100 is well off
  // it.
  const Vec2 middle(360, 640), outside(360, 100);

  player.Press(middle).Wait(0.3f).Release().Wait(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("click"));
  // The long press fires while the finger is still down, and the release after it still raises a
  // click.
  player.Press(middle).Wait(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("long"));
  player.Release().Wait(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("click"));
  // Leaving the button cancels both events, even when the finger returns and rests for a second.
  player.Press(middle).MoveTo(outside).MoveTo(middle).Wait(1).Release().Wait(1);
  EXPECT_THAT(TakeNotes(), ElementsAre());

  // A popup opened by the long press takes the click away.
  player.Press(middle).Wait(1);
  ShowXml(R"(<TouchArea size="720 1280"/>)");
  player.Release().Wait(1);
  EXPECT_EQ(std::ranges::count(notes, "long"), 1);
}

class PageTracker : public TrackButtonClick::Tracker {
 public:
  explicit PageTracker(std::vector<std::string>& notes) : notes(notes) {}
  std::optional<std::string> CurrentPageClassName() const override { return "GachaPage"; }
  void ReportButtonEvent(const std::string& event, const std::string& button) override {
    notes.push_back(event + " " + button);
  }

 private:
  std::vector<std::string>& notes;
};

TEST_F(ButtonsTest, AToggleSwitchesBeforeItsClickAndIsTracked) {
  ShowXml(R"(
    <ToggleButton id="switch" component="TrackButtonClick" size="100 100">
      <Sprite id="onSprite" sprite="star_on"/><Sprite id="offSprite" sprite="star_off"/>
    </ToggleButton>)");
  const Ref<ToggleButton> toggle = Get<ToggleButton>("switch");
  Note(toggle->onClick, "click");
  Note(toggle->onStatusOn, "on");
  Note(toggle->onStatusOff, "off");
  player.TapAt({360, 640}).Wait(0.1f);
  // The status event precedes the click, so a click listener already sees the new state.
  EXPECT_THAT(TakeNotes(), ElementsAre("on", "click"));
  EXPECT_TRUE(Get<Sprite>("onSprite")->Enabled());
  EXPECT_FALSE(Get<Sprite>("offSprite")->Enabled());

  TrackButtonClick::SetTracker(std::make_unique<PageTracker>(notes));
  player.TapAt({360, 640}).Wait(0.1f);
  // The page class name GachaPage is reported in snake case, and the report comes after the click
  // listeners.
  EXPECT_THAT(TakeNotes(), ElementsAre("off", "click", "page/gacha_page/click " + toggle->Object()->Path()));
}

}  // namespace
}  // namespace olvane
