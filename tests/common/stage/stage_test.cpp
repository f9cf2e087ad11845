/*
 * Checks the parts that a battle stage is built from: the letterboxed viewport, movement along
 * curves, a release that runs a single time, and a component that copies its colour to a quad. The
 * first two tests are plain calls, while the last one shows an object on a screen and lets frames
 * pass.
 */
#include "common/stage/bezier.h"
#include "common/stage/material_sync.h"
#include "common/stage/release_once.h"
#include "common/stage/stage_cameras.h"
#include "engine/world3d/quad.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using StageParts = ScreenTest;

TEST(StageMath, LetterboxAndCurves) {
  // The box keeps 0.8 of the height and is centred, which leaves 0.1 free on either side.
  const Rect box = ViewportRectAdjustFor3DCamera::Letterbox(Rect::FromSize({0, 0}, {1, 1}), 1600);
  EXPECT_FLOAT_EQ(box.min.y, 0.1f);
  EXPECT_FLOAT_EQ(box.Size().y, 0.8f);
  EXPECT_TRUE(ViewportRectAdjustFor3DCamera::IsStageLayer(12));
  EXPECT_FALSE(ViewportRectAdjustFor3DCamera::IsStageLayer(5));

  EXPECT_EQ(PositionOnBezier({{0, 0}, {100, 40}}, 0.25f), Vec2(25, 10)) << "two points are a line";
  // At 1 the curve ends exactly on its last point.
  EXPECT_EQ(PositionOnBezier({{0, 200}, {50, -100}, {80, -200}}, 1), Vec2(80, -200));
  EXPECT_EQ(PositionOnBezier({{7, 9}}, 0.6f), Vec2(7, 9));
}

TEST(StageMath, AReleaseRunsOnceWhenCalledOrWhenDropped) {
  int runs = 0;
  {
    const ReleaseOnce release([&runs] { runs++; });
    // Copies share one release: the call through the copy spends it, and neither the original's
    // call nor the two destructors run it again.
    const ReleaseOnce copy = release;
    copy();
    release();
  }
  EXPECT_EQ(runs, 1);
  {
    const ReleaseOnce dropped([&runs] { runs++; });
  }
  EXPECT_EQ(runs, 2) << "a sequence that never called it still lets go";
}

TEST_F(StageParts, AMaterialColourIsWrittenOnlyWhenItChanges) {
  const Ref<SceneObject> object = ShowXml(R"(<Quad id="q" sprite="glow" component="MaterialSyncMainColor"/>)");
  const Ref<Quad> quad = object->Get<Quad>();
  const Ref<MaterialSyncMainColor> sync = object->Get<MaterialSyncMainColor>();
  sync->MainColor = {1, 0, 0, 1};
  player.Wait(0.05f);
  EXPECT_EQ(quad->GetColor(), Color(1, 0, 0, 1));
  quad->SetColor(Color(0, 1, 0, 1));
  player.Wait(0.05f);
  EXPECT_EQ(quad->GetColor(), Color(0, 1, 0, 1)) << "an unchanged colour leaves the material alone";
  // With the check for changes off, the colour is written again though it is the same, so red
  // replaces the green set from outside.
  sync->IsUpdateOnlyChange = false;
  player.Wait(0.05f);
  EXPECT_EQ(quad->GetColor(), Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace olvane
