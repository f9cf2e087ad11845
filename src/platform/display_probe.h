#pragma once

struct SDL_Window;

namespace olvane {

// Whether OpenGL on the window's display can reach a graphics card. An X server that offers neither direct rendering
// nor a vendor's own GLX, as a virtual one does, leaves it a driver that emulates one on the processor. Asks only the
// display, and loads no driver.
bool DisplayMayHaveGraphicsCard(SDL_Window* window);

}  // namespace olvane
