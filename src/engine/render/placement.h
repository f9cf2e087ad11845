#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/ref.h"
#include "engine/render/drawable.h"

namespace olvane {

class Camera;
class Panel;
class SceneObject;

// A drawable of an object, with what a frame reads of it.
struct DrawablePart {
  Drawable* drawable;
  const DrawableState* state;
};

// What an object takes over from its ancestors when it is drawn.
struct Inherited {
  int layer = 0;
  float alpha = 1;
  int depth = 0;             // within `panel`
  std::optional<Rect> clip;  // in world x and y
  const Panel* panel = nullptr;
  int panelDepth = 0;  // of `panel`, within the panel round it
  // The outermost widget or panel on this layer; null in a 3D scene.
  const SceneObject* interfaceRoot = nullptr;

  static Inherited Of(const SceneObject& object);
  // Goes from the parent's values to the object's.
  void Enter(const SceneObject& object);
  // The same, for an object on `objectLayer` whose drawables, enabled or not, are `parts` in their order. Reads no
  // component but a clipping panel.
  void Enter(const SceneObject& object, int objectLayer, const DrawablePart* parts, const DrawablePart* partsEnd);
};

// A clip rectangle of the world, taken to lie at `z`, as a camera with that matrix shows it.
Rect ClipOnScreen(const Rect& clip, const Mat4& worldToScreen, float z);

// Where and when an object is drawn, or would be if it had a widget. Worked out on request, so it is never stale.
class Placement {
 public:
  // Of two objects, the one with the greater order is in front.
  using DrawOrder = std::vector<std::vector<int>>;

  explicit Placement(const SceneObject& object);

  // Null when no camera sees the object's layer.
  const Ref<Camera>& GetCamera() const { return camera; }
  int Layer() const { return inherited.layer; }
  // The product of all alphas from the root down.
  float Alpha() const { return inherited.alpha; }
  DrawOrder Order() const;

  // These are on the screen, and empty without a camera. What the viewport and the clipping panels leave:
  Rect Clip() const;
  // The smallest rectangle round the object's box, or round another local area:
  Rect Bounds() const;
  Rect Bounds(const Rect& local) const;
  Rect VisibleBounds() const { return Bounds().Intersect(Clip()); }
  // Where a screen point meets the object's plane, in local space.
  std::optional<Vec2> ScreenToLocal(Vec2 screen) const;

 private:
  const SceneObject& object;
  Inherited inherited;
  Ref<Camera> camera;
};

}  // namespace olvane
