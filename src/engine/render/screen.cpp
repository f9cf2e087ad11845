/*
 * Maps between window pixels, counted from the top, and screen units, counted from the bottom, so
 * each conversion flips y within the area that AreaIn centres.
 */
#include "engine/render/screen.h"

#include <algorithm>
#include <cmath>

namespace olvane::Screen {

PixelRect AreaIn(PixelSize window) {
  const float scale = std::min(window.width / SIZE.x, window.height / SIZE.y);
  // At least one pixel each way, since FromWindow divides by both. A window of 1000 x 1280 gives
  // scale 1, width 720 and x 140.
  const int width = std::max(1.f, std::round(WIDTH * scale)), height = std::max(1.f, std::round(HEIGHT * scale));
  return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

Vec2 FromWindow(Vec2 pixel, PixelSize window) {
  const PixelRect area = AreaIn(window);
  return {(pixel.x - area.x) * WIDTH / area.width, (area.y + area.height - pixel.y) * HEIGHT / area.height};
}

Vec2 ToWindow(Vec2 point, PixelSize window) {
  const PixelRect area = AreaIn(window);
  return {area.x + point.x * area.width / WIDTH, area.y + area.height - point.y * area.height / HEIGHT};
}

PixelRect ToWindow(const Rect& area, PixelSize window) {
  const Rect shown = area.Intersect({Vec2(0), SIZE});
  if (shown.Empty()) return {};
  // Corners are rounded, not sizes, so that areas sharing an edge still meet.
  const glm::ivec2 bottomLeft = glm::round(ToWindow(shown.min, window));
  const glm::ivec2 topRight = glm::round(ToWindow(shown.max, window));
  return {bottomLeft.x, topRight.y, topRight.x - bottomLeft.x, bottomLeft.y - topRight.y};
}

}  // namespace olvane::Screen
