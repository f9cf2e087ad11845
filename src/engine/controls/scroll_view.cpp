/*
 * Keeps a scroll position, counted from the content's left and top edges, and moves the content to
 * match it once a frame. `LateUpdate` lets `Advance` choose what drives the position: the finger,
 * a glide towards `goal`, or a flight with the `velocity` left by a drag. `Place` then turns it
 * into the content's local position and updates the bar. The position may leave the range from 0
 * to `Range` during a drag or a flight, and is brought back by a glide.
 */
#include "engine/controls/scroll_view.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/controls/arrangement.h"
#include "engine/controls/extent.h"
#include "engine/controls/scroll_bar.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"

namespace olvane {

DEFINE_COMPONENT(ScrollView, FIELDS(margin, centerOnChild), ACTIONS(ResetPosition));

namespace {

// From a position to the movement of the content, and back.
constexpr Vec2 FLIP{-1, 1};

// Rates are the shares lost per second, as exponents; speeds are in units per second.
constexpr float FRICTION = 3.5f;
constexpr float FRICTION_PAST_END = 40;
constexpr float GLIDE_RATE = 14;
constexpr float SPEED_SMOOTHING = 30;
constexpr float SLOWEST = 20;
constexpr float CATCH_SPEED = 200;
constexpr float PULL_PAST_END = 0.4f;
constexpr float WHEEL_STEP = 120;
constexpr float NEAR_ENOUGH = 0.5f;

// Makes the motion independent of the frame rate: two steps of half the time multiply to the same
// share. A rate of 14 leaves about a quarter after 0.1 seconds.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

ScrollView::ScrollView() : scrollBar(this, "scrollBar", Need::Optional) { drags = Drags::Vertical; }
ScrollView::~ScrollView() = default;

// A view that takes no drags scrolls on neither side: its content stays where it was laid out.
Vec2 ScrollView::Axes() const {
  if (drags == Drags::None) return Vec2(0);
  return {drags == Drags::Vertical ? 0 : 1, drags == Drags::Horizontal ? 0 : 1};
}

Rect ScrollView::View() const { return {Object()->Box().min + margin, Object()->Box().max - margin}; }

Rect ScrollView::ContentExtent() const { return ExtentOfChildren(*content).value_or(Rect()); }

// Zero on an axis that does not scroll or whose content fits, which `OnDrag` and `OnWheel` use to
// tell that nothing can move there.
Vec2 ScrollView::Range() const { return glm::max(ContentExtent().Size() - View().Size(), 0.0f) * Axes(); }

float ScrollView::Amount() const {
  const int axis = drags == Drags::Horizontal ? 0 : 1;
  const float range = Range()[axis];
  return range > 0 ? std::clamp(position[axis] / range, 0.0f, 1.0f) : 0;
}

void ScrollView::SetPosition(Vec2 wanted) {
  StopMoving();
  position = Clamped(wanted);
  Place();
}

void ScrollView::GlideTo(Vec2 wanted) {
  velocity = Vec2(0);
  goal = Clamped(wanted);
}

void ScrollView::StopMoving() {
  velocity = Vec2(0);
  goal.reset();
}

Vec2 ScrollView::PositionThatCenters(const SceneObject& child) const {
  const Vec2 middle = content->WorldToLocal(child.LocalToWorld({child.Box().Center(), 0}));
  const Rect extent = ContentExtent();
  // The position counts downwards while y counts upwards, so y is taken from the top edge.
  // Clamping means that children near an end can share one position.
  return Clamped(Vec2(middle.x - extent.min.x, extent.max.y - middle.y) - View().Size() / 2.0f);
}

Ref<SceneObject> ScrollView::ChildNearest(Vec2 wanted) const {
  const Ref<Arrangement> list = content->GetInChildren<Arrangement>();
  Ref<SceneObject> nearest;
  float least = std::numeric_limits<float>::infinity();
  for (const Ref<SceneObject>& child : list ? list->Cells() : content->Children()) {
    const float distance = glm::distance(PositionThatCenters(*child), wanted);
    // Among equally near children the first one wins.
    if (distance >= least) continue;
    least = distance;
    nearest = child;
  }
  return nearest;
}

bool ScrollView::CatchesTouches() const { return glm::length(velocity) > CATCH_SPEED; }

bool ScrollView::OnWheel(Vec2 notches) {
  if (dragging || Range() == Vec2(0)) return false;
  // Most mice have one wheel, which then also turns a sideways list.
  const Vec2 turn = drags == Drags::Horizontal ? Vec2(notches.x - notches.y, 0) : Vec2(notches.x, -notches.y);
  // Starts from where a running glide will end, so that quick notches add up.
  const Vec2 from = goal.value_or(position);
  if (!centerOnChild) {
    GlideTo(from + turn * WHEEL_STEP);
  } else if (const Ref<SceneObject> next = ChildNearest(from + glm::sign(turn) * View().Size() * Axes())) {
    CenterOn(*next);
  }
  return true;
}

void ScrollView::OnPress(bool down) {
  // A finger halts a flight at once, while a glide goes on until a drag starts.
  if (down) velocity = Vec2(0);
  Base::OnPress(down);
}

void ScrollView::OnDragStart() {
  StopMoving();
  dragging = true;
  dragOrigin = position;
  onDragStart();
}

void ScrollView::OnDrag(Vec2 delta) {
  const Placement placement(*Object());
  // Two points are converted and subtracted, so that the object's own place drops out and its
  // scale and turn remain.
  const std::optional<Vec2> from = placement.ScreenToLocal(Vec2(0)), to = placement.ScreenToLocal(delta);
  if (!from || !to) return;
  const Vec2 range = Range();
  const Vec2 step = (*to - *from) * FLIP * glm::sign(range);
  // The bounds are widened to the current position, so content that is already past an end is not
  // thrown back by the next movement.
  const Vec2 within = glm::clamp(position + step, glm::min(position, 0.0f), glm::max(position, range));
  // Movement past an end counts for 0.4: with a range of 100, a step of 20 from 90 gives 100 + 0.4
  // * 10 = 104.
  position = glm::mix(within, position + step, PULL_PAST_END);
  Base::OnDrag(delta);
}

void ScrollView::OnDragEnd() {
  dragging = false;
  if (centerOnChild) {
    // A flight slowed by `FRICTION` covers its speed divided by that rate, so 700 units per second
    // would go 200 further. The landing is kept within one view of where the drag began.
    const Vec2 landing =
        glm::clamp(position + velocity / FRICTION, dragOrigin - View().Size(), dragOrigin + View().Size());
    if (const Ref<SceneObject> child = ChildNearest(landing)) CenterOn(*child);
  }
  onDragEnd();
}

void ScrollView::Awake() {
  // One without a bar must not drive that of a list inside it.
  if (scrollBar && scrollBar->Object()->GetInParent<ScrollView>() != this) scrollBar = nullptr;
  if (scrollBar) scrollBar->onMove.Add(this, [this](float amount) { SetAmount(amount); });
}

void ScrollView::OnDisable() {
  dragging = false;
  // A glide that is cut short counts as finished, so the view does not stay between two places.
  position = goal.value_or(position);
  StopMoving();
}

void ScrollView::LateUpdate() {
  // `Advance` reads `lastPosition` for the speed of a drag, so the exchange below has to come
  // after it.
  Advance(Clock::RealDeltaTime());
  Place();
  if (std::exchange(lastPosition, position) != position) onMove();
  // The exchange returns the old state and leaves the new one in `wasMoving`, so `onStop` comes
  // once, in the frame where the movement has ended.
  if (std::exchange(wasMoving, IsMoving()) && !wasMoving) onStop();
}

void ScrollView::Advance(float seconds) {
  if (seconds <= 0) return;
  if (dragging) {
    // Smooths out uneven touch events: at 60 frames per second about 0.61 of the old speed stays
    // in each frame.
    velocity = glm::mix((position - lastPosition) / seconds, velocity, Remaining(SPEED_SMOOTHING, seconds));
  } else if (goal) {
    Glide(seconds);
  } else if (velocity != Vec2(0) || wasMoving) {
    // Also reached without speed right after a movement, so that content let go past an end glides
    // back instead of jumping.
    Fly(seconds);
  } else {
    // The content may have shrunk.
    position = Clamped(position);
  }
}

void ScrollView::Glide(float seconds) {
  // The content may have changed size since the goal was set.
  goal = Clamped(*goal);
  position = glm::mix(*goal, position, Remaining(GLIDE_RATE, seconds));
  // The approach slows down without arriving, so the last half unit is skipped and the goal
  // cleared.
  if (glm::distance(position, *goal) < NEAR_ENOUGH) position = *std::exchange(goal, std::nullopt);
}

void ScrollView::Fly(float seconds) {
  position += velocity * seconds;
  const bool pastEnd = position != Clamped(position);
  velocity *= Remaining(pastEnd ? FRICTION_PAST_END : FRICTION, seconds);
  if (glm::length(velocity) >= SLOWEST) return;
  velocity = Vec2(0);
  // `GlideTo` clamps the position, which makes the nearest end the goal.
  if (pastEnd) GlideTo(position);
}

void ScrollView::Place() {
  const Rect extent = ContentExtent(), view = View();
  const Vec2 atStart(view.min.x - extent.min.x, view.max.y - extent.max.y);
  // `Axes` is 0 or 1 for each direction, so the content keeps its own coordinate where the view
  // does not scroll. A vertical position of 50 places it 50 above its start.
  const Vec2 placed = glm::mix(Vec2(content->LocalPosition()), atStart + position * FLIP, Axes());
  if (placed != Vec2(content->LocalPosition())) content->SetLocalPosition(placed.x, placed.y);

  if (!scrollBar) return;
  const int axis = drags == Drags::Horizontal ? 0 : 1;
  const bool overflows = extent.Size()[axis] > view.Size()[axis];
  scrollBar->SetActive(overflows);
  if (overflows) scrollBar->Show(Amount(), view.Size()[axis] / extent.Size()[axis]);
}

}  // namespace olvane
