/*
 * Fills the widget's box with two untextured triangles that share the diagonal from bottom left to
 * top right, each corner with a colour of its own. An empty box draws nothing.
 */
#include "engine/widgets/color_box.h"

#include "engine/render/canvas.h"

namespace olvane {

DEFINE_COMPONENT(ColorBox, FIELDS(gradientTop, gradientBottom, gradientLeft, gradientRight));

void ColorBox::SetGradient(Color top, Color bottom) {
  gradientTop = top;
  gradientBottom = bottom;
}

void ColorBox::Draw(Canvas& canvas) {
  const Rect box = canvas.Box();
  if (box.Empty() || !canvas.MayShow(box)) return;
  const auto corner = [&](float x, float y, Color horizontal, Color vertical) {
    // A corner multiplies one horizontal and one vertical colour into the widget's own, so a white
    // gradient colour changes nothing.
    return Vertex{canvas.ToWorld({x, y}), {}, GetColor() * horizontal * vertical};
  };
  const Vertex bottomLeft = corner(box.min.x, box.min.y, gradientLeft, gradientBottom);
  const Vertex topRight = corner(box.max.x, box.max.y, gradientRight, gradientTop);
  UsePaint(canvas, nullptr);
  canvas.Triangle(bottomLeft, corner(box.max.x, box.min.y, gradientRight, gradientBottom), topRight);
  canvas.Triangle(bottomLeft, topRight, corner(box.min.x, box.max.y, gradientLeft, gradientTop));
}

}  // namespace olvane
