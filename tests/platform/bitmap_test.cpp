#include "platform/bitmap.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/support/work_time.h"

namespace olvane {
namespace {

enum class Ink { Rgb, Grey, Cmyk };

// A JPEG of one colour, as a camera or an editor would write it.
std::string Jpeg(int width, int height, Ink ink, bool progressive, std::initializer_list<std::uint8_t> colour) {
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

// A whole PNG whose header claims another size, as a few hundred bytes of a hostile server can.
std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
  std::string png = Bitmap(4, 4, RED).EncodePng();
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  const std::uint32_t checksum = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>(checksum >> (24 - 8 * i));
  return png;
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

  const auto start = ThreadWorkTime();
  EXPECT_FALSE(Bitmap::Decode(endless + end));
  EXPECT_LT(ThreadWorkTime() - start, std::chrono::seconds(2));
}

}  // namespace
}  // namespace olvane
