#include <algorithm>
#include <functional>
#include <set>

#include "base/format.h"
#include "base/text.h"
#include "engine/controls/button.h"
#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "guild/guild_page.h"
#include "guild/member/list_item_member_ctrl.h"
#include "guild/screens.h"
#include "guildbattle/live/screens.h"
#include "guildbattle/prepare/screens.h"
#include "home/rewards/treasure_get_item_ctrl.h"
#include "home/rewards/treasure_get_mask_ctrl.h"
#include "home/screens.h"
#include "model/guild/guild_user.h"
#include "model/preferences/prefs_x.h"
#include "model/user/user.h"
#include "server/guild_battle_sim.h"
#include "server/value.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "shell/web/web_view_page.h"
#include "startup/title/screens.h"
#include "tests/support/journey_test.h"
#include "tests/support/result_card_steps.h"
#include "tests/support/rewards_listed.h"
#include "tests/support/story_steps.h"
#include "tests/support/target.h"
#include "tests/support/world_figures.h"

namespace olvane {
namespace {

using GuildBattlePrepareJourney = JourneyTest;

struct SoonBattleJourney : JourneyTest {
  SoonBattleJourney() : JourneyTest("guild_battle_soon") {}
};

struct EndedBattleJourney : JourneyTest {
  EndedBattleJourney() : JourneyTest("guild_battle_ended") {}
};

struct LastMinutesJourney : JourneyTest {
  LastMinutesJourney() : JourneyTest("guild_battle_last_minutes") {}
};

struct LastMinutesAbroadJourney : JourneyTest {
  LastMinutesAbroadJourney() : JourneyTest("guild_battle_last_minutes", TimeSpan()) {}
};

struct CancelledBattleJourney : JourneyTest {
  CancelledBattleJourney() : JourneyTest("guild_battle_cancelled") {}
};

// The preparation's ways out: the guild's rating, its rewards and ranking and the medals' exchange open their pages,
// the guild's talk opens on the guild page's talk, and ホームへ leads home.
TEST_F(GuildBattlePrepareJourney, ItsWaysOutLeadWhereTheySay) {
  const auto prepare = [&]() -> Player& {
    isMoving = true;
    OpenPage<GuildBattlePreparePage>().Wait(1);
    isMoving = false;
    return player;
  };
  SkipMiniTutorials();
  StartGame().Tap("battleButton");
  WaitForPage<GuildBattlePreparePage>().Sees("次のバトル");
  const struct {
    Target button;
    const char* path;
  } pages[] = {{Target("Rtとは").In("guildGradeBorderRoot"), "web/guilds/rating_info"},
               {Target("報酬").In("guildGradeBorderRoot"), "web/guilds/rating_rewards"},
               {Target("ランキング").In("guildGradeBorderRoot"), "web/guilds/rating_rankings"},
               {Target("メダル交換"), "web/news/exchange"}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.path);
    player.ScrollTo(page.button).Tap(page.button);
    WaitForPage<WebViewPage>();
    player.WaitFor([&] { return server.Count(page.path) == 1; });
    prepare();
  }
  player.ScrollTo("ギルドトーク").Tap("ギルドトーク");
  WaitForPage<GuildPage>().Wait(1).Sees("stampButton");
  // A banner of the belt leads where it tells of.
  prepare().ScrollTo(Target("bannerTexture").Nth(0)).Tap(Target("bannerTexture").Nth(0));
  player.WaitFor([] {
    return (!PageManager::IsCurrentPage<GuildBattlePreparePage>() && !PageManager::IsLoading()) ||
           PopupManager::IsPopupShowing();
  });
  prepare().ScrollTo("ホームへ").Tap("ホームへ");
  WaitForPage<HomeQuestPage>();
}

// The ratings' ranking, a page of the server, ranks each guild by the rating that its row shows, the world's: the
// figure watch reads each row's figure against the guild that its link names while the page stands. Each is written
// as every screen of the game writes a rating, its digits alone ("1880", not "1,880").
TEST_F(GuildBattlePrepareJourney, TheRankingPageShowsEachGuildsRating) {
  StartGame().Tap("battleButton");
  WaitForPage<GuildBattlePreparePage>().Sees("次のバトル");
  player.ScrollTo(Target("ランキング").In("guildGradeBorderRoot")).Tap(Target("ランキング").In("guildGradeBorderRoot"));
  WaitForPage<WebViewPage>().Sees("レーティング順位").Sees("暁の旅団").Wait(0.5f);
  int held = 0;
  for (const Ref<Label>& label : World::FindComponents<Label>()) {
    const std::optional<WebCell> cell = WebCellOf(*label->Object(), {"guilds/rating_rankings"});
    // The heading's row names no guild.
    if (!cell || cell->column != 2 || cell->link.empty()) continue;
    const std::optional<std::int64_t> guildId = LinkQueryInt(cell->link, "guild_id");
    ASSERT_TRUE(guildId) << cell->link;
    const server::Row* guild = server.Peek()["guilds"].Find(*guildId);
    ASSERT_TRUE(guild);
    EXPECT_EQ(label->PlainText(), std::to_string((*guild)["rating"].Int())) << *guildId;
    ++held;
  }
  EXPECT_GT(held, 1) << "the ranking's rows were not read";
}

TEST_F(GuildBattlePrepareJourney, PlansTomorrowsPlaceAndTheStandingWish) {
  StartGame().Tap("battleButton").Sees("次のバトル").Sees("第1試合  12:00").Shot("guildbattle/prepare_normal");
  EXPECT_TRUE(PageManager::IsCurrentPage<GuildBattlePreparePage>());
  EXPECT_EQ(server.Count("guild_battles/match"), 1);
  EXPECT_EQ(server.Last("my_guilds/histories").Field("guild_id"), "1");

  // The player, fifth by power, would fight fifth in front; wishing to be in the back moves them to the back line.
  player.Tap("scheduleTommorowTabCollider").Sees("4位で参加予定");
  player.Tap(Target("hopeBackButtons").In("scheduleTommorowTable").Nth(1));
  player.WaitFor([&] { return server.Count("my_guilds/register_daily_want_back") == 1; });
  const auto sent = server.Last("my_guilds/register_daily_want_back");
  EXPECT_EQ(sent.Field("at"), "1");
  EXPECT_EQ(sent.Field("number"), "2");
  EXPECT_EQ(sent.Field("want_back"), "1");
  player.Sees("3位で参加予定").ScrollTo("hopeBackChecked").Shot("guildbattle/prepare_tomorrow");
  // Today's tab brings today's line back and puts tomorrow's away.
  player.Tap("scheduleTodayTabCollider").DoesNotSee("3位で参加予定");
  player.Tap("scheduleTommorowTabCollider").Sees("3位で参加予定");

  player.Tap("後衛希望設定").Sees("後衛希望設定").DoesNotSee("ON");
  player.Tap("hopeBackToggle1");
  player.WaitFor([&] { return server.Count("my_guilds/register_want_back") == 1; });
  EXPECT_EQ(server.Last("my_guilds/register_want_back").Field("number"), "1");
  player.Sees("ON").Shot("guildbattle/hope_back");
}

// A slot's planned order is asked for that slot of its own day: tomorrow's as a day ahead.
TEST_F(GuildBattlePrepareJourney, APlannedOrderIsAskedForItsDayAndSlot) {
  StartGame().Tap("battleButton").Tap("scheduleTommorowTabCollider").Sees("4位で参加予定");
  player.Tap(Target("memberRankButton").In("scheduleTommorowTable").Nth(1));
  player.WaitFor([&] { return server.Count("my_guilds/member_rank") == 1; });
  EXPECT_EQ(server.Last("my_guilds/member_rank").Field("days"), "1");
  EXPECT_EQ(server.Last("my_guilds/member_rank").Field("guild_battle_schedule_id"), "2");
}

TEST_F(GuildBattlePrepareJourney, ARefusedMatchKeepsThePreviousPage) {
  StartGame();
  server.Next("guild_battles/match").Errors("ただいま混み合っています。");
  player.Tap("battleButton").Sees("ただいま混み合っています。").Tap("閉じる");
  EXPECT_FALSE(PageManager::IsCurrentPage<GuildBattlePreparePage>());
  EXPECT_EQ(server.Count("my_guilds/histories"), 0);
}

TEST_F(GuildBattlePrepareJourney, TheHistoryListsPastBattlesWithTheirDetails) {
  StartGame().Tap("battleButton").Sees("1584").Tap("バトル履歴").Sees("HistoryHeading");
  // The heading counts the battles that the list holds.
  const auto rows = [&] {
    std::size_t made = 0;
    for (const Ref<SceneObject>& row : player.Find("HistoryTable")->Children())
      made += row->FindDeep("BattleTitle") ? 1 : 0;
    return made;
  };
  player.WaitFor(
      [&] { return player.Find("HistoryHeading")->Get<Label>()->Text() == fmt::format("最近の{}試合", rows()); }, 5);
  EXPECT_GT(rows(), 1u);
  // The last battle, a loss, left the rating that the grade panel shows; the win before it stood a step higher.
  EXPECT_EQ(player.Find(Target("myRatingLabel").In("HistoryTable"))->Get<Label>()->Text(), "1584");
  player.Sees("対戦相手：蒼穹騎士団").Sees("1600").Shot("guildbattle/history");
  player.Tap(Target("詳細").In("HistoryTable"));
  player.Sees("バトル結果詳細").Sees("ギルド記録").Shot("guildbattle/history_detail");
  player.ScrollTo("label_best_forward").Shot("guildbattle/history_detail_mvp");
}

// The guild page's term and the grade panel's week, Monday to Sunday, count the battles that the history lists in them:
// the draw of Sunday lies before both.
TEST_F(GuildBattlePrepareJourney, TheGuildsRecordsCountWhatItsHistoryLists) {
  StartGame().Tap("buttonGuild").Sees("ギルドランク").ScrollTo("今期");
  const auto text = [&](const char* id) { return player.Find(id)->Get<Label>()->Text(); };
  const std::string week = text("winCountLabel") + text("loseCountLabel") + text("drawCountLabel");
  const std::string term = text("currentWinLabel") + text("currentLoseLabel") + text("currentDrawLabel");
  // Seven days, from Monday to Sunday: the term's end is its last second, not the next Monday's first.
  const std::string days = text("countDaysLabel");
  EXPECT_TRUE(days.find("(月)〜") != std::string::npos && days.ends_with("(日)")) << days;
  player.Shot("guild/info_term");
  player.ScrollTo("バトル履歴").Tap(Target("バトル履歴").In("GuildInfoTable")).Sees("HistoryHeading");
  int counts[3] = {};  // wins, losses, draws of the term, which is this week
  for (const Ref<SceneObject>& row : player.Find("HistoryTable")->Children()) {
    const Ref<SceneObject> title = row->FindDeep("BattleTitle");
    if (!title || title->Get<Label>()->Text().starts_with("6/9")) continue;
    const std::string badge = row->FindDeep("BattleResultIcon")->Get<Sprite>()->SpriteName();
    ++counts[badge == "badge_win" ? 0 : badge == "badge_lose" ? 1 : 2];
  }
  const std::string listed = fmt::format("{}{}{}", counts[0], counts[1], counts[2]);
  EXPECT_EQ(term, listed);
  EXPECT_EQ(week, listed);
  // The history's foot leads back to the guild.
  player.ScrollTo("ギルドトップへ").Tap("ギルドトップへ");
  WaitForPage<GuildPage>().Sees("ギルドランク");
  EXPECT_TRUE(PageManager::GetCurrentPage()->Get<GuildPage>()->isMyGuild());
}

// From a battle's result the opponent's guild opens as any guild does, and the way back leads to the history.
TEST_F(GuildBattlePrepareJourney, TheOpponentOfAPastBattleOpensItsGuild) {
  StartGame().Tap("battleButton").Tap("バトル履歴").Sees("HistoryHeading");
  for (int row = 0; row < 10; ++row) {
    const std::string item = Format("21BattleResultItemCtrl_{0:000}", row);
    if (!player.CanSee(item)) break;
    const std::string name = player.Find(Target("BattleEnemyName").In(item))->Get<Label>()->Text();
    player.Tap(Target("詳細").In(item)).Tap("相手ギルド");
    WaitForPage<GuildPage>().Sees(name.substr(name.find("：") + 3)).Shot("guildbattle/history_enemy_guild");
    // Its cards rank its own members, as many as its page counts, each once.
    const std::vector<Ref<MemberLoopCtrl>> cards = player.Find("MemberScroll")->GetAllInChildren<MemberLoopCtrl>();
    const std::int64_t members = ParseInt(player.Find("usersCountLabel")->Get<Label>()->Text());
    std::set<std::int64_t> shown;
    for (const Ref<MemberLoopCtrl>& card : cards) {
      if (!card->guildUser()) continue;
      EXPECT_TRUE(shown.insert(card->guildUser()->UserId).second) << card->guildUser()->Label.Typed() << " twice";
      const std::optional<int> rank = card->guildUser()->AtkDfnRank();
      EXPECT_TRUE(rank && *rank >= 1 && *rank <= members)
          << card->guildUser()->Label.Typed() << " ranked " << rank.value_or(0) << " of " << members;
    }
    EXPECT_EQ(std::ssize(shown), members);
    player.Back();
    WaitForPage<GuildBattleHistoryPage>().Sees("HistoryHeading");
  }
}

TEST_F(GuildBattlePrepareJourney, ALogIsNarrowedAndKeepsItsFilterFromPageToPage) {
  StartGame().Tap("battleButton").Tap("バトル履歴").Sees("対戦相手：蒼穹騎士団");
  player.Tap(Target("詳細").In("21BattleResultItemCtrl_001")).Tap("戦況履歴").Sees("戦況履歴").Sees("絞り込み");
  EXPECT_EQ(server.Last("guild_battles/filtered_logs").Field("page"), "1");
  EXPECT_FALSE(server.Last("guild_battles/filtered_logs").Has("enemy_skill"));
  player.Sees("log_000").Shot("guildbattle/log");
  // The newest entry names the member who acted and shows the card it acted with.
  EXPECT_EQ(player.Find(Target("PlayerNameLabel").In("log_000"))->Get<Label>()->Text(), "もなか");
  EXPECT_EQ(player.Find(Target("thumbRoot").In("log_000"))->ChildCount(), 1);
  // A tap on a row opens the whole of its text where it is folded, and leaves one that holds it all as it was.
  const Ref<SceneObject> first = player.Find("log_000");
  const bool folded = first->FindById("Open")->ActiveSelf();
  player.Tap(first).Wait(0.3f);
  EXPECT_EQ(first->FindById("Close")->ActiveSelf(), folded);

  // Three targets cannot all be turned off: the last one stays.
  player.Tap("絞り込み").Tap("skillOwnTargetCollider").Tap("skillAllyTargetCollider").Tap("skillEnemyTargetCollider");
  player.Tap("リセット").Tap("skillEnemyTargetCollider").Shot("guildbattle/log_filter").Tap("決定");
  player.WaitFor([&] { return server.Last("guild_battles/filtered_logs").Has("enemy_skill"); });
  auto sent = server.Last("guild_battles/filtered_logs");
  EXPECT_EQ(sent.Field("enemy_skill"), "0");
  EXPECT_EQ(sent.Field("owner_skill"), "1");
  EXPECT_EQ(sent.Field("page"), "1");
  player.DoesNotSee("ヴェルデのアサルト").Shot("guildbattle/log_filtered");

  const int before = server.Count("guild_battles/filtered_logs");
  player.Tap(Target("2").In("pagerFooterAnchor"));
  player.WaitFor([&] { return server.Count("guild_battles/filtered_logs") == before + 1; });
  sent = server.Last("guild_battles/filtered_logs");
  EXPECT_EQ(sent.Field("page"), "2");
  EXPECT_EQ(sent.Field("enemy_skill"), "0");
}

TEST_F(GuildBattlePrepareJourney, ABattleWithoutLogIsOnlyTold) {
  server["guild_battle_logs"].Clear();
  StartGame().Tap("battleButton").Tap("バトル履歴").Tap(Target("詳細").In("21BattleResultItemCtrl_000"));
  player.Tap("戦況履歴").Sees("戦況履歴がありません。").Tap("閉じる");
  EXPECT_TRUE(PageManager::IsCurrentPage<GuildBattleHistoryPage>());
}

// An event that ends tonight: its rules hold for today's slots only.
void AddEventEndingTonight(TestServer& server) {
  constexpr double DAY_START = TestServer::START - 10 * 3600;
  server["guild_battle_events"].Insert({{"id", 1},
                                        {"label", "特殊ルールバトル"},
                                        {"start_at", DAY_START - 86400},
                                        {"end_at", DAY_START + 22 * 3600 + 50 * 60}});
  server["guild_battle_event_schedules"].Insert(
      {{"id", 1}, {"guild_battle_event_id", 1}, {"guild_battle_schedule_id", 1}, {"label", "全員前衛 AP半減"}});
}

TEST_F(GuildBattlePrepareJourney, AnEventEndingTonightLeavesTomorrowsFirstBattleWithItsUsualRules) {
  AddEventEndingTonight(server);
  StartGame().Tap("battleButton").Sees("第1試合  12:00").Sees("全員前衛");
  EXPECT_FALSE(player.CanSee("normalLayoutRulesDetailButton")) << "an event's rules have no detail to show";
  player.Tap("buttonHome");
  WaitForPage<HomeQuestPage>();
  // Every slot of today has started: the next is tomorrow's first, after the event.
  SkipTime(TimeSpan::FromMinutes(12 * 60 + 40));
  player.Tap("battleButton").Sees("第1試合  12:00").Wait(1);
  EXPECT_FALSE(player.CanSee("全員前衛"));
}

// The special rules of the next battle come a line each, the detail button moved down half a line for the third, and
// the button explains the rules that have a picture: in one window for two or more, in the single one for one.
TEST_F(GuildBattlePrepareJourney, TheNextBattlesSpecialRulesComeALineEachAndTheirDetailButtonExplainsThem) {
  server["guild_battle_special_rule_schedules"].Insert({{"id", 1},
                                                        {"date", TestServer::START},
                                                        {"guild_battle_schedule_id", 1},
                                                        {"label", "全員前衛 AP消費軽減 マジック連鎖"},
                                                        {"short_label", "特殊"},
                                                        {"guild_battle_special_rule1_id", 1},
                                                        {"guild_battle_special_rule2_id", 2},
                                                        {"guild_battle_special_rule3_id", 4}});
  for (const char* shown : {"Multi", "Single"}) {
    SCOPED_TRACE(shown);
    StartGame().Tap("battleButton").Sees("第1試合  12:00").Sees("AP消費軽減").Sees("マジック連鎖");
    EXPECT_EQ(player.Find("normalLayoutRulesDetailButton")->LocalPosition().y, -35 - 15);
    // The box has grown to hold its three lines, and the panel behind to hold the box.
    const auto bounds = [&](const Target& target) { return Placement(*player.Find(target)).Bounds(); };
    const auto within = [](const Rect& inner, const Rect& outer) { return inner.Intersect(outer) == inner; };
    const Rect box = bounds("normalLayoutRules");
    EXPECT_TRUE(within(box, bounds("guildInfoBg")));
    for (const char* rule : {"全員前衛", "AP消費軽減", "マジック連鎖"}) EXPECT_TRUE(within(bounds(rule), box)) << rule;
    player.Shot(std::string("guildbattle/prepare_special_rules_") + shown);
    player.Tap("normalLayoutRulesDetailButton").Wait(0.5f);
    const Ref<SceneObject> popup = PopupManager::FindFrontPopupObj();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->Name().ends_with(std::string("GuildBattleSpecialRuleDetailPopup_") + shown)) << popup->Name();
    // Of the next, only the first rule has a picture.
    server["guild_battle_special_rules"].At(2)["image_version"] = 0;
    player.Restart();
  }
}

