#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "platform/bitmap.h"

namespace olvane {

// How much of each pixel is covered, a byte a pixel, top row first.
struct Coverage {
  const std::uint8_t* bytes = nullptr;
  PixelSize size;

  int Width() const { return size.width; }
  int Height() const { return size.height; }
  bool Empty() const { return !bytes || size.width <= 0 || size.height <= 0; }
  const std::uint8_t* Row(int y) const { return bytes + static_cast<std::size_t>(y) * size.width; }
};

// Pixels that a draw list refers to. They are asked for only when the list is really drawn.
class DrawImage : public std::enable_shared_from_this<DrawImage> {
 public:
  virtual ~DrawImage() = default;

  // With premultiplied alpha. Each level is half the size of the one before; one not made yet may be given as a
  // larger one, or empty.
  virtual const Bitmap& DrawPixels(int level) const = 0;
  // For an image that is white wherever it is not clear, as glyphs are: its coverage, which a rasterizer reads in place
  // of pixels four times the size. Empty for any other image.
  virtual Coverage DrawCoverage() const { return {}; }
  // Frees the pixels, if `DrawPixels` can make them again.
  virtual void ForgetPixels() const {}
  // Changes whenever the pixels that `DrawPixels(level)` gives do, and only then: a level made for a frame to come
  // leaves a frame that draws another level of the image as it was.
  virtual std::uint64_t Revision(int level) const = 0;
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
  // Its vertices are quads of four corners, and it has no indices of its own: those of each quad are QUAD_CORNERS, so
  // that a frame of quads does not write the same pattern again for every one of them.
  bool quads = false;
};

// The corners of a quad's two triangles.
inline constexpr int QUAD_CORNERS[] = {0, 1, 2, 0, 2, 3};

// A growing array of plain values that keeps its room when cleared and leaves new room unset, so that each frame
// writes its vertices once, straight where they stay.
template <class T>
class DrawBuffer {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  DrawBuffer() = default;
  DrawBuffer(std::initializer_list<T> values) {
    std::memcpy(Grow(values.size()), values.begin(), values.size() * sizeof(T));
  }
  DrawBuffer(const DrawBuffer& other) { *this = other; }
  DrawBuffer(DrawBuffer&& other) noexcept { Swap(other); }
  DrawBuffer& operator=(const DrawBuffer& other) {
    if (this != &other) {
      clear();
      if (!other.empty()) std::memcpy(Grow(other.count), other.items, other.count * sizeof(T));
    }
    return *this;
  }
  DrawBuffer& operator=(DrawBuffer&& other) noexcept {
    Swap(other);
    return *this;
  }
  ~DrawBuffer() { std::free(items); }

  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }
  T* data() { return items; }
  const T* data() const { return items; }
  T& operator[](std::size_t at) { return items[at]; }
  const T& operator[](std::size_t at) const { return items[at]; }
  T* begin() { return items; }
  T* end() { return items + count; }
  const T* begin() const { return items; }
  const T* end() const { return items + count; }

  void clear() { count = 0; }
  void push_back(const T& value) { *Grow(1) = value; }
  // Appends `more` values, unset, and gives the first of them to fill in.
  T* Grow(std::size_t more) {
    if (more > room - count) Reserve(std::max({room * 2, count + more, std::size_t{256}}));
    T* first = items + count;
    count += more;
    return first;
  }

 private:
  void Reserve(std::size_t wanted) {
    void* moved = std::realloc(items, wanted * sizeof(T));
    if (!moved) throw std::bad_alloc();
    items = static_cast<T*>(moved);
    room = wanted;
  }
  void Swap(DrawBuffer& other) {
    std::swap(items, other.items);
    std::swap(count, other.count);
    std::swap(room, other.room);
  }

  T* items = nullptr;
  std::size_t count = 0, room = 0;
};

// One frame's triangles, back to front, over black.
struct DrawList {
  DrawBuffer<DrawVertex> vertices;
  DrawBuffer<int> indices;  // counted from the first vertex of their batch
  std::vector<DrawBatch> batches;
  // Images that no batch draws, whose pixels were asked for ahead of a frame that may show them: a window lets go of
  // them as of those that it draws.
  std::vector<std::shared_ptr<const DrawImage>> madeAhead;

  // Of a batch's indices, from 0 to its index count: the vertex, counted from the batch's first one.
  int Corner(const DrawBatch& batch, int index) const {
    return batch.quads ? index / 6 * 4 + QUAD_CORNERS[index % 6] : indices[batch.firstIndex + index];
  }
};

}  // namespace olvane
