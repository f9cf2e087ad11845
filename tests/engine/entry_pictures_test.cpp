#include "engine/render/entry_pictures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/render/texture.h"

namespace olvane {
namespace {

using Pace = std::chrono::steady_clock;

constexpr Pixel RED{255, 0, 0, 255};

TexturePtr Slow(std::chrono::milliseconds making) {
  return Texture::FromPainter({8, 8}, [making] {
    std::this_thread::sleep_for(making);
    return Bitmap(8, 8, RED);
  });
}

// A frame that draws the pictures, each once; counts how often it is drawn.
struct Frame {
  explicit Frame(const std::vector<TexturePtr>& pictures) {
    for (const TexturePtr& picture : pictures) list.batches.push_back({.image = picture});
  }
  const DrawList& Draw() {
    ++drawn;
    return list;
  }
  // Shows it, as the frame loop does, and gives the pictures it showed blank and the milliseconds it took.
  std::pair<int, double> Show() {
    const Pace::time_point began = Pace::now();
    const int blanks =
        EntryPictures::BlankPictures(EntryPictures::Draw([this]() -> const DrawList& { return Draw(); }));
    EntryPictures::FrameShown();
    return {blanks, std::chrono::duration<double, std::milli>(Pace::now() - began).count()};
  }

  DrawList list;
  int drawn = 0;
};

constexpr double HOLD_MS = EntryPictures::HOLD_SECONDS * 1000;

TEST(EntryPictures, AnEntrancesFirstFrameShowsThePicturesItAsksFor) {
  // Outside an entrance a frame never waits.
  Frame before({Slow(std::chrono::milliseconds(30))});
  EXPECT_EQ(before.Show().first, 1);

  EntryPictures::Begin();
  Frame entering(
      {Slow(std::chrono::milliseconds(30)), Slow(std::chrono::milliseconds(30)), Slow(std::chrono::milliseconds(30))});
  const auto [blanks, took] = entering.Show();
  EXPECT_EQ(blanks, 0);
  EXPECT_LT(took, HOLD_MS);
  // What the page shows once its change has ended is waited for too, for a few frames.
  EntryPictures::End();
  EXPECT_TRUE(EntryPictures::IsHolding());
  EXPECT_EQ(Frame({Slow(std::chrono::milliseconds(10))}).Show().first, 0);
  for (int frame = 1; frame < EntryPictures::FRAMES_AFTER; ++frame) {
    EXPECT_EQ(Frame({Slow(std::chrono::milliseconds(1))}).Show().first, 0) << "frame " << frame << " after the change";
  }
  EXPECT_FALSE(EntryPictures::IsHolding());
  EXPECT_EQ(Frame({Slow(std::chrono::milliseconds(10))}).Show().first, 1);
}

TEST(EntryPictures, AnEntranceWaitsNoLongerThanItsHoldInAll) {
  EntryPictures::Begin();
  // A picture slower than the hold shows blank once the hold is spent, and the entrance's next frames wait no more.
  Frame slow({Slow(std::chrono::milliseconds(600))});
  const auto [blanks, took] = slow.Show();
  EXPECT_EQ(blanks, 1);
  EXPECT_GE(took, HOLD_MS * 0.9);
  EXPECT_LT(took, HOLD_MS + 100);
  EXPECT_FALSE(EntryPictures::IsHolding());
  EXPECT_LT(Frame({Slow(std::chrono::milliseconds(300))}).Show().second, 50);
  // A change begun over another keeps what is left of the hold: two changes in a row wait no longer than one.
  EntryPictures::Begin();
  EXPECT_FALSE(EntryPictures::IsHolding());
}

// A frame of an entrance that shows all its pictures is shown at once, whatever else is still being made.
TEST(EntryPictures, AFrameWithEveryPictureWaitsForNoOther) {
  EntryPictures::Begin();
  const TexturePtr elsewhere = Slow(std::chrono::milliseconds(100));
  EXPECT_TRUE(elsewhere->DrawPixels(0).Empty()) << "being made";
  Frame frame({});
  const auto [blanks, took] = frame.Show();
  EXPECT_EQ(blanks, 0);
  EXPECT_LT(took, 50);
  EXPECT_EQ(frame.drawn, 1);
  EntryPictures::End();
  for (int after = 0; after < EntryPictures::FRAMES_AFTER; ++after) Frame({}).Show();
  Texture::AwaitPictures();
}

TEST(EntryPictures, APictureThatCannotBeMadeDoesNotHoldTheFrame) {
  EntryPictures::Begin();
  const TexturePtr gone = Slow(std::chrono::milliseconds(1));
  gone->Destroy();
  Frame frame({gone, Slow(std::chrono::milliseconds(20))});
  const auto [blanks, took] = frame.Show();
  EXPECT_EQ(blanks, 1);
  EXPECT_LT(took, HOLD_MS);
  EXPECT_LE(frame.drawn, 3);
}

}  // namespace
}  // namespace olvane
