#include "shell/touch/touch_ctrl.h"

#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using testing::Contains;
using testing::Not;

using TouchCtrlTest = ScreenTest;

// The field reads the finger through one of these and is switched off while a guide speaks. A swipe that the guide's
// next line switched it off in the middle of was ended, once the field was back, at the swipe's last point: the
// tutorial's first free play struck a slime there with no touch at all.
TEST_F(TouchCtrlTest, ATouchThatEndedWhileItWasOffEndsNothingOnceItIsBack) {
  const Ref<SceneObject> shown = ShowXml("<Object/>");
  const Ref<TouchCtrl> ctrl = shown->AddComponent<TouchCtrl>();
  std::vector<std::string> seen;
  ctrl->OnTouchStart = [&](Vec2) { seen.push_back("start"); };
  ctrl->OnTouchMove = [&](Vec2) { seen.push_back("move"); };
  ctrl->OnTouchEnd = [&](Vec2) { seen.push_back("end"); };

  player.Press({200, 600}).MoveTo({400, 600});
  ctrl->SetEnabled(false);
  player.Wait(0.1f).Release().Wait(0.5f);
  ctrl->SetEnabled(true);
  player.Wait(0.1f);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), "start");
  EXPECT_THAT(seen, Not(Contains("end"))) << "the swipe switched off in its middle";

  // A touch it follows whole is told from its start to its end.
  seen.clear();
  player.Press({200, 600}).MoveTo({400, 600}).Release().Wait(0.1f);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), "start");
  EXPECT_EQ(seen.back(), "end");
}

}  // namespace
}  // namespace olvane
