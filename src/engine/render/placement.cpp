/*
 * Works out how an object is drawn from the chain of its ancestors. Values pass from the root
 * down, and at each level the object's own drawables change what its parent handed on; both forms
 * of Enter share one template for this, so they follow the same rules. Placement takes the result
 * and the camera of the object's layer once, when it is built, and derives order, clip, bounds and
 * local points from them on request.
 */
#include "engine/render/placement.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/panel.h"

namespace olvane {
namespace {

// The upright rectangle round the corners of `area` after `transform`; empty when one lies behind the camera.
Rect Project(const Rect& area, const Mat4& transform, float z) {
  // Unset until the first corner, so that no starting value at the origin is joined in.
  std::optional<Rect> bounds;
  for (const Vec2 corner : {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)}) {
    const Vec4 projected = transform * Vec4(corner, z, 1);
    // Dividing by a w of zero or less would give no point or a mirrored one, so a single such
    // corner gives up the whole rectangle.
    if (projected.w <= 0) return {};
    const Rect point = Rect::FromSize(Vec2(projected) / projected.w, Vec2(0));
    bounds = bounds ? bounds->Union(point) : point;
  }
  return *bounds;
}

// Appends one step for each panel above the object and a last one for the object: a depth, then the way down the tree
// from the panel before.
Inherited AppendSteps(const SceneObject& object, Placement::DrawOrder& order) {
  Inherited inherited;
  if (object.ParentPointer()) {
    inherited = AppendSteps(*object.ParentPointer(), order);
  } else {
    order.push_back({0});
  }
  const Panel* outerPanel = inherited.panel;
  inherited.Enter(object);
  order.back().push_back(object.SiblingIndex());
  // With a root at index 0, a panel of depth 5 at index 2 and in it an object of depth 3 at index
  // 1, the steps become {5, 0, 2} and {3, 1}.
  if (inherited.panel != outerPanel) {
    order.back().front() = inherited.panelDepth;
    order.push_back({0});
  }
  // Overwritten at each level down, so a step ends up with the depth of its last object.
  order.back().front() = inherited.depth;
  return inherited;
}

}  // namespace

Inherited Inherited::Of(const SceneObject& object) {
  Inherited inherited = object.ParentPointer() ? Of(*object.ParentPointer()) : Inherited();
  inherited.Enter(object);
  return inherited;
}

// `next` gives the object's enabled drawables in turn, and false after the last.
template <class Next>
void EnterWith(Inherited& inherited, const SceneObject& object, int objectLayer, const Next& next) {
  if (objectLayer != inherited.layer) {
    // Another camera takes over, to which the rectangles of this one mean nothing.
    inherited.layer = objectLayer;
    // Alpha, depth and panel carry on across the change of layer.
    inherited.clip.reset();
    inherited.interfaceRoot = nullptr;
  }
  const DrawablePart* ownPanel = nullptr;
  std::optional<int> ownDepth;
  DrawablePart part;
  DrawablePart panelPart;
  while (next(part)) {
    // The alphas of all the object's drawables multiply, so each one fades the others and
    // everything below as well.
    inherited.alpha *= part.state->alpha;
    if (part.state->role != Drawable::Role::InScene && !inherited.interfaceRoot) inherited.interfaceRoot = &object;
    if (part.state->role == Drawable::Role::Panel) {
      // Copied, because the next call overwrites `part`.
      panelPart = part;
      ownPanel = &panelPart;
    } else if (!ownDepth) {
      ownDepth = part.state->OwnDepth();
    }
  }
  if (ownPanel) {
    const Panel* panel = static_cast<const Panel*>(ownPanel->drawable);
    inherited.panel = panel;
    // Read before the depth is reset: the panel's depth counts in the scope round it, and depths
    // inside start again from 0.
    inherited.panelDepth = ownPanel->state->OwnDepth().value_or(inherited.depth);
    inherited.depth = 0;
    if (ownPanel->state->clips) {
      inherited.clip = inherited.clip ? inherited.clip->Intersect(panel->WorldClip()) : panel->WorldClip();
    }
  }
  // Comes after the panel, as the object's other drawables lie inside it.
  inherited.depth = ownDepth.value_or(inherited.depth);
}

