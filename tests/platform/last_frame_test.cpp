/*
 * Checks when a frame counts as a repeat of the one before it: the vertices, the window's size,
 * the image and the image's revision must all be as they were. Each call to Repeats also becomes
 * what the next call is compared with, so the order of the expectations matters.
 */
#include "platform/last_frame.h"

#include <gtest/gtest.h>

namespace olvane {
namespace {

// The bitmap is never painted here: a change of pixels is told by raising the revision alone.
class Pixels : public DrawImage {
 public:
  const Bitmap& DrawPixels(int) const override { return bitmap; }
  std::uint64_t Revision(int) const override { return revision; }

  Bitmap bitmap;
  std::uint64_t revision = 1;
};

DrawList Quad(std::shared_ptr<const DrawImage> image, float x) {
  DrawList list;
  for (const auto& [dx, dy] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}}) {
    list.vertices.push_back({x + dx, dy, {255, 255, 255, 255}, dx, dy});
  }
  list.indices = {0, 1, 2, 0, 2, 3};
  list.batches.push_back({.image = std::move(image), .clip = {0, 0, 10, 10}, .vertexCount = 4, .indexCount = 6});
  return list;
}

TEST(LastFrameTest, OnlyAFrameThatShowsTheSameAgainRepeats) {
  const auto image = std::make_shared<Pixels>();
  const PixelSize size{10, 10};
  LastFrame shown;
  EXPECT_FALSE(shown.Repeats(Quad(image, 0), size)) << "the first frame";
  EXPECT_TRUE(shown.Repeats(Quad(image, 0), size));

  EXPECT_FALSE(shown.Repeats(Quad(image, 1), size)) << "moved";
  EXPECT_TRUE(shown.Repeats(Quad(image, 1), size));
  EXPECT_FALSE(shown.Repeats(Quad(image, 1), {20, 10})) << "the window grew";
  EXPECT_FALSE(shown.Repeats(Quad(nullptr, 1), {20, 10})) << "another image";
  // The frame without the image is now the last one, so going back to the image is a change too.
  EXPECT_FALSE(shown.Repeats(Quad(image, 1), {20, 10}));

  image->revision = 2;
  EXPECT_FALSE(shown.Repeats(Quad(image, 1), {20, 10})) << "the image's pixels changed";
  EXPECT_TRUE(shown.Repeats(Quad(image, 1), {20, 10}));
  shown.Forget();
  EXPECT_FALSE(shown.Repeats(Quad(image, 1), {20, 10})) << "uncovered";
}

TEST(LastFrameTest, AnImageInTheSamePlaceAfterTheLastOneWasFreedIsAnotherImage) {
  LastFrame shown;
  auto image = std::make_shared<Pixels>();
  EXPECT_FALSE(shown.Repeats(Quad(image, 0), {10, 10}));
  // Both images have revision 1 and the lists are otherwise equal, so only which image it is can
  // tell the two frames apart.
  image = std::make_shared<Pixels>();
  EXPECT_FALSE(shown.Repeats(Quad(image, 0), {10, 10}));
}

}  // namespace
}  // namespace olvane
