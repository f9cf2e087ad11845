#include "guildbattle/live/marquee_animation.h"

#include <gtest/gtest.h>
#include <sanitizer/allocator_interface.h>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "model/guild/guild_message.h"
#include "tests/support/stage.h"

namespace olvane {
namespace {

constexpr float START = 360, STOP = -330;

thread_local int* allocationCount = nullptr;

class MarqueeAnimationTest : public testing::Test {
 protected:
  MarqueeAnimationTest() { marquee = label->Object()->AddComponent<MarqueeAnimation>(); }

  float X() const { return label->Object()->LocalPosition().x; }

  static void Frames(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      World::Step(1 / 60.f);
      Renderer::Get().Draw({720, 1280});
    }
  }

  // Until the line has gone out to the left; the number of seconds that took.
  float RunOut() {
    float seconds = 0;
    for (; marquee->isMoving && seconds < 60; seconds += 0.1f) Frames(0.1f);
    return seconds;
  }

  Stage stage;
  Ref<Label> label = stage.Add<Label>();
  Ref<MarqueeAnimation> marquee;
};

TEST_F(MarqueeAnimationTest, ALineSlidesInWaitsAndSlidesOut) {
  // A line longer than its box runs out whole.
  const Ref<SceneObject> box = SceneObject::Create("Box", stage.root);
  box->SetSize({40, 40});
  label->Object()->SetParent(box);
  marquee->StartAnimation(std::string("速攻\\nルール"));
  EXPECT_EQ(label->Text(), "「速攻ルール」ルール中");
  EXPECT_TRUE(marquee->isMoving);
  EXPECT_EQ(X(), START);

  Frames(0.25f);
  EXPECT_LT(X(), START);
  EXPECT_GT(X(), STOP);
  Frames(0.3f);
  EXPECT_EQ(X(), STOP);
  Frames(0.9f);
  EXPECT_EQ(X(), STOP);
  Frames(0.2f);
  EXPECT_LT(X(), STOP);

  // Out at 24 pixels for every half second.
  const float out = label->Width() / 24 * 0.5f;
  EXPECT_NEAR(RunOut(), out, 0.3f);
  EXPECT_EQ(X(), START);
}

// A line that its box holds whole fades as it leaves, and its run ends with the fade: the box does not stand empty
// while the faded line goes on to the left.
TEST_F(MarqueeAnimationTest, ALineThatFitsItsBoxEndsItsRunOnceItHasFaded) {
  const Ref<SceneObject> box = SceneObject::Create("Box", stage.root);
  box->SetSize({680, 40});
  label->Object()->SetParent(box);
  marquee->StartAnimation(std::string("速攻"));
  Frames(0.5f + 1.0f);
  ASSERT_LT(label->Width(), 680);
  // 40 pixels at 24 pixels for every half second.
  EXPECT_NEAR(RunOut(), 40.f / 48, 0.3f);
  EXPECT_EQ(X(), START);
}

// The battle's running line and the home's ticker cut a chat line by the same rule, each at its own length: a
// message as long as the line shows whole, one unit more is cut and ends in "...".
TEST_F(MarqueeAnimationTest, AChatLineIsCutOnlyPastItsLength) {
  const auto lineOf = [&](std::string text) {
    marquee->StartAnimation(GuildMessage::Make([&](GuildMessage& message) { message.Text = PlayerText(text); }));
    RunOut();
    const std::string shown = label->Text();
    return shown.substr(shown.find("：") + std::string("：").size());
  };
  const std::string fifty(50, 'a');
  EXPECT_EQ(lineOf(fifty), fifty + "[-]");
  EXPECT_EQ(lineOf(fifty + "b"), fifty + "...[-]");
  EXPECT_EQ(lineOf("また\\nあした\n"), "また あした [-]");

  const struct {
    std::string typed;
    int length;
    std::string shown;
  } cases[] = {{"12345", 5, "12345"},     {"123456", 5, "12345..."}, {"竜🐉ab", 4, "竜🐉a..."},
               {"竜🐉a", 4, "竜🐉a"},     {"a\\nb\nc", 9, "a b c"},  {"", 5, ""},
               {"[ff0000]x", 3, "[ff..."}};
  for (const auto& each : cases) {
    EXPECT_EQ(MarqueeLine(PlayerText(each.typed), each.length).Typed(), each.shown) << each.typed;
  }
}

// A stamp that the client does not know runs an empty line, not the line of the message before it.
TEST_F(MarqueeAnimationTest, AStampNotKnownRunsAnEmptyLine) {
  marquee->StartAnimation(GuildMessage::Make([](GuildMessage& message) { message.Text = PlayerText("またあした"); }));
  RunOut();
  ASSERT_NE(label->Text().find("またあした"), std::string::npos);
  marquee->StartAnimation(GuildMessage::Make([](GuildMessage& message) { message.StampId = 987654; }));
  EXPECT_EQ(label->Text(), "");
}

// The battle header runs its lines over and over; once one has run, running it again makes nothing.
TEST_F(MarqueeAnimationTest, ALineThatHasRunBeforeRunsAgainWithoutAllocating) {
  const std::string rule = "速攻と回復のルール";
  marquee->StartAnimation(rule);
  RunOut();

  ASSERT_TRUE(__sanitizer_install_malloc_and_free_hooks(
      [](const volatile void*, std::size_t) { allocationCount ? ++*allocationCount : 0; },
      [](const volatile void*) {}));
  int allocations = 0;
  allocationCount = &allocations;
  marquee->StartAnimation(rule);
  const float seconds = RunOut();
  allocationCount = nullptr;
  EXPECT_GT(seconds, 1.5f);
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace olvane
