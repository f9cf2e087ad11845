#include "engine/controls/button.h"
#include "engine/input/app_events.h"
#include "engine/input/touch_router.h"
#include "engine/input/touches.h"
#include "engine/scene/clock.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using testing::ElementsAre;

constexpr Vec2 MIDDLE{360, 640};

class TouchLog : public Component, public TouchListener {
 public:
  void OnPress(bool down) override { lines.push_back(down ? "press" : "release"); }
  void OnClick() override { lines.push_back("click"); }
  void OnDragOut() override { lines.push_back("out"); }
  void OnDragOver() override { lines.push_back("over"); }

  std::vector<std::string> lines;
};

using TouchTest = ScreenTest;

TEST_F(TouchTest, TheFrontmostUnclippedAreaIsTouched) {
  const std::pair<const char*, const char*> cases[] = {
      {"later sibling", R"(<TouchArea/><TouchArea id="hit"/>)"},
      {"child", R"(<TouchArea><TouchArea id="hit"/></TouchArea>)"},
      {"depth", R"(<Widget depth="2" component="TouchArea" id="hit"/><Widget depth="1" component="TouchArea"/>)"},
      {"panel",
       R"(<Panel depth="1"><TouchArea id="hit"/></Panel><Panel><Widget depth="9" component="TouchArea"/></Panel>)"},
      {"camera", R"(<Object layer="8"><Camera order="1"/><TouchArea id="hit"/></Object><TouchArea/>)"},
      {"clipped", R"(<TouchArea id="hit"/><Panel clip="true" size="50" x="100"><TouchArea size="900"/></Panel>)"},
      {"hidden", R"(<TouchArea id="hit"/><TouchArea hidden="true"/><TouchArea enabled="false"/>)"},
      {"disabled button", R"(<TouchArea/><Button id="hit" interactable="false"/>)"},
  };
  for (const auto& [name, xml] : cases) {
    const Ref<SceneObject> shown = ShowXml(std::string("<Object>") + xml + "</Object>");
    EXPECT_TRUE(TouchArea::At(MIDDLE) == Get<TouchArea>("hit")) << name;
    shown->DestroyNow();
  }
}

TEST_F(TouchTest, AButtonSinksAndClicksOnlyWhenTheFingerLiftsOverIt) {
  const Ref<SceneObject> button = ShowXml(R"(<Button text="決定"/>)");
  const Ref<TouchLog> log = button->AddComponent<TouchLog>();
  int clicks = 0;
  button->Get<Button>()->onClick.Add([&] { clicks += TouchArea::Current() == button->Get<Button>(); });

  player.Press(MIDDLE + Vec2(118, 0));
  EXPECT_LT(button->LocalScale().x, 1);
  player.Release();
  player.Press(MIDDLE).MoveTo({360, 900}).Release();
  player.Press(MIDDLE).MoveTo({360, 900}).MoveTo(MIDDLE).Release();
  EXPECT_THAT(log->lines, ElementsAre("press", "release", "click", "press", "out", "release", "press", "out", "over",
                                      "release", "click"));
  EXPECT_EQ(button->LocalScale().x, 1);

  button->Get<Button>()->SetInteractable(false);
  player.TapAt(MIDDLE);
  button->Get<Button>()->SetInteractable(true);
  player.Press(MIDDLE);
  ShowXml(R"(<TouchArea name="blocker"/>)");
  player.Release();
  EXPECT_EQ(clicks, 2);
}

TEST_F(TouchTest, AHandlerMayDestroyItsOwnButton) {
  for (const auto event : {&TouchArea::onPress, &TouchArea::onRelease, &TouchArea::onClick}) {
    const Ref<SceneObject> button = ShowXml(R"(<Checkbox text="消える"/>)");
    ((*button->Get<TouchArea>()).*event).Add([button] { button->DestroyNow(); });
    player.Tap("消える").DoesNotSee("消える");
  }
}

