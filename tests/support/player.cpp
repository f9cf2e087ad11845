/*
 * Turns a test's steps into window events and frames of the game. A step on a target goes through
 * Reach, which runs frames and scrolls lists until a touch would land, then PostPointer, which
 * notes what lies under the finger, and Post, which hands over one event and runs one frame. Waits
 * for a condition go through RunUntil, which counts frames, not real seconds. The finger's place
 * carries over between steps, so MoveTo and Release go on from the last touch. A wait that must
 * succeed ends in Fail, which throws.
 */
#include "tests/support/player.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "common/story/typing.h"
#include "engine/controls/button.h"
#include "engine/controls/input.h"
#include "engine/controls/scroll_view.h"
#include "engine/engine.h"
#include "engine/input/touch_area.h"
#include "engine/render/placement.h"
#include "engine/render/screen.h"
#include "engine/scene/component_class.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "tests/support/drawn_over.h"
#include "tests/support/shots.h"

namespace olvane {
namespace {

using EventType = WindowEvent::Type;

// 320 units in 0.12 s is about 2667 units a second.
constexpr float FLICK_LENGTH = 320;
constexpr float FLICK_SECONDS = 0.12f;
// Something that bobs for ever is tapped on the move after this long.
constexpr int MOST_FRAMES_TO_SETTLE = 40;
// What covers the screen while a change is on its way.
constexpr std::string_view BLOCKER = "touchBlocker";

// Rounds to the nearest frame, so a product that floating point leaves just under a whole number
// does not lose one.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * Engine::FRAME_RATE)); }

// A real finger never goes quite straight.
Vec2 Heading(Toward direction) {
  // In the order of Toward, whose value is the index: Left, Right, Up, Down. Up is positive y, as
  // points count from the bottom left.
  constexpr Vec2 HEADINGS[] = {{-1, 0.03f}, {1, 0.03f}, {0.03f, 1}, {0.03f, -1}};
  return HEADINGS[static_cast<int>(direction)];
}

// Whole texts come before parts of texts.
std::vector<Ref<SceneObject>> BestMatches(const Target& target) {
  const std::vector<Ref<SceneObject>> whole = target.Matches();
  return whole.empty() ? target.Matches(true) : whole;
}

// The first object in the order of the matches that a touch reaches wins; a covered one before it
// is passed over.
std::optional<Vec2> TapPoint(const std::vector<Ref<SceneObject>>& objects) {
  for (const Ref<SceneObject>& object : objects) {
    if (const std::optional<Vec2> point = Sight::AccessTo(*object).point) return point;
  }
  return std::nullopt;
}

Ref<Input> FirstFieldInReach() {
  for (const Ref<Input>& field : World::FindComponents<Input>()) {
    if (Sight::AccessTo(*field->Object()).point) return field;
  }
  return nullptr;
}

// A name that a template gives every object of its kind: an element's, or a row's place in its list.
bool IsKindName(const std::string& name) {
  // A component class's name counts as a kind too, and so does a name of digits alone, such as
  // "12".
  return name.empty() || name == "Object" || name == "Row" || name == "Column" || ComponentClass::Find(name) ||
         std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The rows of a list are one control: "picker_item003" and "00012_Unit" are "picker_item#" and "#_Unit".
static std::string RowsAsOne(const std::string& name) {
  std::string one;
  for (const char c : name) {
    const bool isDigit = c >= '0' && c <= '9';
    if (!isDigit) {
      // A run of digits adds one '#': "item003" gives "item#" at its first 0, and the next two
      // digits find the '#' already there.
      one += c;
    } else if (one.empty() || one.back() != '#') {
      one += '#';
    }
  }
  return one;
}

std::string TakerOf(const TouchArea& area) {
  const SceneObject& object = *area.Object();
  // From here on the sources go from the steadiest name to the vaguest, and the first that says
  // something wins.
  if (!IsKindName(object.Name())) return RowsAsOne(object.Name());
  if (const std::vector<std::string> calls = area.onClick.Calls(); !calls.empty()) return calls.front();
  // A caption, on one line, as the lists of ways hold one a line.
  const auto said = [](const Label& label) { return Replace(Replace(Trim(label.Text()), "\n", " "), "\t", " "); };
  if (const Ref<Button> button = object.Get<Button>(); button && button->Caption() && !said(*button->Caption()).empty())
    return said(*button->Caption());
  for (const Ref<Label>& label : object.GetAllInChildren<Label>()) {
    if (!said(*label).empty()) return said(*label);
  }
  // Climbs to the nearest holder with a name of its own: a control "Object" in a row "3" under
  // "Menu" becomes "Menu/Object".
  for (const SceneObject* holder = object.ParentPointer(); holder; holder = holder->ParentPointer()) {
    if (!IsKindName(holder->Name())) return RowsAsOne(holder->Name()) + "/" + object.Name();
  }
  return object.Name();
}

Player& Player::Tap(const Target& target, Where where) { return TapAt(Reach(target, where)); }

Player& Player::LongPress(const Target& target, float seconds, Where where) {
  return Press(Reach(target, where)).Wait(seconds).Release();
}

// Only the start is checked for reach; the end is the start plus `by`, wherever that lies.
Player& Player::Drag(const Target& target, Vec2 by, Where where) {
  const Vec2 from = Reach(target, where);
  return DragAt(from, from + by);
}

Player& Player::Swipe(const Target& target, Toward direction, Where where) {
  return Flick(Reach(target, where), direction);
}

Player& Player::Wheel(const Target& target, float notchesDown, Where where) {
  // The move puts the pointer over the target first and sets `finger`, from which the wheel event
  // takes its place.
  PostPointer(EventType::PointerMove, Reach(target, where));
  const Vec2 pixel = Screen::ToWindow(finger, game.window.Size());
  // The window counts notches upward, so 3 notches down are posted as -3.
  return Post({.type = EventType::Wheel, .x = pixel.x, .y = pixel.y, .wheelY = -notchesDown});
}

Player& Player::ScrollTo(const Target& target, Where where) {
  // A list that is still moving, or fading in with its page, takes no scroll yet: keep scrolling until it has.
  RunUntil(
      [&] {
        // ScrollToward moves the list as a side effect and returns true if it had to, so this
        // holds no sooner than a frame in which the list already stood in place. The result of
        // RunUntil is dropped because Sees reports the failure.
        const std::vector<Ref<SceneObject>> matches = BestMatches(target);
        return !matches.empty() && !ScrollToward(*matches.front()) && CanSee(target);
      },
      PATIENCE);
  return Sees(target, where);
}

Player& Player::TapAt(Vec2 point) { return Press(point).Release(); }

Player& Player::QuickTapAt(Vec2 point) {
  finger = point;
  const Vec2 pixel = Screen::ToWindow(point, game.window.Size());
  // Counted by hand, since Post would run a frame between the down and the up.
  inputs += 2;
  ++presses;
  ++releases;
  pressed = TouchArea::At(point);
  game.window.Post({.type = EventType::PointerDown, .x = pixel.x, .y = pixel.y});
  game.window.Post({.type = EventType::PointerUp, .x = pixel.x, .y = pixel.y});
  game.RunFrame();
  return *this;
}

Player& Player::Swipe(Toward direction) {
  // Starts half a flick before the middle, so that the stroke is centred: to the right it runs
  // from (200, 635.2) to (520, 644.8).
  return Flick(Screen::SIZE / 2.0f - Heading(direction) * FLICK_LENGTH / 2.0f, direction);
}

Player& Player::DragAt(Vec2 from, Vec2 to) { return Press(from).MoveTo(to).Wait(0.3f).Release(); }
Player& Player::Press(Vec2 point) { return PostPointer(EventType::PointerDown, point); }

Player& Player::MoveTo(Vec2 point, float seconds) {
  // Copied, because each PostPointer below overwrites `finger`.
  const Vec2 from = finger;
  // At least one step, so that a move of 0 seconds still arrives; the last step's fraction is 1,
  // which is the point itself.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    PostPointer(EventType::PointerMove, glm::mix(from, point, static_cast<float>(frame) / frames));
  }
  return *this;
}

Player& Player::Release() { return PostPointer(EventType::PointerUp, finger); }

Player& Player::Type(const std::string& text, Where where) {
  if (!Keyboard::Focused()) {
    if (!RunUntil([] { return bool(FirstFieldInReach()); }, PATIENCE)) Fail("No text field can be tapped.", where);
    // No frame has run since the wait found a field, so the second search finds it too.
    Tap(FirstFieldInReach()->Object(), where);
  }
  if (!game.window.TakesText()) Fail("The field did not take the keyboard.", where);
  // Control+A and Backspace empty the field first, so the text replaces what was there instead of
  // joining it.
  return PressKey(Key::A, true).PressKey(Key::Backspace).Post({.type = EventType::Text, .text = text});
}

Player& Player::Type(const Target& field, const std::string& text, Where where) {
  return Tap(field, where).Type(text, where);
}

Player& Player::PressKey(Key key, bool control) {
  ++presses;
  return Post({.type = EventType::KeyDown, .key = key, .control = control});
}

// One event, one frame: the game has stepped with this event before the next is posted.
Player& Player::Post(WindowEvent event) {
  ++inputs;
  game.window.Post(std::move(event));
  game.RunFrame();
  return *this;
}

Player& Player::Back() {
  // Set before the keys run their frames, so that whatever reads Touched() during them finds this
  // touch.
  touched = "the back key";
  // With a field focused, this extra Escape goes to the field, and the next one is left for the
  // page.
  if (Keyboard::Focused()) PressKey(Key::Escape);
  return PressKey(Key::Escape);
}

Player& Player::Restart() {
  touched = "a start";
  game.Restart();
  return *this;
}

Player& Player::Sees(const Target& target, Where where) { return WaitFor(target, PATIENCE, where); }

Player& Player::DoesNotSee(const Target& target, Where where) {
  // Checked before any frame runs, so a target that has not appeared yet passes at once; wait for
  // it to appear first where that matters.
  if (!RunUntil([&] { return !CanSee(target); }, PATIENCE)) Fail("Still sees " + target.ToString() + ".", where);
  return *this;
}

Player& Player::WaitFor(const Target& target, float seconds, Where where) {
  if (RunUntil([&] { return CanSee(target); }, seconds)) return *this;
  // Tells a target that exists but cannot be seen from one that is not there at all.
  const bool exists = !target.Matches(true).empty();
  Fail(target.ToString() + (exists ? " is out of view or faded out." : " did not appear."), where);
}

Player& Player::WaitFor(const std::function<bool()>& condition, float seconds, Where where) {
  if (!RunUntil(condition, seconds)) Fail(fmt::format("Waited {} s in vain.", seconds), where);
  return *this;
}

Player& Player::Wait(float seconds) {
  for (int frame = FramesIn(seconds); frame > 0; --frame) game.RunFrame();
  return *this;
}

Player& Player::Shot(const std::string& name, float settle, Where where) {
  Wait(settle);
  if (!RunUntil([] { return TextsBeingTyped() == 0; }, PATIENCE)) Fail("A text is still being typed.", where);
  game.Draw();
  // Saved before the checks below, so that a shot that fails them can still be looked at.
  SaveShot(game.window, name);
  // A tip stands beside what it speaks of: one laid over a button's caption hides the words it explains.
  if (const std::string over = TipOverAButton(); !over.empty()) Fail(over + " in the shot " + name, where);
  if (const std::string over = LabelOverALabel(); !over.empty()) Fail(over + " in the shot " + name, where);
  return *this;
}

bool Player::CanSee(const Target& target) const {
  // Being seen is enough here, even under a popup, while CanTap asks for a point that a touch
  // reaches.
  return std::ranges::any_of(target.Matches(true), [](const auto& object) { return Sight::Shows(*object); });
}

bool Player::CanTap(const Target& target) const { return TapPoint(BestMatches(target)).has_value(); }

std::vector<std::string> Player::VisibleTexts() const {
  std::vector<std::string> texts;
  for (const Ref<Label>& label : World::FindComponents<Label>()) {
    if (label->Enabled() && !label->Text().empty() && Sight::Shows(*label->Object())) {
      texts.push_back(label->PlainText());
    }
  }
  return texts;
}

Ref<SceneObject> Player::Find(const Target& target, Where where) {
  Sees(target, where);
  // Whole texts are tried before parts. No frame runs after Sees, so what it saw is still there
  // for the second pass.
  for (const bool partly : {false, true}) {
    for (const Ref<SceneObject>& object : target.Matches(partly)) {
      if (Sight::Shows(*object)) return object;
    }
  }
  return nullptr;
}

std::vector<bool> Player::ReachedOnceSettled(std::span<const Target> ways,
                                             const std::function<bool(const std::vector<bool>&)>& enough) {
  std::vector<bool> reached;
  std::vector<bool> before;
  int held = 0;
  RunUntil(
      [&] {
        reached.clear();
        for (const Target& way : ways) reached.push_back(CanTap(way));
        // Counts the frames in a row with the same answer for every way; one change in any of them
        // starts the count again.
        held = reached == before ? held + 1 : 0;
        before = reached;
        return held >= FramesIn(0.5f) && enough(reached);
      },
      PATIENCE);
  // If patience runs out this is the last reading, settled or not, so callers must not take it as
  // proof that the screen held still.
  return reached;
}

Player& Player::TapFirstOf(std::initializer_list<Target> ways, Where where) {
  const std::span<const Target> all(ways.begin(), ways.size());
  const std::vector<bool> reached =
      ReachedOnceSettled(all, [](const auto& reached) { return std::ranges::count(reached, true) > 0; });
  // The order of `ways` is the order of preference when several can be reached.
  for (std::size_t way = 0; way < reached.size(); ++way) {
    if (reached[way]) return Tap(all[way], where);
  }
  std::string problem = "Cannot tap any of";
  for (const Target& way : all) problem += " " + way.ToString();
  Fail(problem + ".", where);
}

bool Player::CanTapOnceSettled(const Target& target) {
  // Accepts any steady answer, so that "cannot be tapped" is an answer as well and does not wait
  // out the patience.
  return ReachedOnceSettled(std::span(&target, 1), [](const auto&) { return true; }).front();
}

bool Player::TapIfReached(const Target& target, float seconds) {
  const std::optional<Vec2> point = Reachable(target, seconds);
  if (point) TapAt(*point);
  return point.has_value();
}

std::optional<Vec2> Player::Reachable(const Target& target, float seconds) {
  std::optional<Vec2> point;
  int framesInReach = 0;
  const auto holdsStill = [&] {
    const std::vector<Ref<SceneObject>> matches = BestMatches(target);
    // Keeps the last frame's point to compare with this one. The first look has none, so at least
    // one frame runs before success, and a wait of 0 seconds never succeeds.
    const std::optional<Vec2> before = std::exchange(point, TapPoint(matches));
    // Scrolls only while no match can be reached. any_of serves as a loop that stops at the first
    // match whose list moved.
    if (!point) std::ranges::any_of(matches, [&](const auto& object) { return object && ScrollToward(*object); });
    // A shift under half a unit counts as still. The counter grows only on frames that moved, so a
    // bobbing target is taken on the 41st of them.
    return point && before && (glm::distance(*point, *before) < 0.5f || ++framesInReach > MOST_FRAMES_TO_SETTLE);
  };
  return RunUntil(holdsStill, seconds) ? point : std::nullopt;
}

Vec2 Player::Reach(const Target& target, Where where) {
  if (const std::optional<Vec2> point = Reachable(target, PATIENCE)) return *point;

  std::string problem = "Cannot tap " + target.ToString() + ":";
  for (const Ref<SceneObject>& object : BestMatches(target)) {
    // Each match is listed with what stands in its way, so a message that still ends in the colon
    // had no match.
    problem += fmt::format("\n  {} {}", object->Path(), Sight::AccessTo(*object).obstacle);
  }
  Fail(problem.ends_with(':') ? problem + " there is no such thing." : problem, where);
}

bool Player::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is looked at before the first frame and once more after the last: 3 frames give
  // up to 4 looks.
  for (int frame = FramesIn(seconds); !condition(); --frame) {
    if (frame <= 0) return false;
    game.RunFrame();
  }
  return true;
}

// Moves a list only if the player could have: a touch on it must reach it.
bool Player::ScrollToward(const SceneObject& object) {
  bool moved = false;
  // Starts at the parent and goes all the way up, so that a list within a list is moved in both.
  for (Ref<SceneObject> around = object.Parent(); around; around = around->Parent()) {
    const Ref<ScrollView> list = around->Get<ScrollView>();
    if (!list || list->IsMoving() || !Sight::AccessTo(*around).point) continue;
    const Vec2 wanted = list->PositionThatCenters(object);
    // Measured before the list is moved. A gap of 1 unit or less counts as in place, or callers
    // could go on scrolling for ever over rounding.
    moved |= glm::distance(wanted, list->Position()) > 1;
    list->SetPosition(wanted);
  }
  return moved;
}

Player& Player::Flick(Vec2 from, Toward direction) {
  // Lifts with no rest after the move, unlike DragAt, so the finger is still travelling when it
  // lets go.
  return Press(from).MoveTo(from + Heading(direction) * FLICK_LENGTH, FLICK_SECONDS).Release();
}

Player& Player::PostPointer(WindowEvent::Type type, Vec2 point) {
  finger = point;
  if (type == EventType::PointerDown) {
    ++presses;
    // Looked up before the event is posted, because the frame that handles it may change what lies
    // at the point.
    const Ref<TouchArea> area = TouchArea::At(point);
    pressed = area;
    if (!area) {
      touched = "the screen";
    } else if (area->Object()->Name() != BLOCKER) {
      touched = TakerOf(*area);
    }
  } else if (type == EventType::PointerUp) {
    ++releases;
    // A tap counts only if the finger comes up over the control it went down on; a drag that ends
    // elsewhere is a release but no tap.
    if (pressed && TouchArea::At(point) == pressed && pressed->Object()->Name() != BLOCKER) {
      ++taps;
      tapped = TakerOf(*pressed);
    }
  }
  const Vec2 pixel = Screen::ToWindow(point, game.window.Size());
  return Post({.type = type, .x = pixel.x, .y = pixel.y});
}

void Player::Fail(const std::string& problem, Where where) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  // Outside a running test there is no test info, and the shot then goes by this fixed name.
  const std::string name = test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "benchmark";
  game.Draw();
  const auto shot = SaveShot(game.window, "failed/" + name);
  // Line breaks within the texts are written out as \n, which keeps the list of what is seen on
  // one line.
  const std::string message = fmt::format("{}\nOn the screen: {}\nShot: {}", problem,
                                          Replace(Join(" | ", VisibleTexts()), "\n", "\\n"), shot.string());
  const int line = static_cast<int>(where.line());
  // Reported at `where`, the test's own line, which each step passes down. This alone would let
  // the test run on; the throw below ends it.
  ADD_FAILURE_AT(where.file_name(), line) << message;
  // GoogleTest takes this one for a failure that is already reported.
  throw testing::AssertionException({testing::TestPartResult::kFatalFailure, where.file_name(), line, message.c_str()});
}

}  // namespace olvane
