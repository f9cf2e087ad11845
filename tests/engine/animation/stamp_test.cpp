#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/render/placement.h"
#include "engine/widgets/label.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

constexpr float SCREEN_WIDTH = 720;
constexpr float SCREEN_HEIGHT = 1280;
constexpr int FRAMES = 30;

// The widest a stamp was drawn over its fall, against its width at rest, and whether it ever left the screen.
struct Fall {
  float widest = 0;
  float rest = 0;
  std::string outside;
};

class StampTest : public ScreenTest {
 protected:
  Fall Watch(const Ref<SceneObject>& word);
};

Fall StampTest::Watch(const Ref<SceneObject>& word) {
  Fall fall;
  for (int frame = 0; frame < FRAMES; ++frame) {
    RunFrame();
    const Rect box = Placement(*word).Bounds();
    fall.widest = std::max(fall.widest, box.max.x - box.min.x);
    const bool inside = box.min.x >= -0.5f && box.max.x <= SCREEN_WIDTH + 0.5f && box.min.y >= -0.5f &&
                        box.max.y <= SCREEN_HEIGHT + 0.5f;
    if (!inside && fall.outside.empty()) {
      fall.outside =
          fmt::format("frame {}: {:.0f},{:.0f} to {:.0f},{:.0f}", frame, box.min.x, box.min.y, box.max.x, box.max.y);
    }
  }
  const Rect box = Placement(*word).Bounds();
  fall.rest = box.max.x - box.min.x;
  return fall;
}

// The shared stamp comes down from three times its size, or from as large as the screen holds it whole: a word half
// the screen wide came in past both edges for a tenth of a second.
TEST_F(StampTest, AStampComesDownFromNoLargerThanTheScreenHoldsIt) {
  struct Case {
    const char* what;
    float width, height, x, y;
    // The widest it should reach, against its width at rest.
    float growth;
  };
  const Case cases[] = {
      {"a small mark keeps its whole fall", 150, 60, 0, 0, 3},
      {"a word half the screen wide stops at the edges", 360, 120, 0, 0, SCREEN_WIDTH / 360},
      {"a word right of the middle stops at the nearer edge", 200, 80, 200, 0, (SCREEN_WIDTH / 2 - 200) * 2 / 200},
      {"a word left of the middle stops at the nearer edge", 200, 80, -200, 0, (SCREEN_WIDTH / 2 - 200) * 2 / 200},
      {"a word low on the screen stops at the bottom", 160, 200, 0, -500, (SCREEN_HEIGHT / 2 - 500) * 2 / 200},
      {"a word high on the screen stops at the top", 160, 200, 0, 500, (SCREEN_HEIGHT / 2 - 500) * 2 / 200},
      {"a banner wider than the screen does not grow", 800, 100, 0, 0, 1},
  };
  for (const Case& c : cases) {
    const Ref<SceneObject> shown = ShowXml(fmt::format(
        R"(<Object><Sprite id="word" sprite="white" size="{} {}" x="{}" y="{}" component="Animation" clip="stamp"/></Object>)",
        c.width, c.height, c.x, c.y));
    const Fall fall = Watch(shown->FindById("word"));
    if (c.width <= SCREEN_WIDTH) EXPECT_EQ(fall.outside, "") << c.what;
    EXPECT_NEAR(fall.rest, c.width, 0.5f) << c.what;
    EXPECT_NEAR(fall.widest / c.width, std::min(c.growth, 3.0f), 0.1f) << c.what;
    shown->Destroy();
    RunFrame();
  }
}

// The level-up banner, which the home plays, stays whole inside the screen and still comes down from above it.
TEST_F(StampTest, TheLevelUpBannerStaysInsideTheScreen) {
  const Ref<SceneObject> shown = Show("HomeQuest/Cutin/LevelUp2/LevelUp");
  const Fall fall = Watch(shown->FindById("word"));
  EXPECT_EQ(fall.outside, "");
  EXPECT_GT(fall.widest, fall.rest * 1.2f);
}

}  // namespace
}  // namespace olvane
