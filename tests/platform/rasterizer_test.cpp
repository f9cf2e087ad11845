/*
 * Holds the drawing by bands against Rasterize, which draws a whole list afresh and so gives the
 * expected pixels. ListOf turns a few quads into a draw list, and two kinds of test image supply
 * what the quads show. A BandRasterizer remembers its last frame and leaves the unchanged bands of
 * the target alone, so the tests pass it the same target from frame to frame and check both the
 * areas it reports and the pixels that result. The other tests check that two ways to describe the
 * same picture, by indices or as quads and by coverage or as white pixels, come out equal.
 */
#include "platform/rasterizer.h"

#include <gtest/gtest.h>

namespace olvane {
namespace {

class Pixels : public DrawImage {
 public:
  explicit Pixels(int side) : bitmap(side, side) { Paint(0); }

  // The two left columns have alpha 0 and the others 200, so what lies beneath the image shows
  // through all of it.
  void Paint(int shade) {
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) {
        bitmap.Row(y)[x] = {static_cast<std::uint8_t>(x * 16 + shade), static_cast<std::uint8_t>(y * 16),
                            static_cast<std::uint8_t>(shade), static_cast<std::uint8_t>(x < 2 ? 0 : 200)};
      }
    }
    // The image stays the same object when it is painted again, so the revision is what tells a
    // rasterizer that its pixels are new.
    ++revision;
  }
  const Bitmap& DrawPixels(int) const override { return bitmap; }
  std::uint64_t Revision(int) const override { return revision; }

 private:
  Bitmap bitmap;
  std::uint64_t revision = 0;
};

// White wherever it is not clear, with its coverage or without.
class Glyphs : public DrawImage {
 public:
  Glyphs(int side, bool tellsCoverage) : coverage(side * side), pixels(side, side), tellsCoverage(tellsCoverage) {
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        // Wraps at 256 for an uneven pattern: x 1, y 2 gives 219, and x 3, y 2 gives 293 - 256 =
        // 37.
        const auto value = static_cast<std::uint8_t>((x * 37 + y * 91) % 256);
        coverage[y * side + x] = value;
        pixels.Row(y)[x] = {value, value, value, value};
      }
    }
  }
  const Bitmap& DrawPixels(int) const override {
    EXPECT_FALSE(tellsCoverage) << "the pixels of an image that has its coverage are never needed";
    return pixels;
  }
  Coverage DrawCoverage() const override {
    // The coverage points into this image's own vector, so it holds only while the image lives. An
    // empty one sends the rasterizer to DrawPixels.
    return tellsCoverage ? Coverage{coverage.data(), pixels.Size()} : Coverage{};
  }
  std::uint64_t Revision(int) const override { return 0; }

 private:
  std::vector<std::uint8_t> coverage;
  Bitmap pixels;
  bool tellsCoverage;
};

struct Quad {
  float x, y, width, height;
  Pixel color = {255, 255, 255, 255};
  std::shared_ptr<const DrawImage> image;
};

// Makes a batch of its own for each quad, in the order given, clipped to the whole size.
DrawList ListOf(std::initializer_list<Quad> quads, PixelSize size) {
  DrawList list;
  for (const Quad& quad : quads) {
    const int first = static_cast<int>(list.vertices.size());
    for (const auto& [u, v] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}}) {
      list.vertices.push_back({quad.x + u * quad.width, quad.y + v * quad.height, quad.color, u, v});
    }
    const int firstIndex = static_cast<int>(list.indices.size());
    // Indices count from the batch's first vertex, so they are 0 to 3 for every quad: the second
    // quad has firstVertex 4 and firstIndex 6, and its indices still start at 0.
    for (const int index : {0, 1, 2, 0, 2, 3}) list.indices.push_back(index);
    list.batches.push_back({.image = quad.image,
                            .clip = {0, 0, size.width, size.height},
                            .firstVertex = first,
                            .firstIndex = firstIndex,
                            .vertexCount = 4,
                            .indexCount = 6});
  }
  return list;
}