TEST_F(GuildBattlePrepareJourney, AnEventWithoutRulesForTheSlotShowsTheSlotAlone) {
  AddEventEndingTonight(server);
  server["guild_battle_event_schedules"].Clear();
  StartGame().Tap("battleButton").Sees("第1試合  12:00").Wait(1);
  EXPECT_FALSE(player.CanSee("normalLayoutRules"));
}

TEST_F(GuildBattlePrepareJourney, AWantBackAnswerWithoutPlacesOnlyMovesTheMark) {
  StartGame().Tap("battleButton").Tap("scheduleTommorowTabCollider").Sees("4位で参加予定");
  const auto place = [&] { return player.Find(Target("rankingLabel").In("01_schedule_002"))->Get<Label>()->Text(); };
  const std::string before = place();
  server.Next("my_guilds/register_daily_want_back").Add({{"ranks", server::List{}}});
  player.Tap(Target("hopeBackButtons").In("scheduleTommorowTable").Nth(1));
  player.WaitFor([&] { return server.Count("my_guilds/register_daily_want_back") == 1; });
  player.ScrollTo("hopeBackChecked");
  EXPECT_EQ(place(), before);
}

TEST_F(GuildBattlePrepareJourney, ComingFromTheBattleARefusedMatchGoesToTheTitle) {
  SignIn();
  server.Next("guild_battles/match").Errors("ただいま混み合っています。");
  PageManager::GoScene<GuildBattlePreparePage>({.goToTitleOnError = true});
  player.Sees("ただいま混み合っています。").Tap("閉じる");
  WaitForPage<TitlePage>();
}

