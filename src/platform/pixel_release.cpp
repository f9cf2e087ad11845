#include "platform/pixel_release.h"

namespace olvane {

void PixelRelease::Drawn(const std::shared_ptr<const DrawImage>& image) {
  Drawing& drawing = held[image.get()];
  // Another image may have come where a gone one was, and changed pixels need new copies.
  if (drawing.image.lock() != image || drawing.revision != image->Revision()) {
    drawing = {.image = image, .revision = image->Revision()};
  }
  drawing.drawnIn = frame;
}

bool PixelRelease::NeedsCopy(const DrawBatch& batch) {
  Drawn(batch.image);
  Drawing& drawing = held.at(batch.image.get());
  if (!drawing.copied.insert(batch.level).second) return false;
  drawing.copiedIn = frame;
  return true;
}

void PixelRelease::EndFrame(const std::function<void(const DrawImage*)>& dropped) {
  for (auto entry = held.begin(); entry != held.end();) {
    const auto& [address, drawing] = *entry;
    const std::shared_ptr<const DrawImage> image = drawing.image.lock();
    const bool unseen = frame - drawing.drawnIn > FRAMES_TO_KEEP_UNSEEN;
    const bool copiedLongEnough = drawing.copiedIn >= 0 && frame - drawing.copiedIn == FRAMES_TO_KEEP_COPIED;
    if (image && (unseen || copiedLongEnough)) image->ForgetPixels();
    if (image && !unseen) {
      ++entry;
      continue;
    }
    if (dropped) dropped(address);
    entry = held.erase(entry);
  }
  ++frame;
}

}  // namespace olvane
