/*
 * Rows for the requests that the tournament's screens send. Each one names the request's path, the
 * taps that lead a player to send it, the server scenario it starts from and the text that shows
 * once the answer has been taken in. The web pages are reached from the standings, so their steps
 * first go through the announcer.
 */
#include "tests/support/bad_answer_rows.h"

#include "engine/scene/scene_object.h"
#include "model/preferences/prefs_x.h"
#include "model/tournament/data_name.h"

namespace olvane {
namespace {

// Into the tournament's qualifying, through the announcer's telling of the last battle, to its standings.
Player& PastTheAnnouncer(Player& p) {
  // Asked again while waiting, so it looks the arrow up afresh each time.
  const auto hasSpoken = [&] { return p.Find("textEndArrowObj")->ActiveInHierarchy(); };
  p.Tap("tournamentBattleInfoButton").WaitFor("召喚バトルの集計が終わりましたので", 5).Tap("touchBlock");
  // The text alone is not enough: the tap waits for the arrow that marks the end of the speech,
  // and a second more.
  p.WaitFor("予選が終わるまではわかりません", 5).WaitFor(hasSpoken).Wait(1).Tap("touchBlock");
  return p.Wait(3);
}

BAD_ANSWER_ROWS {
  return {
      {.paths = {"tournament/qualifying"},
       .steps = [](Player& p) { p.Tap("tournamentBattleInfoButton"); },
       .scenario = "tournament_qualifying",
       .writtenByOthers = "tournament/qualifying",
       .success = {{"tournament/qualifying", {"自分のギルド"}}}},
      {.paths = {"tournament/index"},
       .steps = [](Player& p) { p.Tap("tournamentBattleInfoButton"); },
       .scenario = "tournament_prediction",
       .writtenByOthers = "tournament/index",
       .success = {{"tournament/index", {"予想に参加して報酬ゲットしちゃお！"}}}},
      {.paths = {"tournament/bet"},
       .steps =
           [](Player& p) {
             // The eight guilds have been presented on this device before.
             PrefsX::SetLong(TournamentBattle::DataName::PREFS_KEY_TOURNAMENT_QUALIFYING_RESULT_ID, 1);
             // The stored value has to be in place before the first tap opens the tournament. The
             // last tap confirms the prediction, which sends the bet.
             p.Tap("tournamentBattleInfoButton").Tap("forecastButton").Tap("予想を確定する");
           },
       .scenario = "tournament_prediction",
       .success = {{"tournament/bet", {"予想に参加しました！"}}}},
      {.paths = {"web/tournament/about"},
       .steps = [](Player& p) { PastTheAnnouncer(p).Tap("遊び方"); },
       .scenario = "tournament_qualifying",
       .success = {{"web/tournament/about", {"負けられない勝ち抜き戦"}}}},
      {.paths = {"web/guilds/rating_rankings"},
       .steps = [](Player& p) { PastTheAnnouncer(p).Tap("ランキング"); },
       .scenario = "tournament_qualifying",
       .success = {{"web/guilds/rating_rankings", {"レーティング順位"}}}},
      {.paths = {"web/tournament/rewards"},
       .steps = [](Player& p) { PastTheAnnouncer(p).Tap("報酬一覧"); },
       .scenario = "tournament_qualifying",
       .success = {{"web/tournament/rewards", {"トーナメントの報酬"}}}},
  };
}

}  // namespace
}  // namespace olvane
