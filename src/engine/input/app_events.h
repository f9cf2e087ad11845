#pragma once

#include "engine/scene/callback.h"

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

// For the engine.
void SetPaused(bool paused);

}  // namespace olvane::AppEvents