TEST_F(TouchTest, EachPhaseLastsAFrameHoweverFastTheMouseIs) {
  window.Resize({1000, 640});
  std::optional<Swipe> swipe;
  Touches::Swiping().Add([&](const Swipe& latest) { swipe = latest; });
  window.Post({.type = WindowEvent::Type::PointerDown, .x = 500, .y = 320});
  window.Post({.type = WindowEvent::Type::PointerUp, .x = 500, .y = 220});

  RunFrame();
  EXPECT_TRUE(Touches::Began());
  EXPECT_EQ(Touches::Pointer(), MIDDLE);
  RunFrame();
  EXPECT_TRUE(Touches::Ended());
  EXPECT_EQ(Touches::Count(), 1);
  EXPECT_FLOAT_EQ(swipe.value().Length(), 200);
  EXPECT_FLOAT_EQ(swipe.value().Angle(), 90);
  RunFrame();
  EXPECT_EQ(Touches::Count(), 0);

  // A double tap within one frame is two taps, each with its own frames.
  for (int tap = 0; tap < 2; ++tap) {
    window.Post({.type = WindowEvent::Type::PointerDown, .x = 500, .y = 320});
    window.Post({.type = WindowEvent::Type::PointerUp, .x = 500, .y = 320});
  }
  for (int tap = 0; tap < 2; ++tap) {
    RunFrame();
    EXPECT_TRUE(Touches::Began()) << "tap " << tap;
    RunFrame();
    EXPECT_TRUE(Touches::Ended()) << "tap " << tap;
  }
}

// A cover that an effect raises for a while keeps the tap that it takes: the tap presses what lies beneath once the
// cover goes, however long it stayed, unless a handler of the cover used it (to skip the effect), or the screen moved
// on under it meanwhile, or the screen it was made on is no longer the one in front. While it waits, the control that
// it stands to press shows pressed under the cover, and stands up again once the tap is handed on or dropped: a kept
// tap showed nothing for as long as the effect played. Each step is told, so that a driver waits on under the cover.
TEST_F(TouchTest, ACoverThatKeepsTapsHandsTheLastOnOnceItGoes) {
  struct Case {
    const char* name;
    bool used;
    float coveredFor;
    bool movedOn;
    bool screenLeft;
    bool tappedSince;
    int clicks;
  };
  const Case cases[] = {
      {"handed on", false, 2, false, false, false, 1},
      {"handed on after a long effect", false, 40, false, false, false, 1},
      {"used by the cover", true, 2, false, false, false, 0},
      {"the screen moved on", false, 2, true, false, false, 0},
      {"the screen it was made on left", false, 2, false, true, false, 0},
      {"the player tapped elsewhere once the cover went", false, 2, false, false, true, 0},
  };
  Ref<SceneObject> screen;
  TouchRouter::SetScreen([&screen] { return screen; });
  std::string told;
  TouchRouter::SetTellKeptTap([&told](TouchRouter::KeptTapNews news) {
    told += news == TouchRouter::KeptTapNews::Kept       ? "kept "
            : news == TouchRouter::KeptTapNews::HandedOn ? "handed on"
                                                         : "let go";
  });
  for (const Case& each : cases) {
    told.clear();
    const Ref<SceneObject> shown =
        ShowXml(R"(<Object><Button id="under" text="攻撃"/><TouchArea id="cover" keepsTaps="true"/></Object>)");
    screen = shown;
    int clicks = 0;
    int coverClicks = 0;
    Get<Button>("under")->onClick.Add([&] { clicks++; });
    Get<TouchArea>("cover")->onClick.Add([&] {
      coverClicks++;
      if (each.used) TouchArea::UseTap();
    });
    player.TapAt(MIDDLE).TapAt(MIDDLE).Wait(each.coveredFor);
    const auto sunk = [this] { return Get<Button>("under")->Object()->LocalScale().x < 1; };
    EXPECT_EQ(sunk(), !each.used) << each.name << ": whether the button shows the tap taken";
    if (each.movedOn) Touches::ForgetKeptTap();
    // The same controls under the point, on a screen in front of the one the tap was made on.
    if (each.screenLeft) screen = root;
    EXPECT_EQ(clicks, 0) << each.name;
    Get<TouchArea>("cover")->Object()->SetActive(false);
    player.Wait(0.1f);
    EXPECT_EQ(clicks, 0) << each.name << ": the controls that the effect moved away have not settled yet";
    // Away from the button: the player's own next step, which the kept tap must not overtake.
    if (each.tappedSince) player.TapAt(MIDDLE + Vec2(0, 400));
    player.Wait(0.4f);
    EXPECT_EQ(coverClicks, 2) << each.name;
    EXPECT_EQ(clicks, each.clicks) << each.name;
    EXPECT_FALSE(sunk()) << each.name << ": the button stays pressed";
    EXPECT_EQ(told, each.used ? "" : each.clicks ? "kept handed on" : "kept let go") << each.name;
    shown->DestroyNow();
  }
  TouchRouter::SetScreen(nullptr);
  TouchRouter::SetTellKeptTap(nullptr);
}

