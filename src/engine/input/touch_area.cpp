/*
 * Decides which area gets a touch at a point, and when a touch is held back because something has
 * just gone from under the hand. A lookup takes the frontmost area, then checks it against the
 * predicates set from outside and the wake. TakeTouchDown must run for a touch coming down, since
 * it records the time and place by which later touches are judged. Raise runs an area's handlers
 * and notes whose they are.
 */
#include "engine/input/touch_area.h"

#include <algorithm>
#include <utility>

#include "base/per_run.h"
#include "engine/input/touch_router.h"
#include "engine/render/camera.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace olvane {

DEFINE_COMPONENT(TouchArea, FIELDS(drags, reach, keepsTaps, keepsLastingTaps, lasting));

namespace {

// A finger may wander this far off what it has pressed, which also makes up for a button that shrinks under it.
constexpr float PRESSED_REACH = 20;

PerRun<Ref<TouchArea>> current;
// Areas for which this returns true are passed over, so the touch reaches what lies behind them.
PerRun<TouchArea::Cover> cover;
// Unlike a cover, an area for which this returns true still blocks what lies behind it, but the
// touch goes to nobody.
PerRun<TouchArea::Cover> stillOpening;
PerRun<bool> tapUsed;

// The taps of the hand, and the wake of what went from under it, in seen time.
struct Hand {
  double lastDown = -1;
  Vec2 lastAt{0};
  bool lastInWake = false;
  // The wake: since when, and until when it keeps every touch. None while `since` is below 0.
  double since = -1;
  double whole = -1;
};
PerRun<Hand> hand;
PerRun<TouchArea::Cover> spared;
PerRun<std::function<void()>> beforeTouchDown;

// Whether the wake keeps a touch that comes down at that point now.
bool Keeps(Vec2 screen, const Ref<TouchArea>& front) {
  const Hand& state = *hand;
  if (state.since < 0) return false;
  const double now = Clock::SeenTime();
  // This limit counts from the last LeaveWake and holds however far `whole` reaches.
  if (now - state.since >= TouchArea::WAKE_MOST_SECONDS) return false;
  if (front && *spared && (*spared)(*front->Object())) return false;
  if (now < state.whole) return true;
  // Past `whole`, the wake still keeps a touch that carries on a quick series of taps in one
  // place. Kept touches are recorded too, so steady tapping stays kept until the limit above.
  return state.lastDown >= 0 && now - state.lastDown < TouchArea::HAND_PACE_SECONDS &&
         glm::distance(screen, state.lastAt) <= TouchArea::HAND_PLACE;
}

Ref<TouchArea> FrontmostAt(Vec2 screen, const TouchArea* skipped = nullptr, bool underCovers = false) {
  Ref<TouchArea> front;
  Placement::DrawOrder frontOrder;
  for (const Ref<TouchArea>& area : World::FindComponents<TouchArea>()) {
    if (area.Get() == skipped || !area->ActiveAndEnabled() || !area->Contains(screen)) continue;
    if (underCovers && (area->KeepsTaps() || area->KeepsLastingTaps())) continue;
    if (*cover && (*cover)(*area->Object())) continue;
    Placement::DrawOrder order = Placement(*area->Object()).Order();
    // Of two with equal order, the one found later wins.
    if (front && order < frontOrder) continue;
    front = area;
    frontOrder = std::move(order);
  }
  return front;
}

}  // namespace

Ref<TouchArea> TouchArea::At(Vec2 screen) { return Beneath(screen, nullptr); }

Ref<TouchArea> TouchArea::Beneath(Vec2 screen, const Ref<TouchArea>& above) {
  const Ref<TouchArea> front = FrontmostAt(screen, above ? above.Get() : nullptr);
  if (!front || (*stillOpening && (*stillOpening)(*front->Object())) || Keeps(screen, front)) return nullptr;
  // The nearest enclosing area that catches touches gets them in place of the area inside it.
  for (const SceneObject* around = front->Object()->ParentPointer(); around; around = around->ParentPointer()) {
    const Ref<TouchArea> area = around->Get<TouchArea>();
    if (area && area->ActiveAndEnabled() && area->CatchesTouches()) return area;
  }
  return front;
}

// Passes over areas that keep taps, and asks neither the wake nor the areas around the one it
// finds.
Ref<TouchArea> TouchArea::UnderCovers(Vec2 screen) {
  const Ref<TouchArea> front = FrontmostAt(screen, nullptr, true);
  if (!front || (*stillOpening && (*stillOpening)(*front->Object()))) return nullptr;
  return front;
}

