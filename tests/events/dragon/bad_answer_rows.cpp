/*
 * Tells how a scripted player brings the dragon battle to each of its requests, so that the
 * request can be met with a bad answer. A row names the request paths, the steps that send them
 * and the scenario to play in. Where needed it also arranges the server before the steps, or gives
 * the texts that go with a path. The steps start from bossButton or a whole boss battle, and tap
 * by object name or by the words on the screen, so renaming either breaks the row.
 */
#include "tests/support/bad_answer_rows.h"

#include "tests/support/boss_battle_steps.h"
#include "tests/support/story_steps.h"

namespace olvane {
namespace {

// The macro stands for a function's head, so the body just returns the list of rows. Designated
// initializers have to follow the order in which the row type declares its fields, which is why
// arrange stands between steps and scenario.
BAD_ANSWER_ROWS {
  return {
      {.paths = {"dragon_battles/seek_dragon", "dragon_battles/attack_dragon"},
       .steps = [](Player& p) { EnterBossBattle(p), p.WaitFor("hb_tap_prompt", 30).TapAt({360, 640}).Wait(20); },
       .scenario = "dragon_battle",
       // The dialog of a result that could not be sent, or whose answer cannot be read, offers the title.
       .toTitle = {{"dragon_battles/attack_dragon", ANSWER_MISHAPS}},
       .moving = {{"missHint",
                   "the hint of a missed target goes with the battle, which the failure leaves for the title"},
                  {"hurryHint", "the band that says a tap hurries the scene goes as the stretch that it can ends"},
                  {"CutinLose(Clone)",
                   "the defeat's words come with the dragon's blow that the battle decided, as its result leaves"}}},
      {.paths = {"dragon_battles/init"},
       .steps = [](Player& p) { p.Tap("bossButton").Wait(2); },
       .scenario = "dragon_battle"},
      {.paths = {"dragon_battles/prepare_chase"},
       .steps = [](Player& p) { p.Tap("bossButton").Tap("そよ風の丘").Wait(2); },
       .scenario = "dragon_battle",
       .success = {{"dragon_battles/prepare_chase", {"このエリアのドラゴンを探そう！"}}}},
      {.paths = {"dragon_battles/active_dragons"},
       .steps = [](Player& p) { p.Tap("bossButton").Tap("出現ドラゴン").Wait(2); },
       .scenario = "dragon_battle",
       .success = {{"dragon_battles/active_dragons", {"出現率"}}}},
      {.paths = {"dragon_battles/sync"},
       .steps = [](Player& p) { p.Tap("bossButton").Tap("ドロップ率").Wait(2); },
       .scenario = "dragon_battle",
       .success = {{"dragon_battles/sync", {"ドラゴンを仲間にしたいニャら"}}}},
      {.paths = {"dragon_battles/cancel_chase"},
       .steps = [](Player& p) { p.Tap("bossButton").Tap("あきらめる").Tap("決定").Wait(2); },
       .scenario = "dragon_battle,dragon_battle_chase"},
      {.paths = {"dragon_battles/raise_drop_rate"},
       .steps =
           [](Player& p) {
             // Comes before the first tap, as the taps after it open the drop rate screen.
             SkipMiniTutorials();
             // Each drop rate pane has its own EnableButton, so the search is narrowed to the one
             // inside 0002.
             p.Tap("bossButton").Tap("ドロップ率").Tap(Target("EnableButton").In("0002"));
             // The raise goes out after two more taps, the plus button and then 決定.
             p.Tap("EnabledPlusButton").Tap("決定").Wait(2);
           },
       .scenario = "dragon_battle"},
      {.paths = {"dragon_battles/activate_auto_raise_drop_rate"},
       .steps =
           [](Player& p) {
             SkipMiniTutorials();
             // This choice is sent by the tap itself, without the 決定 that a single raise takes.
             p.Tap("bossButton").Tap("ドロップ率").Tap("バトル後に自動で上げる").Wait(2);
           },
       .scenario = "dragon_battle"},
      {.paths = {"my/recover_stamina"},
       .steps = [](Player& p) { p.Tap("bossButton").Tap("そよ風の丘").Tap("探索する").Tap("使用する").Wait(2); },
       .arrange = [](TestServer& server) { server.Me()["stamina"] = 3; },
       .scenario = "dragon_battle"},
      // The pages that explain an event, from its own screen.
      {.paths = {"web/dragon_battles/index"},
       .steps = [](Player& p) { p.Tap("bossButton").Tap("HowToButton"); },
       .scenario = "dragon_battle",
       .success = {{"web/dragon_battles/index", {"ドラゴンを仲間にしよう"}}}},
      {.paths = {"web/dragon_battles/shop"},
       .steps = [](Player& p) { p.Tap("bossButton").Tap("交換所"); },
       .scenario = "dragon_battle",
       .success = {{"web/dragon_battles/shop", {"竜の紋章交換所"}}}},
      {.paths = {"web/dragon_battles/recommended_dragons"},
       .steps = [](Player& p) { p.Tap("bossButton").Tap("HowToButton").Tap("おすすめドラゴン"); },
       .scenario = "dragon_battle",
       .success = {{"web/dragon_battles/recommended_dragons", {"まずはこのドラゴンを狙おう"}}}},
  };
}

}  // namespace
}  // namespace olvane
