#pragma once

#include <algorithm>

#include "engine/render/placement.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "tests/support/stage.h"

namespace olvane {

// Of the frame drawn now, the share of the object's area that shows near white: a flash that washes a picture out to
// a blank sheet reads close to 1. An area too low to hold a picture reads 0.
inline float WhiteShareOf(const SceneObject& area) {
  constexpr PixelSize WINDOW{720, 1280};
  const PixelRect box = Screen::ToWindow(Placement(area).Bounds(), WINDOW);
  if (box.height <= 40) return 0;
  const Bitmap shown = ::olvane::Stage::Render(WINDOW);
  int white = 0, all = 0;
  for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, WINDOW.height); y += 4) {
    for (int x = std::max(box.x, 0); x < std::min(box.x + box.width, WINDOW.width); x += 4) {
      const Pixel pixel = shown.At(x, y);
      white += pixel.r > 235 && pixel.g > 235 && pixel.b > 235;
      ++all;
    }
  }
  return all > 0 ? static_cast<float>(white) / static_cast<float>(all) : 0;
}

// How much of a cut-in's picture may show near white on a frame: less than this, and the picture is still in sight.
inline constexpr float MOSTLY_PICTURE = 0.35f;

}  // namespace olvane
