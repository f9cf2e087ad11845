/*
 * Draws coloured and textured triangles into a bitmap, in list order, over opaque black. Rasterize
 * does it all on the calling thread; BandRasterizer splits the picture into bands of rows and
 * redraws those whose fingerprint differs from the one last drawn. The calling thread and the
 * helpers take bands from one atomic counter, and as no two bands share a row, they write pixels
 * without a lock. The mutex guards the start and end of a round: the job is complete before
 * `round` moves on, and Draw returns only after every helper has reported back.
 */
#include "platform/rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>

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
  // Adding a half makes the later cut to whole numbers round to the nearest. The clamp keeps the
  // result within a byte.
  const Channels clamped =
      __builtin_elementwise_min(__builtin_elementwise_max(channels + 0.5f, Channels{}), Channels{255, 255, 255, 255});
  const Bytes bytes = __builtin_convertvector(__builtin_convertvector(clamped, Integers), Bytes);
  return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

Channels TexelOf(Pixel pixel) { return Unpack(pixel); }
Channels TexelOf(std::uint8_t coverage) {
  const float white = coverage;
  return Channels{white, white, white, white};
}

// Bilinear, at a place in texels whose whole numbers are the texels' centres. `Image` is a Bitmap, or Coverage for
// white at the coverage, which comes to the same channels.
template <class Image>
Channels Sample(const Image& image, float x, float y) {
  // Places beyond the outer centres take the edge texel. NaN fails the comparison and becomes 0,
  // so the casts below stay in range; the image must have at least one texel.
  x = x > 0 ? std::min(x, image.Width() - 1.f) : 0;
  y = y > 0 ? std::min(y, image.Height() - 1.f) : 0;
  const int left = static_cast<int>(x), top = static_cast<int>(y);
  const int right = std::min(left + 1, image.Width() - 1), bottom = std::min(top + 1, image.Height() - 1);
  const auto *upperRow = image.Row(top), *lowerRow = image.Row(bottom);
  // At x = 2.25 the result is three quarters of texel 2 and one quarter of texel 3.
  const float across = x - left, down = y - top;
  const Channels upper = TexelOf(upperRow[left]) * (1 - across) + TexelOf(upperRow[right]) * across;
  const Channels lower = TexelOf(lowerRow[left]) * (1 - across) + TexelOf(lowerRow[right]) * across;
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
    // Twice the area, with a sign that depends on which side of the long edge b lies: (0,0),
    // (4,2), (0,4) give 16. Either sign is drawn, because SlopeOf divides it out and Fill orders
    // the edges itself.
    doubleArea = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  }

  // Covers the pixels whose centres lie inside or on a top or left edge, so neighbours neither overlap nor gape.
  template <class Image>
  void Fill(Bitmap& target, const PixelRect& clip, const Image* image) const {
    // SlopeOf divides by this, so a flat triangle or one with corners that are not finite must
    // stop here.
    if (doubleArea == 0 || !std::isfinite(doubleArea)) return;
    const auto& [a, b, c] = corners;
    const int startY = FirstPixelFrom(a.y, clip.y, clip.height), endY = FirstPixelFrom(c.y, clip.y, clip.height);
    if (startY >= endY) return;
    const float width = image ? image->Width() : 0, height = image ? image->Height() : 0;
    const auto color = SlopeOf(Unpack(a.color) / 255.f, Unpack(b.color) / 255.f, Unpack(c.color) / 255.f);
    // Then the slope is flat, and its value the same everywhere.
    const bool evenColor = a.color == b.color && b.color == c.color;
    // The half moves from places measured at texel edges to the centres that Sample expects: with
    // a width of 4, u = 0.125 becomes 0, the centre of the first texel.
    const auto u = SlopeOf(a.u * width - 0.5f, b.u * width - 0.5f, c.u * width - 0.5f);
    const auto v = SlopeOf(a.v * height - 0.5f, b.v * height - 0.5f, c.v * height - 0.5f);

    for (int y = startY; y < endY; ++y) {
      const float centreY = y + 0.5f;
      const float longEdge = EdgeX(a, c, centreY);
      // Corner b splits the triangle into an upper and a lower part. The row's centre is at or
      // below the chosen edge's upper end and above its lower end, so EdgeX never divides by zero.
      const float shortEdge = centreY < b.y ? EdgeX(a, b, centreY) : EdgeX(b, c, centreY);
      const int endX = FirstPixelFrom(std::max(longEdge, shortEdge), clip.x, clip.width);
      Pixel* row = target.Row(y);
      for (int x = FirstPixelFrom(std::min(longEdge, shortEdge), clip.x, clip.width); x < endX; ++x) {
        const float dx = x + 0.5f - a.x, dy = centreY - a.y;
        const Channels texel = image ? Sample(*image, u.At(dx, dy), v.At(dx, dy)) : Channels{255, 255, 255, 255};
        const Channels source = texel * (evenColor ? color.origin : color.At(dx, dy));
        // What covers the pixel, or leaves it as it is, needs no blending.
        if (source[3] == 255) {
          row[x] = Pack(source);
        } else if (source[0] != 0 || source[1] != 0 || source[2] != 0 || source[3] != 0) {
          // The source's colours count as already multiplied by its alpha. An alpha of 51 keeps
          // 0.8 of what was there, and colour with an alpha of 0 is simply added.
          row[x] = Pack(source + Unpack(row[x]) * (1 - source[3] / 255));
        }
      }
    }
  }

 private:
  static int FirstPixelFrom(float edge, int start, int length) {
    // The first pixel whose centre is at or past the edge: 2.3 and 2.5 give 2, 2.6 gives 3. Used
    // for both ends of a span, it gives a pixel on a shared edge to one side only. Clamping before
    // the cast keeps far-off corners within the clip.
    return static_cast<int>(std::ceil(std::clamp<float>(edge - 0.5f, start, start + length)));
  }

  static float EdgeX(const DrawVertex& upper, const DrawVertex& lower, float y) {
    return upper.x + (lower.x - upper.x) * ((y - upper.y) / (lower.y - upper.y));
  }

  template <class Value>
  Slope<Value> SlopeOf(Value atA, Value atB, Value atC) const {
    const auto& [a, b, c] = corners;
    // Solves for the two slopes that give atB at b and atC at c, starting from atA at a.
    return {atA, ((atB - atA) * (c.y - a.y) - (atC - atA) * (b.y - a.y)) / doubleArea,
            ((atC - atA) * (b.x - a.x) - (atB - atA) * (c.x - a.x)) / doubleArea};
  }

  std::array<DrawVertex, 3> corners;  // top to bottom
  float doubleArea;
};

