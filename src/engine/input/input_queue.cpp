/*
 * Takes the window's events in order and passes them to the touches, the keyboard or the app's
 * events, until none is left or one ends the frame's share. Those behind it wait for a later
 * frame.
 */
#include "engine/input/input_queue.h"

#include "engine/input/app_events.h"
#include "engine/input/keyboard.h"
#include "engine/input/touch_area.h"
#include "engine/input/touch_router.h"
#include "engine/input/touches.h"
#include "engine/render/screen.h"

namespace olvane {

InputQueue::InputQueue(Window& window) : window(window) {
  Keyboard::Attach(&window);
  AppEvents::Attach(&window);
}

// Both hold a bare pointer to the window, so they must let go of it here.
InputQueue::~InputQueue() {
  Keyboard::Attach(nullptr);
  AppEvents::Attach(nullptr);
}

void InputQueue::Dispatch() {
  Touches::BeginFrame();
  while (const std::optional<WindowEvent> event = window.PollEvent()) {
    if (!Handle(*event)) break;
  }
}

bool InputQueue::Handle(const WindowEvent& event) {
  using Type = WindowEvent::Type;
  const Vec2 position = Screen::FromWindow({event.x, event.y}, window.Size());
  switch (event.type) {
    case Type::PointerDown:
      // A press outside the screen's area is dropped, while moves and releases pass from anywhere,
      // so a drag that leaves the screen can still end.
      if (Rect{Vec2(0), Screen::SIZE}.Contains(position)) Touches::Press(position);
      return false;
    case Type::PointerMove: Touches::Move(position); return true;
    case Type::PointerUp: Touches::Release(position); return false;
    case Type::Wheel: TouchRouter::Wheel(position, {event.wheelX, event.wheelY}); return true;
    case Type::KeyDown:
      // While somebody has the keyboard, Escape goes to them as a key. A held Escape counts as
      // back only once.
      if (event.key == Key::Escape && !event.repeat && !Keyboard::Focused()) {
        TouchArea::TakeBackKey();
        AppEvents::Back()();
        return false;
      }
      [[fallthrough]];
    case Type::Text:
    case Type::Composition: Keyboard::Send(event); return true;
    case Type::KeyUp: return true;
    case Type::Minimized:
      Touches::Cancel();
      AppEvents::SetPaused(true);
      return true;
    case Type::Restored: AppEvents::SetPaused(false); return true;
    case Type::Close: AppEvents::RequestQuit(); return false;
  }
  return true;
}

}  // namespace olvane
