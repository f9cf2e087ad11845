#include "platform/bitmap.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/support/pictures.h"
#include "tests/support/work_time.h"

namespace olvane {
namespace {

enum class Ink { Rgb, Grey, Cmyk };

// A JPEG of one colour, as a camera or an editor would write it.
// `fineColour` keeps the colour at every pixel, where a camera keeps it at one pixel of four.
std::string Jpeg(int width, int height, Ink ink, bool progressive, std::initializer_list<std::uint8_t> colour,
                 bool fineColour = false) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = static_cast<int>(colour.size());
  info.in_color_space = ink == Ink::Rgb ? JCS_RGB : ink == Ink::Grey ? JCS_GRAYSCALE : JCS_CMYK;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  if (fineColour) info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  std::vector<std::uint8_t> row;
  for (int x = 0; x < width; ++x) row.insert(row.end(), colour);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(out), size);
  std::free(out);
  return bytes;
}

bool Near(Pixel a, Pixel b) {
  const auto near = [](int x, int y) { return std::abs(x - y) <= 3; };
  return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && a.a == b.a;
}

constexpr Pixel RED{255, 0, 0, 255};

TEST(Bitmap, EachFormatIsDecodedByItsOwnDecoder) {
  // Inks are stored inverted, as the editors that write them do.
  const std::tuple<std::string, Pixel, const char*> cases[] = {
      {Jpeg(20, 12, Ink::Rgb, false, {255, 0, 0}), RED, "baseline"},
      {Jpeg(20, 12, Ink::Rgb, true, {255, 0, 0}), RED, "progressive"},
      {Jpeg(20, 12, Ink::Grey, false, {128}), Pixel{128, 128, 128, 255}, "grey"},
      {Jpeg(20, 12, Ink::Cmyk, false, {255, 0, 0, 255}), RED, "inks"},
      {Bitmap(20, 12, {1, 2, 3, 4}).EncodePng(), Pixel{1, 2, 3, 4}, "PNG"},
  };
  for (const auto& [bytes, colour, what] : cases) {
    EXPECT_EQ(Bitmap::PeekSize(bytes), (PixelSize{20, 12})) << what;
    const std::optional<Bitmap> decoded = Bitmap::Decode(bytes);
    ASSERT_TRUE(decoded) << what;
    EXPECT_EQ(decoded->Size(), (PixelSize{20, 12})) << what;
    EXPECT_TRUE(Near(decoded->At(19, 11), colour)) << what;
  }

  // A JPEG to whoever reads its frame header, and a vector picture to whoever guesses the format from its text.
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48"><rect width="64" height="48"/>)"
                    "</svg>";
  svg.resize(255, ' ');
  const std::string both = "\xFF\xD8\xFF\xFE\x01\x01" + svg +
                           std::string(
                               "\xFF\xC0\x00\x11\x08\x00\x08\x00\x08\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00"
                               "x\xFF\xD9",
                               22);
  EXPECT_FALSE(Bitmap::Decode(both));
  EXPECT_FALSE(Bitmap::Decode(both, {8, 8}));
  EXPECT_FALSE(Bitmap::Decode(both, {64, 48}));
}

TEST(Bitmap, APictureIsDecodedOnlyAtTheSizeItWasAcceptedAt) {
  const std::string jpeg = Jpeg(32, 16, Ink::Rgb, false, {255, 0, 0});
  const std::string png = Bitmap(32, 16, RED).EncodePng();
  for (const std::string& bytes : {jpeg, png}) {
    EXPECT_TRUE(Bitmap::Decode(bytes, {32, 16}));
    EXPECT_FALSE(Bitmap::Decode(bytes, {16, 32}));
    EXPECT_FALSE(Bitmap::Decode(bytes, {8, 8}));
  }

  // A fill byte before the frame header, which a reader that skips by lengths takes for a segment that reaches a
  // second, small frame header after the end of the picture.
  const std::size_t frame = jpeg.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  std::string lying = jpeg.substr(0, frame) + "\xFF" + jpeg.substr(frame);
  const std::size_t landing = frame + 2 + 0xC000;
  ASSERT_GT(landing, lying.size());
  lying.resize(landing, '\0');
  lying += std::string("\xFF\xC0\x00\x11\x08\x00\x02\x00\x02\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00\xFF\xD9", 21);
  const std::optional<Bitmap> decoded = Bitmap::Decode(lying);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Size(), Bitmap::PeekSize(lying));
  EXPECT_FALSE(Bitmap::Decode(lying, {2, 2}));
}

