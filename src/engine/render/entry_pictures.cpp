#include "engine/render/entry_pictures.h"

#include <chrono>
#include <utility>

#include "base/per_run.h"
#include "engine/render/texture.h"

namespace olvane {
namespace {

using Pace = std::chrono::steady_clock;

struct Hold {
  bool changing = false;
  int framesAfter = 0;
  double left = 0;
};

PerRun<Hold> hold;

}  // namespace

void EntryPictures::Begin() {
  // A change begun over another keeps what the first left of the hold: the player waits no longer for two.
  if (!hold->changing && hold->framesAfter == 0) hold->left = HOLD_SECONDS;
  hold->changing = true;
  hold->framesAfter = 0;
}

void EntryPictures::End() {
  if (!hold->changing) return;
  hold->changing = false;
  hold->framesAfter = FRAMES_AFTER;
}

bool EntryPictures::IsEntering() { return hold->changing || hold->framesAfter > 0; }

bool EntryPictures::IsHolding() { return IsEntering() && hold->left > 0; }

int EntryPictures::BlankPictures(const DrawList& list) {
  int blanks = 0;
  for (const DrawBatch& batch : list.batches) {
    if (batch.image && batch.image->DrawCoverage().Empty()) blanks += batch.image->DrawPixels(batch.level).Empty();
  }
  return blanks;
}

const DrawList& EntryPictures::Draw(const std::function<const DrawList&()>& draw) {
  const DrawList* list = &draw();
  if (!IsHolding()) return *list;
  const Pace::time_point began = Pace::now();
  const Pace::time_point until =
      began + std::chrono::duration_cast<Pace::duration>(std::chrono::duration<double>(hold->left));
  // Until every picture shows, the time is up, or a wait brought none of those missing: one that cannot be made, or
  // whose texture was let go of, stays blank however long the frame waits.
  for (int blanks = BlankPictures(*list), before = -1; blanks > 0 && blanks != before;) {
    if (!Texture::AwaitPicturesUntil(until)) break;
    list = &draw();
    before = std::exchange(blanks, BlankPictures(*list));
  }
  hold->left -= std::chrono::duration<double>(Pace::now() - began).count();
  return *list;
}

void EntryPictures::FrameShown() {
  if (!hold->changing && hold->framesAfter > 0) --hold->framesAfter;
}

}  // namespace olvane