// Rows of 32 pixels from the top: 0-31, 32-63, 64-95 and 96-99.
TEST(RasterizerTest, DrawingByBandsGivesEveryFrameThePixelsOfAWholeDrawingAndRedrawsOnlyWhatChanged) {
  const auto picture = std::make_shared<Pixels>(8);
  // Painted alike, so swapping one for the other changes which image is drawn but not how it
  // looks.
  const auto other = std::make_shared<Pixels>(8);
  const PixelSize size{64, 100};
  struct Frame {
    const char* what;
    DrawList list;
    std::vector<PixelRect> changed;
  };
  // Only the third quad moves or changes its image, and only the second takes the tint. The second
  // covers rows 2 to 22 and so stays in the first band.
  const auto scene = [&](float slimeY, Pixel tint, std::shared_ptr<const DrawImage> slime) {
    return ListOf({{0, 0, 64, 100, {40, 60, 90, 255}},
                   {3.5f, 2.25f, 30, 20, tint, picture},
                   {10, slimeY, 12.5f, 9, {255, 255, 255, 255}, std::move(slime)},
                   {40, 70, 20, 25, {100, 0, 0, 100}}},
                  size);
  };
  std::vector<Frame> frames;
  frames.push_back({"the first", scene(40, {255, 255, 255, 255}, picture), {{0, 0, 64, 100}}});
  frames.push_back({"the same again", scene(40, {255, 255, 255, 255}, picture), {}});
  frames.push_back({"within a band", scene(41.5f, {255, 255, 255, 255}, picture), {{0, 32, 64, 32}}});
  // The quad leaves rows 41.5 to 50.5 for rows 60 to 69, which touch the second and third bands.
  // Neighbouring bands are reported as one area, 64 rows from row 32.
  frames.push_back({"across a band's edge", scene(60, {255, 255, 255, 255}, picture), {{0, 32, 64, 64}}});
  frames.push_back({"another tint", scene(60, {200, 100, 50, 200}, picture), {{0, 0, 64, 32}}});
  frames.push_back({"another image", scene(60, {200, 100, 50, 200}, other), {{0, 32, 64, 64}}});

  for (const int threads : {1, 3}) {
    // A new rasterizer for each number of threads has no last frame, so the first frame is again
    // drawn whole. The frames after it must run in order, as each lists what changed since the one
    // before.
    BandRasterizer rasterizer(threads);
    Bitmap target(size.width, size.height);
    for (const Frame& frame : frames) {
      SCOPED_TRACE(testing::Message() << frame.what << " frame, with " << threads << " threads");
      int rows = 0;
      // With several threads, bands can be handed on at the same time, so the sum is kept under a
      // lock.
      std::mutex counting;
      const std::vector<PixelRect> changed = rasterizer.Draw(frame.list, target, [&](int top, int bottom) {
        const std::scoped_lock lock(counting);
        rows += bottom - top;
      });
      EXPECT_EQ(changed, frame.changed);
      int changedRows = 0;
      for (const PixelRect& area : changed) changedRows += area.height;
      EXPECT_EQ(rows, changedRows) << "each band drawn is handed on once";
      // Bands that were not redrawn still hold the pixels of earlier frames, so a change that was
      // missed would show here.
      EXPECT_TRUE(target == Rasterize(frame.list, size));
    }

    other->Paint(90);
    EXPECT_EQ(rasterizer.Draw(frames.back().list, target, [](int, int) {}), (std::vector<PixelRect>{{0, 32, 64, 64}}))
        << "the image's pixels changed";
    EXPECT_TRUE(target == Rasterize(frames.back().list, size));
    rasterizer.Forget();
    EXPECT_EQ(rasterizer.Draw(frames.back().list, target, [](int, int) {}), (std::vector<PixelRect>{{0, 0, 64, 100}}));
    // The list is still clipped to 64 columns, but a target of another size is drawn whole, its
    // columns from 64 to 79 included.
    Bitmap wider(80, 100);
    EXPECT_EQ(rasterizer.Draw(frames.back().list, wider, [](int, int) {}), (std::vector<PixelRect>{{0, 0, 80, 100}}));
    EXPECT_TRUE(wider == Rasterize(frames.back().list, {80, 100}));
    // Gives the next number of threads the same pixels to start from.
    other->Paint(0);
  }
}

// A batch of quads names no indices: each quad is drawn as the triangles that a quad's indices would make.
TEST(RasterizerTest, ABatchOfQuadsDrawsAsTheSameQuadsWithTheirIndices) {
  const auto picture = std::make_shared<Pixels>(8);
  const PixelSize size{64, 100};
  const DrawList indexed = ListOf({{0, 0, 64, 100, {40, 60, 90, 255}},
                                   {3.5f, 2.25f, 30, 20, {255, 255, 255, 255}, picture},
                                   {10, 40, 12.5f, 9, {255, 255, 255, 255}, picture},
                                   {40, 70, 20, 25, {100, 0, 0, 100}}},
                                  size);
  DrawList quads = indexed;
  quads.indices.clear();
  // The second and third quads share an image and their vertices follow each other, so one batch
  // can hold both: 8 vertices from vertex 4, which would take 12 indices. The last batch keeps its
  // own first vertex, 12.
  quads.batches = {indexed.batches[0], indexed.batches[1], indexed.batches[3]};
  quads.batches[1].vertexCount = 8;
  quads.batches[1].indexCount = 12;
  for (DrawBatch& batch : quads.batches) batch.quads = true;

  const Bitmap expected = Rasterize(indexed, size);
  EXPECT_TRUE(Rasterize(quads, size) == expected);
  BandRasterizer rasterizer(2);
  Bitmap target(size.width, size.height);
  rasterizer.Draw(indexed, target, [](int, int) {});
  // Four batches with indices were drawn before and three without them now, so the comparison has
  // to go by the triangles and not by how they are batched.
  EXPECT_TRUE(rasterizer.Draw(quads, target, [](int, int) {}).empty()) << "the same triangles in the same bands";
  EXPECT_TRUE(target == expected);
}

TEST(RasterizerTest, AnImageDrawnByItsCoverageLooksTheSameAsByItsWhitePixels) {
  const PixelSize size{40, 40};
  // Draws the 16-pixel image both enlarged and shrunk, once in an opaque tint and once in a
  // half-transparent black.
  const auto scene = [&](bool tellsCoverage) {
    const auto glyphs = std::make_shared<Glyphs>(16, tellsCoverage);
    return ListOf({{0, 0, 40, 40, {30, 90, 40, 255}},
                   {2.5f, 3.25f, 30, 22, {255, 200, 0, 255}, glyphs},
                   {20, 10, 9, 9, {0, 0, 0, 128}, glyphs}},
                  size);
  };
  EXPECT_TRUE(Rasterize(scene(true), size) == Rasterize(scene(false), size));
}

}  // namespace
}  // namespace olvane
