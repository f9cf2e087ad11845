#include "engine/controls/bar.h"
#include "engine/render/placement.h"
#include "engine/widgets/label.h"
#include "events/campaigns/screens.h"
#include "home/screens.h"
#include "model/campaigns/user_treasure_box.h"
#include "model/user/user.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/result_card_steps.h"

namespace olvane {
namespace {

using CountdownPresentJourney = JourneyTest;

// The home's countdown box says its words and its time on two lines of its plate, each letter within the plate's
// bounds, however long the time it names.
void ExpectTheTimeOnItsPlate(Player& player) {
  const Ref<SceneObject> plate = player.Find("countdownPresentTimeLimit");
  const Label& label = *player.Find("countdownPresentTimeLimitLabel")->Get<Label>();
  EXPECT_EQ(label.LineCount(), 2) << label.PlainText();
  EXPECT_FALSE(label.IsCut()) << label.PlainText();
  // Where the letters lie, as the label's pivot places them in its box, be they wider or taller than the box.
  const Rect box = Placement(*label.Object()).Bounds();
  const Vec2 ink = label.PrintedSize() * (box.Size() / label.Object()->Size());
  const Vec2 min = box.min + (box.Size() - ink) * label.Object()->Pivot();
  const Rect onPlate = Placement(*plate).Bounds();
  EXPECT_TRUE(onPlate.Contains(min) && onPlate.Contains(min + ink))
      << "「" << label.PlainText() << "」 from " << min.x << "," << min.y << " to " << (min + ink).x << ","
      << (min + ink).y << " on a plate from " << onPlate.min.x << "," << onPlate.min.y << " to " << onPlate.max.x << ","
      << onPlate.max.y;
}

TEST_F(CountdownPresentJourney, ABoxOpensWhenItsTimeIsUpAndTheNextTakesItsPlace) {
  server["user_treasure_boxes"].At(1)["acceptable_at"] = server.World().Now() + 50;
  StartGame().Tap("countdownPresentButton");
  WaitForPage<CountdownPresentPage>().Sees("開封まで").Sees("開けた数").Shot("countdown/waiting", 1);

  player.Tap("中身を見る").Sees("◆ラッキーボックス(開封まで8時間)").Sees("・ギル ×3,000").Sees("　スライムパウダー ×1");
  player.Sees("◆虹のラッキーボックス(開封まで48時間)").Shot("countdown/detail").Tap("閉じる");
  // A look inside that is still open when the time comes gives way to the opening.
  player.Wait(0.5f).Tap("中身を見る").Sees("◆ラッキーボックス(開封まで8時間)");

  player.WaitFor("GET!", 60).Sees("GET!").Sees("ギル 3,000ギル").Shot("countdown/item", 0.2f);
  EXPECT_GE(ExpectSparklesUnderTheWords("the box's prize"), 1);
  EXPECT_FALSE(PopupManager::IsPopupShowing());
  player.Wait(3).Sees("スライムパウダー 1個");
  EXPECT_EQ(server.Count("my/accept_treasure_box"), 1);
  player.WaitFor([] { return !BlockManager::IsBlock(); }, 10);
  const Rec<UserTreasureBox> next = User::Me()->UserTreasureBox();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->AcceptedCount, 1);
  EXPECT_FALSE(next->IsReceive());
  player.Shot("countdown/next_box");
  EXPECT_EQ(player.Find("boxCountLabel")->Get<Label>()->PlainText(), "1") << "the next box counts the one opened";
}

// While the box waits, its timer counts down and its gauge empties with it.
TEST_F(CountdownPresentJourney, TheTimerAndTheGaugeCountDownWhileTheBoxWaits) {
  server["user_treasure_boxes"].At(1)["acceptable_at"] = server.World().Now() + 2 * 3600;
  StartGame().Sees("countdownPresentTimeLimitLabel");
  ExpectTheTimeOnItsPlate(player);
  player.Tap("countdownPresentButton");
  WaitForPage<CountdownPresentPage>().Sees("開封まで").Wait(1);
  const auto timer = [&] { return player.Find("timerLabel")->Get<Label>()->PlainText(); };
  const auto gauge = [&] { return player.Find("timerGaugeSlider")->Get<Bar>()->Value(); };
  EXPECT_EQ(timer().substr(0, 5), "01:59");
  const float before = gauge();
  EXPECT_NEAR(before, 2.0f / 8, 0.01f) << "two hours of the box's eight";
  SkipTime(TimeSpan::FromMinutes(30));
  player.Wait(1.5f);
  EXPECT_EQ(timer().substr(0, 5), "01:29");
  EXPECT_NEAR(gauge(), 1.5f / 8, 0.01f);
}

TEST_F(CountdownPresentJourney, AFailedOpeningLeavesForHome) {
  server["user_treasure_boxes"].At(1)["acceptable_at"] = server.World().Now() - 60;
  server.Next("my/accept_treasure_box").Errors("ただいま混み合っています。");
  StartGame().Tap("countdownPresentButton").Sees("ただいま混み合っています。").Tap("閉じる");
  WaitForPage<HomeQuestPage>();
  EXPECT_TRUE(User::Me()->UserTreasureBox()->IsReceive());
}

// A box whose moment no date can hold (10^15 s) is left unread: the home does not offer it as open, nor does the
// page ask for its opening.
TEST_F(CountdownPresentJourney, ABoxWhoseMomentCannotBeReadIsNotOfferedAsOpen) {
  server["user_treasure_boxes"].At(1)["acceptable_at"] = 1e15;
  StartGame().Wait(1).DoesNotSee("開封OK!").Shot("countdown/home_past_any_date");
  ExpectTheTimeOnItsPlate(player);
  player.Tap("countdownPresentButton");
  WaitForPage<CountdownPresentPage>().Wait(2).Shot("countdown/past_any_date");
  EXPECT_EQ(server.Count("my/accept_treasure_box"), 0) << "the box was asked to open";
}

}  // namespace
}  // namespace olvane
