#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "guild/screens.h"
#include "guildbattle/live/screens.h"
#include "guildbattle/prepare/screens.h"
#include "home/screens.h"
#include "model/livebattle/guild_battle.h"
#include "model/livebattle/guild_data_manager.h"
#include "server/value.h"
#include "shell/pages/page_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/rewards_listed.h"
#include "tests/support/target.h"

namespace olvane {
namespace {

// Both guilds stand level in the battle's last two minutes, and every mate of both has put the game down: a player
// who strikes once wins it, and one who only watches sees it end in a draw.
struct DrawnBattleJourney : JourneyTest {
  DrawnBattleJourney() : JourneyTest("guild_battle_draw") {}

  static constexpr std::int64_t LEVEL = 1'846'200;

  static Ref<GuildDataManager> State() { return GuildDataManager::Instance(); }

  std::string TextOf(const Target& target) { return player.Find(target)->Get<Label>()->PlainText(); }

  bool SpriteShows(const std::string& name) {
    for (const Ref<Sprite>& sprite : World::FindComponents<Sprite>()) {
      if (sprite->SpriteName() == name && sprite->Object()->ActiveInHierarchy()) return true;
    }
    return false;
  }
};

// Watched to its end, the level battle ends in a draw: the result says DRAW over the two equal points, moves neither
// rating, keeps its MVPs, pays the draw's rewards (a rookie of the guild took part, so the rookies' draw set too), and
// the home hands them out under the banner of a battle joined, not won. The guild's records and the history count it
// as a draw.
TEST_F(DrawnBattleJourney, ALevelBattleThatNoOneStrikesAgainEndsInADraw) {
  const std::int64_t ownRating = server["guilds"].At(1)["rating"].Int();
  const std::int64_t enemyRating = server["guilds"].At(2)["rating"].Int();
  StartGame().Tap("battleButtonInBattle");
  WaitForPage<GuildBattlePage>().Sees("暁の旅団").Wait(2).Shot("guildbattle/draw_level_points");
  EXPECT_EQ(State()->GuildBattle->Status->BattleP, LEVEL);
  EXPECT_EQ(State()->GuildBattle->EnemyStatus->BattleP, LEVEL);

  // Nobody acts again, through the loss time.
  player.Wait(10);
  const server::Row& summary = server["guild_summaries"].AtBy({{"guild_id", 1}});
  const std::int64_t drawsBefore = summary["current_draws_count"].Int(), allDrawsBefore = summary["draws_count"].Int();
  SkipTime(State()->GuildBattle->EndAtWithLossTime() - Times::Now() + TimeSpan::FromSeconds(1));
  WaitForPage<GuildBattlePreparePage>().Sees(Target("result_draw").In("afterLayout")).Wait(1);
  for (const int side : {1, 2}) {
    const server::Row& history = server["guild_battle_histories"].AtBy({{"guild_battle_id", 11}, {"guild_id", side}});
    EXPECT_EQ(history["judge"].Int(), 0) << "guild " << side;
    EXPECT_EQ(history["battle_p"].Int(), LEVEL);
    EXPECT_EQ(history["enemy_battle_p"].Int(), LEVEL);
  }
  EXPECT_FALSE(player.CanSee(Target("result_win").In("afterLayout")));
  EXPECT_FALSE(player.CanSee(Target("result_lose").In("afterLayout")));
  EXPECT_EQ(TextOf(Target("afterTitleLabel").In("afterLayout")), "第1試合");
  EXPECT_EQ(TextOf(Target("allyBpLabel").In("afterLayout")), Extentions::ToCommaString(LEVEL));
  EXPECT_EQ(TextOf(Target("enemyBpLabel").In("afterLayout")), Extentions::ToCommaString(LEVEL));
  // Neither rating moved, and nothing beside them says it did.
  EXPECT_EQ(server["guilds"].At(1)["rating"].Int(), ownRating);
  EXPECT_EQ(server["guilds"].At(2)["rating"].Int(), enemyRating);
  EXPECT_EQ(TextOf(Target("allyRatingLabel").In("afterLayout")), std::to_string(ownRating));
  EXPECT_EQ(TextOf(Target("enemyRatingLabel").In("afterLayout")), std::to_string(enemyRating));
  EXPECT_EQ(TextOf(Target("allyRatingDiffLabel").In("afterLayout")), "");
  EXPECT_EQ(TextOf(Target("enemyRatingDiffLabel").In("afterLayout")), "");
  // The MVPs of a draw are the guild's as they are of a win: the front's best striker, the back's best cheer.
  player.Sees(Target("ユズリハ").In("frontMvpRoot")).Sees(Target("412,300").In("frontMvpRoot"));
  player.Sees(Target("レイヴン").In("backMvpRoot")).Sees(Target("48,200").In("backMvpRoot"));
  player.Sees(Target("214").In("frontMvpRoot")).Sees(Target("156").In("backMvpRoot"));
  player.Shot("guildbattle/draw_result");

  // What the draw pays: its own set, the rookies' rate on its medals, and the rookies' draw set.
  player.Tap(Target("詳細").In("afterLayout")).Sees("個人記録").ScrollTo("獲得報酬");
  player.Shot("guildbattle/draw_result_detail");
  const RewardsListed listed = RewardsOfTheResultDetail();
  EXPECT_EQ(listed, (RewardsListed{{"レアメダル", 10}, {"ガチャP", 400}, {"ギル", 2000}, {"星のかけら", 2}}));
  RewardsListed paid;
  for (const server::Row& reward : server["unclaimed_battle_rewards"].Where({{"user_id", 1}})) {
    EXPECT_EQ(reward["win_kind"].Int(), 0);
    paid[server["items"].At(reward["item_id"])["label"].Text()] += reward["amount"].Int();
  }
  EXPECT_EQ(paid, listed);
  player.Back();

  // The preparation's week and the guild's records count the draw.
  player.ScrollTo("drawCountLabel");
  const std::string weekDraws = TextOf("drawCountLabel");
  EXPECT_EQ(weekDraws, std::to_string(server["guild_summaries"].AtBy({{"guild_id", 1}})["weekly_draws_count"].Int()));
  player.Tap("ギルド");
  WaitForPage<GuildPage>().ScrollTo("currentDrawLabel").Shot("guildbattle/draw_guild_records");
  EXPECT_EQ(TextOf("currentDrawLabel"), std::to_string(drawsBefore + 1));
  EXPECT_EQ(TextOf("totalDrawLabel"), std::to_string(allDrawsBefore + 1));
  EXPECT_EQ(TextOf("drawCountLabel"), weekDraws);

  // The home strikes the box of a battle joined and lists what the result listed.
  player.Tap("ホーム");
  WaitForPage<HomeQuestPage>().Sees("タップして閉じる").Wait(1);
  EXPECT_TRUE(SpriteShows("treasure_title_join"));
  EXPECT_FALSE(SpriteShows("treasure_title_win"));
  player.Shot("guildbattle/draw_rewards_on_home");
  EXPECT_EQ(RewardsOfTheTreasureView(), listed);
  player.Wait(1.5f).TapAt({360, 640});
  player.WaitFor([&] { return !player.CanSee("タップして閉じる"); });

  // The history's row of it wears the draw's badge.
  player.Tap("battleButton");
  WaitForPage<GuildBattlePreparePage>().Tap("バトル履歴").Sees("HistoryHeading");
  const Ref<SceneObject> row = player.Find(Target("21BattleResultItemCtrl_000"));
  EXPECT_EQ(row->FindDeep("BattleResultIcon")->Get<Sprite>()->SpriteName(), "badge_draw");
  player.Shot("guildbattle/draw_history");
}

// One blow in the last seconds decides it: the same world ends in a win for the guild of the one who struck, and the
// battle is left for good.
TEST_F(DrawnBattleJourney, OneBlowBeforeTheEndWinsIt) {
  StartGame().Tap("battleButtonInBattle");
  WaitForPage<GuildBattlePage>().Sees("暁の旅団").Wait(2);
  player.Tap("攻撃").Tap("紅蓮斬").WaitFor([] { return State()->EnableUIUpdate(); });
  EXPECT_GT(server["guild_battle_matches"].At(11)["battle_p"].Int(), LEVEL);
  EXPECT_EQ(server["guild_battle_matches"].At(12)["battle_p"].Int(), LEVEL) << "a mate who put the game down acted";
  SkipTime(State()->GuildBattle->EndAtWithLossTime() - Times::Now() + TimeSpan::FromSeconds(1));
  WaitForPage<GuildBattlePreparePage>().Sees(Target("result_win").In("afterLayout"));
  // The battle is behind the player: the back key on its result does not open it again, however often it is pressed.
  const int inits = server.Count("guild_battles/init");
  player.Back().Wait(2).Back().Wait(2);
  EXPECT_EQ(server.Count("guild_battles/init"), inits);
  EXPECT_TRUE(PageManager::IsCurrentPage<GuildBattlePreparePage>()) << PageManager::CurrentPageName();
}

}  // namespace
}  // namespace olvane
