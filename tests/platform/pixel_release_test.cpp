#include "platform/pixel_release.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/drawn_pixels.h"

namespace olvane {
namespace {

DrawBatch BatchOf(const std::shared_ptr<const DrawImage>& image, int level = 0) {
  return {.image = image, .level = level};
}

// Frames of a window that keeps copies, each drawing `image` if it is set; the copies it made.
int CopyingFrames(PixelRelease& release, int count, const std::shared_ptr<const DrawImage>& image,
                  std::vector<const DrawImage*>* dropped = nullptr) {
  int copies = 0;
  for (int frame = 0; frame < count; ++frame) {
    if (image) copies += release.NeedsCopy(BatchOf(image));
    release.EndFrame([&](const DrawImage* gone) {
      if (dropped) dropped->push_back(gone);
    });
  }
  return copies;
}

TEST(PixelReleaseTest, AWindowThatCopiesLetsThePixelsGoAMomentAfterItsLastCopy) {
  const auto image = std::make_shared<Pixels>();
  PixelRelease release;
  EXPECT_EQ(CopyingFrames(release, PixelRelease::FRAMES_TO_KEEP_COPIED, image), 1) << "each level is copied once";
  EXPECT_EQ(image->forgotten, 0) << "it may still ask for another level";
  EXPECT_EQ(CopyingFrames(release, 1, image), 0);
  EXPECT_EQ(image->forgotten, 1);
  EXPECT_EQ(CopyingFrames(release, 500, image), 0) << "the copy stays";
  EXPECT_EQ(image->forgotten, 1) << "and what is gone is not let go again";

  EXPECT_TRUE(release.NeedsCopy(BatchOf(image, 1))) << "a level of its own";
  release.EndFrame();
  image->revision = 2;
  EXPECT_EQ(CopyingFrames(release, PixelRelease::FRAMES_TO_KEEP_COPIED + 1, image), 1) << "new pixels, a new copy";
  EXPECT_EQ(image->forgotten, 2) << "counted from the newest copy";
}

TEST(PixelReleaseTest, AnImageLongOutOfSightOrGoneIsDropped) {
  auto image = std::make_shared<Pixels>();
  const DrawImage* address = image.get();
  std::vector<const DrawImage*> dropped;
  PixelRelease release;
  CopyingFrames(release, 1, image);
  CopyingFrames(release, PixelRelease::FRAMES_TO_KEEP_UNSEEN, nullptr, &dropped);
  EXPECT_TRUE(dropped.empty()) << "a minute out of sight is not yet long";
  CopyingFrames(release, 1, nullptr, &dropped);
  EXPECT_EQ(dropped, std::vector{address});
  EXPECT_EQ(image->forgotten, 2) << "a moment after the copy, and once out of sight";
  EXPECT_EQ(CopyingFrames(release, 1, image), 1) << "seen again, it is copied again";

  dropped.clear();
  image.reset();
  CopyingFrames(release, 1, nullptr, &dropped);
  EXPECT_EQ(dropped, std::vector{address}) << "gone";
}

// Pixels made ahead for a card that never slides into sight are let go as a copy's are, where no copy of them would
// ever have been made; a card that does come in is copied as it shows, and let go a moment after that copy.
TEST(PixelReleaseTest, PixelsMadeAheadAreLetGoAsADrawnImagesAre) {
  const auto never = std::make_shared<Pixels>(), comes = std::make_shared<Pixels>();
  PixelRelease release;
  release.MadeAhead(never, true);
  release.MadeAhead(comes, true);
  CopyingFrames(release, PixelRelease::FRAMES_TO_KEEP_COPIED / 2, nullptr);
  EXPECT_EQ(CopyingFrames(release, PixelRelease::FRAMES_TO_KEEP_COPIED / 2, comes), 1);
  EXPECT_EQ(never->forgotten, 0);
  CopyingFrames(release, 1, nullptr);
  EXPECT_EQ(never->forgotten, 1) << "a moment after they were made, never shown";
  EXPECT_EQ(comes->forgotten, 0) << "counted from its copy";
  CopyingFrames(release, PixelRelease::FRAMES_TO_KEEP_COPIED / 2, nullptr);
  EXPECT_EQ(comes->forgotten, 1);

  // A window that reads the pixels keeps them while they are asked for, and lets them go once they are not.
  const auto read = std::make_shared<Pixels>();
  PixelRelease reading;
  for (int frame = 0; frame <= PixelRelease::FRAMES_TO_KEEP_UNSEEN; ++frame) {
    if (frame < 10) reading.MadeAhead(read, false);
    reading.EndFrame();
  }
  EXPECT_EQ(read->forgotten, 0);
  for (int frame = 0; frame < 10; ++frame) reading.EndFrame();
  EXPECT_EQ(read->forgotten, 1);
}

// As a window that draws on the processor, which reads the pixels in every frame.
TEST(PixelReleaseTest, WithoutCopiesThePixelsStayForAsLongAsTheImageIsSeen) {
  const auto seen = std::make_shared<Pixels>(), unseen = std::make_shared<Pixels>();
  PixelRelease release;
  release.Drawn(unseen);
  for (int frame = 0; frame <= PixelRelease::FRAMES_TO_KEEP_UNSEEN + 1; ++frame) {
    release.Drawn(seen);
    release.EndFrame();
  }
  EXPECT_EQ(seen->forgotten, 0);
  EXPECT_EQ(unseen->forgotten, 1);
}

}  // namespace
}  // namespace olvane
