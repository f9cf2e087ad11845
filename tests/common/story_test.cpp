#include <array>
#include <functional>

#include "engine/controls/button.h"
#include "engine/input/touch_area.h"
#include "engine/render/placement.h"
#include "gacha/screens.h"
#include "home/screens.h"
#include "shell/application/application_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "startup/account/screens.h"
#include "tests/support/journey_test.h"
#include "tests/support/story_steps.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

using enum Story::CHARA;
using enum Story::CHARA_POS;
using enum Story::Face;
using testing::ElementsAre;

std::vector<std::string> Steps(const std::string& text) { return Story(Arena, Normal, Left, text).GetStoryTexts(); }

TEST(Story, TypesWholeCharactersAndWholeColourCodes) {
  EXPECT_THAT(Steps("[633b08]あい[-]"), ElementsAre("[633b08][-]", "[633b08]あ[-]", "[633b08]あい[-]"));
  EXPECT_THAT(Steps("[633b08]a[ef273a]b[-]c"), ElementsAre("[633b08][-]", "[633b08]a[-]", "[633b08]a[ef273a][-]",
                                                           "[633b08]a[ef273a]b[-]", "[633b08]a[ef273a]b[-]c"));
  EXPECT_EQ(Steps("[EF273A]").size(), 8);
  EXPECT_EQ(Steps("[633b08").size(), 7);
}

class StoryJourney : public JourneyTest {
 protected:
  void OpenAnyPage() { OpenPopup<RestoreInfoPopup>(); }
  // A capture event running, whose story of one line the server tells at the start: the game started, the line shown,
  // and where the footer's ガチャ stands under it.
  Vec2 StartOnAServerStory() {
    const server::Time now = TestServer::START;
    server["capture_events"].Insert({{"id", 1}, {"term_from", now - server::kDay}, {"term_to", now + server::kDay}});
    server["event_stories"].Insert(
        {{"event_id", 1}, {"story_name", "capture"}, {"face", 2}, {"position", 1}, {"text", "お祭りだよ♪"}});
    StartGame().Sees("お祭りだよ♪");
    return Placement(*player.Find("buttonGacha")).Bounds().Center();
  }
};

TEST_F(StoryJourney, AMiniTutorialCountsOnlyWhenReadToItsEnd) {
  // The player's name stands in the lines as it was typed, though it looks like mark-up.
  server.Me()["label"] = "[00000000]ア[-]ルト";
  OpenAnyPage();
  ApplicationManager::SetInReview(true);
  EXPECT_FALSE(StoryManager::StartMiniTutorial(MiniTutorialType::Mission).IsRunning());
  ApplicationManager::SetInReview(false);

  StoryManager::StartMiniTutorial(MiniTutorialType::Mission);
  player.Wait(0.1f).TapAt({360, 1000}).Wait(0.1f);
  EXPECT_TRUE(player.CanSee(server.Me()["label"].Text() + "さん。\nミッションのご案内をしますね。"));
  player.Shot("story/arena").Restart();

  OpenAnyPage();
  const Routine tutorial = StoryManager::StartMiniTutorial(MiniTutorialType::Mission);
  while (!StoryManager::IsShowMiniTutorialInfo()) player.TapAt({360, 1000}).Wait(0.1f);
  player.Shot("story/info");
  // The close button stands inside the card's frame, which ends just above the picture's foot: it stood under it,
  // over the list.
  const Rect card = Placement(*player.Find("InfoTexture")).Bounds();
  const Rect close = Placement(*player.Find("storyCloseButton")).Bounds();
  EXPECT_GE(close.min.y, card.min.y + 16) << "the close button hangs below the card's frame";
  EXPECT_TRUE(card.Contains(close.min) && card.Contains(close.max)) << "the close button stands outside the card";
  player.TapAt({20, 1200}).Wait(0.2f);
  EXPECT_TRUE(tutorial.IsRunning());
  player.Back().WaitFor([&] { return !tutorial.IsRunning(); });
  EXPECT_FALSE(StoryManager::IsShowRoot());
  EXPECT_FALSE(StoryManager::IsStartableMiniTutorial(MiniTutorialType::Mission));
}

