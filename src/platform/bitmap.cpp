#include "platform/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/memory.h"

namespace olvane {
namespace {

// Larger than any picture of the game; keeps a forged header from asking for gigabytes.
constexpr std::uint32_t MAX_SIDE = 8192;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int length) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

std::optional<PixelSize> Plausible(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

// Calls `visit` with each chunk's type and data and its checksum as the file states it, up to the closing chunk.
// False when the file ends before that chunk, and, if `verify`, when a chunk does not match its checksum.
bool ForEachChunk(std::string_view png, bool verify, const auto& visit) {
  constexpr std::size_t FIELD = 4;
  for (png.remove_prefix(PNG_SIGNATURE.size()); png.size() >= 3 * FIELD;) {
    const std::size_t length = BigEndian(png, 0, FIELD);
    if (length > png.size() - 3 * FIELD) return false;
    const std::string_view chunk = png.substr(FIELD, FIELD + length);
    const std::uint32_t stated = BigEndian(png, 2 * FIELD + length, FIELD);
    if (verify && libdeflate_crc32(0, chunk.data(), chunk.size()) != stated) return false;
    visit(chunk, stated);
    if (chunk == "IEND") return true;
    png.remove_prefix(3 * FIELD + length);
  }
  return false;
}

bool HasWholeChunks(std::string_view png) {
  return ForEachChunk(png, true, [](std::string_view, std::uint32_t) {});
}

// Mixes a word into a hash so that every bit of it reaches every bit of the result.
std::uint64_t MixHash(std::uint64_t hash, std::uint64_t word) {
  hash ^= word + 0x9E3779B97F4A7C15u + (hash << 6) + (hash >> 2);
  hash ^= hash >> 31;
  hash *= 0xBF58476D1CE4E5B9u;
  return hash ^ (hash >> 29);
}

std::optional<PixelSize> PngSize(std::string_view bytes) {
  constexpr std::size_t WIDTH_AT = 16, HEIGHT_AT = 20;
  if (bytes.size() < HEIGHT_AT + 4 || !HasWholeChunks(bytes)) return std::nullopt;
  return Plausible(BigEndian(bytes, WIDTH_AT, 4), BigEndian(bytes, HEIGHT_AT, 4));
}

std::optional<PixelSize> JpegSize(std::string_view bytes) {
  constexpr std::uint32_t BASELINE_FRAME = 0xFFC0, PROGRESSIVE_FRAME = 0xFFC2;
  if (bytes.rfind("\xFF\xD9") == std::string_view::npos) return std::nullopt;
  for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at, 2);
    if (marker >= BASELINE_FRAME && marker <= PROGRESSIVE_FRAME) {
      return Plausible(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    }
  }
  return std::nullopt;
}

// Straight into the bitmap: touching fresh memory costs more than the decoding itself.
std::optional<Bitmap> DecodePng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  const std::unique_ptr<png_image, decltype(&png_image_free)> owner(&png, png_image_free);
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  const std::optional<PixelSize> size = Plausible(png.width, png.height);
  if (!size) return std::nullopt;

  Bitmap bitmap(size->width, size->height);
  png.format = PNG_FORMAT_RGBA;
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  if (!png_image_finish_read(&png, nullptr, bitmap.Row(0), 0, nullptr)) return std::nullopt;
  return bitmap;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes) {
  const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                        SDL_FreeSurface);
  if (!decoded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;

  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    SDL_memcpy(bitmap.Row(y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * sizeof(Pixel));
  }
  return bitmap;
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  return count;
}

// The two source pixels between which a target pixel falls.
struct Between {
  int first, second;
  float share;
};

Between Locate(int target, int targetLength, int sourceLength) {
  const float at = std::clamp((target + 0.5f) * sourceLength / targetLength - 0.5f, 0.f, sourceLength - 1.f);
  const int first = static_cast<int>(at);
  return {first, std::min(first + 1, sourceLength - 1), at - first};
}

