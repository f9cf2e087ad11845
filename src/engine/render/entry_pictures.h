#pragma once

#include <functional>

#include "platform/draw_list.h"

namespace olvane {

// A page coming in shows with its pictures: while it comes in, a frame shown in a window waits for the pixels it asks
// for before it is shown, for a short while in all over the whole entrance. What is not made by then shows once it is,
// as any picture does. Only a window that shows its frames waits: no time of the game passes meanwhile, so nothing of
// the game but the moment a frame is shown depends on how long the pictures took.
class EntryPictures {
 public:
  // What the frames of one entrance wait in all, at most.
  static constexpr double HOLD_SECONDS = 0.15;
  // Frames after the change has ended that still wait, for what its page shows only once it has opened.
  static constexpr int FRAMES_AFTER = 2;

  // From the page manager: a change begins, and it ends (or comes to nothing).
  static void Begin();
  static void End();
  static bool IsHolding();

  // Draws the frame with `draw`; while an entrance holds, asks for the pixels of each picture the frame draws, as the
  // window will, waits up to what is left of the hold for those not made yet, and draws again. Gives the last frame
  // drawn. On the main thread.
  static const DrawList& Draw(const std::function<const DrawList&()>& draw);
  // The pictures the frame draws with none of their pixels; asks for them, as a window does.
  static int BlankPictures(const DrawList& list);
  // Once per frame shown, after `Draw`.
  static void FrameShown();
};

}  // namespace olvane