// Draws the rows [top, bottom) of `target` anew, each batch with the texels in `images` at the same place.
void DrawRows(const DrawList& list, std::span<const Texels> images, Bitmap& target, int top, int bottom) {
  const Pixel black{0, 0, 0, 255};
  for (int y = top; y < bottom; ++y) std::fill_n(target.Row(y), target.Width(), black);
  const PixelRect rows{0, top, target.Width(), bottom - top};
  for (std::size_t at = 0; at < list.batches.size(); ++at) {
    const DrawBatch& batch = list.batches[at];
    // Fill checks no bounds of its own; this intersection keeps it inside the band, and so out of
    // rows that another thread is drawing.
    const PixelRect clip = batch.clip.Intersection(rows);
    const Texels& image = images[at];
    if (clip.Empty() || image.IsBlank()) continue;
    const auto corner = [&](int index) -> const DrawVertex& {
      return list.vertices[batch.firstVertex + list.Corner(batch, index)];
    };
    for (int index = 0; index < batch.indexCount; index += 3) {
      const Triangle triangle(corner(index), corner(index + 1), corner(index + 2));
      if (!image.coverage.Empty()) {
        triangle.Fill(target, clip, &image.coverage);
      } else {
        triangle.Fill(target, clip, image.pixels);
      }
    }
  }
}

