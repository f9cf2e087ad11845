#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/files.h"
#include "platform/paths.h"
#include "tests/support/logged_errors.h"

namespace olvane {
namespace {

constexpr Pixel RED{255, 0, 0, 255};

// As the frames that show it see it, once it has been made.
Bitmap Drawn(const TexturePtr& texture, int level) {
  texture->DrawPixels(level);
  Texture::AwaitPictures();
  return texture->DrawPixels(level);
}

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

  EXPECT_EQ(Drawn(texture, 0), Bitmap(4, 2, RED));
  EXPECT_EQ(Drawn(texture, 1), Bitmap(2, 1, RED));
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(grey->Pixels(), Bitmap(4, 2, {76, 76, 76, 255}));

  texture->Destroy();
  EXPECT_TRUE(grey->IsDestroyed());
  EXPECT_TRUE(Drawn(texture, 1).Empty());
}

TEST(Texture, AFileIsReadAgainWhenItsPixelsAreNeeded) {
  const std::filesystem::path file = Paths::Data() / "texture-test.png";
  WriteAllBytes(file, Bitmap(3, 2, RED).EncodePng());
  const TexturePtr texture = Texture::FromFile(file);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(Drawn(texture, 0), Bitmap(3, 2, RED));

  texture->ForgetPixels();
  std::filesystem::remove(file);
  ExpectLoggedError("can no longer be read");
  EXPECT_EQ(Drawn(texture, 0), Bitmap(3, 2)) << "blank, but of its size";
}

// Large enough for the picture cache to keep, and with colours that a wrong level or row would change.
Bitmap Noise(int width, int height, int salt) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto noise = [&](int channel) {
        return static_cast<std::uint8_t>((x * 97 + y * 57 + (salt + channel) * 31) * 2654435761u >> 24);
      };
      picture.Row(y)[x] = {noise(1), noise(2), noise(3), noise(4)};
    }
  }
  return picture;
}

std::vector<std::filesystem::path> CacheEntries() {
  std::vector<std::filesystem::path> entries;
  std::error_code none;
  for (const auto& entry : std::filesystem::directory_iterator(Paths::Data() / "picture_cache", none)) {
    entries.push_back(entry.path());
  }
  std::ranges::sort(entries);
  return entries;
}

TEST(Texture, TheNextStartReadsTheLevelsOfAPictureFileInsteadOfDecodingThem) {
  const std::filesystem::path file = Paths::Data() / "picture.png";
  const std::string png = Noise(600, 520, 1).EncodePng();
  WriteAllBytes(file, png);
  const TexturePtr first = Texture::FromFile(file);
  const Bitmap whole = Drawn(first, 0), half = Drawn(first, 1), quarter = Drawn(first, 2);
  ASSERT_EQ(CacheEntries().size(), 2u) << "the level of a quarter's side is too small to keep";

  std::filesystem::remove(file);
  const TexturePtr again = Texture::FromBytes(png);
  EXPECT_EQ(Drawn(again, 2), quarter) << "made from the kept half";
  EXPECT_EQ(Drawn(again, 0), whole);
  EXPECT_EQ(Drawn(Texture::FromBytes(Noise(600, 520, 2).EncodePng()), 0), [] {
    Bitmap other = Noise(600, 520, 2);
    other.Premultiply();
    return other;
  }()) << "another picture of the same size";

  const TexturePtr resized = Texture::FromBytes(png);
  resized->Resize(560, 500);
  const TexturePtr grey = Texture::FromBytes(png)->Grey();
  EXPECT_EQ(Drawn(resized, 0).Size(), (PixelSize{560, 500}));
  EXPECT_NE(Drawn(grey, 0), whole);
  EXPECT_EQ(Drawn(Texture::FromBytes(png)->Grey(), 0), Drawn(grey, 0));
}

TEST(Texture, ADamagedCacheEntryIsMadeAgain) {
  const std::string png = Noise(256, 256, 3).EncodePng();
  const Bitmap whole = Drawn(Texture::FromBytes(png), 0);
  ASSERT_EQ(CacheEntries().size(), 1u);
  const std::filesystem::path entry = CacheEntries()[0];
  const std::string kept = ReadAllBytes(entry);

  std::string scribbled = kept;
  scribbled[kept.size() / 2] ^= 0x40;
  const std::string wrongSize = kept.substr(0, 24) + kept.substr(24 + 4);
  // Words of eight bytes swapped keep their sum.
  std::string swapped = kept;
  std::swap_ranges(swapped.end() - 16, swapped.end() - 8, swapped.end() - 8);
  ASSERT_NE(swapped, kept);
  // The first form: a header of 24 bytes, and no key.
  const std::string firstForm =
      "OPIXELS1" + kept.substr(8, 8) + kept.substr(24, 8) + kept.substr(kept.size() - 256 * 256 * 4);
  for (const std::string& damaged :
       {scribbled, kept.substr(0, kept.size() - 1), wrongSize, std::string("OPIX"), swapped, firstForm}) {
    WriteAllBytes(entry, damaged);
    EXPECT_EQ(Drawn(Texture::FromBytes(png), 0), whole) << damaged.size();
    EXPECT_EQ(ReadAllBytes(entry), kept) << "written again";
  }
}