void TouchArea::SetCover(Cover value) { *cover = std::move(value); }

void TouchArea::LeaveWake(float seconds) {
  Hand& state = *hand;
  const double now = Clock::SeenTime();
  state.since = now;
  // A shorter wake does not cut short a longer one that still runs.
  state.whole = std::max(state.whole, now + seconds);
}

void TouchArea::WindowGone() {
  const bool tapped = hand->lastDown >= 0 && Clock::SeenTime() - hand->lastDown < HAND_PACE_SECONDS;
  // With 0 seconds only the rule for a quick series in one place is left, so a tap elsewhere gets
  // through at once.
  LeaveWake(tapped ? 0 : WINDOW_GONE_SECONDS);
}

bool TouchArea::InWake(Vec2 screen) { return Keeps(screen, FrontmostAt(screen)); }

bool TouchArea::TouchInWake() { return hand->lastInWake; }

// Before the first touch, a time so long ago that nothing takes it for recent.
double TouchArea::LastTouchDown() { return hand->lastDown >= 0 ? hand->lastDown : -1e9; }

void TouchArea::SetSparedByWakes(Cover value) { *spared = std::move(value); }

void TouchArea::SetBeforeTouchDown(std::function<void()> tell) { *beforeTouchDown = std::move(tell); }

bool TouchArea::TakeTouchDown(Vec2 screen) {
  if (*beforeTouchDown) (*beforeTouchDown)();
  Hand& state = *hand;
  // Judged before the time and place below are overwritten, or each touch would be compared with
  // itself and seem part of a series.
  const bool kept = InWake(screen);
  // The first touch that gets through ends the wake.
  if (!kept) state.since = state.whole = -1;
  state.lastDown = Clock::SeenTime();
  state.lastAt = screen;
  state.lastInWake = kept;
  return kept;
}

void TouchArea::TakeBackKey() {
  Hand& state = *hand;
  state.since = state.whole = -1;
  // The key counts as a tap in time but not in place: if a window goes right after it, WindowGone
  // leaves only the series rule, which the far point then never meets.
  state.lastDown = Clock::SeenTime();
  // Near no point of the screen.
  state.lastAt = Vec2(-HAND_PLACE * 100);
  state.lastInWake = false;
}

void TouchArea::SetStillOpening(Cover value) { *stillOpening = std::move(value); }

Ref<TouchArea> TouchArea::Current() { return *current; }

bool TouchArea::Contains(Vec2 screen) const {
  const Rect box = Object()->Box();
  if (box.Empty()) return false;
  const Placement placement(*Object());
  if (!placement.GetCamera() || !placement.Clip().Contains(screen)) return false;
  const std::optional<Vec2> local = placement.ScreenToLocal(screen);
  const float margin = reach + (pressed ? PRESSED_REACH : 0);
  return local && Rect{box.min - margin, box.max + margin}.Contains(*local);
}

Rect TouchArea::TouchBounds() const {
  const Rect box = Object()->Box();
  if (box.Empty()) return {};
  const Placement placement(*Object());
  if (!placement.GetCamera()) return {};
  // The room given to a finger already pressing is left out here, unlike in Contains.
  return placement.Bounds({box.min - reach, box.max + reach}).Intersect(placement.Clip());
}

bool TouchArea::TakesDrag(Vec2 movement) const {
  // A movement of (6, -4) is sideways; one of (5, 5) counts as vertical.
  const bool sideways = std::abs(movement.x) > std::abs(movement.y);
  return drags == Drags::Any || drags == (sideways ? Drags::Horizontal : Drags::Vertical);
}

// The mark is cleared before the listeners run, so that TapWasUsed tells afterwards whether one of
// them used this tap.
void TouchArea::Click() {
  *tapUsed = false;
  TouchRouter::Tell(this, &TouchListener::OnClick);
}

void TouchArea::UseTap() { *tapUsed = true; }

bool TouchArea::TapWasUsed() { return *tapUsed; }

void TouchArea::OnPress(bool down) {
  pressed = down;
  Raise(down ? onPress : onRelease);
}

void TouchArea::Raise(Event<>& handlers) {
  // Handlers may raise those of another area, so the outer one is put back afterwards.
  const Ref<TouchArea> outer = std::exchange(*current, this);
  handlers();
  *current = outer;
}

}  // namespace olvane