void Inherited::Enter(const SceneObject& object) {
  const auto& components = object.OwnedComponents();
  auto at = components.begin();
  EnterWith(*this, object, object.Layer(), [&](DrawablePart& part) {
    for (; at != components.end(); ++at) {
      if (Drawable* found = Drawable::From(**at)) {
        part = {found, &found->State()};
        // Steps on before returning, or the next call would find the same drawable again.
        ++at;
        return true;
      }
    }
    return false;
  });
}

void Inherited::Enter(const SceneObject& object, int objectLayer, const DrawablePart* parts,
                      const DrawablePart* partsEnd) {
  EnterWith(*this, object, objectLayer, [&](DrawablePart& part) {
    for (; parts != partsEnd; ++parts) {
      if (parts->state->enabled) {
        part = *parts++;
        return true;
      }
    }
    return false;
  });
}

Rect ClipOnScreen(const Rect& clip, const Mat4& worldToScreen, float z) {
  return clip.Empty() ? Rect() : Project(clip, worldToScreen, z);
}

// The camera is looked up by the inherited layer, so `inherited` must stay declared before
// `camera`. The object is held by reference and has to outlive the placement.
Placement::Placement(const SceneObject& object)
    : object(object), inherited(Inherited::Of(object)), camera(Camera::ForLayer(inherited.layer)) {}

Placement::DrawOrder Placement::Order() const {
  const auto& cameras = Camera::All();
  // The place in the list of cameras, which is the order they draw in; without a camera, -1 sorts
  // behind them all.
  const int turn = camera ? static_cast<int>(std::ranges::find(cameras, camera.Get()) - cameras.begin()) : -1;
  DrawOrder order{{turn}};
  if (camera && camera->IsPerspective()) {
    constexpr float STEPS_PER_UNIT = 1000, FARTHEST = 1e6;
    const SceneObject& anchor = inherited.interfaceRoot ? *inherited.interfaceRoot : object;
    // Clamped so that the scaled value, at most 1e9, fits an int. Distances of 2.5 and 4 become
    // -2500 and -4000, which puts the nearer object in front at equal depth.
    const float distance = std::clamp(camera->WorldToScreen(anchor.Position()).z, -FARTHEST, FARTHEST);
    order.push_back({inherited.depth, static_cast<int>(std::lround(-distance * STEPS_PER_UNIT))});
  }
  AppendSteps(object, order);
  return order;
}

Rect Placement::Clip() const {
  if (!camera) return {};
  const Rect viewport = camera->ScreenArea().Intersect({Vec2(0), Screen::SIZE});
  if (!inherited.clip) return viewport;
  return viewport.Intersect(ClipOnScreen(*inherited.clip, camera->WorldToScreenMatrix(), object.Position().z));
}

Rect Placement::Bounds() const { return Bounds(object.Box()); }

Rect Placement::Bounds(const Rect& local) const {
  return camera ? Project(local, camera->WorldToScreenMatrix() * object.WorldMatrix(), 0) : Rect();
}

std::optional<Vec2> Placement::ScreenToLocal(Vec2 screen) const {
  if (!camera) return std::nullopt;
  // Leaving out z makes the projection of the plane a square matrix, whatever the object's z scale.
  const Mat4 full = camera->WorldToScreenMatrix() * object.WorldMatrix();
  const auto column = [&](int index) { return Vec3(full[index].x, full[index].y, full[index].w); };
  const glm::mat3 planeToScreen(column(0), column(1), column(3));
  // A plane seen edge-on or scaled to nothing has no single point under the screen point.
  if (glm::determinant(planeToScreen) == 0) return std::nullopt;
  const Vec3 local = glm::inverse(planeToScreen) * Vec3(screen, 1);
  // This z is 1 / w. For the local point (3, 4) at w = 2 the product is (1.5, 2, 0.5), and
  // dividing by 0.5 gives (3, 4) back; zero or less is not in front of the camera.
  if (local.z <= 0) return std::nullopt;
  return Vec2(local) / local.z;
}

}  // namespace olvane
