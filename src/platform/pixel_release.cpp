/*
 * Keeps a record for each image, under its address, of the frames it was last drawn and last
 * copied in. Drawing and copying stamp the record with the current frame, and EndFrame compares
 * the stamps with that frame, lets pixels or whole records go, and then moves the count on.
 */
#include "platform/pixel_release.h"

namespace olvane {

void PixelRelease::Drawn(const std::shared_ptr<const DrawImage>& image) {
  Drawing& drawing = held[image.get()];
  // Another image may have come where a gone one was.
  if (drawing.image.lock() != image) drawing = {.image = image};
  drawing.drawnIn = frame;
}

bool PixelRelease::NeedsCopy(const DrawBatch& batch) {
  Drawn(batch.image);
  Drawing& drawing = held.at(batch.image.get());
  // Changed pixels need a new copy.
  const std::uint64_t revision = batch.image->Revision(batch.level);
  const auto [copy, first] = drawing.copied.try_emplace(batch.level, revision);
  if (!first && copy->second == revision) return false;
  copy->second = revision;
  drawing.copiedIn = frame;
  return true;
}

void PixelRelease::MadeAhead(const std::shared_ptr<const DrawImage>& image, bool copies) {
  Drawn(image);
  if (copies) held.at(image.get()).copiedIn = frame;
}

void PixelRelease::EndFrame(const std::function<void(const DrawImage*)>& dropped) {
  for (auto entry = held.begin(); entry != held.end();) {
    const auto& [address, drawing] = *entry;
    const std::shared_ptr<const DrawImage> image = drawing.image.lock();
    const bool unseen = frame - drawing.drawnIn > FRAMES_TO_KEEP_UNSEEN;
    // The equality makes this true once for each copy: one made in frame 10 has the pixels let go
    // at the end of frame 130, and a newer copy starts the wait again.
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