TEST(Bitmap, AHeaderClaimingMorePixelsThanAnyPictureOfTheGameIsRefused) {
  ASSERT_EQ(Bitmap::PeekSize(PngClaiming(2048, 2560)), (PixelSize{2048, 2560})) << "an atlas of the game";
  // At most 8192 on a side and 2^24 pixels in all: each at its bound, and one past it.
  const struct {
    std::uint32_t width, height;
    bool accepted;
  } cases[] = {{8192, 2048, true}, {8193, 1, false},    {1, 8192, true},     {1, 8193, false},
               {4096, 4096, true}, {4096, 4097, false}, {8192, 8192, false}, {16384, 16, false}};
  for (const auto& [width, height, accepted] : cases) {
    EXPECT_EQ(Bitmap::PeekSize(PngClaiming(width, height)).has_value(), accepted) << width << "x" << height;
  }
}

// Interlaced, which the game's own tools never write but any server may.
std::string InterlacedPng(int width, int height) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &bytes,
      [](png_structp writing, png_bytep data, std::size_t length) {
        static_cast<std::string*>(png_get_io_ptr(writing))->append(reinterpret_cast<const char*>(data), length);
      },
      nullptr);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_byte> pixels(static_cast<std::size_t>(width) * height * 4, 200);
  std::vector<png_bytep> rows;
  for (int y = 0; y < height; ++y) rows.push_back(pixels.data() + static_cast<std::size_t>(y) * width * 4);
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

// A JPEG whose frame header claims another height than its data holds.
std::string JpegClaiming(std::string jpeg, std::uint16_t height) {
  const std::size_t frame = jpeg.find("\xFF\xC0");
  jpeg[frame + 5] = static_cast<char>(height >> 8);
  jpeg[frame + 6] = static_cast<char>(height);
  return jpeg;
}

// A picture is whole only where its data holds every row of the size its header names: at that size, and a row or a
// column past it. What is found whole always decodes, and a PNG that decodes is found whole.
TEST(Bitmap, APictureIsWholeOnlyWhereItsDataHoldsTheSizeItsHeaderNames) {
  const struct {
    std::uint32_t width, height;
    bool isWhole;
  } claims[] = {{4, 4, true}, {4, 5, false}, {5, 4, false}, {64, 64, false}, {1024, 1024, false}, {8192, 2048, false}};
  for (const auto& [width, height, isWhole] : claims) {
    const std::string png = PngClaiming(width, height);
    EXPECT_EQ(Bitmap::IsWhole(png), isWhole) << width << "x" << height;
    EXPECT_EQ(Bitmap::Decode(png).has_value(), isWhole) << width << "x" << height;
  }

  const std::string interlaced = InterlacedPng(37, 23);
  EXPECT_TRUE(Bitmap::IsWhole(interlaced));
  EXPECT_TRUE(Bitmap::Decode(interlaced, {37, 23}));
  EXPECT_FALSE(Bitmap::IsWhole(WithHeaderClaiming(interlaced, 37, 24))) << "interlaced, a row past";
  const std::size_t data = interlaced.find("IDAT");
  std::string garbled = interlaced;
  garbled[data + 20] ^= 0x55;
  const std::uint32_t length = (std::uint8_t(garbled[data - 4]) << 24) | (std::uint8_t(garbled[data - 3]) << 16) |
                               (std::uint8_t(garbled[data - 2]) << 8) | std::uint8_t(garbled[data - 1]);
  const std::uint32_t checksum = crc32(0, reinterpret_cast<const Bytef*>(garbled.data() + data), length + 4);
  for (int i = 0; i < 4; ++i) garbled[data + 4 + length + i] = static_cast<char>(checksum >> (24 - 8 * i));
  EXPECT_EQ(Bitmap::IsWhole(garbled), Bitmap::Decode(garbled).has_value()) << "a garbled stream, its checksum mended";

  // The JPEG library fills rows that it found no data for with grey; such a picture is not whole.
  const std::string jpeg = Jpeg(32, 16, Ink::Rgb, false, {255, 0, 0});
  const std::string progressive = Jpeg(32, 16, Ink::Rgb, true, {255, 0, 0});
  const std::size_t scan = jpeg.rfind("\xFF\xDA"), end = jpeg.rfind("\xFF\xD9");
  const std::string cut = jpeg.substr(0, scan + (end - scan) / 2) + "\xFF\xD9";
  const std::tuple<std::string, bool, const char*> jpegs[] = {{jpeg, true, "whole"},
                                                              {progressive, true, "progressive"},
                                                              {JpegClaiming(jpeg, 17), false, "a row past"},
                                                              {JpegClaiming(jpeg, 1024), false, "far past"},
                                                              {cut, false, "cut in its scan"}};
  for (const auto& [bytes, isWhole, what] : jpegs) {
    EXPECT_EQ(Bitmap::IsWhole(bytes), isWhole) << what;
    EXPECT_TRUE(Bitmap::Decode(bytes)) << what;
  }
}

