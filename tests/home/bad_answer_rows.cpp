/*
 * Pairs requests of the home with the play that makes the game send them. Each row gives request
 * paths and a steps lambda that taps through the screens; where the play needs a certain state, an
 * arrange function edits the server's tables first or a scenario is named. Hunt and EmptyTheField
 * work as a pair: the one touches the first slime on the field, so the other keeps further slimes
 * out.
 */
#include "tests/support/bad_answer_rows.h"

#include "model/home/slime_prefs.h"
#include "tests/support/field_journey_test.h"
#include "tests/support/story_steps.h"

namespace olvane {
namespace {

// A cap of 0 keeps the field from bringing slimes of its own, so the one that Hunt adds is the one
// it finds.
void EmptyTheField(TestServer& server) { server["home_settings"].First()["max_slime_count"] = 0; }

// Enters the field again with one more slime of that kind, and hunts it.
void Hunt(Player& p, int slimeId) {
  using Field = FieldJourneyTest;
  SlimePrefs::AddSlime(Slime::Find(slimeId), 0);
  // The slime has only gone into the preferences, so the field must be left and entered again to
  // show it, here through the settings and back. The wait lets it arrive before its point is read.
  p.Tap("menuButton").Tap("設定").Tap("backButton").Sees("powderButton").Wait(2);
  p.TapAt(Field::PointOf(Field::Slimes().at(0)));
}

// Designated fields have to keep the order in which the row type declares them. Rows in plain
// braces set paths and steps by position, so those two must stay its first members.
// home/valid_season_missions stands in two rows, and the label tells the bingo one apart.
BAD_ANSWER_ROWS {
  return {
      {.paths = {"home/get_items"},
       .steps = [](Player& p) { Hunt(p, 1); },
       .arrange =
           [](TestServer& server) {
             EmptyTheField(server);
             // One point short of the level's end, say 99 of 100, so that a slime worth a single
             // point completes the level.
             server.Me()["exp"] = server.Me()["next_level_exp"].Int() - 1;
           },
       .moving = {{"expLabel", "the bar counts up to the field's gains, which are kept and sent again"},
                  {"EXP_2D(Clone)",
                   "the hunted slime's experience floats up for its second and goes, whatever the "
                   "answer: the bar keeps it, and sends it again"}}},
      {.paths = {"home/recover_ap"},
       .steps = [](Player& p) { Hunt(p, 3); },
       .arrange = EmptyTheField,
       .success = {{"home/recover_ap", {"AP_2D"}}},
       .moving = {{"EXP_2D(Clone)", "the field shows what the hunted slime brings as it falls, which the bar keeps"}}},
      {.paths = {"home/use_free_powder", "home/use_powder"},
       .steps = [](Player& p) { p.Tap("powderButton").Tap("useButton").Wait(6).Tap("powderButton").Tap("useButton"); },
       .arrange = EmptyTheField},
      {{"home/powerup_slime"},
       [](Player& p) {
         SkipMiniTutorials();
         p.Tap("powderButton").Tap("スライム強化").Tap("powerupButton").Tap("decideButton");
       }},
      {.paths = {"my/remake_missions", "home/valid_season_missions", "home/accept_mission_rewards"},
       .steps =
           [](Player& p) {
             SkipMiniTutorials();
             p.Tap("missionButton");
           },
       .success = {{"home/valid_season_missions", {"ミッションを達成して"}}},
       .closes = {{"HomeMissionListPopup", "the list closes when the missions it is to show cannot be had"}}},
      {.paths = {"capture/appear_rare"},
       .steps = [](Player& p) { p.Wait(1).Minimize().Wait(1).Restore().Wait(2); },
       .scenario = "capture"},
      {.paths = {"my/accept_treasure_box"},
       .steps = [](Player& p) { p.Tap("countdownPresentButton").Wait(60); },
       .arrange =
           [](TestServer& server) {
             // With 40 seconds to go, the box falls due inside the 60 that the steps wait; a wait
             // shorter than the countdown could end too early.
             server["user_treasure_boxes"].At(1)["acceptable_at"] = server.World().Now() + 40;
           }},
      // The season's missions that the bingo board asks for beside its own, where the board takes the mission button.
      {.paths = {"home/valid_season_missions"},
       .steps = [](Player& p) { p.Tap("missionButton").Wait(3); },
       .scenario = "bingo",
       .label = "bingo",
       .success = {{"home/valid_season_missions", {"コンプリート報酬：スライムパウダー×10"}}},
       .closes = {{"HomeBingoMission", "the board closes when the missions it is to show cannot be had"}}},
      {.paths = {"bingo_missions/update", "bingo_missions/done"},
       .steps =
           [](Player& p) {
             p.Tap("missionButton").Wait(10).Tap("BingoPanel5").Tap("クイズに挑戦").Wait(1.5f);
             // Three answers with the step to the next question between them, so the list ends on
             // an answer; five taps at 0.6 each take about 3 seconds.
             for (const char* answer : {"MaruButton", "次の問題へ", "BatuButton", "次の問題へ", "MaruButton"}) {
               p.Tap(answer).Wait(0.6f);
             }
           },
       .scenario = "bingo",
       .success = {{"bingo_missions/update", {"コンプリート報酬：スライムパウダー×10"}}}},
      {.paths = {"my/presents", "my/accept_present", "my/accept_presents"},
       .steps = [](Player& p) { p.Tap("menuButton").Tap("PresentButton").Tap("受け取る").Tap("一括受け取り"); },
       .success = {{"my/presents", {"ログインボーナス3日目の報酬です。"}}}},
      {.paths = {"my/present_logs"},
       .steps = [](Player& p) { p.Tap("menuButton").Tap("PresentButton").Tap("受け取り履歴"); },
       .success = {{"my/present_logs", {"ログインボーナス1日目の報酬です。"}}},
       // The touch on the history's tab changes the page whatever its request brings.
       .moving = {{"normalPresentView", "the box's own view, its tabs and buttons, hides"},
                  {"normalPresentBadgeView", "the counts of the box's tabs hide with it"},
                  {"allAcceptedButton", "the receipt of them all hides with the box"},
                  {"allAcceptedButtonOff", "the receipt of them all hides with the box"},
                  {"historyPresentView", "the history's view, with its tabs, shows"}}},
      {{"notification_setting/set"}, [](Player& p) { p.Tap("menuButton").Tap("設定").Tap("countdownPresentSprite"); }},
      {.paths = {"web/captures/index"},
       .steps = [](Player& p) { p.Tap("_ShowEventInfoButton"); },
       .scenario = "capture",
       .success = {{"web/captures/index", {"メダルを集めよう"}}}},
  };
}

}  // namespace
}  // namespace olvane
