#include "engine/input/touch_area.h"

#include <utility>

#include "base/per_run.h"
#include "engine/input/touch_router.h"
#include "engine/render/camera.h"
#include "engine/render/placement.h"
#include "engine/scene/world.h"

namespace olvane {

DEFINE_COMPONENT(TouchArea, FIELDS(drags, reach, keepsTaps, keepsLastingTaps, lasting));

namespace {

// A finger may wander this far off what it has pressed, which also makes up for a button that shrinks under it.
constexpr float PRESSED_REACH = 20;

PerRun<Ref<TouchArea>> current;
PerRun<TouchArea::Cover> cover;
PerRun<TouchArea::Cover> stillOpening;
PerRun<bool> tapUsed;

Ref<TouchArea> FrontmostAt(Vec2 screen, const TouchArea* skipped = nullptr) {
  Ref<TouchArea> front;
  Placement::DrawOrder frontOrder;
  for (const Ref<TouchArea>& area : World::FindComponents<TouchArea>()) {
    if (area.Get() == skipped || !area->ActiveAndEnabled() || !area->Contains(screen)) continue;
    if (*cover && (*cover)(*area->Object())) continue;
    Placement::DrawOrder order = Placement(*area->Object()).Order();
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
  if (!front || (*stillOpening && (*stillOpening)(*front->Object()))) return nullptr;
  for (const SceneObject* around = front->Object()->ParentPointer(); around; around = around->ParentPointer()) {
    const Ref<TouchArea> area = around->Get<TouchArea>();
    if (area && area->ActiveAndEnabled() && area->CatchesTouches()) return area;
  }
  return front;
}

void TouchArea::SetCover(Cover value) { *cover = std::move(value); }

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

bool TouchArea::TakesDrag(Vec2 movement) const {
  const bool sideways = std::abs(movement.x) > std::abs(movement.y);
  return drags == Drags::Any || drags == (sideways ? Drags::Horizontal : Drags::Vertical);
}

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
  const Ref<TouchArea> outer = std::exchange(*current, this);
  handlers();
  *current = outer;
}

}  // namespace olvane
