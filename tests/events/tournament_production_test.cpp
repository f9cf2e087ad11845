/*
 * Checks which result animation the tournament battle page offers for a given state of play, and
 * how the flickering rating text is drawn. The fixture loads one event, stops the clock inside it,
 * and builds match data in which a chosen number of matches are decided. Each case then resets the
 * saved "seen" keys, stores the event's id under some of them and asks the page what to play. The
 * flicker test needs no fixture, just a seeded random generator.
 */
#include <gmock/gmock.h>

#include "base/wall_clock.h"
#include "events/tournament/guild_tournament_battle_page.h"
#include "events/tournament/tournament_helpers.h"
#include "model/preferences/prefs_x.h"
#include "model/tournament/data_name.h"
#include "model/tournament/tournament_data.h"
#include "tests/support/json_data.h"
#include "tests/support/shorthands.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using namespace TournamentBattle;
using TournamentEnum::RESULT_ANIMATOR_TYPE;

class TournamentProductionTest : public testing::Test {
 protected:
  TournamentProductionTest() {
    // The id 7 matters below: a result counts as seen when its key holds this id.
    LoadTable("guild_tournament_battles", {{"id", "open_at", "start_at", "end_at", "close_at"},
                                           {7, Cell(June(1)), Cell(June(2)), Cell(June(9)), Cell(June(11))}});
  }

  // The first `finished` matches decided, with or without a prediction.
  static TournamentData After(int finished, bool bet) {
    // Every decided match is won by guild 1, and later matches keep the default winner, so
    // `finished` alone sets the stage reached.
    TournamentData data(JsonData("{}"));
    for (int i = 0; i < 12; ++i) {
      data.BattleInfos.push_back(TournamentBattleInfos::Make([&](TournamentBattleInfos& match) {
        match.No = i + 1;
        match.SideAGuildId = 1;
        match.SideBGuildId = 2;
        if (i < finished) match.WinGuildId = 1, match.LoseGuildId = 2;
      }));
    }
    // No prediction is eight zeros, not an empty list.
    data.BetGuildIds = bet ? std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8} : std::vector<std::int64_t>(8, 0);
    return data;
  }

  // June 8, 10:00 lies between start_at and end_at of the loaded row, so event 7 is running
  // throughout the test.
  ManualWallClock clock{June(8, 10)};
};

TEST_F(TournamentProductionTest, OffersOnlyTheLatestUnseenResultAndThePredictionAfterTheFinal) {
  struct Case {
    int finished;
    bool bet;
    std::vector<const char*> seen;
    RESULT_ANIMATOR_TYPE expected;
  };
  using DataName::PREFS_KEY_TOURNAMENT_BATTLE_FINAL_RESULT_ID;
  using DataName::PREFS_KEY_TOURNAMENT_BATTLE_FIRST_RESULT_ID;
  using DataName::PREFS_KEY_TOURNAMENT_FORECAST_RESULT_ID;
  // Stages are complete at 4, 8 and 12 matches: 3 decided matches give NONE and the fourth gives
  // FIRST. After 12, the final result comes first, and the forecast follows once the final is
  // seen, provided a prediction was made.
  const Case cases[] = {
      {0, true, {}, RESULT_ANIMATOR_TYPE::NONE},
      {3, true, {}, RESULT_ANIMATOR_TYPE::NONE},
      {4, false, {}, RESULT_ANIMATOR_TYPE::FIRST},
      {4, false, {PREFS_KEY_TOURNAMENT_BATTLE_FIRST_RESULT_ID}, RESULT_ANIMATOR_TYPE::NONE},
      // Whoever first looks after the second stage never sees the first one's production.
      {8, false, {}, RESULT_ANIMATOR_TYPE::SECOND},
      {12, true, {}, RESULT_ANIMATOR_TYPE::THIRD},
      {12, true, {PREFS_KEY_TOURNAMENT_BATTLE_FINAL_RESULT_ID}, RESULT_ANIMATOR_TYPE::FORECAST},
      {12, false, {PREFS_KEY_TOURNAMENT_BATTLE_FINAL_RESULT_ID}, RESULT_ANIMATOR_TYPE::NONE},
      {12,
       true,
       {PREFS_KEY_TOURNAMENT_BATTLE_FINAL_RESULT_ID, PREFS_KEY_TOURNAMENT_FORECAST_RESULT_ID},
       RESULT_ANIMATOR_TYPE::NONE},
  };
  for (const Case& each : cases) {
    // Preferences outlive a case, so without this a key set by one row would hide a result in the
    // next.
    for (const char* key : {PREFS_KEY_TOURNAMENT_BATTLE_FIRST_RESULT_ID, PREFS_KEY_TOURNAMENT_BATTLE_FINAL_RESULT_ID,
                            PREFS_KEY_TOURNAMENT_FORECAST_RESULT_ID}) {
      PrefsX::DeleteKey(key);
    }
    for (const char* key : each.seen) PrefsX::SetLong(key, 7);
    EXPECT_EQ(GuildTournamentBattlePage::checkBattleResultPlay(After(each.finished, each.bet)), each.expected)
        << each.finished << " matches, seen " << each.seen.size();
  }
  // A key saved for an earlier event does not count.
  PrefsX::SetLong(PREFS_KEY_TOURNAMENT_BATTLE_FIRST_RESULT_ID, 6);
  // Event 6 is not the loaded event 7, so FIRST is offered again, although the last case's final
  // and forecast keys are still stored.
  EXPECT_EQ(GuildTournamentBattlePage::checkBattleResultPlay(After(4, false)), RESULT_ANIMATOR_TYPE::FIRST);
}

// Each frame of a rating's flicker is written as the ratings it runs between are, and lies between them: whole points
// flickered through hundredths (1540.07 between 1540 and 1584).
TEST(TournamentFlickerTest, DrawsBetweenTheTwoRatingsInTheirOwnForm) {
  // `low` and `high` are sorted even where `from` is the larger rating. With one side empty the
  // other rating is the sole value allowed; with both empty any figure from 1000.10 to 3000.99
  // with two decimals passes.
  const struct {
    const char* from;
    const char* to;
    double low, high;
    bool whole;
  } cases[] = {
      {"1540", "1584", 1540, 1584, true},
      {"1584", "1540", 1540, 1584, true},
      {"1540.25", "1541.75", 1540.25, 1541.75, false},
      {"", "1600", 1600, 1600, true},
      {"1600.50", "", 1600.50, 1600.50, false},
      {"", "", 1000.10, 3000.99, false},
  };
  std::mt19937 random{7};
  for (const auto& each : cases) {
    for (int frame = 0; frame < 200; ++frame) {
      const std::string shown = FlickerRating(random, each.from, each.to);
      const std::size_t dot = shown.find('.');
      EXPECT_EQ(dot == std::string::npos, each.whole) << shown << " between " << each.from << " and " << each.to;
      // The point and two decimals make 3 characters: in "1540.25" the size is 7 and the point is
      // at 4. Whole ratings have no point to measure from.
      if (!each.whole) EXPECT_EQ(shown.size() - dot, 3u) << shown;
      const double read = std::stod(shown);
      EXPECT_GE(read, each.low) << shown;
      EXPECT_LE(read, each.high) << shown;
    }
  }
}

}  // namespace
}  // namespace olvane
