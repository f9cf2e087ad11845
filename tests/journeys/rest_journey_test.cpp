#include "engine/render/renderer.h"
#include "guild/screens.h"
#include "platform/last_frame.h"
#include "tests/support/journey_test.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

// A window draws a frame only when it would show something else than the last one, so a page where nothing moves
// costs next to nothing. The header's clock to the next battle still ticks once a second.
class RestJourney : public JourneyTest {
 protected:
  static constexpr int SECONDS = 3, AT_MOST = SECONDS + 1;

  // The frames of SECONDS that show something new, once the page has had its time to come to rest.
  int FramesDrawn(float settle = 8) {
    player.Wait(settle);
    LastFrame shown;
    int drawn = 0;
    for (int frame = 0; frame <= SECONDS * 60; ++frame) {
      if (frame > 0) RunFrame();
      drawn += !shown.Repeats(Renderer::Get().Draw(window.Size()), window.Size()) && frame > 0;
    }
    return drawn;
  }
};

TEST_F(RestJourney, StillPagesAreNotRedrawnThoughTheirFooterButtonIsLit) {
  StartGame();
  player.Tap("ユニット");
  WaitForPage<PowerupTopPage>().Sees("LightUnitStay");
  EXPECT_LE(FramesDrawn(), AT_MOST) << "the unit page";

  player.Tap("ギルド");
  WaitForPage<GuildPage>().Sees("LightGuildStay");
  EXPECT_LE(FramesDrawn(), AT_MOST) << "the guild page";
}

}  // namespace
}  // namespace olvane
