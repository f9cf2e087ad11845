/*
 * Draws SVG documents into RGBA pixels and turns those into PNG bytes, all in memory. Render
 * rasterises with librsvg on a cairo surface, converts the pixels to straight alpha, then gives
 * the clear pixels along drawn edges a colour. Paste copies one image into another, and EncodePng
 * reads the pixels without changing them.
 */
#include "tools/bake/image.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <memory>

#include "tools/bake/files.h"

namespace olvane::bake {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface Rasterise(const Drawing& drawing) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, drawing.Width, drawing.Height),
                  cairo_surface_destroy);
  // Loading and drawing both report through this pointer, and a failed load skips the drawing, so
  // the single check below covers either. The handle and the context are released before it can
  // throw.
  GError* error = nullptr;
  const auto* bytes = reinterpret_cast<const guint8*>(drawing.Svg.data());
  if (RsvgHandle* handle = rsvg_handle_new_from_data(bytes, drawing.Svg.size(), &error)) {
    cairo_t* cairo = cairo_create(surface.get());
    const RsvgRectangle viewport{0, 0, static_cast<double>(drawing.Width), static_cast<double>(drawing.Height)};
    rsvg_handle_render_document(handle, cairo, &viewport, &error);
    cairo_destroy(cairo);
    g_object_unref(handle);
  }
  if (error) {
    const std::string message = error->message;
    g_error_free(error);
    throw ContentError(drawing.Place, drawing.Name + ": " + message);
  }
  // Cairo has to finish pending drawing before its pixels are read directly.
  cairo_surface_flush(surface.get());
  return surface;
}

// Cairo stores colours multiplied by alpha, with alpha in the top byte. Adding alpha / 2 rounds to
// the nearest: a channel of 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 returns early
// because it would divide by zero.
Image::Pixel Unpremultiplied(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return static_cast<std::uint8_t>(((argb >> shift & 255) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Image Image::Render(const Drawing& drawing) {
  const Surface surface = Rasterise(drawing);
  const auto* source = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
  Image image(drawing.Width, drawing.Height);
  // An ARGB32 row takes exactly four bytes per pixel in cairo, so the surface can be read as one
  // run.
  std::transform(source, source + image.pixels.size(), image.pixels.begin(), Unpremultiplied);
  image.BleedColors();
  return image;
}

// Clear pixels next to drawn ones take their colour; left black, they would darken a scaled sprite's edge.
void Image::BleedColors() {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y)[3] != 0) continue;
      Pixel strongest{};
      for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height - 1); ++nearY) {
        for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width - 1); ++nearX) {
          // Pixels filled by this loop keep alpha 0 and so never count as strongest. That limits
          // the spread to one pixel and makes the scan order irrelevant.
          if (At(nearX, nearY)[3] > strongest[3]) strongest = At(nearX, nearY);
        }
      }
      At(x, y) = {strongest[0], strongest[1], strongest[2], 0};
    }
  }
}

void Image::Paste(const Image& image, int left, int top, int margin) {
  for (int y = -margin; y < image.height + margin; ++y) {
    // With a margin of 2, x = -2 and x = -1 both read column 0. The target needs that margin free
    // on every side, since At checks no bounds.
    for (int x = -margin; x < image.width + margin; ++x)
      At(left + x, top + y) = image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
  }
}

std::string Image::EncodePng() const {
  constexpr int kQuickCompression = 3;
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  const auto append = [](png_structp writer, png_bytep data, std::size_t size) {
    static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
  };
  png_set_write_fn(png, &bytes, append, nullptr);
  png_set_compression_level(png, kQuickCompression);
  png_set_filter(png, 0, PNG_FILTER_SUB);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) png_write_row(png, At(0, y).data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace olvane::bake
