/*
 * Keeps the one component that has the keyboard and sends it the window's keys and text. Without
 * an attached window the focus still moves, but typing areas and the clipboard do nothing.
 */
#include "engine/input/keyboard.h"

#include <utility>

#include "base/per_run.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"
#include "platform/window.h"

namespace olvane::Keyboard {
namespace {

struct State {
  Window* window = nullptr;
  Ref<Component> focused;
};
PerRun<State> state;

KeyListener* ListenerOf(const Ref<Component>& component) { return dynamic_cast<KeyListener*>(component.Get()); }

}  // namespace

Ref<Component> Focused() { return state->focused; }

void Focus(const Ref<Component>& listener) {
  if (listener == state->focused) return;
  // The focus moves before either listener is told, so Focused() already gives the new one inside
  // OnFocus.
  const Ref<Component> before = std::exchange(state->focused, listener);
  // Stopped before the new listener hears of its focus, as it may set its own typing area there.
  if (state->window) state->window->StopTextInput();
  if (KeyListener* old = ListenerOf(before)) old->OnFocus(false);
  if (KeyListener* now = ListenerOf(state->focused)) now->OnFocus(true);
}

void SetTypingArea(const Rect& area) {
  if (state->window) state->window->StartTextInput(Screen::ToWindow(area, state->window->Size()));
}

std::string Clipboard() { return state->window ? state->window->ClipboardText() : ""; }

void SetClipboard(const std::string& text) {
  if (state->window) state->window->SetClipboardText(text);
}

void Attach(Window* window) { state->window = window; }

void Send(const WindowEvent& event) {
  KeyListener* listener = ListenerOf(state->focused);
  if (!listener) return;
  // Keeps the listener alive through the call, even if its handler drops the focus or removes its
  // object.
  const auto keep = state->focused->shared_from_this();
  listener->OnKeyboard(event);
}

}  // namespace olvane::Keyboard
