#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace olvane {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

struct PixelSize {
  int width = 0, height = 0;

  bool operator==(const PixelSize&) const = default;
};

// An area of a bitmap or a window, measured from the top left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  PixelRect Intersection(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

// A picture in memory, top row first. Its alpha is straight unless whoever hands it out says otherwise.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  // Reads the size without decoding, as the decoder of the file's format reads it. Empty for what is no PNG or JPEG,
  // for a file that was cut short or a garbled PNG, and for a picture larger than any of the game's.
  static std::optional<PixelSize> PeekSize(std::string_view bytes);
  // PNG or JPEG, each by its own decoder: nothing else is ever read.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  // Only when the bytes hold a picture of the size that was accepted for them, which is checked before anything of
  // that size is reserved.
  static std::optional<Bitmap> Decode(std::string_view bytes, PixelSize accepted);
  // Whether the bytes hold the whole picture that their header names: they are decoded a row at a time and nothing is
  // kept, so that a header claiming a large picture over a few bytes costs no memory of its size. A JPEG whose data
  // runs out before its last row, which `Decode` fills with grey, is not whole.
  static bool IsWhole(std::string_view bytes);
  std::string EncodePng() const;

  int Width() const { return size.width; }
  int Height() const { return size.height; }
  PixelSize Size() const { return size; }
  bool Empty() const { return pixels.empty(); }
  Pixel At(int x, int y) const;
  Pixel* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * size.width; }
  const Pixel* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * size.width; }

  // Copies `source` over this bitmap, dropping what falls outside.
  void Paste(const Bitmap& source, int x, int y);
  // Bilinear; a large reduction averages every pixel instead of skipping some.
  Bitmap Resized(int width, int height) const;
  Bitmap Halved() const;
  // Bilinear, on the pixels as they are.
  Bitmap Resampled(int width, int height) const;
  Bitmap Greyed() const;
  void Premultiply();
  void Unpremultiply();

  bool operator==(const Bitmap&) const = default;

 private:
  PixelSize size;
  std::vector<Pixel> pixels;
};

}  // namespace olvane
