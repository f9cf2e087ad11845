#pragma once

#include <string>

#include "base/geometry.h"
#include "base/ref.h"

namespace olvane {

class Component;
class Window;
struct WindowEvent;

// For a component that can have the keyboard.
class KeyListener {
 public:
  virtual void OnFocus(bool focused) = 0;
  // A key, a text or a composition.
  virtual void OnKeyboard(const WindowEvent& event) = 0;

 protected:
  ~KeyListener() = default;
};

// Who the player is typing into.
namespace Keyboard {

Ref<Component> Focused();
// Takes a `KeyListener`, or null for nobody.
void Focus(const Ref<Component>& listener);
// Where on the screen the input method shows its candidates.
void SetTypingArea(const Rect& area);

std::string Clipboard();
void SetClipboard(const std::string& text);

// For `InputQueue`.
void Attach(Window* window);
void Send(const WindowEvent& event);

}  // namespace Keyboard
}  // namespace olvane