TEST(Texture, ACacheEntryMadeForAnotherPictureIsMadeAgain) {
  const std::string png = Noise(256, 256, 4).EncodePng(), other = Noise(256, 256, 5).EncodePng();
  const Bitmap whole = Drawn(Texture::FromBytes(png), 0);
  const std::filesystem::path entry = CacheEntries().at(0);
  Drawn(Texture::FromBytes(other), 0);
  ASSERT_EQ(CacheEntries().size(), 2u);
  const std::filesystem::path otherEntry = CacheEntries()[CacheEntries()[0] == entry ? 1 : 0];

  std::filesystem::copy_file(otherEntry, entry, std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(Drawn(Texture::FromBytes(png), 0), whole);
}

// Each chunk of a PNG states a checksum of its own, which is easy to keep while the chunk changes.
TEST(Texture, APictureIsKnownByAllItsBytesNotByTheChecksumsItStates) {
  const std::string png = Noise(256, 256, 6).EncodePng();
  const Bitmap whole = Drawn(Texture::FromBytes(png), 0);
  std::string forged = png;
  const std::size_t data = forged.find("IDAT") + 4 + 100;
  // The checksum's polynomial, once more in the data, leaves the checksum as it is.
  const std::uint8_t polynomial[] = {0x41, 0x06, 0x71, 0xDB, 0x01};
  for (std::size_t i = 0; i < std::size(polynomial); ++i) forged[data + i] ^= static_cast<char>(polynomial[i]);
  ASSERT_TRUE(Bitmap::PeekSize(forged)) << "still a whole PNG";

  ExpectLoggedError("damaged");
  EXPECT_NE(Drawn(Texture::FromBytes(forged), 0), whole);
}

TEST(Texture, AFileThatChangesAfterItWasAcceptedIsDrawnBlankOnceAndNotKept) {
  const std::filesystem::path file = Paths::Data() / "changing.png";
  const std::string png = Noise(256, 256, 7).EncodePng();
  WriteAllBytes(file, png);
  const TexturePtr texture = Texture::FromFile(file);
  ASSERT_NE(texture, nullptr);

  ExpectLoggedError("can no longer be read");
  for (const Bitmap& now : {Noise(256, 256, 8), Noise(300, 200, 8)}) {
    WriteAllBytes(file, now.EncodePng());
    texture->ForgetPixels();
    EXPECT_EQ(Drawn(texture, 0), Bitmap(256, 256)) << now.Width();
  }
  EXPECT_EQ(std::ranges::count_if(
                LoggedLines(), [](const std::string& line) { return line.find("can no longer be read") != line.npos; }),
            1);
  EXPECT_TRUE(CacheEntries().empty());

  Bitmap premultiplied = Noise(256, 256, 7);
  premultiplied.Premultiply();
  EXPECT_EQ(Drawn(Texture::FromBytes(png), 0), premultiplied);
}

// Decoding a picture of 4096 × 4096 takes a tenth of a second or more, and a page may show several: the frame that
// first draws them goes on without them, and the one after they are made shows them.
// A reduced copy that a frame asks for is drawn from a larger one until it has been made: a gauge too thin for its
// picture, which only a reduced copy draws, showed nothing in the frames that waited, and nothing in a single one.
TEST(Texture, AReducedCopyNotMadeYetIsDrawnFromALargerOne) {
  const TexturePtr texture = Texture::FromPainter({64, 64}, [] { return Bitmap(64, 64, RED); });
  ASSERT_EQ(Drawn(texture, 0).Size(), (PixelSize{64, 64}));
  const Bitmap& meanwhile = texture->DrawPixels(2);
  ASSERT_FALSE(meanwhile.Empty()) << "the frame drew nothing";
  EXPECT_EQ(meanwhile.At(32, 32), RED);
  EXPECT_EQ(Drawn(texture, 2), Bitmap(16, 16, RED)) << "the reduced copy comes in its turn";
}

// A level made for a picture about to come into sight, or for a sprite of its sheet off the screen, must not redraw a
// frame that shows the sheet at another level: a still page then drew frames that changed nothing.
TEST(Texture, ALevelMadeAheadChangesTheRevisionOfNoLevelThatDrawsOtherPixels) {
  int painted = 0;
  const TexturePtr texture = Texture::FromPainter({64, 64}, [&] { return ++painted, Bitmap(64, 64, RED); });
  ASSERT_EQ(Drawn(texture, 1).Size(), (PixelSize{32, 32}));
  const std::uint64_t whole = texture->Revision(0), half = texture->Revision(1), quarter = texture->Revision(2);
  texture->MakeAhead(2);
  Texture::AwaitPictures();
  EXPECT_EQ(texture->Revision(0), whole);
  EXPECT_EQ(texture->Revision(1), half);
  EXPECT_EQ(texture->Revision(2), quarter) << "no frame has asked for it yet";
  EXPECT_EQ(texture->DrawPixels(2).Size(), (PixelSize{16, 16})) << "the first frame that asks has it";
  EXPECT_NE(texture->Revision(2), quarter) << "it drew the half before";
  EXPECT_EQ(texture->Revision(1), half);

  // A window that copied the pixels lets them go; what it copied stays right, and is not made again ahead.
  const int before = painted;
  texture->ForgetPixels();
  texture->MakeAhead(2);
  Texture::AwaitPictures();
  EXPECT_EQ(painted, before);
  EXPECT_EQ(Drawn(texture, 1).Size(), (PixelSize{32, 32}));
  EXPECT_EQ(painted, before + 1) << "asked for by a frame, it is made again";
  EXPECT_EQ(texture->Revision(1), half) << "as it was";

  texture->Resize(32, 32);
  EXPECT_NE(texture->Revision(1), half);

  // Made ahead of a sheet that shows at a smaller size but whose pixels no frame took up yet, a larger level stands in
  // for none: the frame would change only by what the work did off the screen.
  const TexturePtr sheet = Texture::FromPainter({64, 64}, [] { return Bitmap(64, 64, RED); });
  const std::uint64_t small = sheet->Revision(2);
  sheet->MakeAhead(1);
  Texture::AwaitPictures();
  EXPECT_EQ(sheet->Revision(2), small);
  EXPECT_EQ(Drawn(sheet, 2), Bitmap(16, 16, RED));
  EXPECT_NE(sheet->Revision(2), small);
}

// Pixels let go while they were still being made ahead are not taken up once made: no window would let go of them
// again, and a card that never came into sight would hold them for good.
TEST(Texture, PixelsLetGoWhileTheyAreMadeAheadAreNotKept) {
  std::atomic<bool> go = false;
  const TexturePtr texture = Texture::FromPainter({64, 64}, [&] {
    while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Bitmap(64, 64, RED);
  });
  ASSERT_TRUE(texture->MakeAhead(0));
  texture->ForgetPixels();
  go = true;
  Texture::AwaitPictures();
  EXPECT_FALSE(texture->HasPixels());
  EXPECT_EQ(Drawn(texture, 0), Bitmap(64, 64, RED)) << "a frame that asks has them made again";
}

TEST(Texture, AFrameNeverWaitsForAPictureToBeDecoded) {
  Bitmap large(4096, 4096, RED);
  large.Row(100)[100] = {0, 0, 255, 255};
  const std::string png = large.EncodePng();
  std::vector<TexturePtr> textures;
  for (int i = 0; i < 4; ++i) textures.push_back(Texture::FromBytes(png + std::string(i, '\0')));
  std::vector<std::uint64_t> revisions;
  const auto began = std::chrono::steady_clock::now();
  for (const TexturePtr& texture : textures) {
    revisions.push_back(texture->Revision(0));
    EXPECT_TRUE(texture->DrawPixels(0).Empty());
  }
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(100));

  Texture::AwaitPictures();
  for (std::size_t i = 0; i < textures.size(); ++i) {
    EXPECT_NE(textures[i]->Revision(0), revisions[i]) << "so that a frame that would repeat the last draws again";
    EXPECT_EQ(textures[i]->DrawPixels(0).At(100, 100), (Pixel{0, 0, 255, 255}));
  }
}

// A small picture padded to the size limit held megabytes for as long as it was shown; a large one of few bytes is
// best kept as those.
TEST(Texture, APictureHoldsNoMoreOfItsFileThanOfItsPixels) {
  const std::size_t before = Texture::PictureBytesHeld();
  const std::string small = Bitmap(16, 16, RED).EncodePng() + std::string(4 << 20, '\0');
  const std::string large = Bitmap(1024, 1024, RED).EncodePng();
  const TexturePtr padded = Texture::FromBytes(small), plain = Texture::FromBytes(large);
  Texture::AwaitPictures();
  EXPECT_EQ(Texture::PictureBytesHeld() - before, large.size());
  EXPECT_EQ(Drawn(padded, 0), Bitmap(16, 16, RED));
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