// Taps at different places through a cover are the player's way ahead (a control, then a choice in what it opens):
// each presses its place in turn, once the one before has had time to open. A tap again at the same place is the same
// wish, and only a few are kept.
TEST_F(TouchTest, TapsKeptAtDifferentPlacesPressTheirPlacesInTurn) {
  ShowXml(R"(<Object>
    <Button id="first" size="200 200" pos="-200 0"/><Button id="second" size="200 200" pos="200 0"/>
    <Button id="third" size="200 200" pos="0 400"/><Button id="fourth" size="200 200" pos="0 -400"/>
    <TouchArea id="cover" size="720 1280" keepsTaps="true"/></Object>)");
  std::vector<std::string> pressed;
  for (const char* id : {"first", "second", "third", "fourth"}) {
    Get<Button>(id)->onClick.Add([&pressed, id] { pressed.push_back(id); });
  }
  const Vec2 first = MIDDLE + Vec2(-200, 0);
  player.TapAt(first).TapAt(first + Vec2(10, 10)).TapAt(MIDDLE + Vec2(200, 0)).TapAt(first);
  player.TapAt(MIDDLE + Vec2(0, 400)).TapAt(MIDDLE + Vec2(0, -400));
  Get<TouchArea>("cover")->Object()->SetActive(false);
  player.Wait(0.5f);
  EXPECT_THAT(pressed, ElementsAre("first"));
  EXPECT_LT(Get<Button>("second")->Object()->LocalScale().x, 1) << "the button that waits its turn shows no tap";
  EXPECT_LT(Get<Button>("first")->Object()->LocalScale().x, 1) << "a tap again at the first place waits for it";
  player.Wait(0.4f);
  EXPECT_THAT(pressed, ElementsAre("first", "second"));
  player.Wait(2);
  EXPECT_THAT(pressed, ElementsAre("first", "second", "first")) << "the fourth place and on are past what is kept";
  for (const char* id : {"first", "second", "third", "fourth"}) {
    EXPECT_EQ(Get<Button>(id)->Object()->LocalScale().x, 1) << id << " stays pressed";
  }
}

