/*
 * Sets and reports the rectangle a panel clips to, which is the object's box moved by clipOffset.
 */
#include "engine/widgets/panel.h"

#include "engine/scene/scene_object.h"

namespace olvane {

DEFINE_COMPONENT(Panel, PROPERTY("clip", Clips, SetClips), FIELDS(clipOffset));

void Panel::SetClipRegion(Vec2 centre, Vec2 size) {
  SetClips(true);
  Object()->SetSize(size);
  // Puts the box's middle at `centre` by way of the pivot: centre 50 and size 200 give 0.25, so
  // the box runs from -50 to 150. A size of zero would divide by zero.
  if (size.x > 0 && size.y > 0) Object()->SetPivot(0.5f - centre / size);
}

Rect Panel::LocalClip() const {
  const Rect box = Object()->Box();
  return {box.min + clipOffset, box.max + clipOffset};
}

Rect Panel::WorldClip() const {
  const Rect local = LocalClip();
  const Mat4& transform = Object()->WorldMatrix();
  const Vec2 centre = transform * Vec4(local.Center(), 0, 1), half = local.Size() / 2.f;
  // Gives the upright bounds of a turned box: half sides of 30 and 10, turned by 90 degrees, reach
  // 10 across and 30 up.
  const Vec2 reach = glm::abs(Vec2(transform[0])) * half.x + glm::abs(Vec2(transform[1])) * half.y;
  return {centre - reach, centre + reach};
}

}  // namespace olvane
