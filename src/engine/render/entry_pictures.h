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
  // Frames after the change has ended that still wait, for what its page shows only once it has opened: a page packs
  // the sheets of what it lists a frame after it has opened, and draws them the frame after that.
  static constexpr int FRAMES_AFTER = 6;

  // From the page manager: the page that a change has built comes on screen, and the change ends (or comes to
  // nothing). What the change did before, asking and loading, spends none of the wait.
  static void Begin();
  static void End();
  // From the moment the page is shown until the frames after its change have been shown.
  static bool IsEntering();
  // While it is entering and its wait is not spent.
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
