#include "engine/content/line_up.h"

#include <algorithm>

#include "engine/controls/arrangement.h"
#include "engine/controls/button.h"
#include "engine/scene/wiring.h"

namespace olvane {

DEFINE_COMPONENT(LineUp);

namespace {

// Those that changed since the last refresh.
std::vector<Ref<LineUp>> changed;

// A pressed button shrinks for a moment, and keeps its place meanwhile.
float Extent(const SceneObject& object, int axis) {
  const Ref<Button> button = object.Get<Button>();
  const Vec3 scale = button ? button->RestingScale() : object.LocalScale();
  return object.Size()[axis] * std::abs(scale[axis]);
}

void SetLength(SceneObject& object, int axis, float value) {
  Vec2 size = object.Size();
  size[axis] = std::max(value, 0.0f);
  object.SetSize(size);
}

void SetCoordinate(SceneObject& object, int axis, float value) {
  if (object.LocalPosition()[axis] == value) return;
  Vec3 position = object.LocalPosition();
  position[axis] = value;
  object.SetLocalPosition(position);
}

float OwnPivot(const SceneObject& object, int axis) {
  return object.LocalScale()[axis] < 0 ? 1 - object.Pivot()[axis] : object.Pivot()[axis];
}

void PlaceWithin(const LineUp::Cell& cell, int axis, float low, float high, float share) {
  const float extent = Extent(*cell.object, axis);
  SetCoordinate(*cell.object, axis,
                low + (high - low - extent) * share + extent * OwnPivot(*cell.object, axis) + cell.offset[axis]);
}

// A hidden child of a row or a column takes no room in it.
bool TakesRoom(const LineUp::Cell& cell) { return !cell.anchor && cell.object->ActiveSelf(); }

int Depth(const SceneObject* object) {
  int depth = 0;
  for (; object; object = object->ParentPointer()) ++depth;
  return depth;
}

}  // namespace

void LineUp::Keep(SceneObject& object, Plan plan) { object.AddComponent<LineUp>()->kept.plan = std::move(plan); }

void LineUp::NoteChildChanged(const SceneObject& parent) {
  for (const auto& component : parent.OwnedComponents()) {
    if (&component->Class() == &StaticClass()) static_cast<LineUp&>(*component).Note();
  }
}

void LineUp::RefreshChanged() {
  // Each pass may change the boxes of the rows and columns around those it lines up; a few are enough for any page.
  for (int pass = 0; pass < 8 && !changed.empty(); ++pass) {
    std::vector<Ref<LineUp>> now;
    now.swap(changed);
    std::erase_if(now, [](const Ref<LineUp>& lineUp) { return !lineUp || !lineUp->Object(); });
    // The innermost first, since they change the boxes that those round them line up.
    std::ranges::stable_sort(now, std::greater{},
                             [](const Ref<LineUp>& lineUp) { return Depth(lineUp->Object().Get()); });
    for (const Ref<LineUp>& lineUp : now) {
      if (!lineUp) continue;
      lineUp->queued = false;
      lineUp->Refresh();
    }
  }
}

void LineUp::OnResized() { Note(); }

void LineUp::Note() {
  if (refreshing || queued) return;
  queued = true;
  changed.emplace_back(this);
}

void LineUp::Refresh() {
  // A child that code has taken elsewhere is no longer this one's to place.
  std::erase_if(kept.plan.cells, [this](const Cell& cell) {
    return !cell.object || cell.object->IsDoomed() || cell.object->ParentPointer() != Object().Get();
  });
  const Vec2 before = Object()->Size();
  refreshing = true;
  FitOwnBox();
  ShareFilling();
  PlaceCells();
  refreshing = false;

  const Vec2 after = Object()->Size();
  if (after == before) return;
  if (const std::optional<Vec2>& keeps = kept.plan.keeps) {
    for (const int axis : {0, 1}) {
      const float grown = (after[axis] - before[axis]) * std::abs(Object()->LocalScale()[axis]);
      SetCoordinate(*Object(), axis,
                    Object()->LocalPosition()[axis] + grown * (OwnPivot(*Object(), axis) - (*keeps)[axis]));
    }
  }
  const Ref<SceneObject> parent = Object()->Parent();
  // A table round it places it by its new size at once, so that it is not seen for a frame out of place.
  const Ref<Arrangement> outer = parent ? parent->GetInParent<Arrangement>() : nullptr;
  if (outer && outer->ActiveInHierarchy()) {
    outer->Reposition();
  } else if (outer) {
    outer->RepositionLater();
  }
}

void LineUp::FitOwnBox() {
  const Plan& plan = kept.plan;
  Vec2 content(0);
  int flowing = 0;
  for (const Cell& cell : plan.cells) {
    if (!TakesRoom(cell)) continue;
    for (const int axis : {0, 1}) {
      const float own = cell.fills[axis] ? 0 : Extent(*cell.object, axis);
      content[axis] =
          axis == plan.axis ? content[axis] + own + (flowing > 0 ? plan.gap : 0) : std::max(content[axis], own);
    }
    ++flowing;
  }
  Vec2 size = Object()->Size();
  for (const int axis : {0, 1}) {
    if (plan.fits[axis]) size[axis] = std::max(content[axis] + plan.paddingLow[axis] + plan.paddingHigh[axis], 0.0f);
  }
  Object()->SetSize(size);
}

// Along the flow, those that fill share what the others leave; across it, and when anchored, they fill the inside.
void LineUp::ShareFilling() const {
  const Plan& plan = kept.plan;
  const int axis = plan.axis;
  const Vec2 size = Object()->Size();
  const Vec2 inner = size - plan.paddingLow - plan.paddingHigh;
  float taken = 0;
  int flowing = 0, sharing = 0;
  for (const Cell& cell : plan.cells) {
    if (!TakesRoom(cell)) continue;
    taken += (cell.fills[axis] ? 0 : Extent(*cell.object, axis)) + (flowing++ > 0 ? plan.gap : 0);
    sharing += cell.fills[axis];
  }
  const float share = (inner[axis] - taken) / std::max(1, sharing);
  for (const Cell& cell : plan.cells) {
    for (const int side : {0, 1}) {
      if (!cell.fills[side]) continue;
      const bool isBackground = cell.anchor && cell.fills[1 - side];
      if (!cell.anchor && side == axis && !TakesRoom(cell)) continue;
      const float room = !cell.anchor && side == axis ? share : isBackground ? size[side] : inner[side];
      SetLength(*cell.object, side, room - cell.leaves[side]);
    }
  }
}

void LineUp::PlaceCells() const {
  const Plan& plan = kept.plan;
  const int axis = plan.axis, across = 1 - axis;
  const Rect box = Object()->Box();
  const Vec2 low = box.min + plan.paddingLow, high = box.max - plan.paddingHigh;

  std::vector<const Cell*> flowing;
  float used = 0;
  for (const Cell& cell : plan.cells) {
    if (cell.anchor) {
      for (const int side : {0, 1}) {
        const bool spansBox = cell.fills[side] && cell.fills[1 - side];
        PlaceWithin(cell, side, spansBox ? box.min[side] : low[side], spansBox ? box.max[side] : high[side],
                    (*cell.anchor)[side]);
      }
      continue;
    }
    PlaceWithin(cell, across, low[across], high[across], plan.align[across]);
    if (!TakesRoom(cell)) continue;
    flowing.push_back(&cell);
    used += Extent(*cell.object, axis);
  }
  // A column runs downwards.
  if (axis == 1) std::ranges::reverse(flowing);

  const int gaps = std::max<int>(flowing.size(), 1) - 1;
  const float step = plan.spread && gaps > 0 ? (high[axis] - low[axis] - used) / gaps : plan.gap;
  float at = low[axis] + (high[axis] - low[axis] - used - step * gaps) * plan.align[axis];
  for (const Cell* cell : flowing) {
    const float extent = Extent(*cell->object, axis);
    PlaceWithin(*cell, axis, at, at + extent, 0);
    at += extent + step;
  }
}

void LineUp::Kept::CopyFrom(const ComponentPart& original, const Wiring& wiring) {
  plan = static_cast<const Kept&>(original).plan;
  for (Cell& cell : plan.cells) cell.object = wiring.CopyOf(cell.object);
}

}  // namespace olvane
