#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "social/fav/screens.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

class TurnOfTheDayJourney;

// A screen that shows figures of a day, a week or an event's term, in the world that holds them.
struct Stay {
  const char* name;
  const char* scenario;
  std::function<void(TurnOfTheDayJourney&, Player&)> opens;
  // How long it stands open: over the day's renewal at 16:00 and the game day's turn at 04:00, or over Monday's turn
  // of the week too.
  double hours = 18.5;
};

class TurnOfTheDayJourney : public JourneyTest, public testing::WithParamInterface<Stay> {
 public:
  TurnOfTheDayJourney() : JourneyTest(GetParam().scenario) {}

  template <class Page>
  void Open() {
    OpenPage<Page>().Wait(2);
  }
};

void AtHome(TurnOfTheDayJourney&, Player&) {}

constexpr double OVER_THE_WEEK = 120;

const Stay STAYS[] = {
    {"home", "", AtHome},
    {"home_raid", "raid", AtHome},
    {"home_capture", "capture", AtHome},
    {"home_bingo", "bingo", AtHome},
    {"home_scout", "scout", AtHome},
    {"home_region", "region_battle", AtHome},
    {"home_tournament", "tournament_qualifying", AtHome},
    {"home_dragon", "dragon_battle", AtHome},
    {"home_monthly", "monthly_pack", AtHome},
    {"guild", "", [](TurnOfTheDayJourney&, Player& p) { p.Tap("buttonGuild").Sees("ギルドランク"); }},
    {"gacha", "", [](TurnOfTheDayJourney&, Player& p) { p.Tap("ガチャ").Wait(2); }},
    {"follows", "", [](TurnOfTheDayJourney& t, Player&) { t.Open<FavListPage>(); }},
    {"tournament_page", "tournament_qualifying",
     [](TurnOfTheDayJourney&, Player& p) { p.Tap("tournamentBattleInfoButton").Wait(2); }},
    {"tournament_prediction_page", "tournament_prediction",
     [](TurnOfTheDayJourney&, Player& p) { p.Tap("tournamentBattleInfoButton").Wait(2); }},
    {"dragon_map_by_tap", "dragon_battle", [](TurnOfTheDayJourney&, Player& p) { p.Tap("bossButton").Wait(2); }},
    {"raid_missions", "raid", [](TurnOfTheDayJourney&, Player& p) { p.Tap("デイリー").Wait(2); }},
    {"region_page", "region_battle", [](TurnOfTheDayJourney&, Player& p) { p.Tap("regionBattleInfoButton").Wait(2); }},
    {"home_week", "", AtHome, OVER_THE_WEEK},
    {"home_raid_week", "raid", AtHome, OVER_THE_WEEK},
    {"home_bingo_week", "bingo", AtHome, OVER_THE_WEEK},
    {"region_page_week", "region_battle",
     [](TurnOfTheDayJourney&, Player& p) { p.Tap("regionBattleInfoButton").Wait(2); }, OVER_THE_WEEK},
};

// A screen left open while the day, the week or the term turns shows nothing of the one gone as current: every figure
// that it shows is held to the server's world as the clock moves on, and one that kept the old day fails (the mission
// tabs' badges of the bingo board kept a day's rewards that had gone with it).
TEST_P(TurnOfTheDayJourney, AScreenLeftOpenOverTheTurnShowsTheNewTerm) {
  StartGame();
  player.Wait(2);
  GetParam().opens(*this, player);
  player.Wait(2);
  SkipTime(TimeSpan::FromHours(GetParam().hours));
  player.Wait(6).Shot(std::string("turn/") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Stays, TurnOfTheDayJourney, testing::ValuesIn(STAYS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace olvane
