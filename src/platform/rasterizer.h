#pragma once

#include "platform/draw_list.h"

namespace olvane {

// Draws a list on the processor, as a graphics card would. SDL's own software renderer rounds vertices to whole pixels
// and does not filter triangles, which leaves seams in nine-slices and jags on anything scaled or turned.
Bitmap Rasterize(const DrawList& list, PixelSize size);

}  // namespace olvane