TEST_F(GuildBattlePrepareJourney, APlayerWithoutAGuildSeesNoDetailsOfAnotherGuildsHistory) {
  server["guild_battle_histories"].At(2)["guild_id"] = 2;
  server["guild_battle_histories"].At(2)["enemy_guild_id"] = 1;
  server["guild_users"].Erase(server.Member(1).Id());
  server["guilds"].At(1)["users_count"] = 7;
  SignIn();
  OpenPage<GuildBattleHistoryPage>({.guildId = 2});
  player.Sees("対戦相手：暁の旅団").Wait(1);
  EXPECT_FALSE(player.CanSee("detailButton"));
}

TEST_F(GuildBattlePrepareJourney, ALeagueShowsItsButtonAtHomeAndItsHeaderOnTheTopPage) {
  constexpr double DAY_START = TestServer::START - 10 * 3600;
  server["guild_battle_event_leagues"].Insert(
      {{"id", 1}, {"label", "リーグ戦"}, {"start_at", DAY_START - 86400}, {"end_at", DAY_START + 3 * 86400}});
  StartGame().Tap("_GuildBattleLeagueInfoButton");
  WaitForPage<WebViewPage>();
  player.Tap("battleButton").Sees("guild_battle_event_league_logo").Sees("開催期間 6/11 〜 6/15");
  // The guild's grade A puts it in league A.
  player.Sees("no_frame_rank_a").Shot("guildbattle/prepare_league");
}

