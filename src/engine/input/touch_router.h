#pragma once

#include <algorithm>
#include <deque>
#include <functional>

#include "base/geometry.h"
#include "base/ref.h"

namespace olvane {

class SceneObject;
class TouchArea;
class TouchListener;

// Follows one touch from press to release, and tells the areas concerned.
class TouchRouter {
 public:
  // A finger that has moved less than this has not moved.
  static constexpr float DRAG_DISTANCE = 12;

  // Tells the enabled listeners on the area's object. Any of them may destroy it, and one that throws is logged.
  static void Tell(const Ref<TouchArea>& area, const std::function<void(TouchListener&)>& news);
  static void Wheel(Vec2 position, Vec2 notches);

  // What the player is on now (the app's page): a tap kept on one screen dies with it, and is never handed to what
  // lies at its point on the next.
  using Screen = std::function<Ref<SceneObject>()>;
  static void SetScreen(Screen screen);
  // Told of each tap that no control took, as one on an empty place or on a screen still coming in: a driver that
  // waits for what a tap does learns that it does nothing.
  static void SetTellMissedTap(std::function<void()> tell);
  // What becomes of a tap that an effect's cover keeps: kept, then handed on to the control at its point once the
  // cover has gone, or let go (a screen that changed, a new touch, nothing there any more).
  enum class KeptTapNews { Kept, HandedOn, LetGo };
  // Told of each: a driver that waits for what a tap does waits on while its tap is kept.
  static void SetTellKeptTap(std::function<void(KeptTapNews)> tell);

  void Press(Vec2 at);
  void Move(Vec2 to);
  void Release();
  // Ends the touch without a click.
  void Cancel();
  // The taps kept at once, at most: a player who taps ahead through an effect names a control and then a choice in what
  // it opens, seldom more.
  static constexpr std::size_t MAX_KEPT_TAPS = 3;
  // A tap this close to the last one kept is the same wish again, kept once.
  static constexpr float SAME_PLACE = 48;
  // How long a point stays free of covers before its kept tap presses it, and how long after one kept tap the next
  // waits: long enough for the controls that an effect moved away to slide back, and for what a tap opened to stand.
  static constexpr double SETTLE_SECONDS = 0.4;

  // Once a frame: hands on the taps that a keeping area took, in their order, each when nothing that keeps taps has
  // lain over its point for a moment, however long the effect played, unless the player has touched the screen as it
  // stands since.
  void HandOnKeptTap();
  // Drops the kept taps: the screen has moved on under them (another page, a window that asks something).
  void ForgetKeptTap();
  // Whether a tap that a cover of an effect kept for whatever lies beneath waits; one kept for a lasting control
  // does not make the cover keep others.
  bool HasKeptTap() const {
    return std::ranges::any_of(kept, [](const KeptTap& tap) { return !tap.forLasting; });
  }

 private:
  void BeginDrag();
  void SetOver(bool value);
  void TellPress(bool down);

  void Keep(Vec2 at, const Ref<TouchArea>& target);
  // Drops the kept taps that pass the test, and the look of those that waited.
  template <class Test>
  void Drop(const Test& test);
  void Unshow(const Ref<TouchArea>& area);
  void ShowWhatTheyPress();

  struct KeptTap {
    Vec2 at{0};
    // The lasting control that a blocker's tap was kept for; none for one that an effect's cover kept.
    Ref<TouchArea> target;
    bool forLasting = false;
    // The screen it was made on.
    Ref<SceneObject> screen;
    // What it stands to press, which shows it pressed while it waits.
    Ref<TouchArea> shown;
  };
  // In the order they came. A tap at the place of the one before is the same wish again; one at another place is the
  // next step of the player's way, as a skill in the window that the first tap opens.
  std::deque<KeptTap> kept;
  // Since when the first kept tap's point has lain free, and when the last kept tap was handed on.
  double freeSince = -1;
  double lastHandedOn = -1;
  Ref<TouchArea> pressed;
  Vec2 start{0};
  Vec2 position{0};
  bool dragging = false;
  bool over = false;
  bool mayClick = false;
};

}  // namespace olvane