// Splits a JPEG before its last scan and before its end, so that the scan can be repeated.
std::tuple<std::string, std::string, std::string> AroundLastScan(const std::string& jpeg) {
  const std::size_t scan = jpeg.rfind("\xFF\xDA"), end = jpeg.rfind("\xFF\xD9");
  return {jpeg.substr(0, scan), jpeg.substr(scan, end - scan), jpeg.substr(end)};
}

std::size_t Scans(const std::string& jpeg) {
  std::size_t count = 0;
  for (std::size_t at = jpeg.find("\xFF\xDA"); at != std::string::npos; at = jpeg.find("\xFF\xDA", at + 2)) ++count;
  return count;
}

TEST(Bitmap, AProgressiveJpegOfEndlessScansIsRefusedQuickly) {
  const auto [before, scan, end] = AroundLastScan(Jpeg(1024, 1024, Ink::Rgb, true, {40, 90, 200}));
  // At most 200 scans: at the bound and one past it.
  std::string most = before, over = before, endless = before;
  while (Scans(most) < 200) most += scan;
  over = most + scan;
  for (int i = 0; i < 5000; ++i) endless += scan;
  EXPECT_TRUE(Bitmap::Decode(most + end));
  EXPECT_FALSE(Bitmap::Decode(over + end));
  EXPECT_TRUE(Bitmap::IsWhole(most + end));
  EXPECT_FALSE(Bitmap::IsWhole(over + end)) << "the check of a download stops where the decoder does";

  const auto start = ThreadWorkTime();
  EXPECT_FALSE(Bitmap::Decode(endless + end));
  EXPECT_LT(ThreadWorkTime() - start, std::chrono::seconds(2));
}

// A progressive file is held whole until its last scan. The decoder's memory is bounded: a picture of 2048 by 2048 at
// its finest colour decodes, a larger one is refused before the decoder takes the room, and so are a few bytes that
// claim a picture far past it. A baseline file of the largest picture needs no such room.
TEST(Bitmap, AProgressiveJpegIsDecodedWithinItsBoundOfMemory) {
  const auto claiming = [](std::string jpeg, std::uint16_t height) {
    const std::size_t frame = jpeg.find("\xFF\xC2");
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height);
    return jpeg;
  };
  const struct {
    std::string bytes;
    bool decodes;
    const char* what;
  } cases[] = {
      {Jpeg(2048, 2048, Ink::Rgb, true, {40, 90, 200}, true), true, "at the bound"},
      {Jpeg(2400, 2400, Ink::Rgb, true, {40, 90, 200}, true), false, "past it"},
      {claiming(Jpeg(4096, 16, Ink::Rgb, true, {40, 90, 200}), 4096), false, "a header claiming far past it"},
      {Jpeg(8192, 2048, Ink::Rgb, false, {40, 90, 200}, true), true, "baseline, the largest picture"},
  };
  for (const auto& [bytes, decodes, what] : cases) {
    const auto start = ThreadWorkTime();
    EXPECT_EQ(Bitmap::IsWhole(bytes), decodes) << what;
    EXPECT_EQ(Bitmap::Decode(bytes).has_value(), decodes) << what;
    if (!decodes) EXPECT_LT(ThreadWorkTime() - start, std::chrono::milliseconds(500)) << what;
  }
}

}  // namespace
}  // namespace olvane