TEST_F(SoonBattleJourney, ShowsBothGuildsTheLineAndTheRules) {
  StartGame().Tap("battleButton").Sees("暁の旅団").Sees("蒼穹騎士団").Sees("AP消費軽減").Sees("ドラブレ待機短縮");
  // The enemy's card counts its term as its history does: the loss to the player's guild on Monday.
  const auto count = [&](const char* id) { return player.Find(Target(id).In("enemyRoot"))->Get<Label>()->Text(); };
  EXPECT_EQ(count("winCountLabel") + count("loseCountLabel") + count("drawCountLabel"), "010");
  player.Sees("label_enemy_decide").Sees("label_front_line").Shot("guildbattle/prepare_before");
  player.Tap(Target("詳細").In("beforeLayout")).Sees("特殊ルール").Sees(Target("picture").Nth(1)).Wait(1);
  player.Shot("guildbattle/special_rule_detail").Tap("閉じる");
  player.Tap("バトル報酬").Sees("勝利報酬").Shot("guildbattle/rewards");
  player.ScrollTo("敗北報酬").Sees("負けてもレアメダルとガチャPをGET！").ScrollTo("引き分け報酬");
}

// The view of the enemy found, left open, enters the battle as it begins, as a tap on the header's バトル中! would:
// it stood as it was under バトル中! until the header was tapped.
TEST_F(SoonBattleJourney, TheOpenViewOfTheEnemyFoundEntersTheBattleAsItBegins) {
  StartGame().Tap("battleButton").Sees("label_enemy_decide");
  SkipTime(TimeSpan::FromMinutes(19));
  player.Wait(2);
  EXPECT_TRUE(PageManager::IsCurrentPage<GuildBattlePreparePage>()) << "a minute before, the view stays";
  SkipTime(TimeSpan::FromMinutes(1));
  WaitForPage<GuildBattlePage>();
}

// The view enters the battle on the frame on which the header turns to バトル中!, both at the battle's second: the view
// looked at a beat of its own and stood up to a second under バトル中!.
TEST_F(SoonBattleJourney, TheViewOfTheEnemyFoundEntersTheBattleAsTheHeaderSaysItBegins) {
  StartGame().Tap("battleButton").Sees("label_enemy_decide");
  player.WaitFor([] { return !PageManager::IsLoading(); });
  const std::optional<DateTime> start = User::Me()->BattleStartAt;
  ASSERT_TRUE(start);
  SkipTime(*start - Times::Now() - TimeSpan::FromSeconds(1.5));
  const Ref<SceneObject> header = World::Find("CommonHeader");
  ASSERT_TRUE(header);
  const Ref<SceneObject> inBattle = header->FindById("battleButtonInBattle");
  ASSERT_TRUE(inBattle);
  std::string apart;
  player.WaitFor(
      [&] {
        const bool entering = PageManager::IsLoading() || !PageManager::IsCurrentPage<GuildBattlePreparePage>();
        if (inBattle->ActiveInHierarchy() && !entering) apart = "the header says バトル中! over the view";
        if (entering && !inBattle->ActiveInHierarchy()) apart = "the view entered the battle before the header said so";
        return entering || !apart.empty();
      },
      5);
  EXPECT_EQ(apart, "");
  WaitForPage<GuildBattlePage>();
}

