#pragma once

#include "platform/window.h"

namespace olvane {

// Turns the window's events into touches, typing and the app's events.
class InputQueue {
 public:
  explicit InputQueue(Window& window);
  ~InputQueue();
  InputQueue(const InputQueue&) = delete;
  InputQueue& operator=(const InputQueue&) = delete;

  // Hands out one frame's events. It stops after a press, a release or the back key, so that the game has a frame to
  // react to each: a double click cannot slip in before the touch blocker.
  void Dispatch();

 private:
  // Returns whether the frame may take more.
  bool Handle(const WindowEvent& event);

  Window& window;
};

}  // namespace olvane
