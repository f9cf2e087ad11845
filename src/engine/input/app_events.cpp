/*
 * Holds the app's events and flags. The frame loop reads the flags: it neither steps the world nor
 * draws while paused, and ends once a quit is requested.
 */
#include "engine/input/app_events.h"

#include <utility>

#include "base/per_run.h"
#include "platform/window.h"

namespace olvane::AppEvents {
namespace {

struct State {
  Event<> back, quit;
  Event<bool> pause;
  bool paused = false;
  bool quitRequested = false;
  Window* window = nullptr;
};
PerRun<State> state;

}  // namespace

Event<>& Back() { return state->back; }
Event<bool>& Pause() { return state->pause; }
Event<>& Quit() { return state->quit; }

bool IsPaused() { return state->paused; }
void RequestQuit() { state->quitRequested = true; }
bool IsQuitRequested() { return state->quitRequested; }

bool IsFullScreen() { return state->window && state->window->IsFullScreen(); }

void LeaveFullScreen() {
  if (state->window) state->window->LeaveFullScreen();
}

void Attach(Window* window) { state->window = window; }

void SetPaused(bool paused) {
  // The flag changes before the handlers run, and a repeated value raises nothing, so quitting
  // while minimised sends no second pause.
  if (std::exchange(state->paused, paused) != paused) state->pause(paused);
}

}  // namespace olvane::AppEvents