// Asks each image for its texels before any are drawn: making one level can move the others of its image.
std::vector<Texels> ImagesOf(const DrawList& list) {
  const auto look = [&list] {
    std::vector<Texels> images;
    images.reserve(list.batches.size());
    for (const DrawBatch& batch : list.batches) {
      Texels& texels = images.emplace_back();
      // A batch without an image still gets its entry, since callers match texels to batches by
      // position.
      if (!batch.image) continue;
      texels.coverage = batch.image->DrawCoverage();
      if (texels.coverage.Empty()) texels.pixels = &batch.image->DrawPixels(batch.level);
    }
    return images;
  };
  // Pointers from this first round may have moved by its end, so they are thrown away and asked
  // for again once every level has been made.
  look();
  return look();
}

}  // namespace

Bitmap Rasterize(const DrawList& list, PixelSize size) {
  Bitmap target(size.width, size.height);
  DrawRows(list, ImagesOf(list), target, 0, size.height);
  return target;
}

BandRasterizer::BandRasterizer(int threads) {
  // Counting starts at 1 because the thread that calls Draw works too: 4 threads mean 3 helpers,
  // and 1 means none.
  for (int count = 1; count < threads; ++count) helpers.emplace_back([this] { Help(); });
}

BandRasterizer::~BandRasterizer() {
  {
    // Setting this under the lock means that a helper about to sleep cannot miss it.
    const std::scoped_lock lock(mutex);
    stopping = true;
  }
  wake.notify_all();
  for (std::thread& helper : helpers) helper.join();
}

// One call at a time, since the job and the fingerprints belong to the object. `done` can run on
// several threads at once.
std::vector<PixelRect> BandRasterizer::Draw(const DrawList& list, Bitmap& target,
                                            const std::function<void(int top, int bottom)>& done) {
  std::erase_if(identities, [](const auto& entry) { return entry.second.image.expired(); });
  std::vector<Texels> images = ImagesOf(list);
  std::vector<std::uint64_t> prints = Fingerprints(list, images, target.Size());
  std::vector<int> bands;
  for (int band = 0; band < std::ssize(prints); ++band) {
    if (target.Size() != drawnSize || band >= std::ssize(drawn) || drawn[band] != prints[band]) bands.push_back(band);
  }
  drawn = std::move(prints);
  drawnSize = target.Size();
  {
    const std::scoped_lock lock(mutex);
    job = {&list, std::move(images), &target, &done, bands};
    nextBand = 0;
    // Every helper is counted, even one that will find no band left, because it still reads `job`.
    // Waiting for all of them lets the next call replace the job and reset the counter.
    helping = static_cast<int>(helpers.size());
    ++round;
  }
  wake.notify_all();
  DrawBands();
  {
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return helping == 0; });
  }
  std::vector<PixelRect> changed;
  for (const int band : bands) {
    const int top = band * BAND_ROWS, bottom = std::min(target.Height(), top + BAND_ROWS);
    // Neighbouring bands join into one area: bands 2, 3 and 5 give rows 64 to 127 and 160 to 191.
    if (!changed.empty() && changed.back().y + changed.back().height == top) {
      changed.back().height = bottom - changed.back().y;
    } else {
      changed.push_back({0, top, target.Width(), bottom - top});
    }
  }
  return changed;
}

void BandRasterizer::Help() {
  std::uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex);
      // Comparing rounds makes each helper join a round exactly once, even if it wakes for no
      // reason or was not yet waiting when the call came.
      wake.wait(lock, [&] { return stopping || round != seen; });
      if (stopping) return;
      seen = round;
    }
    DrawBands();
    const std::scoped_lock lock(mutex);
    if (--helping == 0) finished.notify_one();
  }
}

