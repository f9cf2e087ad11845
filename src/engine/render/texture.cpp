#include "engine/render/texture.h"

#include <fmt/format.h>

#include <atomic>
#include <fstream>

#include "base/log.h"
#include "engine/render/picture_cache.h"

namespace olvane {
namespace {

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(length, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(length))) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

// What a picture file's painter shares with its texture: a picture whose bytes turn out not to be the picture that
// was accepted is drawn blank at its size, said once, and never kept in the picture cache.
struct Texture::Refusal {
  std::atomic<bool> refused = false;

  Bitmap Blank(PixelSize size, const std::string& why) {
    if (!refused.exchange(true)) Log::Error(why);
    return {size.width, size.height};
  }
};

TexturePtr Texture::FromBytes(std::string bytes) {
  const std::optional<PixelSize> size = Bitmap::PeekSize(bytes);
  if (!size) return nullptr;
  const std::string key = PictureCache::KeyOf(bytes);
  const auto refusal = std::make_shared<Refusal>();
  TexturePtr texture =
      FromPainter(*size, [size = *size, refusal, shared = std::make_shared<const std::string>(std::move(bytes))] {
        std::optional<Bitmap> decoded = Bitmap::Decode(*shared, size);
        if (decoded) return std::move(*decoded);
        return refusal->Blank(size, "a picture is damaged and stays blank");
      });
  texture->cacheKey = key;
  texture->refusal = refusal;
  return texture;
}

TexturePtr Texture::FromFile(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadWhole(path);
  const std::optional<PixelSize> size = bytes ? Bitmap::PeekSize(*bytes) : std::nullopt;
  if (!size) return nullptr;
  const std::string key = PictureCache::KeyOf(*bytes);
  const auto refusal = std::make_shared<Refusal>();
  // The pixels of a file that changed meanwhile would be kept under the key of what it held before.
  TexturePtr texture = FromPainter(*size, [size = *size, refusal, path, key] {
    const std::optional<std::string> again = ReadWhole(path);
    std::optional<Bitmap> decoded =
        again && PictureCache::KeyOf(*again) == key ? Bitmap::Decode(*again, size) : std::nullopt;
    if (decoded) return std::move(*decoded);
    return refusal->Blank(size, fmt::format("the picture {} can no longer be read and stays blank", path.string()));
  });
  texture->cacheKey = key;
  texture->refusal = refusal;
  return texture;
}

TexturePtr Texture::FromPixels(Bitmap pixels) {
  const auto shared = std::make_shared<const Bitmap>(std::move(pixels));
  return FromPainter(shared->Size(), [shared] { return *shared; });
}

TexturePtr Texture::FromPainter(PixelSize size, std::function<Bitmap()> paint) {
  return TexturePtr(new Texture(size, std::move(paint)));
}

Bitmap Texture::Pixels() const { return paint ? paint() : Bitmap(); }

void Texture::Resize(int width, int height) {
  if (IsDestroyed() || size == PixelSize{width, height}) return;
  size = {width, height};
  Repaint([before = paint, width, height] { return before().Resized(width, height); });
  if (!cacheKey.empty()) cacheKey += fmt::format("-{}x{}", width, height);
}

void Texture::Destroy() {
  Repaint(nullptr);
  cacheKey.clear();
}

void Texture::Repaint(std::function<Bitmap()> newPaint) {
  paint = std::move(newPaint);
  ++revision;
  levels.clear();
  if (grey) grey->Destroy();
  grey = nullptr;
}

const TexturePtr& Texture::Grey() const {
  if (!grey) {
    grey = FromPainter(size, nullptr);
    if (paint) grey->paint = [colored = paint] { return colored().Greyed(); };
    if (paint && !cacheKey.empty()) grey->cacheKey = cacheKey + "-grey";
    grey->refusal = refusal;
  }
  return grey;
}

// A level is read from the cache if it can be, else made from the one above: a picture drawn only at half its size
// never needs its whole pixels again.
const Bitmap& Texture::DrawPixels(int level) const {
  if (std::ssize(levels) <= level) levels.resize(level + 1);
  Bitmap& pixels = levels[level];
  if (!pixels.Empty()) return pixels;
  PixelSize levelSize = size;
  for (int halving = 0; halving < level; ++halving) levelSize = {(levelSize.width + 1) / 2, (levelSize.height + 1) / 2};
  if (!cacheKey.empty()) {
    if (std::optional<Bitmap> cached = PictureCache::Read(cacheKey, level, levelSize))
      return pixels = std::move(*cached);
  }
  if (level == 0) {
    pixels = Pixels();
    pixels.Premultiply();
  } else {
    pixels = DrawPixels(level - 1).Halved();
  }
  const bool refused = refusal && refusal->refused;
  if (!cacheKey.empty() && pixels.Size() == levelSize && !refused) PictureCache::Write(cacheKey, level, pixels);
  return pixels;
}

}  // namespace olvane
