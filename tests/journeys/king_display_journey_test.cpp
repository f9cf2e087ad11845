#include "engine/scene/world.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_atlas.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_vuvevu.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

Ref<GuildDataManager> State() { return GuildDataManager::Instance(); }

struct VuvevuDisplayJourney : JourneyTest {
  VuvevuDisplayJourney() : JourneyTest("king_vuvevu") {}
};

struct AtlasDisplayJourney : JourneyTest {
  explicit AtlasDisplayJourney(const char* scenario = "king_atlas") : JourneyTest(scenario) {}

  Player& EnterBattle() {
    SignIn();
    return OpenPage("Page/GuildBattleEventKingPage", {}, "GuildBattleEventKing2");
  }
  static Ref<KingDragonInfoCtrlForAtlas> Display() {
    return ::olvane::World::FindComponent<KingDragonInfoCtrlForAtlas>();
  }
};

TEST_F(VuvevuDisplayJourney, TheFirstKingStandsBehindItsBarrierWithItsGauges) {
  server.PauseActors();
  SignIn();
  OpenPage("Page/GuildBattleEventKingPage", {}, "GuildBattleEventKing").Sees("Lv. 1");
  player.Wait(3).Shot("king/vuvevu_page");
}

TEST_F(AtlasDisplayJourney, TheSecondKingOpensAmongItsMeteors) {
  server.PauseActors();
  EnterBattle().Sees("残りメテオ");
  player.Wait(4);
  ASSERT_TRUE(Display());
  EXPECT_TRUE(Display()->IsMeteorPhase());
  EXPECT_EQ(Display()->PrevMeteoriteCount(), 5);
  player.Shot("king/atlas_page_meteor");
}

}  // namespace
}  // namespace olvane