Pixel Mix(Pixel from, Pixel to, float share) {
  const auto mix = [share](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * share + 0.5f); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace

PixelRect PixelRect::Intersection(const PixelRect& other) const {
  const int left = std::max(x, other.x), top = std::max(y, other.y);
  const int right = std::min(x + width, other.x + other.width), bottom = std::min(y + height, other.y + other.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : size{width, height} {
  if (width < 0 || height < 0) throw std::invalid_argument(fmt::format("a bitmap of {} x {}", width, height));
  const std::size_t count = static_cast<std::size_t>(width) * height;
  pixels.reserve(count);
  PreferHugePages(pixels.data(), count * sizeof(Pixel));
  pixels.assign(count, fill);
}

std::optional<PixelSize> Bitmap::PeekSize(std::string_view bytes) {
  if (bytes.starts_with(PNG_SIGNATURE)) return PngSize(bytes);
  if (bytes.starts_with("\xFF\xD8")) return JpegSize(bytes);
  return std::nullopt;
}

std::uint64_t Bitmap::Fingerprint(std::string_view bytes) {
  std::uint64_t hash = MixHash(0, bytes.size());
  if (bytes.starts_with(PNG_SIGNATURE)) {
    // Each chunk's checksum covers its type and data.
    ForEachChunk(bytes, false, [&hash](std::string_view chunk, std::uint32_t checksum) {
      hash = MixHash(hash, static_cast<std::uint64_t>(chunk.size()) << 32 | checksum);
    });
  } else {
    hash = MixHash(hash, libdeflate_crc32(0, bytes.data(), bytes.size()));
  }
  return hash;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (!PeekSize(bytes)) return std::nullopt;
  return bytes.starts_with(PNG_SIGNATURE) ? DecodePng(bytes) : DecodeJpeg(bytes);
}

std::string Bitmap::EncodePng() const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), Width(), Height(), 32,
                                                           Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
    throw std::runtime_error(fmt::format("cannot encode a PNG: {}", SDL_GetError()));
  }
  return bytes;
}

Pixel Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
    throw std::out_of_range(fmt::format("pixel ({}, {}) of a bitmap of {} x {}", x, y, Width(), Height()));
  }
  return Row(y)[x];
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  const PixelRect area = PixelRect{x, y, source.Width(), source.Height()}.Intersection({0, 0, Width(), Height()});
  if (area.Empty()) return;
  for (int row = area.y; row < area.y + area.height; ++row) {
    std::copy_n(source.Row(row - y) + (area.x - x), area.width, Row(row) + area.x);
  }
}

Bitmap Bitmap::Resized(int width, int height) const {
  if (size == PixelSize{width, height}) return *this;
  if (Empty() || width <= 0 || height <= 0) return {width, height};
  // Mixing straight alpha would let the colour of invisible pixels bleed into edges.
  Bitmap working = *this;
  working.Premultiply();
  while (working.Width() >= 2 * width && working.Height() >= 2 * height) working = working.Halved();
  working = working.Resampled(width, height);
  working.Unpremultiply();
  return working;
}

Bitmap Bitmap::Resampled(int width, int height) const {
  Bitmap result(width, height);
  std::vector<Between> columns(width);
  for (int x = 0; x < width; ++x) columns[x] = Locate(x, width, Width());
  for (int y = 0; y < height; ++y) {
    const Between rows = Locate(y, height, Height());
    const Pixel *upper = Row(rows.first), *lower = Row(rows.second);
    Pixel* target = result.Row(y);
    for (int x = 0; x < width; ++x) {
      const auto [left, right, share] = columns[x];
      target[x] = Mix(Mix(upper[left], upper[right], share), Mix(lower[left], lower[right], share), rows.share);
    }
  }
  return result;
}

Bitmap Bitmap::Halved() const {
  if (Width() % 2 != 0 || Height() % 2 != 0) return Resampled((Width() + 1) / 2, (Height() + 1) / 2);
  // Each pixel falls midway between four, which the mixing above rounds across first and then down: so here, in
  // whole numbers.
  Bitmap result(Width() / 2, Height() / 2);
  const auto mix = [](int a, int b) { return static_cast<std::uint8_t>((a + b + 1) >> 1); };
  const auto blend = [&](Pixel a, Pixel b) {
    return Pixel{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
  };
  for (int y = 0; y < result.Height(); ++y) {
    const Pixel *upper = Row(2 * y), *lower = Row(2 * y + 1);
    Pixel* target = result.Row(y);
    for (int x = 0; x < result.Width(); ++x) {
      target[x] = blend(blend(upper[2 * x], upper[2 * x + 1]), blend(lower[2 * x], lower[2 * x + 1]));
    }
  }
  return result;
}

Bitmap Bitmap::Greyed() const {
  Bitmap result = *this;
  for (Pixel& pixel : result.pixels) {
    pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
  }
  return result;
}

void Bitmap::Premultiply() {
  for (Pixel& pixel : pixels) {
    if (pixel.a == 255) continue;
    const auto scale = [alpha = pixel.a](int value) { return static_cast<std::uint8_t>((value * alpha + 127) / 255); };
    pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
  }
}

void Bitmap::Unpremultiply() {
  for (Pixel& pixel : pixels) {
    if (pixel.a == 255 || pixel.a == 0) continue;
    const auto scale = [alpha = pixel.a](int value) {
      return static_cast<std::uint8_t>(std::min(255, (value * 255 + alpha / 2) / alpha));
    };
    pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
  }
}

}  // namespace olvane