// A blocker's tap over a lasting control (the footer's, while a page changes) is kept for that control alone. A change
// of scene builds the footer again, whose control at the point takes it; a screen without one, or a window opened over
// it, takes none.
TEST_F(TouchTest, ABlockersTapIsKeptForTheLastingControlUnderIt) {
  struct Case {
    const char* name;
    bool footerGoes;
    // The button that lies at the point once the blocker goes, over the footer or in its place.
    const char* then;
    std::vector<std::string> pressed;
  };
  const Case cases[] = {
      {"the control stays", false, nullptr, {"footer"}},
      {"the footer built again", true, "again", {"again"}},
      {"a screen without it", true, "page", {}},
      {"a window over it", false, "window", {}},
  };
  for (const Case& each : cases) {
    const Ref<SceneObject> shown = ShowXml(R"(<Object><Button id="footer" lasting="true" size="200 200"/>
      <TouchArea id="blocker" size="720 1280" keepsLastingTaps="true"/></Object>)");
    std::vector<std::string> pressed;
    const auto count = [&](const char* id) { Get<Button>(id)->onClick.Add([&pressed, id] { pressed.push_back(id); }); };
    count("footer");
    player.TapAt(MIDDLE).Wait(0.5f);
    EXPECT_TRUE(pressed.empty()) << each.name << ": the blocker keeps the tap while it stands";
    if (each.footerGoes) Get<Button>("footer")->Object()->DestroyNow();
    EXPECT_FALSE(Touches::HasKeptTap()) << each.name << ": a tap kept for the footer is taken for an effect's";
    Ref<SceneObject> then;
    if (each.then) {
      const bool lasting = std::string_view(each.then) == "again";
      then = ShowXml(std::string(R"(<Button size="200 200" id=")") + each.then + R"(" lasting=")" +
                     (lasting ? "true" : "false") + R"("/>)");
      count(each.then);
    }
    Get<TouchArea>("blocker")->Object()->SetActive(false);
    player.Wait(1);
    EXPECT_EQ(pressed, each.pressed) << each.name;
    if (then) then->DestroyNow();
    shown->DestroyNow();
  }
}

// A window that went by itself keeps every touch for a moment: the player, whose eyes were on it, has not seen it go.
// One that a tap closed leaves the hand free at once, away from the tap that closed it.
TEST_F(TouchTest, AWindowThatWentByItselfKeepsTheTouchesThatComeAtOnce) {
  int clicks = 0;
  ShowXml(R"(<Button size="200 200"/>)")->Get<Button>()->onClick.Add([&] { clicks++; });
  const Vec2 away = MIDDLE + Vec2(0, 400);
  for (const bool byATap : {false, true}) {
    SCOPED_TRACE(byATap ? "closed by a tap" : "went by itself");
    clicks = 0;
    player.TapAt(away).Wait(byATap ? 0.1f : 2);
    TouchArea::WindowGone();
    player.TapAt(MIDDLE);
    EXPECT_EQ(clicks, byATap ? 1 : 0);
    player.Wait(TouchArea::WINDOW_GONE_SECONDS + 0.6f).TapAt(MIDDLE);
    EXPECT_EQ(clicks, byATap ? 2 : 1);
  }
}

TEST_F(TouchTest, TheWindowGivesBackPauseAndQuit) {
  std::vector<std::string> events;
  AppEvents::Back().Add([&] { events.push_back("back"); });
  AppEvents::Pause().Add([&](bool paused) { events.push_back(paused ? "pause" : "resume"); });
  AppEvents::Quit().Add([&] { events.push_back("quit"); });
  ShowXml(R"(<Button id="button"/>)")->Get<Button>()->onClick.Add([&] { events.push_back("click"); });

  player.Back().Press(MIDDLE).Minimize();
  const double pausedAt = Clock::Time();
  player.Wait(1);
  EXPECT_EQ(Clock::Time(), pausedAt);
  player.Restore().Release();
  window.Post({.type = WindowEvent::Type::Close});
  engine.Run();
  engine.Quit();
  EXPECT_THAT(events, ElementsAre("back", "pause", "resume", "pause", "quit"));
}

TEST_F(TouchTest, ThePlayerSaysWhatCoversAButton) {
  ShowXml(R"(<Object><Button text="決定"/><TouchArea name="Curtain"/></Object>)");
  EXPECT_THAT(Sight::AccessTo(*player.Find("決定")).obstacle, testing::HasSubstr("Curtain"));
  EXPECT_FALSE(player.CanTap("決定"));
}

}  // namespace
}  // namespace olvane
