#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/logged_errors.h"

namespace olvane {
namespace {

constexpr Pixel RED{255, 0, 0, 255};

TEST(Texture, RefusesWhatIsNoWholePicture) {
  const Bitmap picture(5, 3, {10, 20, 30, 40});
  const std::string png = picture.EncodePng();
  EXPECT_EQ(Texture::FromBytes(png)->Size(), Vec2(5, 3));
  EXPECT_EQ(Texture::FromBytes(png)->Pixels(), picture);

  std::string huge = png;
  huge[17] = '\x7F';
  for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() - 20), huge}) {
    EXPECT_EQ(Texture::FromBytes(bytes), nullptr);
  }
  EXPECT_EQ(Texture::FromFile("/nowhere/picture.png"), nullptr);
}

TEST(Texture, MakesItsPixelsOnlyWhenTheyAreDrawn) {
  int painted = 0;
  const TexturePtr texture = Texture::FromPainter({8, 8}, [&] { return ++painted, Bitmap(8, 8, RED); });
  texture->Resize(4, 2);
  const TexturePtr grey = texture->Grey();
  EXPECT_EQ(painted, 0);

  EXPECT_EQ(texture->DrawPixels(0), Bitmap(4, 2, RED));
  EXPECT_EQ(texture->DrawPixels(1), Bitmap(2, 1, RED));
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(grey->Pixels(), Bitmap(4, 2, {76, 76, 76, 255}));

  texture->Destroy();
  EXPECT_TRUE(grey->IsDestroyed());
  EXPECT_TRUE(texture->DrawPixels(1).Empty());
}

TEST(Texture, AFileIsReadAgainWhenItsPixelsAreNeeded) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "olvane-texture-test.png";
  std::ofstream(file, std::ios::binary) << Bitmap(3, 2, RED).EncodePng();
  const TexturePtr texture = Texture::FromFile(file);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->DrawPixels(0), Bitmap(3, 2, RED));

  texture->ForgetPixels();
  std::filesystem::remove(file);
  ExpectLoggedError("can no longer be read");
  EXPECT_EQ(texture->DrawPixels(0), Bitmap(3, 2)) << "blank, but of its size";
}

TEST(Bitmap, ResizingKeepsInvisibleColourOutOfEdges) {
  Bitmap picture(2, 1, {0, 255, 0, 0});
  picture.Row(0)[0] = RED;
  EXPECT_EQ(picture.Resized(1, 1).At(0, 0), (Pixel{255, 0, 0, 128}));
}

TEST(Bitmap, HalvingMixesAsResamplingToHalfTheSizeDoes) {
  for (const auto [width, height] : {std::pair(8, 6), std::pair(2, 2), std::pair(7, 4), std::pair(6, 5)}) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const auto noise = [&](int salt) {
          return static_cast<std::uint8_t>((x * 97 + y * 57 + salt * 31) * 2654435761u >> 24);
        };
        picture.Row(y)[x] = {noise(1), noise(2), noise(3), noise(4)};
      }
    }
    EXPECT_EQ(picture.Halved(), picture.Resampled((width + 1) / 2, (height + 1) / 2)) << width << " x " << height;
  }
}

}  // namespace
}  // namespace olvane
