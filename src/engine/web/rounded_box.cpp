/*
 * Draws a box as nested outlines with equal point counts, filling the space between two of them
 * with triangles whose vertex colours blend. Draw lays such bands from the edge inwards, with a
 * faded one at each visible edge.
 */
#include "engine/web/rounded_box.h"

#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"

namespace olvane {
namespace {

constexpr int POINTS_PER_CORNER = 7;
constexpr int POINTS = 4 * POINTS_PER_CORNER;

// Counter-clockwise from the top right corner.
Vec2 OutlinePoint(const Rect& box, float radius, float inset, int index) {
  const int corner = index % POINTS / POINTS_PER_CORNER;
  // The last point of a corner and the first of the next share an angle but not a centre, so the
  // step between them is a straight side: indexes 6 and 7 both stand at 90 degrees.
  const float quarters = corner + index % POINTS_PER_CORNER / (POINTS_PER_CORNER - 1.f);
  const float angle = quarters * std::numbers::pi_v<float> / 2;
  const Vec2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
  // An inset beyond the radius takes the centre in with it and leaves no arc: radius 10 and inset
  // 12 give a sharp corner.
  const Vec2 centre = box.Center() + side * (box.Size() / 2.f - std::max(radius, inset));
  return centre + Vec2(std::cos(angle), std::sin(angle)) * std::max(radius - inset, 0.f);
}

}  // namespace

DEFINE_COMPONENT(RoundedBox, FIELDS(radius, thickness));

void RoundedBox::SetShape(float cornerRadius, float rimThickness) {
  radius = cornerRadius;
  thickness = rimThickness;
}

void RoundedBox::Draw(Canvas& canvas) {
  const Rect box = canvas.Box();
  if (box.Empty() || !canvas.MayShow(box)) return;
  UsePaint(canvas, nullptr);
  const Color solid = GetColor(), clear = solid.WithAlpha(0);
  if (radius <= 0 && thickness <= 0) return canvas.Rectangle(canvas.Snap(box), WHOLE_TEXTURE, solid);

  // Edges fade over one pixel, since triangles are not smoothed.
  const float fade = 0.5f / canvas.PixelsPerUnit();
  // At this inset the outline shrinks to a line or a point, so the fill leaves no hole.
  const float middle = std::min(box.Size().x, box.Size().y) / 2;
  DrawBand(canvas, -fade, clear, fade, solid);
  DrawBand(canvas, fade, solid, thickness > 0 ? thickness - fade : middle, solid);
  if (thickness > 0) DrawBand(canvas, thickness - fade, solid, thickness + fade, clear);
}

void RoundedBox::DrawBand(Canvas& canvas, float outer, Color outerColor, float inner, Color innerColor) const {
  const Rect box = canvas.Box();
  // Keeps the arcs of neighbouring corners from crossing: 30 in a 100 by 40 box becomes 20.
  const float round = std::min({radius, box.Size().x / 2, box.Size().y / 2});
  const auto at = [&](float inset, Color tint, int index) {
    return Vertex{canvas.ToWorld(OutlinePoint(box, round, inset, index)), {}, tint};
  };
  for (int i = 0; i < POINTS; ++i) {
    canvas.Triangle(at(outer, outerColor, i), at(outer, outerColor, i + 1), at(inner, innerColor, i));
    canvas.Triangle(at(inner, innerColor, i), at(outer, outerColor, i + 1), at(inner, innerColor, i + 1));
  }
}

}  // namespace olvane
