#include "engine/render/texture.h"

#include <fstream>

#include "base/log.h"

namespace olvane {

TexturePtr Texture::FromBytes(std::string bytes) {
  const std::optional<PixelSize> size = Bitmap::PeekSize(bytes);
  if (!size) return nullptr;
  return FromPainter(*size, [size = *size, shared = std::make_shared<const std::string>(std::move(bytes))] {
    std::optional<Bitmap> decoded = Bitmap::Decode(*shared);
    if (decoded) return std::move(*decoded);
    Log::Error("a picture is damaged and stays blank");
    return Bitmap(size.width, size.height);
  });
}

TexturePtr Texture::FromFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(path, error);
  if (error) return nullptr;
  std::string bytes(length, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(length))) return nullptr;
  return FromBytes(std::move(bytes));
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
}

void Texture::Destroy() { Repaint(nullptr); }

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
  }
  return grey;
}

const Bitmap& Texture::DrawPixels(int level) const {
  if (levels.empty()) levels.emplace_back(Pixels()).Premultiply();
  while (std::ssize(levels) <= level) levels.push_back(levels.back().Halved());
  return levels[level];
}

}  // namespace olvane
