#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace olvane::bake {

// A sprite or a picture, as a plain SVG document.
struct Drawing {
  std::string Name;   // a sprite's name or a picture's path
  std::string Place;  // file and line
  int Width = 0, Height = 0;
  std::array<int, 4> Border{};  // nine-slice: left, top, right, bottom
  std::string Svg{};
};

// RGBA with straight alpha, rows from the top.
class Image {
 public:
  using Pixel = std::array<std::uint8_t, 4>;

  Image(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}
  static Image Render(const Drawing& drawing);

  // Copies an image in, and repeats its outermost pixels `margin` times so that filtering meets no neighbour.
  void Paste(const Image& image, int left, int top, int margin);
  std::string EncodePng() const;

 private:
  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  void BleedColors();

  int width, height;
  std::vector<Pixel> pixels;
};

}  // namespace olvane::bake
