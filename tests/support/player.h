#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <source_location>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/ref.h"
#include "engine/input/touch_area.h"
#include "platform/offscreen_window.h"
#include "tests/support/target.h"

namespace olvane {

// What a player sits in front of: a window, and a game behind it that runs a frame at a time.
class Playable {
 public:
  virtual ~Playable() = default;

  virtual void RunFrame() = 0;
  virtual void Draw() = 0;
  virtual void Restart() { throw std::logic_error("only a journey can restart"); }

  OffscreenWindow window;
};

enum class Toward { Left, Right, Up, Down };

// The name by which the ways between screens know a control that takes touches: its own name where the template gave
// it one, and otherwise the action its click calls, or its caption, or the name of what holds it, so that a control
// that a template left unnamed is told from its neighbours.
std::string TakerOf(const TouchArea& area);

// Plays the game through the window's own events. Each step waits, in game time, for what it needs. One that fails ends
// the test, says what was on the screen, and saves a shot of it. Points are on the screen: 720 x 1280 from the bottom
// left.
class Player {
 public:
  using Where = std::source_location;
  static constexpr float PATIENCE = 20;

  explicit Player(Playable& game) : game(game) {}

  // These wait until the target holds still and a touch would reach it, scrolling the lists round it if need be.
  Player& Tap(const Target& target, Where where = Where::current());
  Player& LongPress(const Target& target, float seconds = 1, Where where = Where::current());
  Player& Drag(const Target& target, Vec2 by, Where where = Where::current());
  // A quick flick.
  Player& Swipe(const Target& target, Toward direction, Where where = Where::current());
  Player& Wheel(const Target& target, float notchesDown, Where where = Where::current());
  // Scrolls to something that need take no touches.
  Player& ScrollTo(const Target& target, Where where = Where::current());

  // These touch whatever is there, at once.
  Player& TapAt(Vec2 point);
  // A touch whose down and up reach the window within one frame, as a quick click on a slow machine does.
  Player& QuickTapAt(Vec2 point);
  Player& Swipe(Toward direction);
  // Rests before it lifts, so that nothing flies on.
  Player& DragAt(Vec2 from, Vec2 to);
  Player& Press(Vec2 point);
  Player& MoveTo(Vec2 point, float seconds = 0.2f);
  Player& Release();

  // Replaces the text of the field that has the keyboard, or else of the first field that can be tapped.
  Player& Type(const std::string& text, Where where = Where::current());
  Player& Type(const Target& field, const std::string& text, Where where = Where::current());
  Player& PressKey(Key key, bool control = false);
  Player& Post(WindowEvent event);
  Player& Back();
  Player& Minimize() { return Post({.type = WindowEvent::Type::Minimized}); }
  Player& Restore() { return Post({.type = WindowEvent::Type::Restored}); }
  // Quits and starts again: only the data folder and the server remain.
  Player& Restart();

  // A text may be part of a longer one. What lies under a popup is still seen.
  Player& Sees(const Target& target, Where where = Where::current());
  // Waits until it is gone.
  Player& DoesNotSee(const Target& target, Where where = Where::current());
  Player& WaitFor(const Target& target, float seconds, Where where = Where::current());
  Player& WaitFor(const std::function<bool()>& condition, float seconds = PATIENCE, Where where = Where::current());
  Player& Wait(float seconds);
  // Lets `settle` seconds pass first, so that what has just opened is in place, and then waits for the texts that
  // are being typed out to be whole.
  Player& Shot(const std::string& name, float settle = 0.6f, Where where = Where::current());

  // These three answer at once.
  bool CanSee(const Target& target) const;
  bool CanTap(const Target& target) const;
  std::vector<std::string> VisibleTexts() const;
  // Waits until it is seen.
  Ref<SceneObject> Find(const Target& target, Where where = Where::current());
  // Waits until it can be tapped, and gives the point.
  Vec2 Reach(const Target& target, Where where = Where::current());
  // Taps the first of `ways` that a touch reaches, once which of them it reaches has held for half a second: a test
  // that takes one of several ways by what it can tap takes it for what the screen shows, never for the frame it looked
  // at.
  Player& TapFirstOf(std::initializer_list<Target> ways, Where where = Where::current());
  // Whether a touch reaches it, once that has held for half a second.
  bool CanTapOnceSettled(const Target& target);
  // Taps it once it can, as `Tap` does, unless it cannot be reached for that long: then says so, and fails nothing.
  bool TapIfReached(const Target& target, float seconds = PATIENCE);
  // How many touches, moves and keys the player has given the window.
  int Inputs() const { return inputs; }
  // Where the finger last touched.
  Vec2 Finger() const { return finger; }
  // How many times the finger has come up, and the control that it last went down on (none where it lay on none).
  int Releases() const { return releases; }
  const Ref<TouchArea>& Pressed() const { return pressed; }
  // What the player last touched: the control that a touch went down on (`TakerOf`), "the screen" where none lies,
  // "the back key" or "a start". A touch on the blocker that covers the screen while a change is on its way is not
  // counted: the touch before it led there.
  const std::string& Touched() const { return touched; }
  // Called once the screen has changed to a page: what changes it next without a touch, changes it by itself.
  void TouchLedOn() { touched = "by itself"; }
  // How many touches have come up on the control that they went down on, and the last of them (`TakerOf`).
  int Taps() const { return taps; }
  const std::string& Tapped() const { return tapped; }
  // How many touches have gone down and keys been pressed: the moments at which the player acts on what the screen
  // shows.
  int Presses() const { return presses; }

 private:
  bool RunUntil(const std::function<bool()>& condition, float seconds);
  std::optional<Vec2> Reachable(const Target& target, float seconds);
  // Which of `ways` a touch reaches, once that has held for half a second and `enough` holds of it.
  std::vector<bool> ReachedOnceSettled(std::span<const Target> ways,
                                       const std::function<bool(const std::vector<bool>&)>& enough);
  bool ScrollToward(const SceneObject& object);
  Player& Flick(Vec2 from, Toward direction);
  Player& PostPointer(WindowEvent::Type type, Vec2 point);
  [[noreturn]] void Fail(const std::string& problem, Where where);

  Playable& game;
  Vec2 finger{0};
  int inputs = 0;
  int releases = 0;
  std::string touched = "a start";
  Ref<TouchArea> pressed;
  int taps = 0;
  std::string tapped;
  int presses = 0;
};

}  // namespace olvane
