#include "platform/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <jerror.h>
#include <jpeglib.h>
#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "platform/memory.h"

namespace olvane {
namespace {

// Larger than any picture of the game (the largest atlas has five million pixels); keeps a forged header from asking
// for gigabytes, or for a quarter of one with a few bytes that claim 8192 by 8192.
constexpr std::uint32_t MAX_SIDE = 8192;
constexpr std::uint64_t MAX_PIXELS = std::uint64_t{1} << 24;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int length) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

std::optional<PixelSize> Plausible(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) return std::nullopt;
  if (std::uint64_t{width} * height > MAX_PIXELS) return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

// False when the file ends before the closing chunk, or a chunk does not match its checksum.
bool HasWholeChunks(std::string_view png) {
  constexpr std::size_t FIELD = 4;
  for (png.remove_prefix(PNG_SIGNATURE.size()); png.size() >= 3 * FIELD;) {
    const std::size_t length = BigEndian(png, 0, FIELD);
    if (length > png.size() - 3 * FIELD) return false;
    const std::string_view chunk = png.substr(FIELD, FIELD + length);
    if (libdeflate_crc32(0, chunk.data(), chunk.size()) != BigEndian(png, 2 * FIELD + length, FIELD)) return false;
    if (chunk == "IEND") return true;
    png.remove_prefix(3 * FIELD + length);
  }
  return false;
}

std::optional<PixelSize> PngSize(std::string_view bytes) {
  constexpr std::size_t TYPE_AT = 12, WIDTH_AT = 16, HEIGHT_AT = 20;
  // The size is the first chunk's, as it is to the decoder, which refuses a file that starts with another.
  if (bytes.size() < HEIGHT_AT + 4 || bytes.substr(TYPE_AT, 4) != "IHDR" || !HasWholeChunks(bytes)) {
    return std::nullopt;
  }
  return Plausible(BigEndian(bytes, WIDTH_AT, 4), BigEndian(bytes, HEIGHT_AT, 4));
}

// Straight into the bitmap: touching fresh memory costs more than the decoding itself.
std::optional<Bitmap> DecodePng(std::string_view bytes, PixelSize accepted) {
  png_image png{.version = PNG_IMAGE_VERSION};
  const std::unique_ptr<png_image, decltype(&png_image_free)> owner(&png, png_image_free);
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  if (PixelSize{static_cast<int>(png.width), static_cast<int>(png.height)} != accepted) return std::nullopt;

  Bitmap bitmap(accepted.width, accepted.height);
  png.format = PNG_FORMAT_RGBA;
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  if (!png_image_finish_read(&png, nullptr, bitmap.Row(0), 0, nullptr)) return std::nullopt;
  return bitmap;
}

// A row at a time into a row's room, untransformed, to the end of the file: the decoder fails wherever this does, and
// this keeps nothing of the picture's size. Holds no object with a destructor in the function that sets the place to
// jump to, as the JPEG reader below.
class PngRows {
 public:
  explicit PngRows(std::string_view bytes) : bytes(bytes) {
    png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
        [](png_structp, png_const_charp) {});
    if (png) info = png_create_info_struct(png);
  }
  PngRows(const PngRows&) = delete;
  ~PngRows() { png_destroy_read_struct(&png, &info, nullptr); }

  bool ReadAll() {
    if (!png || !info) return false;
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, this, [](png_structp reading, png_bytep into, std::size_t length) {
      PngRows& rows = *static_cast<PngRows*>(png_get_io_ptr(reading));
      if (length > rows.bytes.size() - rows.at) png_error(reading, "the file ends");
      std::copy_n(rows.bytes.data() + rows.at, length, into);
      rows.at += length;
    });
    png_read_info(png, info);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    row.resize(png_get_rowbytes(png, info));
    const png_uint_32 height = png_get_image_height(png, info);
    for (int pass = 0; pass < passes; ++pass) {
      for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, row.data(), nullptr);
    }
    png_read_end(png, nullptr);
    return true;
  }

 private:
  std::string_view bytes;
  std::size_t at = 0;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<png_byte> row;
};

// Each scan of a progressive file passes over the whole picture, however few bytes it takes; a file of thousands of
// empty scans would decode for minutes. Real ones have about ten.
constexpr int MAX_JPEG_SCANS = 200;
// A progressive file keeps every coefficient of the picture until its last scan, up to 6 bytes a pixel; a few hundred
// bytes that claim the largest picture took 100 MB of each decoder at once. Within this, a progressive picture of
// 2048 by 2048 decodes at its finest colour; a larger one is refused. A baseline file needs a few rows only.
constexpr long MAX_JPEG_MEMORY = 32L << 20;

