#include <string>

#include "engine/widgets/sprite.h"
#include "events/region/screens.h"
#include "guild/screens.h"
#include "model/region/data_name.h"
#include "model/region/guild_region_battle_api.h"
#include "model/region/guild_region_battle_featured_guild.h"
#include "model/region/region_scores.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

using namespace RegionBattle;

// A day of battles has been fought: the featured guilds of the player's union are known.
struct RegionBattleJourney : JourneyTest {
  RegionBattleJourney() : JourneyTest("region_battle_after_battle") {}

  Player& OpenFeaturedGuilds(std::int64_t joinedUnionId = 1) {
    // The guild's last battle, yesterday's last of the region battle, won, with both its MVPs.
    server["guild_battle_histories"].At(21).Set(
        {{"judge", 1}, {"battle_p", 1377500}, {"enemy_battle_p", 903100}, {"back_mvp_user_id", 5}, {"mvp_yell", 9536}});
    SignIn();
    const Request request = GuildRegionBattleApi::FeaturedGuilds();
    player.WaitFor([&] { return !request.IsRunning(); });
    return OpenPopup<RegionBattle::GuildRegionBattleFeatureGuildPopup>(
        {.joinedUnionId = joinedUnionId,
         .featured = std::make_shared<GuildRegionBattleFeaturedGuild>(request.Value())});
  }

  // The name of the player who led the front of the guild's last battle, as the world holds it.
  std::string FrontMvpOf(std::int64_t guildId) {
    const server::Rows battles =
        server.Peek()["guild_battle_histories"].Where({{"guild_id", guildId}}).SortByDescending("id");
    if (battles.empty()) return "";
    return server.Peek()["users"].At(battles.front().get()["front_mvp_user_id"].Int())["label"].Text();
  }

  float FrameHeight() { return player.Find("bgFrameSprite")->Size().y; }
};

TEST_F(RegionBattleJourney, TheFeaturedGuildOfEachRankLeadsToItsPage) {
  // The back row of the guild featured at S gave no cheer in its last battle: its card shows the front MVP alone.
  server["user_guild_battle_histories"].At(2303)["given_yell"] = 0;
  OpenFeaturedGuilds().Sees("第3試合 22:00").Sees("勝利ギルドがいないニャ！").Shot("region/featured_none");
  player.Tap("S").Sees(server["guilds"].At(4)["label"].Text()).Sees("前衛MVP").Sees("238,900").DoesNotSee("後衛MVP");
  // The card says which guilds it names, and who led their front.
  const std::string frontMvp = FrontMvpOf(4);
  ASSERT_FALSE(frontMvp.empty());
  player.Sees("所属ユニオン内で活躍した勝利ギルドが表示されます").Sees(frontMvp);
  player.Shot("region/featured_single");
  EXPECT_EQ(FrameHeight(), 870);

  player.Tap("A").Sees(server["guilds"].At(1)["label"].Text()).Sees("240,000").Sees("9,536");
  // Its record is that of its battles of the event's days, which the world holds: the one it won yesterday.
  player.Sees("1勝  0負  0分").Shot("region/featured_double");
  EXPECT_EQ(FrameHeight(), 1150);

  player.Tap("B").Sees("勝利ギルドがいないニャ！").Wait(0.3f);
  EXPECT_FALSE(player.Find("noFeatureGuildRoot")->Parent()->FindById("featureGuildRoot")->ActiveSelf())
      << "the card of the rank before stays";
  player.Tap("A").Tap("ギルド情報");
  WaitForPage<GuildPage>().Sees(server["guilds"].At(1)["label"].Text());
  EXPECT_FALSE(PopupManager::IsPopupShowing());
}

// The popup's head names the player's own union.
TEST_F(RegionBattleJourney, TheFeaturedGuildsHeadNamesThePlayersUnion) {
  OpenFeaturedGuilds(2).Wait(0.5f);
  EXPECT_EQ(player.Find("joinedUnionHeader")->Get<Sprite>()->SpriteName(), "RegionBattle_Activity_Title2");
}

