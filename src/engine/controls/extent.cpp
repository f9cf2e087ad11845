/*
 * Measures by recursion: `ExtentOf` carries an object's own extent into its parent's space, and
 * `ExtentOfChildren` joins those of the active children. Where there is nothing to measure the
 * result is no value rather than an empty box, which would stretch the union towards its place.
 */
#include "engine/controls/extent.h"

#include "engine/controls/arrangement.h"
#include "engine/controls/button.h"
#include "engine/render/drawable.h"

namespace olvane {
namespace {

std::optional<Rect> Join(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  return a && b ? a->Union(*b) : a ? a : b;
}

std::optional<Rect> OwnExtent(const SceneObject& object) {
  const Rect box = object.Box();
  if (object.Size() == Vec2(0)) return ExtentOfChildren(object);
  const bool speaksForAll = object.Get<Drawable>() || object.Get<TouchArea>() || object.Get<Arrangement>();
  if (!speaksForAll) return Join(box, ExtentOfChildren(object));
  return box.Empty() ? ExtentOfChildren(object) : box;
}

}  // namespace

std::optional<Rect> ExtentOf(const SceneObject& object) {
  const std::optional<Rect> own = OwnExtent(object);
  if (!own) return std::nullopt;
  const Ref<Button> button = object.Get<Button>();
  // A sunk button counts at its resting size, or a press would shift the list around it.
  const Vec2 scale = button ? button->RestingScale() : object.LocalScale();
  const Vec2 a = own->min * scale, b = own->max * scale, position = object.LocalPosition();
  // A negative scale swaps the corners: -10 and 30 scaled by -1 become 10 and -30.
  return Rect{position + glm::min(a, b), position + glm::max(a, b)};
}

std::optional<Rect> ExtentOfChildren(const SceneObject& object) {
  std::optional<Rect> all;
  for (const auto& child : object.OwnedChildren()) {
    if (child->ActiveSelf()) all = Join(all, ExtentOf(*child));
  }
  return all;
}

}  // namespace olvane