// The JPEG library reports a failure by a long jump. The functions that set the place to jump to hold no object
// with a destructor, so that jumping over their frames leaks nothing.
class JpegReader {
 public:
  explicit JpegReader(std::string_view bytes) : bytes(bytes) {
    info.err = jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr common) {
      std::longjmp(static_cast<JpegReader*>(common->client_data)->failure, 1);
    };
    errors.output_message = [](j_common_ptr) {};
    // The library fills what it found no data for with grey, and goes on.
    errors.emit_message = [](j_common_ptr common, int level) {
      const int code = common->err->msg_code;
      if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) {
        static_cast<JpegReader*>(common->client_data)->isCut = true;
      }
    };
    progress.progress_monitor = [](j_common_ptr common) {
      if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > MAX_JPEG_SCANS)
        common->err->error_exit(common);
    };
  }
  JpegReader(const JpegReader&) = delete;
  ~JpegReader() {
    if (created) jpeg_destroy_decompress(&info);
  }

  // The size that the frame header gives, in pixels as they are decoded. Empty for what the library cannot decode.
  std::optional<PixelSize> ReadHeader() {
    if (setjmp(failure)) return std::nullopt;
    jpeg_create_decompress(&info);
    created = true;
    info.mem->max_memory_to_use = MAX_JPEG_MEMORY;
    info.client_data = this;
    info.progress = &progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return std::nullopt;
    const bool inks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_calc_output_dimensions(&info);
    if (info.output_components != 4) return std::nullopt;
    return Plausible(info.output_width, info.output_height);
  }

  // Into a bitmap of the size that `ReadHeader` gave.
  bool ReadPixels(Bitmap& bitmap) {
    if (setjmp(failure)) return false;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = reinterpret_cast<JSAMPROW>(bitmap.Row(static_cast<int>(info.output_scanline)));
      jpeg_read_scanlines(&info, &row, 1);
    }
    if (info.out_color_space == JCS_CMYK) InksToLight(bitmap);
    return true;
  }

  // Into a row's room, one row after another: whether the data holds every row of the size that `ReadHeader` gave.
  bool ReadRows() {
    if (setjmp(failure)) return false;
    row.resize(std::size_t{info.output_width} * info.output_components);
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height && !isCut) {
      JSAMPROW into = row.data();
      jpeg_read_scanlines(&info, &into, 1);
    }
    return !isCut;
  }

 private:
  // Most files of inks store them inverted, as the Adobe marker says.
  void InksToLight(Bitmap& bitmap) const {
    const bool inverted = info.saw_Adobe_marker;
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (Pixel* pixel = bitmap.Row(y); pixel != bitmap.Row(y) + bitmap.Width(); ++pixel) {
        const auto light = [&](int ink) { return inverted ? ink : 255 - ink; };
        const int black = light(pixel->a);
        const auto channel = [&](int ink) { return static_cast<std::uint8_t>((light(ink) * black + 127) / 255); };
        *pixel = {channel(pixel->r), channel(pixel->g), channel(pixel->b), 255};
      }
    }
  }

  std::string_view bytes;
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf failure{};
  bool created = false;
  bool isCut = false;
  std::vector<JSAMPLE> row;
};

std::optional<PixelSize> JpegSize(std::string_view bytes) {
  // A file that was cut short would decode as far as it goes, the rest grey.
  if (bytes.rfind("\xFF\xD9") == std::string_view::npos) return std::nullopt;
  return JpegReader(bytes).ReadHeader();
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes, PixelSize accepted) {
  JpegReader reader(bytes);
  if (reader.ReadHeader() != accepted) return std::nullopt;
  Bitmap bitmap(accepted.width, accepted.height);
  if (!reader.ReadPixels(bitmap)) return std::nullopt;
  return bitmap;
}

bool JpegIsWhole(std::string_view bytes) {
  JpegReader reader(bytes);
  return reader.ReadHeader() && reader.ReadRows();
}

enum class Format { Png, Jpeg };

std::optional<Format> FormatOf(std::string_view bytes) {
  if (bytes.starts_with(PNG_SIGNATURE)) return Format::Png;
  if (bytes.starts_with("\xFF\xD8")) return Format::Jpeg;
  return std::nullopt;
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
  const std::optional<Format> format = FormatOf(bytes);
  if (!format) return std::nullopt;
  return *format == Format::Png ? PngSize(bytes) : JpegSize(bytes);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const std::optional<PixelSize> size = PeekSize(bytes);
  return size ? Decode(bytes, *size) : std::nullopt;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, PixelSize accepted) {
  if (PeekSize(bytes) != accepted) return std::nullopt;
  return FormatOf(bytes) == Format::Png ? DecodePng(bytes, accepted) : DecodeJpeg(bytes, accepted);
}

bool Bitmap::IsWhole(std::string_view bytes) {
  if (!PeekSize(bytes)) return false;
  return FormatOf(bytes) == Format::Png ? PngRows(bytes).ReadAll() : JpegIsWhole(bytes);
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
