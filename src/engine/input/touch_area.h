#pragma once

#include <functional>

#include "base/enum.h"
#include "engine/input/touch_listener.h"
#include "engine/scene/component.h"

namespace olvane {

// Takes the touches on its object's box, which then reach nothing behind it. It draws nothing. Touches go through one
// that is not enabled, and through the parts of it that a panel clips.
class TouchArea : public Component, public TouchListener {
  COMPONENT(TouchArea, Component);

 public:
  NESTED_ENUM(Drags, None, Horizontal, Vertical, Any);

  // Whether a window above the object, by an order other than the drawing's, takes every touch on it.
  using Cover = std::function<bool(const SceneObject&)>;

  // What a finger that came down at this point of the screen would press. Null for nothing.
  static Ref<TouchArea> At(Vec2 screen);
  // What it would press there if `above` were not there.
  static Ref<TouchArea> Beneath(Vec2 screen, const Ref<TouchArea>& above);
  // What it would press there were no cover that keeps taps there: what a kept tap stands to press.
  static Ref<TouchArea> UnderCovers(Vec2 screen);
  // The app's windows stack in an order of their own, which a window moved into a page of its own need not draw by:
  // a touch never reaches an area that the cover names, wherever it is drawn.
  static void SetCover(Cover cover);
  // Whether the object lies in a window that has not yet stood long enough to be aimed at: a touch whose front-most
  // area it is presses nothing, neither that area nor what lies behind it.
  static void SetStillOpening(Cover stillOpening);
  // The one whose click handlers are running.
  static Ref<TouchArea> Current();

  // What just went from under the player's hand: words that came to their end, a window that closed. For `seconds`
  // every touch that comes down was meant for it; after that, so is each that goes on at the pace and the place of
  // the taps before it, as a hand that taps through lines goes on for a moment once they are gone, for at most
  // `WAKE_MOST_SECONDS`. Such a touch presses nothing, neither a control nor what lies behind the controls. The first
  // touch that presses something else ends it.
  static void LeaveWake(float seconds);
  // For a window that has gone: its wake keeps every touch for a moment only when it went by itself, with no tap on
  // it just before, since the player, whose eyes were on it, cannot yet have seen it go.
  static void WindowGone();
  // Whether a touch that came down there now would be one of those, and whether the one now down was.
  static bool InWake(Vec2 screen);
  static bool TouchInWake();
  // The `Clock::SeenTime` at which the last touch came down; far in the past before the first.
  static double LastTouchDown();
  // What the wakes never keep, as the control that a lesson points at, whose tap is the lesson's next step.
  static void SetSparedByWakes(Cover spared);
  // Asked as each touch comes down, before its wake is looked at, to tell of what has gone since the frame's updates
  // (`WindowGone`): a window that closed late in the frame before is gone for this touch.
  static void SetBeforeTouchDown(std::function<void()> tell);
  // For `TouchRouter`, as each touch comes down: gives whether the wake keeps it.
  static bool TakeTouchDown(Vec2 screen);
  // The back key: the player acts, at no place of the screen. A window that it closes went under the hand, and a wake
  // that stood is over.
  static void TakeBackKey();
  // How far apart and how close together the taps of one hand going on come.
  static constexpr double HAND_PACE_SECONDS = 0.5;
  static constexpr float HAND_PLACE = 120;
  // How long a window that went by itself keeps every touch: a player's reaction.
  static constexpr float WINDOW_GONE_SECONDS = 0.3f;
  static constexpr double WAKE_MOST_SECONDS = 4;

  bool Contains(Vec2 screen) const;
  // The box on the screen that holds every point it takes a touch at while no finger presses it: its own box and its
  // reach, as far as a panel lets them show.
  Rect TouchBounds() const;
  bool IsPressed() const { return pressed; }

  bool TakesDrag(Vec2 movement) const;
  // Whether it takes a new touch away from the controls inside it, as a list does while it flies.
  virtual bool CatchesTouches() const { return false; }
  // Returns whether it used the turn, which otherwise goes to the area round it.
  virtual bool OnWheel(Vec2 notches) { return false; }

  // Tells the object's listeners of a click, as a finger would.
  void Click();
  // Called by a click handler of a keeping area when the tap did its work there (it skipped what the area covers), so
  // that the tap is not also handed on.
  static void UseTap();
  // Whether the handlers of the last click called `UseTap`.
  static bool TapWasUsed();
  bool KeepsTaps() const { return keepsTaps; }
  void SetKeepsTaps(bool keeps) { keepsTaps = keeps; }
  // A cover that lies over the screen while it changes (a blocker): a tap on it over a lasting control is kept for
  // that control, and pressed once no cover lies over its point, if that control still lies there.
  bool KeepsLastingTaps() const { return keepsLastingTaps; }
  void SetKeepsLastingTaps(bool keeps) { keepsLastingTaps = keeps; }
  // A control that stays where it is while the screen under it changes, as the footer's areas do.
  bool IsLasting() const { return lasting; }
  // A tap that a cover kept waits to press this area, or waits no longer: the area shows it as it shows a finger on
  // it, so that the player sees the tap was taken.
  virtual void ShowTapKept(bool /*kept*/) {}

  void OnPress(bool down) override;
  void OnClick() override { Raise(onClick); }
  void OnDrag(Vec2 delta) override { onDrag(delta); }
  void OnDragOut() override { onDragOut(); }

  Event<> onClick{this, "click"};
  Event<> onPress{this, "press"};
  Event<> onRelease{this, "release"};
  Event<> onDragOut{this, "dragOut"};
  Event<Vec2> onDrag{this, "drag"};

 protected:
  // Runs the handlers with this as the current area.
  void Raise(Event<>& handlers);

  // Drags that way are this area's, even those that begin on a control inside it, and end in no click.
  Drags drags = Drags::None;

 private:
  // How far beyond its box it reaches.
  float reach = 0;
  // A cover that lies over a screen only for a while (an effect that plays): a tap on it that its handlers leave
  // unused is kept, and once no such cover lies over its point, it presses what lies there then.
  bool keepsTaps = false;
  bool keepsLastingTaps = false;
  bool lasting = false;
  bool pressed = false;
};

}  // namespace olvane
