/*
 * Works out, for the widgets built on it, the size an image asks for, the part of the box it
 * covers and the mirrored texture coordinates.
 */
#include "engine/widgets/image_widget.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace olvane {

DEFINE_COMPONENT(ImageWidget, FIELDS(flipX, flipY, keepAspect));

Vec2 ImageWidget::SizeFor(Vec2 given) const {
  const Vec2 natural = NaturalSize();
  if (natural.x <= 0 || natural.y <= 0) return given;
  if (given.x > 0) return natural * (given.x / natural.x);
  if (given.y > 0) return natural * (given.y / natural.y);
  return natural;
}

Rect ImageWidget::CoveredArea(const Canvas& canvas) const {
  const Rect box = canvas.Box();
  if (!keepAspect || box.Empty()) return canvas.Snap(box);
  const Vec2 natural = NaturalSize(), scales = box.Size() / natural;
  // The smaller scale fits both sides: 100 x 50 in a box of 200 x 200 gives scales 2 and 4, hence
  // 200 x 100.
  const Vec2 size = natural * std::min(scales.x, scales.y);
  return canvas.Snap(Rect::FromSize(box.Center() - size / 2.f, size));
}

Rect ImageWidget::Mirrored(Rect uv) const {
  // A mirrored side leaves min above max, so the result serves as texture coordinates, not as an
  // area.
  if (flipX) std::swap(uv.min.x, uv.max.x);
  if (flipY) std::swap(uv.min.y, uv.max.y);
  return uv;
}

}  // namespace olvane
