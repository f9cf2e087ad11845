/*
 * Gives a picture's box the size its image's proportions ask for and draws it as one quad in world
 * space.
 */
#include "engine/world3d/quad.h"

namespace olvane {

DEFINE_COMPONENT(Quad, FIELDS(flipX, solid));

void Quad::FitBox() {
  // At least 1 each way, so no ratio divides by zero; a width of 3 with a 200 by 100 image gives
  // height 1.5.
  const Vec2 image = glm::max(GetMaterial()->ImageSize(), 1.0f);
  Vec2 size = Object()->Size();
  if (size.y == 0) size.y = size.x == 0 ? 1 : size.x * image.y / image.x;
  if (size.x == 0) size.x = size.y * image.x / image.y;
  Object()->SetSize(size);
}

void Quad::Draw(Canvas& canvas) {
  if (!solid && !GetMaterial()->HasImage()) return;
  std::optional<Rect> uv = GetMaterial()->UseOn(canvas);
  if (!uv) return;
  if (flipX) std::swap(uv->min.x, uv->max.x);
  const Rect box = Object()->Box();
  canvas.Quad({canvas.ToWorld(box.min), canvas.ToWorld({box.max.x, box.min.y}), canvas.ToWorld(box.max),
               canvas.ToWorld({box.min.x, box.max.y})},
              *uv, GetColor());
}

}  // namespace olvane
