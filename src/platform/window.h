#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/bitmap.h"

namespace olvane {

struct DrawList;

enum class Key { Other, Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X };

// Something the player did to the window. Positions are in the pixels of Window::Size, from the top left.
struct WindowEvent {
  enum class Type {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    KeyDown,  // repeats while the key is held
    KeyUp,
    Text,         // committed text
    Composition,  // what the input method holds so far; empty when it lets go
    Minimized,
    Restored,
    Close,
  };

  Type type = Type::PointerMove;
  float x = 0, y = 0;
  float wheelX = 0, wheelY = 0;  // in notches; positive is to the right and away from the player
  Key key = Key::Other;
  bool control = false, shift = false, repeat = false;
  std::string text;
  int cursor = 0;  // the caret within a composition, in characters
};

// Where frames go and where input comes from.
class Window {
 public:
  virtual ~Window() = default;

  virtual PixelSize Size() const = 0;
  virtual std::optional<WindowEvent> PollEvent() = 0;
  // Returns without waiting for the display: the frame loop sets the pace.
  virtual void Present(const DrawList& list) = 0;
  // Whether a player sees each frame presented as it comes, rather than only those that someone looks at.
  virtual bool ShowsFrames() const { return false; }

  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  // Turns on Text and Composition events; the input method opens its candidates beside `field`. Call again to move it.
  virtual void StartTextInput(PixelRect field) = 0;
  virtual void StopTextInput() = 0;

  // The window manager may make the window cover the display; the game then asks for its window back.
  virtual bool IsFullScreen() const = 0;
  virtual void LeaveFullScreen() = 0;
};

// A resizable window of the given size, or smaller if the display is. Throws std::runtime_error with one line for the
// player when there is no display.
std::unique_ptr<Window> OpenDesktopWindow(const std::string& title, PixelSize size = {540, 960});

}  // namespace olvane
