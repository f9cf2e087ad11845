#include <gtest/gtest.h>

#include "engine/render/atlas.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/widgets/sprite.h"
#include "tests/support/frames.h"
#include "tests/support/logged_errors.h"

namespace olvane {
namespace {

// A sheet of one sprite whose pixels are made only when asked for, and a page of it that is not shown yet.
struct SheetsAhead : testing::Test {
  SheetsAhead() {
    const SpriteTable table{{16, 16}, {{"ahead_plate", {{0, 0, 16, 16}}}}};
    picture = Texture::FromPainter({16, 16}, [] { return Bitmap(16, 16, {200, 40, 40, 255}); });
    const auto atlas = std::make_shared<Atlas>("AheadTest", std::make_shared<SpriteTable>(table), picture);
    page = SceneObject::Create("Page");
    hidden = SceneObject::Create("Root");
    hidden->SetParent(page);
    hidden->SetActive(false);
    const Ref<SceneObject> plate = SceneObject::Create("Plate");
    plate->SetParent(hidden);
    const Ref<Sprite> sprite = plate->AddComponent<Sprite>();
    sprite->SetAtlas(atlas);
    sprite->SetSprite("ahead_plate");
  }

  bool RunsOut(const Routine& routine) {
    for (int frame = 0; frame < 600 && routine.IsRunning(); ++frame) {
      Texture::AwaitPictures();
      StepFrames();
    }
    return !routine.IsRunning();
  }

  TexturePtr picture;
  Ref<SceneObject> page;
  Ref<SceneObject> hidden;
};

// Reading a sheet ahead leaves its pixels to the first frame that shows it, which draws it blank: making them ahead
// has them at hand before the page shows, its root still hidden.
TEST_F(SheetsAhead, APageThatMakesItsSheetsAheadShowsThemFromItsFirstFrame) {
  ASSERT_TRUE(RunsOut(ReadAtlasesAhead(page, Inactive::Include)));
  EXPECT_FALSE(picture->HasPixels());
  ASSERT_TRUE(RunsOut(MakeAtlasPicturesAhead(page, Inactive::Skip, hidden)));
  EXPECT_TRUE(picture->HasPixels());
}

// What stays hidden under the page waits for its own showing, unless the page brings it in at its start.
TEST_F(SheetsAhead, WhatStaysHiddenIsMadeOnlyWhenThePageBringsItIn) {
  page->Find("Root/Plate")->SetActive(false);
  ASSERT_TRUE(RunsOut(MakeAtlasPicturesAhead(page, Inactive::Skip, hidden)));
  EXPECT_FALSE(picture->HasPixels());
  ASSERT_TRUE(RunsOut(MakeAtlasPicturesAhead(page, Inactive::Include)));
  EXPECT_TRUE(picture->HasPixels());
}

}  // namespace
}  // namespace olvane
