#include "engine/render/placement.h"
#include "engine/widgets/label.h"
#include "events/campaigns/home_bingo_mission_popup.h"
#include "home/presents/screens.h"
#include "home/screens.h"
#include "model/preferences/setting_home.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/logged_errors.h"

namespace olvane {
namespace {

constexpr std::int64_t QUIZ_MISSION = 200105;
constexpr char QUIZ_PANEL[] = "BingoPanel5";

class BingoJourney : public JourneyTest {
 protected:
  BingoJourney() : JourneyTest("bingo") {}

  // The board opens by itself on the first home visit; its effects end with the popup's blocker gone.
  Player& OpenBoard() {
    StartGame().Sees("bingo_board");
    return player.WaitFor("bingo_word", 8).Wait(4);
  }

  Player& Answer(const char* button) { return player.Tap(button).Wait(0.6f); }
};

TEST_F(BingoJourney, ClearedPanelsFlipAndALineBringsItsReward) {
  StartGame().Sees("bingo_board").Sees("panel_base_clear");
  player.WaitFor("bingo_mission_clear", 4).Shot("bingo/panels_cleared", 0.2f);
  // The banner stands over the board, clear of the complete reward's bar below it.
  const float banner = player.Find("bingo_mission_clear")->Position().y;
  EXPECT_GT(banner, player.Find("bingo_detail_panel")->Position().y + 120);
  // Each reward's icon stands beside the banner's words, not over them.
  player.WaitFor("missionClearRewardIcon", 4).Shot("bingo/panel_reward", 0.3f);
  const Rect words = Placement(*player.Find("bingo_mission_clear")).Bounds();
  EXPECT_TRUE(words.Intersect(Placement(*player.Find("missionClearRewardIcon")).Bounds()).Empty());
  player.WaitFor("bingo_word", 6)
      .Sees("icon_number_6")
      .Sees("home_bingo_beginner_clear_num_1")
      .Shot("bingo/line", 0.3f);
  // The completed left column keeps its mark once its effect is over, and no other line has one.
  player.Wait(3).Sees("デイリー").Sees("bingo_line_v").DoesNotSee("bingo_line_h").Shot("bingo/board");
  // Beside its mark, the line is said in words.
  player.Sees("1ライン ビンゴ達成！").DoesNotSee("パネルのミッションをクリアしてビンゴをねらおう！");
  // An open panel says what its mission still needs (one of three powders used), as the world counts it.
  player.Tap("BingoPanel6").Sees("達成まであと").Shot("bingo/panel_detail");
  const Rect window = Placement(*player.Find("detailWindow")).Bounds();
  for (const char* button : {"もどる", "挑戦する"}) {
    const Rect shown = Placement(*player.Find(button)).Bounds();
    EXPECT_EQ(window.Intersect(shown), shown) << button << " stands outside the detail's window";
  }
  player.Tap("もどる");

  EXPECT_EQ(server.Count("home/valid_season_missions"), 1);
  EXPECT_EQ(server["user_missions"].Count({{"user_id", 1}, {"mission_id", 200104}}), 0) << "a cleared panel is paid";
  EXPECT_TRUE(server["user_bingo_mission_boards"].At(1)["bingo4"].Bool());
  EXPECT_TRUE(Setting::HomeMission::IsShowedBingoStory()) << "a panel cleared before means the story was seen";
}

// The back key while the cleared panels flip and their line is drawn is held off: the board stays open and its line
// is drawn to the end.
TEST_F(BingoJourney, TheBackKeyWaitsForTheClearedPanelsEffects) {
  StartGame().Sees("bingo_board").Sees("panel_base_clear");
  player.Back().Wait(0.5f).Back();
  EXPECT_TRUE(World::FindComponent<HomeBingoMissionPopup>()) << "the board closed under its effects";
  player.WaitFor("bingo_word", 8).Wait(4).Sees("bingo_line_v");
  EXPECT_TRUE(World::FindComponent<HomeBingoMissionPopup>());
}

// A board of which no panel has been cleared yet, opened for the first time, tells its story first, in sight.
TEST_F(BingoJourney, AFreshBoardTellsItsStoryAtItsFirstOpening) {
  server["user_mission_rewards"].EraseWhere({{"mission_id", 200104}});
  server["user_mission_rewards"].EraseWhere({{"mission_id", 200107}});
  for (const auto& [mission, kind, goal] : {std::tuple{200101, 10, 30}, {200104, 70, 1}, {200107, 205, 3}}) {
    server["user_missions"].Insert(
        {{"user_id", 1}, {"mission_id", mission}, {"kind", kind}, {"goal", goal}, {"amount", 0}});
  }
  ASSERT_FALSE(Setting::HomeMission::IsShowedBingoStory());
  // Its guide speaks its lines, each in sight, the player named in the first.
  StartGame();
  player.WaitFor(server.Me()["label"].Text() + "、ビンゴカードが届いたよ！", 10).Wait(1).Shot("bingo/story");
  EXPECT_TRUE(player.CanSee("Chara") || player.CanSee("CharaTexture")) << "a line with no speaker";
  player.TapAt({360, 1000}).WaitFor("パネルのミッションを達成すると\nパネルがめくれるんだ。", 4);
  EXPECT_TRUE(Setting::HomeMission::IsShowedBingoStory());
}

// The footer's mission count holds the rewards of the panels cleared by play, which wait for the board, and no other
// mission's reward that waits beside them (a rookie mission's): the board's update pays them, and the count goes.
TEST_F(BingoJourney, TheFootersMissionCountHoldsThePanelsRewardsThatWaitForTheBoard) {
  const auto counted = [&] {
    return player.CanSee("missionCountBadge")
               ? std::stoi(player.Find(Target("NumLabel").In("missionCountBadge"))->Get<Label>()->Text())
               : 0;
  };
  // The day's, the week's and the season's rewards are all taken: what the badge counts is the missions'.
  for (server::Row& mission : server["user_general_missions"].All()) {
    if (!mission["cleared_at"].IsNull()) mission["received_at"] = TestServer::START - 60;
  }
  server["user_season_missions"].Clear();
  ASSERT_EQ(server["user_mission_rewards"].Count({{"user_id", 1}}), 3);
  // The board's update comes late, so that the home shows what waits while it is on its way.
  server.Next("bingo_missions/update").Delay(6);
  StartGame().Sees("bingo_board").Wait(1.5f);
  EXPECT_EQ(counted(), 2) << "the two panels' rewards";
  player.WaitFor("bingo_mission_clear", 12).Wait(1.5f);
  EXPECT_EQ(counted(), 0) << "the board has paid them";
  EXPECT_EQ(server["user_mission_rewards"].Count({{"user_id", 1}}), 1) << "the rookie mission's waits on";
}

// A panel whose reward is taken says so and offers no way to its mission, only the spent button.
TEST_F(BingoJourney, APanelWhoseRewardIsTakenOffersNoWayToItsMission) {
  OpenBoard().Wait(3).Tap("BingoPanel4").Sees("ミッション達成済み！");
  const Ref<SceneObject> popup = World::FindComponents<HomeBingoMissionPopup>().at(0)->Object();
  EXPECT_FALSE(popup->FindById("GotoMissionSceneButton")->ActiveInHierarchy()) << "the go button is live";
  EXPECT_TRUE(popup->FindById("GotoMissionSceneButtonDisable")->ActiveInHierarchy());
  player.Tap("もどる");
}

// A line completed at an earlier opening keeps its mark beside the one that this opening completes and announces.
TEST_F(BingoJourney, ALineCompletedBeforeKeepsItsMarkBesideTheOneAnnounced) {
  // The bottom row, whose panels were cleared and paid before.
  for (const std::int64_t mission : {200108, 200109}) server["user_missions"].EraseWhere({{"mission_id", mission}});
  server["user_bingo_mission_boards"].At(1)["bingo3"] = true;
  OpenBoard().Wait(3);
  std::vector<bool> marked;
  for (const Ref<SceneObject>& mark : player.Find("bingo_board")->Parent()->Children()) {
    if (mark->Id() == "LineMarks") marked.push_back(player.CanSee(mark));
  }
  EXPECT_EQ(marked, (std::vector<bool>{false, false, true, true, false, false, false, false}));
  player.Sees("2ライン ビンゴ達成！").Shot("bingo/two_lines");
}

TEST_F(BingoJourney, AQuizIsAnsweredToItsEndAndClearsItsPanelAtTheNextOpening) {
  OpenBoard().Tap(QUIZ_PANEL).Sees("召喚バトルの基本").Sees("0/3問正解！").Sees("home_button_battle_lesson");
  // Its reward waits in the present box, and says so: the holdings on the home do not change when it is paid.
  player.Sees("達成報酬（プレゼントボックスに届きます）");
  player.Shot("bingo/quiz_detail").Tap("クイズに挑戦").Wait(1.5f).Sees("(1/3問)").Shot("quiz/question");

  Answer("MaruButton").Sees("答えは○！12時・19時・22時の\n3回行われるよ。").Shot("quiz/right");
  EXPECT_EQ(Setting::HomeMission::QuizProgression(QUIZ_MISSION), 1);
  Answer("次の問題へ").Sees("(2/3問)");
  Answer("MaruButton").Sees("もう一度答える").Sees("答えは×！スキルを使うと\nAPを消費するよ。").Shot("quiz/wrong");
  EXPECT_EQ(Setting::HomeMission::QuizProgression(QUIZ_MISSION), 1);
  Answer("もう一度答える").Sees("(2/3問)");
  Answer("BatuButton");
  Answer("次の問題へ").Sees("(3/3問)");
  EXPECT_EQ(server.Count("bingo_missions/done"), 0);
  Answer("MaruButton").Sees("quiz_all_correct").Sees("ビンゴにもどる").Shot("quiz/all_correct");
  EXPECT_EQ(server.Last("bingo_missions/done").Field("mission_id"), std::to_string(QUIZ_MISSION));
  EXPECT_EQ(Setting::HomeMission::QuizProgression(QUIZ_MISSION), 0);

  player.Tap("ビンゴにもどる").Sees("bingo_board").WaitFor("bingo_mission_clear", 8);
  EXPECT_EQ(server.Count("bingo_missions/update"), 2);
  EXPECT_EQ(server["user_missions"].Count({{"user_id", 1}, {"mission_id", QUIZ_MISSION}}), 0);
}

// ホームへ beside an answer leaves the quiz for the home, the questions answered right kept for the next try.
TEST_F(BingoJourney, TheQuizsWayHomeKeepsTheQuestionsAnsweredRight) {
  OpenBoard().Tap(QUIZ_PANEL).Tap("クイズに挑戦").Wait(1.5f).Sees("(1/3問)");
  Answer("MaruButton").Sees("答えは○！12時・19時・22時の\n3回行われるよ。").Tap("ホームへ");
  WaitForPage<HomeQuestPage>();
  EXPECT_EQ(Setting::HomeMission::QuizProgression(QUIZ_MISSION), 1);
  EXPECT_EQ(server.Count("bingo_missions/done"), 0);
}

TEST_F(BingoJourney, AFailedLastAnswerKeepsTheQuestionAndIsSentAgain) {
  Setting::HomeMission::SaveQuizProgression(QUIZ_MISSION, 2);
  OpenBoard().Tap(QUIZ_PANEL).Sees("2/3問正解！").Tap("クイズに挑戦").Wait(1.5f).Sees("(3/3問)");
  server.Next("bingo_missions/done").Errors("ただいま混み合っています。");
  player.Tap("MaruButton").Sees("ただいま混み合っています。").Tap("閉じる").Wait(0.5f);
  player.Sees("MaruButton").DoesNotSee("ビンゴにもどる");
  EXPECT_EQ(Setting::HomeMission::QuizProgression(QUIZ_MISSION), 2);
  Answer("MaruButton").Sees("ビンゴにもどる");
  EXPECT_EQ(server.Count("bingo_missions/done"), 2);
}

// A last answer whose answer cannot be read is one lost: the question stays and takes the answer again, where the
// quiz took no more answers.
TEST_F(BingoJourney, ALastAnswerWhoseAnswerCannotBeReadIsSentAgain) {
  Setting::HomeMission::SaveQuizProgression(QUIZ_MISSION, 2);
  OpenBoard().Tap(QUIZ_PANEL).Sees("2/3問正解！").Tap("クイズに挑戦").Wait(1.5f).Sees("(3/3問)");
  AllowLoggedError("The body is not an answer");
  server.Next("bingo_missions/done").Garble();
  player.Tap("MaruButton").WaitFor([&] { return server.Count("bingo_missions/done") == 1; });
  player.Sees("通信中にエラーが発生しました。").Tap("閉じる").Wait(0.5f);
  player.Sees("MaruButton").DoesNotSee("ビンゴにもどる");
  EXPECT_EQ(Setting::HomeMission::QuizProgression(QUIZ_MISSION), 2);
  Answer("MaruButton").Sees("ビンゴにもどる");
  EXPECT_EQ(server.Count("bingo_missions/done"), 2);
}

TEST_F(BingoJourney, ACompletedBoardHandsOverToTheNextOne) {
  for (server::Row& row : server["user_missions"].Where({{"user_id", 1}})) row["amount"] = row["goal"];
  StartGame().Sees("bingo_board").WaitFor("bingo_complete", 20).Shot("bingo/complete", 0.5f);
  player.WaitFor("bingo_next_board", 6).Shot("bingo/next_board", 0.2f).Wait(3);
  EXPECT_FALSE(server["user_bingo_mission_boards"].At(1)["deleted_at"].IsNull());
  EXPECT_EQ(server["user_bingo_mission_boards"].Count({{"user_id", 1}, {"bingo_mission_board_id", 2}}), 1);
  EXPECT_EQ(server["user_missions"].Count({{"user_id", 1}, {"mission_id", 200201}}), 1);
  player.Sees("コンプリート報酬：ジェム×100").Shot("bingo/second_board");
}

// The board's way to the presents is a step aside, whichever way the board was reached: the page it opens leads back
// to the home, by its footer's button. A quiz's end sends the player home afresh, as an event's end does.
TEST_F(BingoJourney, ThePresentsOpenedFromTheBoardLeadBack) {
  Setting::HomeMission::SaveQuizProgression(QUIZ_MISSION, 2);
  OpenBoard().Tap(QUIZ_PANEL).Tap("クイズに挑戦").Wait(1.5f).Sees("(3/3問)");
  Answer("MaruButton").Tap("ビンゴにもどる").Sees("bingo_board").WaitFor("bingo_mission_clear", 8).Wait(4);
  for (const char* shot : {"bingo/presents_after_quiz", "bingo/presents_from_home"}) {
    SCOPED_TRACE(shot);
    player.Tap("プレゼント");
    WaitForPage<PresentPage>().Wait(1).Shot(shot);
    EXPECT_TRUE(player.CanTap("backButton")) << "the back button is greyed";
    player.Tap("backButton");
    // The home opens the board again by itself while it has news, and else by its button.
    WaitForPage<HomeQuestPage>().Wait(2);
    if (!player.CanSee("bingo_board")) player.Tap("missionButton");
    player.Sees("bingo_board").Wait(4);
  }
}

// The board stands over the home, so its way home is the home afresh, wherever the board was opened from: the footer
// then offers the talk, not a way back to the home that the board covered.
TEST_F(BingoJourney, TheBoardsWayHomeStartsAfresh) {
  Setting::HomeMission::SaveQuizProgression(QUIZ_MISSION, 2);
  OpenBoard().Tap(QUIZ_PANEL).Tap("クイズに挑戦").Wait(1.5f).Sees("(3/3問)");
  Answer("MaruButton").Tap("ビンゴにもどる").Sees("bingo_board").WaitFor("bingo_mission_clear", 8).Wait(4);
  player.Tap("ホームへ");
  WaitForPage<HomeQuestPage>().Wait(2).DoesNotSee("bingo_board").Shot("bingo/home_after_board");
  EXPECT_FALSE(player.CanSee("backButton")) << "the home leads back to itself";
  EXPECT_TRUE(player.CanTap("homeTalkButton"));
}

}  // namespace
}  // namespace olvane
