#include "shell/pages/page_manager.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

using KingTermJourney = JourneyTest;

struct KingBattleJourney : JourneyTest {
  KingBattleJourney() : JourneyTest("king_vuvevu") {}
};

TEST_F(KingTermJourney, TheHomeButtonOfTheKingTermOpensItsPage) {
  constexpr double DAY_START = TestServer::START - 10 * 3600;
  server["guild_battle_event_kings"].Insert({{"id", 1},
                                             {"open_at", DAY_START - 2 * 86400},
                                             {"start_at", DAY_START - 86400},
                                             {"end_at", DAY_START + 3 * 86400},
                                             {"close_at", DAY_START + 4 * 86400},
                                             {"label", "竜王討伐戦"},
                                             {"limit_recover_ap", 120}});
  StartGame().Sees("竜王\n討伐戦").Shot("king/home_button");
  player.Tap("_GuildBattleKingInfoButton");
  WaitForPage("Page/WebViewPage").Sees("竜王、あらわる").Shot("king/term_page");
}

TEST_F(KingBattleJourney, TheHomeButtonHidesWhileTheGuildFightsTheKing) {
  StartGame().Wait(1);
  EXPECT_FALSE(player.CanSee("_GuildBattleKingInfoButton"));
}

}  // namespace
}  // namespace olvane
