/*
 * Looks for any one of three X extensions, and answers true for windows not on X11.
 */
#include "platform/display_probe.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace olvane {

bool DisplayMayHaveGraphicsCard(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL checks this version before it fills in the rest.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0, firstEvent = 0, firstError = 0;
    if (XQueryExtension(info.info.x11.display, extension, &opcode, &firstEvent, &firstError)) return true;
  }
  return false;
}

}  // namespace olvane
