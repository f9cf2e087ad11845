#pragma once

#include "engine/scene/callback.h"

namespace olvane {
class Window;
}

// What happens to the app as a whole. Subscribe with `Add(this, handler)`.
namespace olvane::AppEvents {

// Escape, unless the player is typing.
Event<>& Back();
// True when the window is minimised, false when it is restored. No frame runs in between.
Event<bool>& Pause();
// The last chance to save. The app is paused first.
Event<>& Quit();

bool IsPaused();
// Ends the app after this frame.
void RequestQuit();
bool IsQuitRequested();

// The game plays in a window: the window manager may make it cover the display, and the game may leave that again.
bool IsFullScreen();
void LeaveFullScreen();

// For the engine.
void SetPaused(bool paused);
void Attach(Window* window);

}  // namespace olvane::AppEvents