TEST_F(RegionBattleJourney, TheHistoryOffersTheFoughtBattlesOfEveryDayAndHandsOneOver) {
  // A term of seven days that starts at noon: the popup holds six days, and counts each by its date alone.
  const std::int64_t yesterday = server["guild_region_battles"].At(1)["start_at"].Int();
  server["guild_region_battles"].At(1).Set(
      {{"start_at", yesterday + 12 * 3600}, {"end_at", yesterday + 7 * 86400 - 60}});
  SignIn();
  const Rec<BattleInfo> last = BattleInfo::Make([&](BattleInfo& battle) {
    battle.Date = Data(yesterday).ToDateTime();
    battle.GuildBattleScheduleId = 2;
  });
  std::optional<std::pair<int, std::vector<std::int64_t>>> handed;
  const std::function<void(const Rec<BattleInfo>&, const RecList<GuildRegionBattleRegionStatus>&)> initHistory =
      [&](const Rec<BattleInfo>& battle, const RecList<GuildRegionBattleRegionStatus>& statuses) {
        std::vector<std::int64_t> owners;
        for (const auto& status : statuses) owners.push_back(status->OwningUnionId.value_or(0));
        handed = {battle->GuildBattleScheduleId, owners};
      };
  OpenPopup<RegionBattle::GuildRegionBattleRegionHistoryPopup>({.lastBattle = last, .onDecide = initHistory});
  // A part of the popup by its path of names, from "dateRoot" or "scheduleRoot".
  const auto part = [&](const char* root, const char* path) { return player.Find(root)->Find(path); };
  const auto shows = [&](const char* root, const char* path) { return part(root, path)->ActiveInHierarchy(); };
  player.Sees("6/11").Sees("6/16").Shot("region/history");
  EXPECT_TRUE(shows("dateRoot", "Date_01/Btn_Date_Enable")) << "the first day, though it starts at noon";
  EXPECT_TRUE(shows("dateRoot", "Date_02/Btn_Date_Disable"));
  EXPECT_TRUE(shows("dateRoot", "Date_06/Btn_Date_Disable"));
  EXPECT_TRUE(part("dateRoot", "Date_06/Btn_Date_Disable")->GetInChildren<Sprite>()->IsGrey())
      << "a day not yet fought looks closed";
  EXPECT_TRUE(shows("scheduleRoot", "Select_02/Btn_Select_Enable/Base")) << "opens on the last battle";
  EXPECT_TRUE(shows("scheduleRoot", "Select_03/Btn_Select_Disable"));

  player.Tap(part("scheduleRoot", "Select_01/Btn_Select_Enable")).Tap("決定");
  player.WaitFor([&] { return handed.has_value(); });
  EXPECT_EQ(server.Last("guild_region_battle/region_history").Field("date"), "2024-06-11");
  EXPECT_EQ(server.Last("guild_region_battle/region_history").Field("guild_battle_schedule_id"), "1");
  EXPECT_EQ(handed->first, 1);
  EXPECT_EQ(handed->second, (std::vector<std::int64_t>{1, 2, 3, 1, 1, 2, 2, 3, 3, 1, 0, 0}));
  player.WaitFor([] { return !PopupManager::IsPopupShowing(); });

  // Before the first battle there is nothing to pick.
  OpenPopup<RegionBattle::GuildRegionBattleRegionHistoryPopup>({.onDecide = initHistory});
  EXPECT_TRUE(shows("dateRoot", "Date_01/Btn_Date_Disable"));
  player.Tap("決定").Sees("表示したい領地履歴を選択してください。").Tap("閉じる");
  EXPECT_EQ(server.Count("guild_region_battle/region_history"), 1);
  EXPECT_TRUE(PopupManager::IsPopupShowing());
}

}  // namespace
}  // namespace olvane