// Under an event, the battle's rules are the event's: its balloon carries the battle's word to the guild, and no
// detail button is left for the special rules.
TEST_F(SoonBattleJourney, AnEventsRuleBalloonCarriesTheBattlesWord) {
  AddEventEndingTonight(server);
  StartGame()
      .Tap("battleButton")
      .Sees("蒼穹騎士団")
      .Sees("3連敗中！次こそ勝利を！")
      .Shot("guildbattle/prepare_event_balloon");
  EXPECT_FALSE(player.CanSee("beforeLayoutRulesDetailButton"));
  // It stands clear of the place in the line and of both guilds' members.
  const Ref<SceneObject> balloon = player.Find("3連敗中！次こそ勝利を！")->Parent()->GetInChildren<Sprite>()->Object();
  const Rect area = Placement(*balloon).Bounds();
  for (const char* shown : {"5位", "8人", "6人"}) {
    EXPECT_TRUE(area.Intersect(Placement(*player.Find(shown)).Bounds()).Empty()) << shown;
  }
}

// Each frame of the rewards lists its items, an amount after each but the points and the gold, whose amounts the
// result tells; the frame's panel grows to hold its description and every line, and the lines begin under the
// description. A reward term that has ended lists nothing: the world's last year's win paid 星の結晶×5.
TEST_F(SoonBattleJourney, EachRewardFrameNamesItsItemsAndHoldsThem) {
  StartGame().Tap("battleButton").Tap("バトル報酬").Sees("勝利報酬");
  const auto lines = [&](const char* frame) {
    std::vector<std::string> texts;
    const Ref<SceneObject> object = player.ScrollTo(frame).Find(frame);
    const Rect panel = Placement(*object->Find("frameSprite")).Bounds();
    for (const Ref<SceneObject>& line : object->Find("frameTable")->Children()) {
      const Rect bounds = Placement(*line->Find("frameBg")).Bounds();
      EXPECT_GE(bounds.min.y, panel.min.y) << frame << " " << line->Name();
      EXPECT_LE(bounds.max.y, panel.max.y) << frame << " " << line->Name();
      texts.push_back(line->Find("itemLabel")->Get<Label>()->PlainText());
      if (const Ref<SceneObject> header = object->Find("headerLabel"); Sight::Shows(*header)) {
        EXPECT_GE(Placement(*header).Bounds().min.y, bounds.max.y)
            << frame << ": the description over " << line->Name();
      }
    }
    return texts;
  };
  EXPECT_THAT(lines("100_rewardFrame"),
              testing::UnorderedElementsAre("ガチャP", "ギル", "レアメダル×10", "ギルド資金×3,000"));
  EXPECT_THAT(lines("101_rewardFrame"), testing::ElementsAre("星の結晶×2"));
  EXPECT_THAT(lines("102_rewardFrame"), testing::UnorderedElementsAre("ガチャP", "レアメダル×3"));
  player.Shot("guildbattle/rewards_lose");
}

// 作戦 opens the tactics that the leader wrote, each line of them, above the guild's menu.
TEST_F(GuildBattlePrepareJourney, TheOperationButtonOpensTheGuildsTactics) {
  StartGame().Tap("battleButton").ScrollTo("作戦").Tap("作戦");
  WaitForPage<WebViewPage>().Sees("ギルドの作戦").Sees("開幕は後衛の応援を優先。");
  player.Sees("残り5分でドラゴンブレイクを合わせましょう。").Shot("guildbattle/operation_tactics");
}

// Before the battle the preparation's list offers a cheer, and it goes: the mate is marked and both gain AP.
TEST_F(SoonBattleJourney, ACheerFromThePreparationsListGoesBeforeTheBattle) {
  const std::int64_t ap = server.Me()["ap"].Int();
  StartGame().Tap("battleButton").Tap("メンバー").Sees("エールでお互いにAP5回復");
  player.Tap("エール").WaitFor([this] { return server.Count("guild_battles/cheer") == 1; }, 3).Sees("済み");
  player.DoesNotSee("召喚バトルは開催されていません。").Shot("guildbattle/prepare_cheer");
  EXPECT_EQ(server.Me()["ap"].Int(), std::min(ap + 5, server.Me()["max_ap"].Int()));
}

// Once the enemy is decided, its card leads to its guild's page.
TEST_F(SoonBattleJourney, TheEnemysCardLeadsToItsGuild) {
  StartGame().Tap("battleButton");
  WaitForPage<GuildBattlePreparePage>().ScrollTo("ギルド情報").Tap("ギルド情報");
  WaitForPage<GuildPage>();
  EXPECT_NE(server.Last("guilds/show").Field("guild_id"), "1");
  EXPECT_NE(server.Last("guilds/show").Field("guild_id"), "");
}

// The result leads to the enemy's guild; shown once, the page then lists the battle among today's, whose row leads
// to its log and to the enemy's guild too.
TEST_F(EndedBattleJourney, TheResultAndItsRowLeadToTheLogAndTheEnemysGuild) {
  const std::int64_t enemy = server["guild_battle_histories"].At(12)["guild_id"].Int();
  const auto onTheEnemysGuild = [&] {
    WaitForPage<GuildPage>();
    EXPECT_EQ(server.Last("guilds/show").Field("guild_id"), std::to_string(enemy));
  };
  // The page is brought in again, as the result is shown once a battle: the way back keeps it as it was left.
  const auto backToThePreparation = [&]() -> Player& {
    isMoving = true;
    OpenPage<GuildBattlePreparePage>().Wait(1);
    isMoving = false;
    return player;
  };
  player.Tap("startButton");
  WaitForPage<HomeQuestPage>().Sees("タップして閉じる").Wait(1.5f).TapAt({360, 640});
  player.Sees("今回はコイツをやるのニャ!!").Wait(3).TapAt({360, 640});
  player.WaitFor([&] { return !player.CanSee("今回はコイツをやるのニャ!!"); });
  player.Tap("battleButton").Sees("result_win").Tap(Target("相手ギルド").In("afterLayout"));
  onTheEnemysGuild();
  backToThePreparation().DoesNotSee("result_win");
  player.ScrollTo(Target("戦況履歴").In("scheduleTodayTable")).Tap(Target("戦況履歴").In("scheduleTodayTable"));
  WaitForPage<GuildBattleLogPage>();
  backToThePreparation().ScrollTo(Target("相手ギルド").In("scheduleTodayTable"));
  player.Tap(Target("相手ギルド").In("scheduleTodayTable"));
  onTheEnemysGuild();
}