void BandRasterizer::DrawBands() {
  const int height = job.target->Height();
  // The atomic step hands each band to one thread. The counter runs past the end as threads find
  // nothing left.
  for (std::size_t at = nextBand++; at < job.bands.size(); at = nextBand++) {
    const int top = job.bands[at] * BAND_ROWS, bottom = std::min(height, top + BAND_ROWS);
    DrawRows(*job.list, job.images, *job.target, top, bottom);
    (*job.done)(top, bottom);
  }
}

// A band's pixels follow from the triangles that reach it, in their order, with their images and clips: the same
// fingerprint, the same pixels.
std::vector<std::uint64_t> BandRasterizer::Fingerprints(const DrawList& list, std::span<const Texels> images,
                                                        PixelSize size) {
  // The result depends on the order of the values, so two overlapping triangles that swap places
  // change the fingerprint.
  const auto mix = [](std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15 + (hash << 6) + (hash >> 2);
    return hash * 0xFF51AFD7ED558CCD;
  };
  // Hashes the object's bytes as they lie in memory, so any padding in a type passed here would
  // count as content.
  const auto bytes = [](const auto& value) {
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
  };
  // Rounds up: 70 rows make 3 bands, the last of 6 rows.
  const int bandCount = (size.height + BAND_ROWS - 1) / BAND_ROWS;
  std::vector<std::uint64_t> prints(bandCount, 1);
  for (std::size_t at = 0; at < list.batches.size(); ++at) {
    const DrawBatch& batch = list.batches[at];
    const PixelRect clip = batch.clip.Intersection({0, 0, size.width, size.height});
    if (clip.Empty() || images[at].IsBlank()) continue;
    std::uint64_t batchPrint =
        mix(mix(IdentityOf(batch.image), batch.image ? batch.image->Revision(batch.level) : 0), batch.level);
    batchPrint = mix(batchPrint, bytes(clip));
    const int firstBand = clip.y / BAND_ROWS, lastBand = (clip.y + clip.height - 1) / BAND_ROWS;
    for (int index = 0; index + 2 < batch.indexCount; index += 3) {
      std::uint64_t print = batchPrint;
      float top = INFINITY, bottom = -INFINITY;
      for (int corner = 0; corner < 3; ++corner) {
        const DrawVertex& vertex = list.vertices[batch.firstVertex + list.Corner(batch, index + corner)];
        print = mix(print, bytes(vertex));
        top = std::min(top, vertex.y);
        bottom = std::max(bottom, vertex.y);
      }
      // std::min and std::max pass over NaN here, so without one usable y the infinities remain
      // and the triangle, which Fill would not draw either, is left out.
      if (!(top <= bottom)) continue;
      // A pixel is covered when its centre is, so a triangle reaches the rows of its height and no further.
      const auto bandOf = [](float y) { return static_cast<int>(std::clamp(y, 0.f, 1e9f)) / BAND_ROWS; };
      // The extra row on each side allows for rounding: y from 32 to 40 counts for bands 0 and 1.
      // A band too many costs a redraw, while a missed one would keep old pixels.
      const int from = std::max(firstBand, bandOf(std::floor(top - 1))), to = std::min(lastBand, bandOf(bottom + 1));
      for (int band = from; band <= to; ++band) prints[band] = mix(prints[band], print);
    }
  }
  return prints;
}

// Tells images apart even where one takes the place in memory of another that is gone.
std::uint64_t BandRasterizer::IdentityOf(const std::shared_ptr<const DrawImage>& image) {
  if (!image) return 0;
  Known& known = identities[image.get()];
  // A new entry's empty pointer counts as expired and gets its number here. The weak pointer keeps
  // its control block alive, so a later image at the same address has another owner and gets a new
  // number. Numbers start at 1, leaving 0 for no image.
  if (known.image.owner_before(image) || image.owner_before(known.image) || known.image.expired()) {
    known = {image, ++lastIdentity};
  }
  return known.identity;
}

void BandRasterizer::Forget() { drawnSize = {}; }

}  // namespace olvane
