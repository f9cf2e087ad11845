#include "engine/widgets/label.h"
#include "model/tournament/data_name.h"
#include "platform/preferences.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

using namespace TournamentBattle;

struct TournamentQualifyingJourney : JourneyTest {
  TournamentQualifyingJourney() : JourneyTest("tournament_qualifying") {}

  std::string Text(const char* id) { return player.Find(id)->Get<Label>()->Text(); }
};

TEST_F(TournamentQualifyingJourney, TheFirstVisitPlaysTheOpeningAndTheArenaThenTheNextShowsTheStandingsAtOnce) {
  StartGame().Tap("tournamentBattleInfoButton");
  player.Wait(1.8f).Shot("tournament/opening", 0);
  WaitForPage("Page/EventTournamentBattlePage");
  EXPECT_EQ(server.Count("tournament/qualifying"), 1);
  EXPECT_EQ(server.Count("tournament/index"), 0) << "the qualifying has not had its last battle";

  // The announcer tells last night's battle: the old top eight, then the new one.
  player.WaitFor("召喚バトルの集計が終わりましたので", 5).Sees("暁の旅団").Shot("tournament/arena_before");
  EXPECT_EQ(Text("myRankLabel"), "7");
  player.Tap("touchBlock").WaitFor("予選が終わるまではわかりません", 5).Shot("tournament/arena_after");
  player.Tap("touchBlock").Wait(3);
  EXPECT_EQ(Text("myRankLabel"), "5");
  EXPECT_EQ(Text("myRatingLabel"), "1584.62");
  player.Sees("予選期間").Sees("蒼穹騎士団").Sees("Rt 1872.35").Shot("tournament/qualifying_top");
  EXPECT_TRUE(player.Find("Slot_08")->Find("badgeBg/Badge_3")->ActiveSelf()) << "a guild new to the eight";
  EXPECT_TRUE(player.Find("Slot_01")->Find("badgeBg/Badge_1")->ActiveSelf());

  player.Tap("Slot_02");
  WaitForPage("Page/GuildPage").Sees(server["guilds"].At(4)["label"].Text());

  // The same battle again: no opening and no arena.
  player.Back();
  WaitForPage("Page/EventTournamentBattlePage").Sees("蒼穹騎士団").DoesNotSee("召喚バトルの集計が終わりましたので");
  EXPECT_EQ(server.Count("tournament/qualifying"), 1) << "coming back, the page holds its answer";
  EXPECT_EQ(server.Count("tournament/index"), 0);
}

}  // namespace
}  // namespace olvane
