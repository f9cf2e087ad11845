#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bitmap.h"

namespace olvane {

// Pixels that a draw list refers to. They are asked for only when the list is really drawn.
class DrawImage : public std::enable_shared_from_this<DrawImage> {
 public:
  virtual ~DrawImage() = default;

  // With premultiplied alpha. Each level is half the size of the one before.
  virtual const Bitmap& DrawPixels(int level) const = 0;
  // Frees the pixels, if `DrawPixels` can make them again.
  virtual void ForgetPixels() const {}
  // Changes whenever the pixels do.
  virtual std::uint64_t Revision() const = 0;
};

// Position in pixels and texture coordinates in [0, 1], both from the top left. The colour is premultiplied, so a
// colour with zero alpha adds light, and additive drawing needs no batch of its own.
struct DrawVertex {
  float x, y;
  Pixel color;
  float u, v;
};

// A run of triangles that share an image and a clip rectangle.
struct DrawBatch {
  std::shared_ptr<const DrawImage> image;  // null for plain colour
  int level = 0;
  PixelRect clip;
  int firstVertex = 0;
  int firstIndex = 0;
  int vertexCount = 0;
  int indexCount = 0;
};

// One frame's triangles, back to front, over black.
struct DrawList {
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;  // counted from the first vertex of their batch
  std::vector<DrawBatch> batches;
};

}  // namespace olvane