// Each battle's result stands alone: the card of the next battle, a loss with no MVP, keeps nothing of the win shown
// before it, neither its word, its MVPs nor its points.
TEST_F(EndedBattleJourney, TheNextBattlesResultKeepsNothingOfTheLast) {
  player.Tap("startButton");
  WaitForPage<HomeQuestPage>().Sees("タップして閉じる").Wait(1.5f).TapAt({360, 640});
  player.Sees("今回はコイツをやるのニャ!!").Wait(3).TapAt({360, 640});
  player.WaitFor([&] { return !player.CanSee("今回はコイツをやるのニャ!!"); });
  player.Tap("battleButton").Sees("result_win").Sees("label_best_forward").Sees("label_best_back");
  // The second slot's battle, an hour ago, lost, with no MVP on either line.
  server["guild_battle_histories"].Insert({{"id", 13},
                                           {"guild_battle_id", 11},
                                           {"guild_battle_schedule_id", 2},
                                           {"label", "第2試合"},
                                           {"start_at", server.World().Now() - 3600},
                                           {"battle_p", 903100},
                                           {"enemy_battle_p", 1264500},
                                           {"judge", 2},
                                           {"guild_id", 1},
                                           {"enemy_guild_id", 2},
                                           {"_rating", 1516},
                                           {"_enemy_rating", 1484}});
  server["user_guild_battle_histories"].Insert(
      {{"id", 1301}, {"guild_battle_history_id", 13}, {"user_id", 1}, {"index", 0}, {"given_damage", 1200}});
  player.Tap("buttonHome");
  WaitForPage<HomeQuestPage>();
  player.Tap("battleButton").Sees("result_lose").Sees("第2試合").Sees("903,100").Shot("guildbattle/next_result");
  for (const char* last : {"result_win", "label_best_forward", "label_best_back", "2,184,600"}) {
    EXPECT_FALSE(player.CanSee(Target(last).In("afterLayout"))) << last << " of the battle before";
  }
}

TEST_F(EndedBattleJourney, ShowsTheResultOnceAndStampsTheCard) {
  const auto gold = [&] {
    const server::Row* held = server["user_items"].FindBy({{"user_id", 1}, {"item_id", 41}});
    return held ? (*held)["amount"].Int() : 0;
  };
  const std::int64_t before = gold();
  // The card's last box pays an orb.
  server["guild_battle_stamp_rewards"].At(8).Set({{"item_id", nullptr}, {"card_id", 10044}, {"amount", 1}});
  // The home's counter takes in each reward once it is shown, though the server paid both with the home's answer.
  const auto counted = [&] {
    std::string text = player.Find("pennyLabel")->Get<Label>()->PlainText();
    std::erase(text, ',');
    return std::stoll(text);
  };
  player.Tap("startButton");
  // The home's buttons as they stand before the win's banner lands on them.
  WaitForPage<HomeQuestPage>();
  ASSERT_FALSE(player.CanSee("タップして閉じる"));
  std::vector<Ref<SceneObject>> upBefore;
  for (const Ref<Button>& button : PageManager::GetCurrentPageObject()->GetAllInChildren<Button>())
    upBefore.push_back(button->Object());
  player.Sees("タップして閉じる").Shot("guildbattle/win_reward_on_home", 0.8f);
  // The EXP frame at the hero's feet stands aside while the box stands there before him, where it lay over the box.
  const Ref<SceneObject> expFrame = World::Find("expFrame");
  EXPECT_TRUE(!expFrame || !Sight::Shows(*expFrame)) << "the EXP frame over the treasure box";
  // The win's banner lies on none of the home's buttons: those under it step aside while it stands, and come back once
  // it has gone (below).
  {
    Rect banner;
    for (const Ref<Sprite>& art : World::FindComponents<Sprite>()) {
      if (art->SpriteName() == "treasure_title_win") banner = Placement(*art->Object()).Bounds();
    }
    ASSERT_FALSE(banner.Empty()) << "no banner names the win";
    for (const Ref<Button>& button : PageManager::GetCurrentPageObject()->GetAllInChildren<Button>()) {
      if (button->Object()->GetInParent<TreasureGetItemCtrl>() ||
          button->Object()->GetInParent<TreasureGetMaskCtrl>()) {
        continue;
      }
      EXPECT_TRUE(banner.Intersect(Placement(*button->Object()).Bounds()).Empty())
          << "the win's banner lies on " << button->Object()->Name();
    }
  }
  EXPECT_EQ(counted(), before) << "the win's gold before its box is opened";
  player.Wait(1.5f).TapAt({360, 640});
  player.Sees("今回はコイツをやるのニャ!!").Sees("3,000ギル").Wait(3).Shot("guildbattle/join_stamp");
  // The win's 5000 and the box's 3000 that the card names are both paid.
  EXPECT_EQ(gold() - before, 5000 + 3000);
  EXPECT_EQ(counted(), before + 5000) << "the box's gold before the card has named it";
  player.TapAt({360, 640}).WaitFor([&] { return !player.CanSee("今回はコイツをやるのニャ!!"); });
  player.WaitFor([&] { return counted() == before + 5000 + 3000; });
  // With the banner gone, each button that it put aside is back where it was.
  const auto aside = [&] {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& button : upBefore) {
      if (button && !button->ActiveInHierarchy()) names.push_back(button->Name());
    }
    return names;
  };
  player.Wait(0.5f);
  EXPECT_THAT(aside(), testing::IsEmpty()) << "left aside after the banner went";

  player.Tap("battleButton").Sees("result_win").Sees("label_best_forward").Sees("label_best_back").Sees("蒼穹騎士団");
  player.Shot("guildbattle/prepare_after");
  player.Tap(Target("詳細").In("afterLayout")).Sees("ギルド記録").Sees("個人記録");
  // The records name the combos and the actions as the battle's header and buttons do.
  player.Sees("最大攻撃コンボ").Sees("最大応援コンボ").Sees("攻撃回数").Sees("魔法回数").DoesNotSee("アサルト");
  // The two MVPs, each with the figure of his line: the front's damage, the back's cheer.
  player.Sees("elm_sum_damage").Sees("312,400").Sees("elm_cheering_effect").Sees("24,800");
  player.ScrollTo("獲得報酬");
  player.Shot("guildbattle/result_detail").Back();
  EXPECT_GT(PrefsX::GetLong("battle_history_start_at_key"), 0);

  player.Tap("battleButton").Sees("次のバトル");

  // The card stays on the home screen while it runs.
  player.Tap("buttonHome")
      .Tap("btn_battle_join_stamp")
      .Sees("バトル参加回数")
      .Wait(1)
      .Shot("guildbattle/join_stamp_card");
  // Each box names its count and its amount; the three that the joined battles reached are stamped.
  const char* amounts[] = {"x5", "x300", "x3,000", "x10", "x500", "x2", "x10,000", ""};
  for (int count = 1; count <= 8; ++count) {
    SCOPED_TRACE(count);
    const Ref<SceneObject> box = World::Find("time_" + std::to_string(count));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->FindDeep("countLabel")->Get<Label>()->Text(), std::to_string(count));
    EXPECT_EQ(box->FindDeep("itemNumLabel")->Get<Label>()->Text(), amounts[count - 1]);
    EXPECT_EQ(box->FindDeep("stampObject")->ActiveSelf(), count <= 3);
    player.WaitFor([&] { return box->FindDeep("itemTexture")->Get<Picture>()->GetTexture() != nullptr; });
  }
}

