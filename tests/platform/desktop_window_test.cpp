#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/draw_list.h"
#include "platform/pixel_release.h"
#include "platform/window.h"
#include "tests/support/drawn_pixels.h"

namespace olvane {
namespace {

// A plain square of a shade of grey, so that each frame differs from the last and is drawn.
DrawList Square(std::uint8_t shade) {
  DrawList list;
  const Pixel color{shade, shade, shade, 255};
  list.vertices = {{0, 0, color, 0, 0}, {40, 0, color, 1, 0}, {40, 40, color, 1, 1}, {0, 40, color, 0, 1}};
  list.batches.push_back({.clip = {0, 0, 180, 320}, .vertexCount = 4, .indexCount = 6, .quads = true});
  return list;
}

// The window on the desktop, with SDL's display that shows nothing, draws on the processor: the pixels that a frame
// made ahead of a card that never slides into sight are kept while the rasterizer may read them, and let go once they
// have long been out of sight, as those of an image drawn.
TEST(DesktopWindow, LetsGoOfPixelsMadeAheadOnceTheyHaveLongBeenOutOfSight) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  const std::unique_ptr<Window> window = OpenDesktopWindow("made ahead", {180, 320});
  const auto ahead = std::make_shared<Pixels>();
  DrawList first = Square(0);
  first.madeAhead.push_back(ahead);
  window->Present(first);
  int frame = 1;
  const auto presentUntil = [&](int last) {
    for (; frame <= last; ++frame) window->Present(Square(static_cast<std::uint8_t>(frame % 2 + 1)));
  };
  presentUntil(PixelRelease::FRAMES_TO_KEEP_COPIED + 1);
  EXPECT_EQ(ahead->forgotten, 0) << "no copy of them was made: the rasterizer reads them";
  presentUntil(PixelRelease::FRAMES_TO_KEEP_UNSEEN);
  EXPECT_EQ(ahead->forgotten, 0) << "a minute out of sight is not yet long";
  presentUntil(PixelRelease::FRAMES_TO_KEEP_UNSEEN + 2);
  EXPECT_EQ(ahead->forgotten, 1);
}

}  // namespace
}  // namespace olvane
