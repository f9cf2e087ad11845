#pragma once

#include "base/geometry.h"
#include "platform/bitmap.h"

// The game's screen: always 720 x 1280 units from the bottom left, shown as large as the window allows, in its middle.
namespace olvane::Screen {

inline constexpr int WIDTH = 720;
inline constexpr int HEIGHT = 1280;
inline constexpr Vec2 SIZE{WIDTH, HEIGHT};

// The part of the window that the screen covers; the rest stays black.
PixelRect AreaIn(PixelSize window);
Vec2 FromWindow(Vec2 pixel, PixelSize window);
Vec2 ToWindow(Vec2 point, PixelSize window);
PixelRect ToWindow(const Rect& area, PixelSize window);

}  // namespace olvane::Screen