TEST_F(StoryJourney, AStoryOfTheServerMayHaveItsOwnSpeakerAnEmptyLineAndNoEnding) {
  OpenAnyPage();
  const Routine story = StoryManager::StartStories({
      Story(Dozuzu, Smiling2, Right, "今日もいっしょにがんばろう♪"),
      Story(Hero, Smiling, Right, "雪の闘技場へようこそ！", false, false, {.CharaNameFromServer = "winter_arena"}),
      Story(Devil, Serious, Left, ""),
  });
  player.Sees("今日もいっしょにがんばろう♪").Shot("story/dozuzu").TapAt({360, 1000});
  player.Sees("雪の闘技場へようこそ！").Shot("story/downloaded").TapAt({360, 1000});
  player.Sees("maou_serious").DoesNotSee("雪の闘技場へようこそ！").Wait(1);
  EXPECT_TRUE(story.IsRunning());
  ReadStory(player);
}

// A lesson holds the footer's back button while it runs and gives it back at its end.
TEST_F(StoryJourney, TheBackButtonWorksAgainAfterALesson) {
  StartGame().Tap("ユニット");
  WaitForPage<PowerupTopPage>();
  ASSERT_TRUE(player.CanTap("backButton"));
  const Routine lesson = StoryManager::StartMiniTutorial(MiniTutorialType::Mission);
  player.Wait(0.2f);
  EXPECT_FALSE(player.CanTap("backButton")) << "held while the lesson runs";
  while (!StoryManager::IsShowMiniTutorialInfo()) player.TapAt({360, 1000}).Wait(0.1f);
  player.Back().WaitFor([&] { return !lesson.IsRunning(); });
  player.Tap("backButton");
  WaitForPage<HomeQuestPage>();
}

// A line after a lesson's picture takes the tap that ends it, as every line does.
TEST_F(StoryJourney, ALineAfterALessonsPictureTakesItsTap) {
  OpenAnyPage();
  const Routine story =
      StoryManager::StartStories({Story(MiniTutorialType::Mission), Story(Dozuzu, Smiling2, Right, "またね♪")});
  player.WaitFor([] { return StoryManager::IsShowMiniTutorialInfo(); }).Tap("storyCloseButton");
  player.Sees("またね♪");
  EXPECT_FALSE(StoryManager::IsShowMiniTutorialInfo()) << "the lesson's picture stays over the line";
  EXPECT_FALSE(player.CanSee("InfoTexture"));
  for (int taps = 0; taps < 4 && story.IsRunning(); ++taps) player.TapAt({360, 1000}).Wait(0.3f);
  EXPECT_FALSE(story.IsRunning());
  EXPECT_FALSE(StoryManager::IsShowRoot());
}

// A tap past a story's last line, or past a guide's line that closes, was meant for the words: it reaches nothing
// under them, and a moment later the screen takes taps again.
TEST_F(StoryJourney, ATapPastTheLastLineReachesNothingUnderIt) {
  OpenAnyPage();
  const Template menu = Template::FromText(
      "<Popup component='BasePopup' title='メニュー'><Button id='sendButton' text='送る'/></Popup>", "Popup/Menu");
  PopupManager::CreatePopup(menu, {}, {}, PopupManager::Backdrop::None);
  player.Wait(0.5f);
  int sent = 0;
  player.Find("sendButton")->Get<Button>()->onClick.Add([&] { sent++; });
  const Vec2 send = Placement(*player.Find("sendButton")).Bounds().Center();
  const std::array<std::function<Routine()>, 2> starts{
      [] { return StoryManager::StartStories({Story(Dozuzu, Smiling2, Right, "またね♪")}); },
      [] { return StoryManager::StartStory(Story(Dozuzu, Smiling2, Right, "またね♪", true)); },
  };
  for (const auto& start : starts) {
    sent = 0;
    const Routine story = start();
    player.Sees("またね♪").Wait(0.5f).TapAt({360, 1000}).TapAt(send);
    EXPECT_FALSE(story.IsRunning());
    EXPECT_FALSE(StoryManager::IsShowRoot());
    EXPECT_EQ(sent, 0) << "the tap after the last line";
    player.Wait(0.6f).TapAt(send).Wait(0.1f);
    EXPECT_EQ(sent, 1) << "a tap once the story has gone";
    // A quick tap, its down and up in one frame, over what the words stand on closes them and does no more; nor does
    // a second one in the next frame.
    sent = 0;
    const Routine again = start();
    player.Sees("またね♪").Wait(0.5f).QuickTapAt(send).QuickTapAt(send);
    EXPECT_FALSE(again.IsRunning());
    EXPECT_FALSE(StoryManager::IsShowRoot());
    EXPECT_EQ(sent, 0) << "the quick tap that closed the words";
    player.Wait(0.6f).QuickTapAt(send).Wait(0.1f);
    EXPECT_EQ(sent, 1) << "a quick tap once the story has gone";
  }
}