// The result's detail counts the player's own figures and ranks, those of his line: six for the front, seven for the
// back, a rank of 0 shown as "-位".
TEST_F(EndedBattleJourney, TheResultDetailCountsThePlayersFiguresOfHisLine) {
  auto& rows = server["user_guild_battle_histories"];
  const struct {
    const char* line;
    std::function<void()> arrange;
    std::vector<std::string> figures, ranks;
  } cases[] = {
      {"front", [] {}, {"93,932", "89,255", "24,139", "0", "6", "4"}, {"5位", "1位", "8位", "-位", "5位", "2位"}},
      // The player takes the first back seat's figures.
      {"back",
       [&] {
         rows.At(1105)["user_id"] = 5;
         rows.At(1106)["user_id"] = 1;
       },
       {"24,800", "4,950", "24,648", "50,404", "2", "2", "14"},
       {"1位", "1位", "6位", "4位", "4位", "3位", "1位"}},
      // A seat that never joined counts noughts, and ranks none.
      {"back, not joined",
       [&] { rows.At(1106)["joined_at"] = nullptr; },
       {"0", "0", "0", "0", "0", "0", "0"},
       {"-", "-", "-", "-", "-", "-", "-"}}};
  // Today's schedule opens the detail from the battle's row.
  SignIn();
  OpenPage<GuildBattlePreparePage>().ScrollTo(Target("詳細").In("01_schedule_001"));
  // Its buttons stand apart, each where a tap reaches it.
  player.Wait(0.5f).Shot("guildbattle/today_history_row");
  EXPECT_TRUE(player.CanTap(Target("相手ギルド").In("01_schedule_001")));
  EXPECT_TRUE(player.CanSee(Target("2,184,600").In("01_schedule_001"))) << "the battle's points";
  player.Tap(Target("詳細").In("01_schedule_001")).Sees("個人記録");
  player.Back().Wait(0.5f);
  bool first = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    c.arrange();
    if (!std::exchange(first, false)) player.Restart();
    SignIn();
    OpenPage<GuildBattlePreparePage>().Tap("バトル履歴").Tap(Target("詳細").In("21BattleResultItemCtrl_000"));
    player.Sees("個人記録");
    std::vector<std::string> figures, ranks;
    for (const Ref<Label>& label : World::FindComponents<Label>()) {
      if (!label->Object()->ActiveInHierarchy()) continue;
      if (label->Object()->Id() == "personalResultLabel") figures.push_back(label->Text());
      if (label->Object()->Id() == "personalRankingLabel") ranks.push_back(label->Text());
    }
    EXPECT_EQ(figures, c.figures);
    EXPECT_EQ(ranks, c.ranks);
  }
}

// A count that names no reward, and a reward that its board has no box for, still end in a popup that a tap closes.
TEST_F(EndedBattleJourney, AStampWithoutItsRewardStillCloses) {
  server["user_guild_battle_stamps"].At(1)["counter"] = 9;
  server["guild_battle_stamp_rewards"].At(8)["counter"] = 20;
  player.Tap("startButton");
  WaitForPage<HomeQuestPage>().Sees("タップして閉じる").Wait(1.5f).TapAt({360, 640});
  player.Sees("今回はコイツをやるのニャ!!").Wait(3).TapAt({360, 640});
  player.WaitFor([&] { return !player.CanSee("今回はコイツをやるのニャ!!"); });
}

// The guild's funds that a win pays go to the guild, whose page then counts them in.
TEST_F(EndedBattleJourney, TheFundsThatAWinPaysGoToTheGuild) {
  const std::int64_t before = server["guilds"].At(1)["guild_penny"].Int();
  server["unclaimed_battle_rewards"].Insert({{"user_id", 1}, {"win_kind", 1}, {"item_id", 71}, {"amount", 3000}});
  player.Tap("startButton");
  // They are none of the player's own rewards, which the home's view lists.
  WaitForPage<HomeQuestPage>().Sees("タップして閉じる").Sees("x20").DoesNotSee("ギルド資金").Wait(1.5f);
  player.TapAt({360, 640});
  player.Sees("今回はコイツをやるのニャ!!").Wait(3).TapAt({360, 640});
  player.WaitFor([&] { return !player.CanSee("今回はコイツをやるのニャ!!"); });
  EXPECT_EQ(server["guilds"].At(1)["guild_penny"].Int(), before + 3000);
  EXPECT_EQ(server["user_items"].FindBy({{"user_id", 1}, {"item_id", 71}}), nullptr);
  player.Tap("ギルド");
  WaitForPage<GuildPage>().ScrollTo("guildMoneyLabel").Sees(Extentions::ToCommaString(before + 3000));
  // The records since the founding count the battle that ended, and its BP is the guild's best.
  player.ScrollTo("maxGetBpLabel").Sees("2,184,600").Shot("guild/ended_battle_records");
}

// The home's view of a win's rewards and the result's list of them name the same items with the same amounts: the
// guild's funds, which go to the guild, stand in neither.
TEST_F(EndedBattleJourney, TheHomeAndTheResultListTheSameRewards) {
  server["unclaimed_battle_rewards"].Insert({{"user_id", 1}, {"win_kind", 1}, {"item_id", 71}, {"amount", 3000}});
  player.Tap("startButton");
  WaitForPage<HomeQuestPage>().Sees("タップして閉じる").Wait(1).Shot("guildbattle/win_rewards_listed");
  const RewardsListed onTheHome = RewardsOfTheTreasureView();
  EXPECT_FALSE(onTheHome.empty());
  player.Wait(0.5f).TapAt({360, 640});
  player.Sees("今回はコイツをやるのニャ!!").Wait(3).TapAt({360, 640});
  player.WaitFor([&] { return !player.CanSee("今回はコイツをやるのニャ!!"); });
  player.Tap("battleButton").Sees("result_win").Tap(Target("詳細").In("afterLayout")).ScrollTo("獲得報酬");
  EXPECT_EQ(RewardsOfTheResultDetail(), onTheHome);
}

