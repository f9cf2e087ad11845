#include <gmock/gmock.h>

#include "model/king/guild_battle_king.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_data_manager.h"
#include "tests/support/road_test.h"

namespace olvane {
namespace {

// The live state of a battle against the second king, as the local server plays it.
class KingBattleStateTest : public RoadTest {
 protected:
  KingBattleStateTest() : RoadTest({.scenario = "king_atlas"}) {
    server.PauseActors();
    SignIn();
    live = SceneObject::Create("Battle")->AddComponent<GuildDataManager>();
    live->Init(Await(GuildBattlesApi::Init()), true);
  }

  Ref<GuildDataManager> live;
};

TEST_F(KingBattleStateTest, TheBattleOpensOnTheKingWithTheTermsApCeilingAndFollowsItsPushes) {
  const Rec<GuildBattleKing> king = live->GuildBattleKing;
  ASSERT_TRUE(king);
  EXPECT_TRUE(king->IsAtlas());
  EXPECT_TRUE(king->IsMeteor());
  EXPECT_EQ(king->ShieldCount, 5);
  EXPECT_EQ(live->KingHp, 1250000);
  EXPECT_EQ(live->MaxActionPoint, 120);

  server["guild_battle_kings"].At(1)["shield_count"] = 1;
  const Data answer = Await(
      GuildBattlesApi::ActionForGuildBattleEventKing(Skill::KIND::Assault, 1, GuildBattleKing::BATTLE_PHASE::Meteor));
  // Keyed by the player's membership, whose id is its own.
  EXPECT_EQ(answer["log"]["meteors"][std::to_string(server.Member(server.Me().Id()).Id())].ToInt(), 1);
  // The push that follows moves the king into its barrier phase and keeps the change in the history.
  RunUntil([&] { return live->GuildBattleKing->IsDefend(); });
  EXPECT_EQ(live->KingBarrier, 15000);
  ASSERT_EQ(live->GuildBattleKingPhaseChangeHistoriesForAtlas.size(), 1u);
  EXPECT_TRUE(live->GuildBattleKingPhaseChangeHistoriesForAtlas.front()->IsDefend());
}

}  // namespace
}  // namespace olvane
