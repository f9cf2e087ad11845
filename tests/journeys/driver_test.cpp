#include <gtest/gtest-spi.h>

#include "base/per_run.h"
#include "engine/content/template.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "net/user_key_util.h"
#include "platform/http.h"
#include "server/rewards.h"
#include "shell/pages/page_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/world_figures.h"

namespace olvane {
namespace {

PerRun<int> counter;

using DriverJourney = JourneyTest;

TEST_F(DriverJourney, OnlyADelayedAnswerTakesGameTime) {
  Launch();
  for (const double delay : {0.0, 3.0}) {
    server.Next("nowhere").Delay(delay).Body("late");
    const double start = Clock::RealTime();
    const auto transfer = HttpClient::Current().Get(server.Url() + "nowhere", HttpKind::Answer);
    player.WaitFor([&] { return transfer->isDone; });
    EXPECT_NEAR(Clock::RealTime() - start, delay, 0.06);
  }
}

TEST_F(DriverJourney, ARestartKeepsTheDataFolderAndNothingElse) {
  Launch();
  *counter = 1;
  UserKeyUtil::SetUserKey("another key");
  player.Restart();
  EXPECT_EQ(*counter, 0);
  EXPECT_EQ(UserKeyUtil::UserKey(), "another key");
}

// The watch over the screen fails a journey whose figure is written with its digits ungrouped, in a label of any name,
// and only that one: ids, ratings, prices and dates stay plain.
TEST_F(DriverJourney, AQuantityWrittenWithoutItsGroupsFailsTheJourney) {
  StartGame();
  const Template labels = Template::FromText(R"(<Object y="300">
      <Label name="giftTotalLabel" text="所持 1234" y="0"/>
      <Label name="giftAmountLabel" text="12,345" y="-40"/>
      <Label name="giftHpLabel" text="999" y="-80"/>
      <Label name="giftPointLabel" text="ID:12345" y="-120"/>
      <Label name="giftRatingLabel" text="12345" y="-160"/>
      <Label name="giftNoteLabel" text="ジェム12,345個 ￥9800 2027年1月3日" y="-200"/>
    </Object>)",
                                             "Labels");
  labels.Instantiate(PageManager::GetCurrentPageObject());
  EXPECT_NONFATAL_FAILURE(
      player.Wait(0.5f),
      "giftTotalLabel shows \"所持 1234\": a figure on the screen is written with its digits grouped, as 1,234");
  // Whatever a label is named, a figure that it shows is grouped.
  Template::FromText(R"(<Object y="60"><Label name="giftNoteLabel" text="あと12500貢献Pで"/></Object>)", "Note")
      .Instantiate(PageManager::GetCurrentPageObject());
  EXPECT_NONFATAL_FAILURE(player.Wait(0.5f),
                          "giftNoteLabel shows \"あと12500貢献Pで\": a figure on the screen is written with its digits "
                          "grouped, as 12,500");
}

// A look of the test's into the world leaves the screen held to it from the watch's next look on; a change of the
// test's leaves it alone until the game has been answered, as the game cannot know it before.
TEST_F(DriverJourney, AFigureIsHeldToTheWorldRightAfterTheTestReadsItAndNotAfterItChangesIt) {
  StartGame();
  const server::Id me = server.Me().Id();
  const std::int64_t jewels = server::AmountOf(server.World(), me, server::item::kJewel);
  const auto show = [&](std::int64_t shown) {
    return Template::FromText(
               fmt::format(R"(<Object y="300"><Label name="HasJewelLable" text="所持 {}"/></Object>)", shown), "Jewels")
        .Instantiate(PageManager::GetCurrentPageObject());
  };
  const Ref<SceneObject> wrong = show(jewels + 1);
  EXPECT_NONFATAL_FAILURE(player.Wait(0.5f), fmt::format("HasJewelLable reads \"所持 {}\", where the server's world "
                                                         "holds {}",
                                                         jewels + 1, jewels));
  wrong->DestroyNow();
  const Ref<SceneObject> behind = show(jewels);
  server::GrantItem(server.World(), me, server::item::kJewel, 5);
  player.Wait(0.5f);
  behind->DestroyNow();
  EXPECT_FALSE(FigureWatch::IsSettled(server)) << "the world changed behind the game's back";
}

// A figure that changes from frame to frame may show nothing outside where it ran from and where it stops: a badge that
// reads one more for a single frame fails the journey. A skip of the clock between two frames ends the run there, as
// what follows is another world's, so that a count of a day's rewards that reads 2 on the frame before a day passes
// and 1 on the frame after is no flash.
TEST_F(DriverJourney, AFigureThatFlashesForAFrameFailsTheJourneyUnlessTheClockSkippedBetween) {
  StartGame();
  const std::int64_t jewels = server::AmountOf(server.World(), server.Me().Id(), server::item::kJewel);
  const auto labelOf = [&](const char* name) {
    return Template::FromText(
               fmt::format(R"(<Object y="300"><Label name="HasJewelLable" text="所持 {}"/></Object>)", jewels), name)
        .Instantiate(PageManager::GetCurrentPageObject())
        ->GetInChildren<Label>();
  };
  const auto show = [&](const Ref<Label>& label, std::int64_t figure) {
    label->SetText(fmt::format("所持 {}", figure));
    RunFrame();
  };
  const Ref<Label> flashing = labelOf("Flashing");
  player.Wait(0.2f);
  EXPECT_NONFATAL_FAILURE(
      {
        show(flashing, jewels + 1);
        show(flashing, jewels);
        player.Wait(0.2f);
      },
      fmt::format("HasJewelLable ran from {0} to {0} through {1}, outside both", jewels, jewels + 1));
  flashing->Object()->DestroyNow();

  const Ref<Label> acrossASkip = labelOf("AcrossASkip");
  player.Wait(0.2f);
  show(acrossASkip, jewels + 1);
  SkipTime(TimeSpan::FromSeconds(5));
  show(acrossASkip, jewels);
  player.Wait(0.2f);
}

}  // namespace
}  // namespace olvane
