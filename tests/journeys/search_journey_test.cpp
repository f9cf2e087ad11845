#include "tests/support/journey_test.h"

namespace olvane {
namespace {

constexpr char TOP_PAGE[] = "Page/GuildSearchTopPage";

// The recruiting board with a dozen more guilds, all of the atmosphere まったり, and rookies who look for a guild.
class SearchJourney : public JourneyTest {
 protected:
  SearchJourney() : JourneyTest("recruiting") {}

  // The ready-made player leads a guild of eight; here another member leads it.
  void StepDownAsMaster() {
    server["guild_users"].At(1)["leader"] = false;
    server["guild_users"].At(2)["leader"] = true;
  }
};

TEST_F(SearchJourney, JoiningAGuildFoundByItsMoodAfterPagingThroughTheResults) {
  StepDownAsMaster();
  StartGame().Tap("menuButton").Tap("ギルド検索");
  WaitForPage(TOP_PAGE).Shot("search/top");
  player.Tap("ギルドを探す");
  WaitForPage("Page/GuildSearchPage").Sees("ギルド検索").Shot("search/results");
  EXPECT_EQ(server.Last("guilds/search_guilds").Field("page"), "1");

  player.Tap("条件を変更").Tap("FirstMoodLabel").Tap("まったり").Shot("search/conditions").Tap("検索");
  player.WaitFor([&] { return server.Count("guilds/search_guilds") == 2; });
  EXPECT_EQ(server.Last("guilds/search_guilds").Field("first_mood_id"), "1");

  player.Tap("並び替え").Tap("メンバー数").Tap("昇順").Shot("search/sort").Tap("決定");
  player.WaitFor([&] { return server.Count("guilds/search_guilds") == 3; });
  EXPECT_EQ(server.Last("guilds/search_guilds").Field("guild_search_order_id"), "8");
  EXPECT_EQ(server.Last("guilds/search_guilds").Field("first_mood_id"), "1");

  player.Tap("もっと見る");
  player.WaitFor([&] { return server.Count("guilds/search_guilds") == 4; });
  EXPECT_EQ(server.Last("guilds/search_guilds").Field("page"), "2");
  // Row names go on counting across searches: the sorted first page took 11 to 15.
  player.ScrollTo("21GuildSearchItem_00020").Shot("search/more");

  player.Tap(Target("ApplyButton").In("21GuildSearchItem_00011")).Sees("に加入しますか？").Tap("決定");
  player.Sees("に加入しました。").Shot("search/joined");
  EXPECT_EQ(server.Last("guilds/join").Field("guild_id"), "11");
}

TEST_F(SearchJourney, AMasterCannotApplyAndAFailedMorePageIsAskedForAgain) {
  OpenPage("Page/GuildSearchPage", {{"executeMode", 0}});
  player.Tap(Target("ApplyButton").In("21GuildSearchItem_00001"));
  player.Sees("マスターを引き継がないと他のギルドに加入できません。").Shot("search/master_refused").Tap("閉じる");
  EXPECT_EQ(server.Count("guilds/join"), 0);

  server.Next("guilds/search_guilds").Errors("ただいま混み合っています。");
  player.Tap("もっと見る").Sees("ただいま混み合っています。").Tap("閉じる");
  EXPECT_EQ(server.Last("guilds/search_guilds").Field("page"), "2");
  player.Sees("21GuildSearchItem_00005");
  player.Tap("もっと見る");
  player.WaitFor([&] { return server.Count("guilds/search_guilds") == 3; });
  EXPECT_EQ(server.Last("guilds/search_guilds").Field("page"), "2");
}

}  // namespace
}  // namespace olvane
