#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/draw_list.h"

namespace olvane {

// When a window lets go of the pixels of the images that its frames draw. An image out of sight for a minute loses
// them; a window that keeps a copy of its own of each image, as one on a graphics card does, also lets go of them a
// moment after it made the copy.
class PixelRelease {
 public:
  // An image that has just appeared is often growing, and asks for another level in a moment.
  static constexpr std::int64_t FRAMES_TO_KEEP_COPIED = 120;
  static constexpr std::int64_t FRAMES_TO_KEEP_UNSEEN = 3600;

  // In each frame, for every image that it draws.
  void Drawn(const std::shared_ptr<const DrawImage>& image);
  // For an image drawn in this frame, by a window that keeps copies: whether it has no copy of this level of the
  // image's pixels as they are now. It is taken to make one at once.
  bool NeedsCopy(const DrawBatch& batch);
  // For each image of the frame's list made ahead of a frame that may show it. A window that keeps copies lets go of
  // those pixels when it would have of a copy made now; one that reads them, as of an image drawn now. A card that
  // never slides into sight, or a row that is never scrolled to, holds none for good.
  void MadeAhead(const std::shared_ptr<const DrawImage>& image, bool copies);
  // Once a frame, after its drawing. `dropped` hears of each image that is gone or long out of sight, so that the
  // window's copy of it can go too.
  void EndFrame(const std::function<void(const DrawImage*)>& dropped = {});

  std::int64_t Frame() const { return frame; }

 private:
  struct Drawing {
    std::weak_ptr<const DrawImage> image;
    std::int64_t drawnIn = 0;
    std::int64_t copiedIn = -1;           // frames; -1 without a copy
    std::map<int, std::uint64_t> copied;  // the revision of each level copied
  };

  std::unordered_map<const DrawImage*, Drawing> held;
  std::int64_t frame = 0;
};

}  // namespace olvane
