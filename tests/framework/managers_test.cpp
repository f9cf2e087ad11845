/*
 * Checks that KsHardwareManager sets the frame rate given by its _FPS attribute and takes the
 * window out of full screen within a frame.
 */
#include "framework/ks_hardware_manager.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using ManagersTest = ScreenTest;

TEST_F(ManagersTest, TheHardwareManagerSetsThePaceAndKeepsTheGameInItsWindow) {
  ShowXml(R"(<Object><KsHardwareManager _FPS="30"/></Object>)");
  EXPECT_EQ(FrameRate::Target(), 30);

  window.EnterFullScreen();
  RunFrame();
  EXPECT_FALSE(window.IsFullScreen());
}

}  // namespace
}  // namespace olvane
