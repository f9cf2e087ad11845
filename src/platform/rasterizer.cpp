#include "platform/rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace olvane {
namespace {

// The four channels of a pixel, 0 to 255, worked on at once.
using Channels = float __attribute__((vector_size(16)));
using Integers = std::int32_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(4)));

Channels Unpack(Pixel pixel) {
  Bytes bytes;
  std::memcpy(&bytes, &pixel, sizeof pixel);
  return __builtin_convertvector(bytes, Channels);
}

Pixel Pack(Channels channels) {
  const Channels clamped =
      __builtin_elementwise_min(__builtin_elementwise_max(channels + 0.5f, Channels{}), Channels{255, 255, 255, 255});
  const Bytes bytes = __builtin_convertvector(__builtin_convertvector(clamped, Integers), Bytes);
  return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

// Bilinear, at a place in texels whose whole numbers are the texels' centres.
Channels Sample(const Bitmap& image, float x, float y) {
  x = x > 0 ? std::min(x, image.Width() - 1.f) : 0;
  y = y > 0 ? std::min(y, image.Height() - 1.f) : 0;
  const int left = static_cast<int>(x), top = static_cast<int>(y);
  const int right = std::min(left + 1, image.Width() - 1), bottom = std::min(top + 1, image.Height() - 1);
  const Pixel *upperRow = image.Row(top), *lowerRow = image.Row(bottom);
  const float across = x - left, down = y - top;
  const Channels upper = Unpack(upperRow[left]) * (1 - across) + Unpack(upperRow[right]) * across;
  const Channels lower = Unpack(lowerRow[left]) * (1 - across) + Unpack(lowerRow[right]) * across;
  return upper * (1 - down) + lower * down;
}

// A value that varies linearly over a triangle, measured from its first corner.
template <class Value>
struct Slope {
  Value origin, perX, perY;

  Value At(float x, float y) const { return origin + perX * x + perY * y; }
};

class Triangle {
 public:
  Triangle(const DrawVertex& first, const DrawVertex& second, const DrawVertex& third) : corners{first, second, third} {
    std::ranges::sort(corners, {}, &DrawVertex::y);
    const auto& [a, b, c] = corners;
    doubleArea = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  }

  // Covers the pixels whose centres lie inside or on a top or left edge, so neighbours neither overlap nor gape.
  void Fill(Bitmap& target, const PixelRect& clip, const Bitmap* image) const {
    if (doubleArea == 0 || !std::isfinite(doubleArea)) return;
    const auto& [a, b, c] = corners;
    const float width = image ? image->Width() : 0, height = image ? image->Height() : 0;
    const auto color = SlopeOf(Unpack(a.color) / 255.f, Unpack(b.color) / 255.f, Unpack(c.color) / 255.f);
    const auto u = SlopeOf(a.u * width - 0.5f, b.u * width - 0.5f, c.u * width - 0.5f);
    const auto v = SlopeOf(a.v * height - 0.5f, b.v * height - 0.5f, c.v * height - 0.5f);

    const int endY = FirstPixelFrom(c.y, clip.y, clip.height);
    for (int y = FirstPixelFrom(a.y, clip.y, clip.height); y < endY; ++y) {
      const float centreY = y + 0.5f;
      const float longEdge = EdgeX(a, c, centreY);
      const float shortEdge = centreY < b.y ? EdgeX(a, b, centreY) : EdgeX(b, c, centreY);
      const int endX = FirstPixelFrom(std::max(longEdge, shortEdge), clip.x, clip.width);
      Pixel* row = target.Row(y);
      for (int x = FirstPixelFrom(std::min(longEdge, shortEdge), clip.x, clip.width); x < endX; ++x) {
        const float dx = x + 0.5f - a.x, dy = centreY - a.y;
        const Channels texel = image ? Sample(*image, u.At(dx, dy), v.At(dx, dy)) : Channels{255, 255, 255, 255};
        const Channels source = texel * color.At(dx, dy);
        row[x] = Pack(source + Unpack(row[x]) * (1 - source[3] / 255));
      }
    }
  }

 private:
  static int FirstPixelFrom(float edge, int start, int length) {
    return static_cast<int>(std::ceil(std::clamp<float>(edge - 0.5f, start, start + length)));
  }

  static float EdgeX(const DrawVertex& upper, const DrawVertex& lower, float y) {
    return upper.x + (lower.x - upper.x) * ((y - upper.y) / (lower.y - upper.y));
  }

  template <class Value>
  Slope<Value> SlopeOf(Value atA, Value atB, Value atC) const {
    const auto& [a, b, c] = corners;
    return {atA, ((atB - atA) * (c.y - a.y) - (atC - atA) * (b.y - a.y)) / doubleArea,
            ((atC - atA) * (b.x - a.x) - (atB - atA) * (c.x - a.x)) / doubleArea};
  }

  std::array<DrawVertex, 3> corners;  // top to bottom
  float doubleArea;
};

}  // namespace

Bitmap Rasterize(const DrawList& list, PixelSize size) {
  Bitmap target(size.width, size.height, {0, 0, 0, 255});
  for (const DrawBatch& batch : list.batches) {
    const PixelRect clip = batch.clip.Intersection({0, 0, size.width, size.height});
    const Bitmap* image = batch.image ? &batch.image->DrawPixels(batch.level) : nullptr;
    if (clip.Empty() || (image && image->Empty())) continue;
    const auto corner = [&](int at) -> const DrawVertex& {
      return list.vertices[batch.firstVertex + list.indices[batch.firstIndex + at]];
    };
    for (int at = 0; at < batch.indexCount; at += 3) {
      Triangle(corner(at), corner(at + 1), corner(at + 2)).Fill(target, clip, image);
    }
  }
  return target;
}

}  // namespace olvane