// The result waits for the player for a day from the battle's start, and then gives way to the next battle.
// Whatever the battle's end, the result and the buttons under it stand whole above the footer at first sight, or wholly
// under it where a scroll brings them: the footer cuts none of them in two.
TEST_F(EndedBattleJourney, EveryResultKeepsItsButtonsWholeAboveTheFooter) {
  struct Ending {
    const char* word;
    int judge;
    bool mvps;
  };
  const Ending endings[] = {{"result_win", 1, true},   {"result_win", 1, false}, {"result_lose", 2, true},
                            {"result_lose", 2, false}, {"result_draw", 0, true}, {"result_draw", 0, false}};
  std::int64_t later = 0;
  for (const Ending& ending : endings) {
    const std::string where = Format("{0} {1}", ending.word, ending.mvps ? "with MVPs" : "without");
    // Each a battle of its own, a minute after the last, which the page has not shown yet.
    later += 60;
    for (const int side : {11, 12}) {
      server["guild_battle_histories"].At(side).Set(
          {{"judge", side == 11 || ending.judge == 0 ? ending.judge : 3 - ending.judge},
           {"start_at", server.World().Now() - 3 * 3600 + later},
           {"front_mvp_user_id", ending.mvps ? server::Value(side == 11 ? 7 : 11) : server::Value()},
           {"back_mvp_user_id", ending.mvps ? server::Value(side == 11 ? 5 : 12) : server::Value()}});
    }
    isMoving = true;
    OpenPage<GuildBattlePreparePage>().Sees(Target(ending.word).In("afterLayout")).Wait(1);
    isMoving = false;
    if (later == 60 * 3) player.Shot("guildbattle/result_lose_mvps");
    EXPECT_GE(ExpectButtonsWholeAboveTheFooter(where), 3) << where << ": the result's own buttons";
  }
}

TEST_F(EndedBattleJourney, TheResultWaitsADayFromTheBattlesStart) {
  const auto startedAgo = [&](std::int64_t seconds) {
    for (const int side : {11, 12})
      server["guild_battle_histories"].At(side)["start_at"] = server.World().Now() - seconds;
  };
  startedAgo(86'400);
  player.Tap("startButton");
  WaitForPage<HomeQuestPage>().Sees("タップして閉じる").Wait(1.5f).TapAt({360, 640});
  player.Sees("今回はコイツをやるのニャ!!").Wait(3).TapAt({360, 640});
  player.WaitFor([&] { return !player.CanSee("今回はコイツをやるのニャ!!"); });
  player.Tap("battleButton").Sees("次のバトル").DoesNotSee("result_win");

  // A minute short of the day.
  startedAgo(86'400 - 60);
  player.Tap("buttonHome").Tap("battleButton").Sees("result_win");
}

TEST_F(LastMinutesJourney, ABattlePastItsLossTimeShowsItsResultAtOnce) {
  StartGame();
  // Past the end and the minute of loss time: the server has counted it then.
  SkipTime(TimeSpan::FromSeconds(6 * 60 + 60 + 1));
  player.Tap("battleButton").Sees("afterTitleLabel").Sees("frontMvpRoot").Sees("消費AP");
  EXPECT_FALSE(player.CanSee("バトルの結果を集計しています。"));
}

// The guild's dragon break strikes the enemy's whole front line down as the last minutes run out: the result's detail
// counts those faints with every blow's, as the battle's log tells them (it read 3 beside five members fainted).
TEST_F(LastMinutesJourney, TheResultCountsTheFaintsOfTheGuildsBreak) {
  StartGame();
  server::World& world = server.World();
  server::Row& match = server["guild_battle_matches"].At(11);
  for (server::Row& seat : server::battle::SeatsOf(world, server["guild_battle_matches"].At(12))) {
    if (server::battle::IsFrontSeat(world, seat)) seat["hp"] = 1;
  }
  match["_heart_finished"] = true;
  server::battle::InvokeHeart(world, match, server::battle::SeatsOf(world, match)[0], 1);
  server::battle::Advance(world, match, match["heart_start_at"].Int() + match["heart_latency_secs"].Int());
  SkipTime(TimeSpan::FromSeconds(6 * 60 + 60 + 1));
  const server::Row& history = server["guild_battle_histories"].AtBy({{"guild_battle_id", 11}, {"guild_id", 1}});
  EXPECT_GE(history["stun_count"].Int(), server::battle::kFrontCount);
  player.Tap("battleButton").Sees("afterTitleLabel").Wait(1).Shot("guildbattle/last_result");
  player.Tap("バトル履歴").Sees("HistoryHeading").Tap(Target("詳細").In("HistoryTable"));
  player.Sees("バトル結果詳細").Sees("気絶させた回数").Shot("guildbattle/last_result_detail");
  EXPECT_EQ(player.Find("guildStunCountLabel")->Get<Label>()->Text(), std::to_string(history["stun_count"].Int()));
}

// A device in London, where the game's early slots fall on the day before: once the running battle is over, the
// header counts to the day's first slot tomorrow, never below zero.
TEST_F(LastMinutesAbroadJourney, AfterTheBattleTheHeaderCountsToTomorrowsFirstSlot) {
  const server::Time now = server.World().Now();
  server["guild_battle_schedules"].At(2)["start_at_time"] = now - 6 * 3600;
  server["guild_battle_schedules"].At(2)["end_at_time"] = now - 6 * 3600 + 1800;
  server["guild_battle_schedules"].At(3)["start_at_time"] = now - 3 * 3600;
  server["guild_battle_schedules"].At(3)["end_at_time"] = now - 3 * 3600 + 1800;
  StartGame();
  SkipTime(TimeSpan::FromSeconds(6 * 60 + 60 + 5));
  player.Wait(2);
  const Ref<Label> left = World::Find("battleStartTimeLabel")->Get<Label>();
  ASSERT_TRUE(left);
  // 4:00 in Tokyo tomorrow, from 10:07.
  EXPECT_TRUE(left->Text().starts_with("17:5")) << left->Text();
  EXPECT_EQ(left->Text().find('-'), std::string::npos) << left->Text();
}

// The header counts to the battle that the guild will fight: the one called off, 20 minutes away, is not it.
TEST_F(CancelledBattleJourney, TheHeaderCountsToTheNextSlotsBattle) {
  StartGame().Wait(1);
  const Ref<Label> left = World::Find("battleStartTimeLabel")->Get<Label>();
  ASSERT_TRUE(left);
  // Hours, minutes and seconds: the next slot of the day lies hours away.
  EXPECT_EQ(std::ranges::count(left->Text(), ':'), 2) << left->Text();
  EXPECT_FALSE(left->Text().starts_with("0:")) << left->Text();
  player.Shot("guildbattle/cancelled_header");
}

TEST_F(CancelledBattleJourney, OpensTheNoContestPage) {
  StartGame().Tap("battleButton");
  player.WaitFor([] { return PageManager::IsCurrentPage<WebViewPage>(); });
  EXPECT_EQ(PageManager::GetCurrentPageObject()->Get<WebViewPage>()->WebViewUrl(), server.Url() + "nocontest.html");
  player.WaitFor([&] { return server.Count("nocontest.html") == 1; });
}

}  // namespace
}  // namespace olvane
