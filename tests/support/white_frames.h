#pragma once

#include <algorithm>

#include "engine/render/placement.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "tests/support/stage.h"

namespace olvane {

// Of the frame drawn now, the share of the object's area whose pixels pass `shows`. An area too low to hold a picture
// reads 0.
template <class Test>
float ShareOf(const SceneObject& area, const Test& shows) {
  constexpr PixelSize WINDOW{720, 1280};
  const PixelRect box = Screen::ToWindow(Placement(area).Bounds(), WINDOW);
  if (box.height <= 40) return 0;
  const Bitmap shown = ::olvane::Stage::Render(WINDOW);
  int passed = 0, all = 0;
  for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, WINDOW.height); y += 4) {
    for (int x = std::max(box.x, 0); x < std::min(box.x + box.width, WINDOW.width); x += 4) {
      passed += shows(shown.At(x, y));
      ++all;
    }
  }
  return all > 0 ? static_cast<float>(passed) / static_cast<float>(all) : 0;
}

// The share that shows near white: a flash that washes a picture out to a blank sheet reads close to 1.
inline float WhiteShareOf(const SceneObject& area) {
  return ShareOf(area, [](const Pixel& pixel) { return pixel.r > 235 && pixel.g > 235 && pixel.b > 235; });
}

// The share that shows washed out to a light sheet of whatever tint: a warm flash over the whole screen reads close to
// 1 though little of it is white, where a picture, even a bright one, keeps its darker parts.
inline float WashedShareOf(const SceneObject& area) {
  return ShareOf(area, [](const Pixel& pixel) { return 299 * pixel.r + 587 * pixel.g + 114 * pixel.b > 190'000; });
}

// How much of a cut-in's picture may show near white on a frame: less than this, and the picture is still in sight.
inline constexpr float MOSTLY_PICTURE = 0.35f;

}  // namespace olvane
