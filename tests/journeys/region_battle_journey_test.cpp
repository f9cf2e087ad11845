#include "engine/widgets/sprite.h"
#include "model/region/data_name.h"
#include "model/region/guild_region_battle_api.h"
#include "model/region/guild_region_battle_featured_guild.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

using namespace RegionBattle;

// A day of battles has been fought: the featured guilds of the player's union are known.
struct RegionBattleJourney : JourneyTest {
  RegionBattleJourney() : JourneyTest("region_battle,region_battle_after_battle") {}

  Player& OpenFeaturedGuilds() {
    // The guild's last battle, with both its MVPs.
    server["guild_battle_histories"].At(3).Set({{"back_mvp_user_id", 5}, {"mvp_damage", 240000}, {"mvp_yell", 9536}});
    SignIn();
    const Request request = GuildRegionBattleApi::FeaturedGuilds();
    player.WaitFor([&] { return !request.IsRunning(); });
    return OpenPopup(
        "EventRegionBattle/GuildRegionBattleFeatureGuildPopup",
        {{DataName::PARAM_FEATURED_GUILDS, std::make_shared<GuildRegionBattleFeaturedGuild>(request.Value())},
         {DataName::PARAM_FEATURED_JOINED_UNION_ID, std::int64_t{1}}});
  }

  float FrameHeight() { return player.Find("bgFrameSprite")->Size().y; }
};

TEST_F(RegionBattleJourney, TheFeaturedGuildOfEachRankLeadsToItsPage) {
  OpenFeaturedGuilds().Sees("第3試合 22:00").Sees("勝利ギルドがいないニャ！").Shot("region/featured_none");
  player.Tap("S").Sees(server["guilds"].At(4)["label"].Text()).DoesNotSee("前衛MVP").Shot("region/featured_single");
  EXPECT_EQ(FrameHeight(), 870);

  player.Tap("A").Sees(server["guilds"].At(1)["label"].Text()).Sees("240000").Sees("9536");
  player.Sees("2勝  1負  0分").Shot("region/featured_double");
  EXPECT_EQ(FrameHeight(), 1150);

  player.Tap("B").Sees("勝利ギルドがいないニャ！").Tap("A").Tap("ギルド情報");
  WaitForPage("Page/GuildPage").Sees(server["guilds"].At(1)["label"].Text());
  EXPECT_FALSE(PopupManager::IsPopupShowing());
}

}  // namespace
}  // namespace olvane