// A hand that taps through a story of the server over the footer goes on tapping at its pace for a while once the
// last line has gone: those taps were the story's too, and the draws under them open only for a tap after a pause.
TEST_F(StoryJourney, AHandThatGoesOnPastAStorysLastLineAtItsPaceOpensNothingUnderIt) {
  const Vec2 gacha = StartOnAServerStory();
  int tapsPastTheEnd = 0;
  for (int tap = 0; tap < 40 && tapsPastTheEnd < 12; ++tap) {
    if (!StoryManager::IsShowRoot()) ++tapsPastTheEnd;
    player.TapAt(gacha).Wait(0.25f);
    ASSERT_TRUE(PageManager::IsCurrentPage<HomeQuestPage>() && !PageManager::IsLoading())
        << "tap " << tapsPastTheEnd << " past the last line";
  }
  EXPECT_EQ(tapsPastTheEnd, 12);
  player.Wait(0.7f).TapAt(gacha);
  WaitForPage<GachaPage>();
}

// A hand that moves elsewhere right after the last line, at the same pace, aims at something new: the button it
// goes to takes the tap.
TEST_F(StoryJourney, ATapElsewhereRightAfterAStorysLastLineReachesItsButton) {
  const Vec2 gacha = StartOnAServerStory();
  const Vec2 unit = Placement(*player.Find("buttonUnit")).Bounds().Center();
  ASSERT_GT(glm::distance(gacha, unit), TouchArea::HAND_PLACE);
  for (int tap = 0; tap < 40 && StoryManager::IsShowRoot(); ++tap) player.TapAt(gacha).Wait(0.25f);
  ASSERT_FALSE(StoryManager::IsShowRoot());
  // The story's own: at the hand's pace and place, through the hold and past it.
  player.TapAt(gacha).Wait(0.25f).TapAt(gacha).Wait(0.25f);
  ASSERT_TRUE(PageManager::IsCurrentPage<HomeQuestPage>() && !PageManager::IsLoading());
  player.TapAt(unit);
  WaitForPage<PowerupTopPage>();
}

// Nor is it kept for the footer, which keeps a tap made while the screen changes and presses it after: the footer's
// ガチャ under the last words opened the draws once the moment was over.
TEST_F(StoryJourney, ATapPastTheLastLineOnTheFooterIsNotKeptForIt) {
  StartGame();
  const Vec2 gacha = Placement(*player.Find("buttonGacha")).Bounds().Center();
  const Routine story = StoryManager::StartStories({Story(Dozuzu, Smiling2, Right, "またね♪")});
  player.Sees("またね♪").Wait(0.5f).TapAt({360, 1000}).TapAt(gacha).Wait(2);
  EXPECT_FALSE(story.IsRunning());
  EXPECT_TRUE(PageManager::IsCurrentPage<HomeQuestPage>()) << "the tap after the last line was kept for the footer";
  player.TapAt(gacha);
  WaitForPage<GachaPage>();
}

}  // namespace
}  // namespace olvane
