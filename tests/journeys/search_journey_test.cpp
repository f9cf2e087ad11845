#include <random>
#include <set>

#include "deck/screens.h"
#include "engine/controls/button.h"
#include "engine/controls/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "guild/guild_page.h"
#include "guild/screens.h"
#include "guild/search/guild_search_popup.h"
#include "guild/search/recruit_popup.h"
#include "guild/search/rookie_user_search_item_ctrl.h"
#include "guild/search/screens.h"
#include "guild/search/user_search_item_ctrl.h"
#include "home/screens.h"
#include "model/missions/mission.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "social/profile/screens.h"
#include "tests/resilience/resilience_test.h"
#include "tests/support/drawn_over.h"
#include "tests/support/journey_test.h"
#include "tests/support/world_figures.h"

namespace olvane {
namespace {

// The recruiting board with a dozen more guilds, all of the atmosphere まったり, and rookies who look for a guild.
class SearchJourney : public JourneyTest {
 protected:
  SearchJourney() : JourneyTest("recruiting") {}

  // The ready-made player leads a guild of eight; here another member leads it.
  void StepDownAsMaster() {
    server.Member(1)["leader"] = false;
    server.Member(2)["leader"] = true;
  }
};

TEST_F(SearchJourney, JoiningAGuildFoundByItsMoodAfterPagingThroughTheResults) {
  StepDownAsMaster();
  StartGame().Tap("menuButton").Tap("ギルド検索");
  WaitForPage<GuildSearchTopPage>().Shot("search/top");
  player.Tap("ギルドを探す");
  WaitForPage<GuildSearchPage>().Sees("ギルド検索").Shot("search/results");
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
  player.Tap("閉じる");
  WaitForPage<GuildPage>().Sees("風見鶏の宿").Shot("search/joined_guild");
  // The history was cleared: back leads home, not to the search.
  player.Back();
  WaitForPage<HomeQuestPage>();
}

TEST_F(SearchJourney, AMasterOfAGuildWithMembersCannotRegisterAsLookingForAGuild) {
  OpenPage<GuildSearchTopPage>().Tap("メンバー登録する").Tap("登録する");
  player.Sees("マスターを引き継がないと、メンバー登録できません。").Tap("閉じる");
  EXPECT_EQ(server.Count("my/register_search"), 0);
}

TEST_F(SearchJourney, RegisteringAsLookingForAGuildThenDenyingAnInvitationAndWithdrawing) {
  StepDownAsMaster();
  OpenPage<GuildSearchTopPage>();
  player.Tap("メンバー登録する").Tap("FirstAppealLabel").Tap("バトル皆勤");
  player.Tap("AppealInput").Type("AppealInput", "夜の試合に\n毎日出られます！").Shot("search/register");
  player.Sees("14").Tap("登録する").Sees("登録しました。").Shot("search/registered_message").Tap("閉じる");
  EXPECT_EQ(server.Last("my/register_search").Field("text"), "夜の試合に 毎日出られます！");
  EXPECT_EQ(server.Last("my/register_search").Field("first_appeal_id"), "2");
  WaitForPage<GuildSearchTopPage>().Sees("25UserSearchItem_1").Sees("バトル皆勤").Shot("search/registered");
  // The player's own card reads its two powers apart as every player's card does.
  player.Sees(Target("総戦力").In("25UserSearchItem_1")).Sees(Target("希望総戦力").In("25UserSearchItem_1"));
  // The card's 編集 opens the registration again, as it was sent.
  player.Tap(Target("profileButton").In("25UserSearchItem_1"));
  player.WaitFor([] { return World::FindComponent<RegistUserSearchPopup>() != nullptr; });
  EXPECT_EQ(player.Find("AppealInput")->Get<Input>()->Value().Typed(), "夜の試合に 毎日出られます！");
  EXPECT_EQ(player.Find("FirstAppealLabel")->Get<Label>()->Text(), "バトル皆勤");
  player.Back().WaitFor([] { return World::FindComponent<RegistUserSearchPopup>() == nullptr; });

  player.Tap("他ギルドからの勧誘");
  WaitForPage<GuildSearchPage>().Sees("他ギルドからの勧誘").Sees("スライム同好会").Shot("search/scouted");
  EXPECT_EQ(server.Count("guilds/scouted"), 2);
  player.Tap(Target("否認する").In("21GuildSearchItem_00001")).Sees("からの勧誘を否認しますか？").Tap("決定");
  player.Sees("勧誘を否認しました。").Tap("閉じる");
  WaitForPage<GuildSearchPage>().Sees("21GuildSearchItem_00001").DoesNotSee("21GuildSearchItem_00002");
  EXPECT_EQ(server.Count("guilds/deny_scout"), 1);

  player.Tap("トップ");
  WaitForPage<GuildSearchTopPage>().ScrollTo("登録を取り消す").Tap("登録を取り消す").Tap("決定");
  WaitForPage<GuildSearchTopPage>().Sees("メンバー登録する").DoesNotSee("25UserSearchItem_1");
  EXPECT_EQ(server.Count("my/hide_search"), 1);
}

// A decision that opens its own page again (an invitation refused, another guild drawn, a registration sent) leaves the
// way back as it was: Back leads to the board, the board's badge counting the invitation left, and from there home.
TEST_F(SearchJourney, BackAfterADecisionThatOpensItsPageAgainLeadsWhereItLedBefore) {
  StepDownAsMaster();
  const auto invitations = [&] {
    if (!player.CanSee("scountedsButtonBadgeText")) return std::string("none");
    return player.Find("scountedsButtonBadgeText")->Get<Label>()->PlainText();
  };
  StartGame().Tap("menuButton").Tap("ギルド検索");
  WaitForPage<GuildSearchTopPage>();
  EXPECT_EQ(invitations(), "2");
  player.Tap("他ギルドからの勧誘");
  WaitForPage<GuildSearchPage>().Sees("21GuildSearchItem_00002");
  player.Tap(Target("否認する").In("21GuildSearchItem_00001")).Tap("決定").Sees("勧誘を否認しました。").Tap("閉じる");
  WaitForPage<GuildSearchPage>().Sees("21GuildSearchItem_00001").DoesNotSee("21GuildSearchItem_00002");
  player.Back();
  WaitForPage<GuildSearchTopPage>().Wait(0.5f).Shot("search/board_after_refusal");
  EXPECT_EQ(invitations(), "1");

  player.Tap("おすすめギルド");
  WaitForPage<GuildSearchPage>().Sees("21GuildSearchItem_00001");
  player.Tap("別のギルドを見る");
  player.WaitFor([&] { return server.Count("guilds/recommended_guild") == 2; });
  WaitForPage<GuildSearchPage>().Sees("21GuildSearchItem_00001");
  player.Back();
  WaitForPage<GuildSearchTopPage>();

  player.Tap("メンバー登録する").Tap("登録する").Sees("登録しました。").Tap("閉じる");
  WaitForPage<GuildSearchTopPage>().Sees("25UserSearchItem_1");
  player.Back();
  WaitForPage<HomeQuestPage>().Wait(1);

  player.Tap("menuButton").Tap("ギルド検索");
  WaitForPage<GuildSearchTopPage>().ScrollTo("登録を取り消す").Tap("登録を取り消す").Tap("決定");
  player.WaitFor([&] { return server.Count("my/hide_search") == 1; });
  WaitForPage<GuildSearchTopPage>().Sees("メンバー登録する").DoesNotSee("25UserSearchItem_1").Wait(1);
  player.Back();
  WaitForPage<HomeQuestPage>();
}

// So do a master's decisions on the board: the guild's recruitment sent, and then withdrawn from its card.
TEST_F(SearchJourney, BackAfterARecruitmentSentOrWithdrawnLeadsWhereItLedBefore) {
  StartGame().Tap("menuButton").Tap("ギルド検索");
  WaitForPage<GuildSearchTopPage>();
  player.Tap("メンバーを集める").Tap("メンバーを募集する");
  player.Type("AppealInput", "毎晩みんなで作戦会議！").Tap("登録する");
  player.Sees("メンバー募集条件を登録しました。").Tap("閉じる");
  WaitForPage<GuildSearchTopPage>().Sees("毎晩みんなで作戦会議！");
  player.ScrollTo("取り消し").Tap("取り消し").Tap("決定");
  player.WaitFor([&] { return server.Count("my_guilds/hide_guild") >= 1; });
  EXPECT_EQ(server.Count("my_guilds/hide_guild"), 1);
  WaitForPage<GuildSearchTopPage>().DoesNotSee("毎晩みんなで作戦会議！").Wait(1);
  player.Back();
  WaitForPage<HomeQuestPage>();
}

// An invitation is taken from its row: the player asks to join the guild that sent it.
TEST_F(SearchJourney, AnInvitationIsTakenFromItsRow) {
  StepDownAsMaster();
  OpenPage<GuildSearchTopPage>().Tap("他ギルドからの勧誘");
  WaitForPage<GuildSearchPage>().Sees("スライム同好会");
  player.Tap(Target("JoinButton").In("21GuildSearchItem_00001")).Sees("しますか？").Tap("決定");
  player.WaitFor([&] { return server.Count("guilds/join") == 1; });
  player.Sees("しました。").Tap("閉じる");
}

TEST_F(SearchJourney, ARookiesOwnCardShowsTheirStatisticsAndRankings) {
  StepDownAsMaster();
  server.Me()["is_rookie"] = true;
  server["user_searches"].Insert({{"user_id", 1}, {"first_mood_id", 2}, {"first_appeal_id", 1}});
  server["user_rookie_searches"].Insert({{"user_id", 1},
                                         {"max_atk_dfn_sum", 12000},
                                         {"max_atk_dfn_sum_ranking", 4},
                                         {"max_damage", 30000},
                                         {"max_damage_ranking", 7},
                                         {"max_yell", 9000},
                                         {"max_yell_ranking", 5},
                                         {"max_yell_count", 12},
                                         {"max_yell_count_ranking", 3},
                                         {"attend_count", 2}});
  // The deck's power is above the limit of the bonus: no battle power, and the plain power sits lower.
  OpenPage<GuildSearchTopPage>()
      .ScrollTo("25UserSearchItem_1")
      .Sees("4位")
      .DoesNotSee("バトル時")
      .Shot("search/rookie_card");
}

TEST_F(SearchJourney, SearchingPlayersByAppealAndAttendanceKeepsTheConditionsForTheNextVisit) {
  OpenPage<UserSearchPage>();
  WaitForPage<UserSearchPage>();
  EXPECT_EQ(server.Count("guilds/search_users"), 1);
  player.Tap("条件を変更").Tap("FirstAppealLabel").Tap("バトル皆勤").Tap("第二試合");
  player.Shot("search/user_conditions").Tap("検索");
  player.WaitFor([&] { return server.Count("guilds/search_users") == 2; });
  EXPECT_EQ(server.Last("guilds/search_users").Field("first_appeal_id"), "2");
  EXPECT_EQ(server.Last("guilds/search_users").Field("high_attend2"), "1");
  EXPECT_EQ(server.Last("guilds/search_users").Field("page"), "1");

  // The next visit searches with them, and the popup shows them again.
  OpenPage<GuildSearchTopPage>();
  OpenPage<UserSearchPage>();
  player.WaitFor([&] { return server.Count("guilds/search_users") == 3; });
  EXPECT_EQ(server.Last("guilds/search_users").Field("first_appeal_id"), "2");
  player.Tap("条件を変更").Sees("バトル皆勤");

  // A choice backed out of with キャンセル is neither searched nor kept.
  player.Tap("FirstAppealLabel").Tap("指定無し").Tap("キャンセル");
  player.WaitFor([] { return !PopupManager::IsPopupShowing(); });
  OpenPage<GuildSearchTopPage>().Tap("メンバーを集める").Tap("プレイヤーを探す");
  player.WaitFor([&] { return server.Count("guilds/search_users") == 4; });
  EXPECT_EQ(server.Last("guilds/search_users").Field("first_appeal_id"), "2");
  player.Tap("条件を変更").Sees("バトル皆勤");
}

// The test's own opening of a page is no touch of the player's: the search that it sends after a choice backed out of
// with キャンセル asks for the conditions kept, not for those that the closed popup showed at its last touch.
TEST_F(SearchJourney, APageThatTheTestOpensAfterACancelledChoiceSearchesWithTheKeptConditions) {
  OpenPage<UserSearchPage>();
  WaitForPage<UserSearchPage>();
  player.Tap("条件を変更").Tap("FirstAppealLabel").Tap("バトル皆勤").Tap("検索");
  player.WaitFor([&] { return server.Count("guilds/search_users") == 2; });
  player.Tap("条件を変更").Tap("FirstAppealLabel").Tap("指定無し").Tap("キャンセル");
  player.WaitFor([] { return !PopupManager::IsPopupShowing(); });
  OpenPage<UserSearchPage>();
  player.WaitFor([&] { return server.Count("guilds/search_users") == 3; });
  EXPECT_EQ(server.Last("guilds/search_users").Field("first_appeal_id"), "2");
}

TEST_F(SearchJourney, RecruitingThenScoutingAPlayerFoundByIdAndGreetingThem) {
  OpenPage<GuildSearchTopPage>().Tap("メンバーを集める").Tap("メンバーを募集する");
  player.Tap("FirstMoodLabel").Tap("わいわい").Type("AppealInput", std::string(101, 'a')).Tap("登録する");
  player.Sees("アピールポイントが100文字を超えています。").Tap("閉じる");
  EXPECT_EQ(server.Count("my_guilds/register_guild"), 0);
  player.Type("AppealInput", "毎晩みんなで作戦会議！").Tap("登録する");
  player.Sees("メンバー募集条件を登録しました。").Tap("閉じる");
  EXPECT_EQ(server.Last("my_guilds/register_guild").Field("first_mood_id"), "2");
  EXPECT_EQ(server.Last("my_guilds/register_guild").Field("needed_level_id"), "0");
  WaitForPage<GuildSearchTopPage>()
      .Sees("21GuildSearchItem_1")
      .Sees("毎晩みんなで作戦会議！")
      .Shot("search/recruiting");
  // The recruitment's card opens its conditions again to edit, and its guild's page.
  player.Tap(Target("編集").In("21GuildSearchItem_1"));
  player.WaitFor([] { return World::FindComponent<RecruitPopup>() != nullptr; });
  EXPECT_EQ(player.Find("AppealInput")->Get<Input>()->Value().Typed(), "毎晩みんなで作戦会議！");
  EXPECT_EQ(player.Find("FirstMoodLabel")->Get<Label>()->Text(), "わいわい");
  player.Back().WaitFor([] { return World::FindComponent<RecruitPopup>() == nullptr; });
  player.Tap(Target("GuildInfoButton").In("21GuildSearchItem_1"));
  WaitForPage<GuildPage>();
  EXPECT_TRUE(PageManager::GetCurrentPage()->Get<GuildPage>()->isMyGuild());
  player.Back();
  WaitForPage<GuildSearchTopPage>().Tap("guildSearchButton").Sees("おすすめギルド");
  EXPECT_FALSE(player.CanSee("プレイヤーを探す")) << "the board's tab turns back to the guilds' view";
  player.Tap("メンバーを集める");

  player.Tap("プレイヤーを探す");
  WaitForPage<UserSearchPage>().Sees("23UserSearchItem_0001").Shot("search/users");
  // The card's two powers read apart: the player's own under 総戦力, and the band wished of a guild.
  player.Sees(Target("総戦力").In("23UserSearchItem_0001")).Sees(Target("希望総戦力").In("23UserSearchItem_0001"));
  // A found player's プロフィール opens his profile, and the way back the list.
  const Ref<UserSearchItemCtrl> first = player.Find("23UserSearchItem_0001")->Get<UserSearchItemCtrl>();
  ASSERT_TRUE(first);
  const std::int64_t found = first->UserId();
  player.Tap(Target("profileButton").In("23UserSearchItem_0001"));
  WaitForPage<ProfilePage>();
  EXPECT_EQ(server.Last("users/show").Field("user_id"), std::to_string(found));
  player.Back();
  WaitForPage<UserSearchPage>().Tap("IDで探す").Tap("SearchButton").Sees("条件を変更");
  EXPECT_FALSE(player.CanSee("SearchUserIdLable")) << "the conditions' tab hides the look-up by id";
  // A player's id is digits: the field keeps the digits of what is typed, the full-width ones of an input method
  // among them, and the look-up asks for those alone.
  player.Tap("IDで探す").Type("SearchUserIdLable", "1 OR 1=1;--'");
  EXPECT_EQ(player.Find("SearchUserIdLable")->Get<Input>()->Value().Typed(), "111");
  player.Type("SearchUserIdLable", "１０００００021号").Tap("検索");
  player.ScrollTo("25UserSearchItem_1").Sees("ルリ").Shot("search/user_by_id");
  EXPECT_EQ(server.Last("users/find").Field("id"), "100000021");

  player.Tap(Target("scoutButton").In("25UserSearchItem_1")).Sees("ルリを勧誘しますか？").Shot("search/confirm_scout");
  player.Tap(Target("scoutButton").In("userRoot"));
  // What the dialog reports is done: its other button closes, and says so.
  player.Sees("ルリを勧誘しました。").Sees("閉じる").DoesNotSee("キャンセル").Shot("search/scouted_player");
  EXPECT_EQ(server.Last("my_guilds/scout").Field("user_id"), "21");
  player.Tap("あいさつする");
  player.WaitFor([&] { return server.Count("users/hello") == 1; });
  EXPECT_EQ(server.Last("users/hello").Field("user_id"), "21");
  player.Wait(1).Shot("search/greeted").Tap("閉じる");

  // The row says that the invitation went out and takes no second, nor does the row of a new look-up.
  const auto scoutButton = [&] { return player.Find(Target("scoutButton").In("25UserSearchItem_1"))->Get<Button>(); };
  player.Sees(Target("勧誘済み").In("25UserSearchItem_1")).Shot("search/scouted_row");
  EXPECT_FALSE(scoutButton()->Interactable());
  player.Tap("検索").Wait(1).ScrollTo("25UserSearchItem_1");
  EXPECT_FALSE(scoutButton()->Interactable());
  EXPECT_EQ(server.Count("my_guilds/scout"), 1);
  // A start later the row offers it again, and the server says that the invitation still waits.
  const std::int64_t scouts = server["guild_user_scouts"].Count({{"scouted_user_id", 21}});
  player.Restart();
  StartGame();
  OpenPage<UserSearchPage>().Tap("IDで探す").Type("SearchUserIdLable", "100000021").Tap("検索");
  player.ScrollTo("25UserSearchItem_1").Tap(Target("scoutButton").In("25UserSearchItem_1"));
  player.Tap(Target("scoutButton").In("userRoot")).Sees("すでに勧誘しています。").Tap("閉じる");
  EXPECT_EQ(server["guild_user_scouts"].Count({{"scouted_user_id", 21}}), scouts);
  EXPECT_FALSE(player.CanSee("ルリを勧誘しました。"));
}

// A player invited from his profile, opened from the list, is invited on the list too when the player comes back: his
// card takes no second invitation. Each card says how long ago its player was last seen as the clock stands, as the
// question that it opens does, minutes after the list came.
TEST_F(SearchJourney, AnInvitationFromAProfileShowsOnTheCardOfTheListItWasOpenedFrom) {
  OpenPage<UserSearchPage>();
  WaitForPage<UserSearchPage>().Sees("23UserSearchItem_0001");
  const auto row = [&](const char* name) { return player.Find(name)->Get<UserSearchItemCtrl>(); };
  const auto scoutButton = [&](const char* name) { return player.Find(Target("scoutButton").In(name))->Get<Button>(); };
  const auto lastLogin = [&](const Target& where) { return player.Find(where)->Get<Label>()->Text(); };
  const std::int64_t invited = row("23UserSearchItem_0001")->UserId();
  const std::string name = server["users"].At(invited)["label"].Text();
  player.Tap(Target("profileButton").In("23UserSearchItem_0001"));
  WaitForPage<ProfilePage>().Sees(name).Tap("ギルドに勧誘").Sees("を勧誘しますか？").Tap("決定");
  player.Sees(name + "を勧誘しました。").DoesNotSee("キャンセル").Tap("閉じる");
  EXPECT_FALSE(player.Find("InviteGuildButton")->Get<Button>()->Interactable());
  player.Back();
  WaitForPage<UserSearchPage>().Sees("23UserSearchItem_0001");
  EXPECT_EQ(row("23UserSearchItem_0001")->UserId(), invited);
  player.Sees(Target("勧誘済み").In("23UserSearchItem_0001")).Shot("search/invited_from_profile");
  EXPECT_FALSE(scoutButton("23UserSearchItem_0001")->Interactable());
  EXPECT_EQ(server.Count("my_guilds/scout"), 1);

  const std::string before = lastLogin(Target("lastLoginLabel").In("23UserSearchItem_0002"));
  SkipTime(TimeSpan::FromMinutes(3));
  player.Wait(1.5f);
  const std::string after = lastLogin(Target("lastLoginLabel").In("23UserSearchItem_0002"));
  EXPECT_NE(after, before) << "the card still says how long ago it was when the list came";
  player.Tap(Target("scoutButton").In("23UserSearchItem_0002")).Sees("を勧誘しますか？");
  EXPECT_EQ(lastLogin(Target("lastLoginLabel").In("userRoot")), after);
}

// With the board's dozen guilds more, ten rated above the player's own, the ranking of ratings places every guild where
// its page does: the player's guild 11位, as its page says, and each row one below the guilds rated higher. The
// ranking read a table of the first ten guilds alone, and put the player's guild 4位.
TEST_F(SearchJourney, TheRatingRankingPlacesEachGuildWhereItsPageDoes) {
  OpenPage<GuildPage>();
  WaitForPage<GuildPage>().Sees(Target("11位").In("guildGradeBorderRoot"));
  player.ScrollTo(Target("ランキング").In("guildGradeBorderRoot")).Tap(Target("ランキング").In("guildGradeBorderRoot"));
  WaitForPage<WebViewPage>().Sees("レーティング順位").Sees("霧の渡し").Wait(0.5f);
  player.Shot("search/rating_ranking");
  std::set<std::int64_t> held;
  for (const Ref<Label>& label : World::FindComponents<Label>()) {
    // Each row's rating, beside its place and the guild that its link names.
    const std::optional<WebCell> cell = WebCellOf(*label->Object(), {"guilds/rating_rankings"});
    if (!cell || cell->column != 2 || cell->link.empty()) continue;
    const std::optional<std::int64_t> guildId = LinkQueryInt(cell->link, "guild_id");
    ASSERT_TRUE(guildId) << cell->link;
    const server::Row& guild = server["guilds"].At(*guildId);
    std::int64_t above = 0;
    for (const server::Row& other : server["guilds"].All()) {
      if (!other["apply_dummy_rating"].Bool() && other["rating"].Int() > guild["rating"].Int()) ++above;
    }
    EXPECT_EQ(cell->heading, std::to_string(above + 1) + "位") << guild["label"].Text();
    EXPECT_EQ(label->PlainText(), std::to_string(guild["rating"].Int())) << guild["label"].Text();
    held.insert(*guildId);
  }
  EXPECT_GT(held.size(), 11u) << "the ranking's rows were not read";
  EXPECT_TRUE(held.contains(1)) << "the player's guild, eleventh, is not ranked";
}

TEST_F(SearchJourney, NamesThatLookLikeMarkupShowAsTheyWereTyped) {
  StepDownAsMaster();
  server["users"].At(21)["label"] = "[00000000]ル[-]リ";
  OpenPage<UserSearchPage>().Tap("IDで探す").Type("SearchUserIdLable", "100000021").Tap("検索");
  player.ScrollTo("25UserSearchItem_1").Sees("[00000000]ル[-]リ");
  player.Tap(Target("scoutButton").In("25UserSearchItem_1")).Sees("[00000000]ル[-]リを勧誘しますか？");
  player.Tap(Target("scoutButton").In("userRoot")).Sees("[00000000]ル[-]リを勧誘しました。");
  player.Shot("search/markup_name_scouted").Tap("閉じる");

  // A guild's name and its appeal on the board, in the question before joining, and on the joined guild's page.
  constexpr char NAME[] = "[00000000]星屑[-]の丘";
  server["guilds"].At(21)["label"] = NAME;
  server["guild_searches"].FindOrInsert({{"guild_id", 21}})["appeal"] = "[FF0000]まったり[-]どうぞ";
  OpenPage<GuildSearchPage>().ScrollTo(NAME).Sees("[FF0000]まったり[-]どうぞ");
  player.Shot("search/markup_guild_name");
  player.Tap(Target("ApplyButton").Beside(NAME))
      .Sees(std::string(NAME) + "に加入しますか？")
      .Shot("search/markup_guild_join")
      .Tap("決定");
  player.Sees("に加入しました。").Tap("閉じる");
  WaitForPage<GuildPage>().Sees(NAME).Shot("search/markup_guild_joined");
}

// Players' comments and a guild's appeal of many lines end inside their plates, in a searched player's row, a
// rookie's and a guild's card on the board.
TEST_F(SearchJourney, CommentsAndAppealsOfManyLinesStayInsideTheirPlates) {
  StepDownAsMaster();
  for (server::Row& user : server["users"].All()) user["searched_caption"] = ManyLinedText();
  for (server::Row& search : server["guild_searches"].All()) search["appeal"] = ManyLinedText();
  const auto held = [&](const char* shot) {
    int seen = 0;
    for (const Ref<Label>& label : World::FindComponents<Label>()) {
      const Ref<SceneObject> plate = label->Object()->Parent()->FindById("commentLabelBGSprite");
      if (!plate || !label->Object()->ActiveInHierarchy() || !label->Text().starts_with("一行目")) continue;
      ++seen;
      EXPECT_TRUE(label->IsCut()) << shot;
      EXPECT_EQ(InkOutside(*label, *plate), "") << shot;
    }
    EXPECT_GT(seen, 0) << shot;
    player.Shot(shot);
  };
  OpenPage<UserSearchPage>().Tap("IDで探す").Type("SearchUserIdLable", "100000021").Tap("検索");
  player.ScrollTo("25UserSearchItem_1");
  held("search/many_lined_player");
  OpenPage<GuildSearchPage>().Sees("21GuildSearchItem_00001");
  held("search/many_lined_appeal");
  OpenPage<GuildSearchTopPage>().Tap("メンバーを集める").Tap("初心者を探す");
  WaitForPage<RookieUserSearchPage>().Sees("23UserSearchItem_0001");
  held("search/many_lined_rookie");
}

TEST_F(SearchJourney, SearchingRookiesByLevelKeepsTheConditionForTheNextVisit) {
  OpenPage<GuildSearchTopPage>().Tap("メンバーを集める").Tap("初心者を探す");
  WaitForPage<RookieUserSearchPage>().Sees("23UserSearchItem_0001").Shot("search/rookies");
  EXPECT_EQ(server.Last("guilds/search_rookies").Field("level"), "0");
  EXPECT_EQ(server.Last("guilds/search_rookies").Field("order"), "");

  player.Tap("条件を変更").Tap("rookieLevelLabel").Shot("search/rookie_level_picker").Tap("30以上");
  player.Shot("search/rookie_conditions").Tap("検索");
  player.WaitFor([&] { return server.Count("guilds/search_rookies") == 2; });
  EXPECT_EQ(server.Last("guilds/search_rookies").Field("level"), "30");
  player.Sees("ナナセ").DoesNotSee("イチカ").Shot("search/rookies_level30");
  // A rookie found is invited from his row, once the question is answered.
  const std::int64_t rookie = player.Find("23UserSearchItem_0006")->Get<RookieUserSearchItemCtrl>()->UserId();
  player.Tap(Target("scoutButton").In("23UserSearchItem_0006")).Sees("ナナセを勧誘しますか？");
  player.Tap(Target("scoutButton").In("userRoot")).Sees("ナナセを勧誘しました。").Tap("閉じる");
  EXPECT_EQ(server.Last("my_guilds/scout").Field("user_id"), std::to_string(rookie));

  // Rows go on counting from the five of the first search.
  player.Tap(Target("profileButton").In("23UserSearchItem_0006"));
  WaitForPage<ProfilePage>().Sees("ナナセ");
  OpenPage<RookieUserSearchPage>();
  player.WaitFor([&] { return server.Count("guilds/search_rookies") == 3; });
  EXPECT_EQ(server.Last("guilds/search_rookies").Field("level"), "30");

  // A choice backed out of with キャンセル is neither searched nor kept.
  player.Tap("条件を変更").Tap("rookieLevelLabel").Tap("指定無し").Tap("キャンセル");
  player.WaitFor([] { return !PopupManager::IsPopupShowing(); });
  OpenPage<GuildSearchTopPage>().Tap("メンバーを集める").Tap("初心者を探す");
  player.WaitFor([&] { return server.Count("guilds/search_rookies") == 4; });
  EXPECT_EQ(server.Last("guilds/search_rookies").Field("level"), "30");
}

// The damage, cheer and order pickers each give their choice to the search, and the popup opens on them again.
TEST_F(SearchJourney, SearchingRookiesByDamageAndCheerInTheOrderOfTheirCheers) {
  const auto text = [&](const char* id) { return player.Find(id)->Get<Label>()->Text(); };
  OpenPage<GuildSearchTopPage>().Tap("メンバーを集める").Tap("初心者を探す");
  WaitForPage<RookieUserSearchPage>().Sees("23UserSearchItem_0001");
  player.Tap("条件を変更").Tap("rookieMaxDamageLabel").Tap("100,000以上");
  player.Tap("rookieMaxYellLabel").Tap("50,000以上");
  player.Tap("rookieSearchOrderLabel").Tap("最大応援効果大きい順").Tap("検索");
  player.WaitFor([&] { return server.Count("guilds/search_rookies") == 2; });
  const server::Call sent = server.Last("guilds/search_rookies");
  EXPECT_EQ(sent.Field("max_damage"), "100000");
  EXPECT_EQ(sent.Field("max_yell"), "50000");
  EXPECT_EQ(sent.Field("order"), "max_yell");
  player.Sees("ユウ").Sees("ナナセ").DoesNotSee("イチカ").DoesNotSee("モモ");

  player.Tap("条件を変更");
  EXPECT_EQ(text("rookieMaxDamageLabel"), "100,000以上");
  EXPECT_EQ(text("rookieMaxYellLabel"), "50,000以上");
  EXPECT_EQ(text("rookieSearchOrderLabel"), "最大応援効果大きい順");
}

TEST_F(SearchJourney, AMasterCannotApplyAndAFailedMorePageIsAskedForAgain) {
  OpenPage<GuildSearchPage>();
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

TEST_F(SearchJourney, AClosedSortPopupKeepsItsTapsAndTheBackKeyPassesItBy) {
  OpenPage<GuildSearchTopPage>().Tap("ギルドを探す");
  WaitForPage<GuildSearchPage>().Tap("並び替え").Tap("平均Lv").Tap("昇順").Tap("閉じる");
  EXPECT_EQ(server.Count("guilds/search_guilds"), 1);
  player.Tap("並び替え").Shot("search/sort_reopened").Tap("決定");
  player.WaitFor([&] { return server.Count("guilds/search_guilds") == 2; });
  EXPECT_EQ(server.Last("guilds/search_guilds").Field("guild_search_order_id"), "6");
  // The hidden popup is no front popup for the back key.
  player.Sees("21GuildSearchItem_00006").Back();
  WaitForPage<GuildSearchTopPage>();
}

TEST_F(SearchJourney, ARookieMissionIsDescribedAndLeadsToWhereItIsDone) {
  SignIn();
  OpenPopup<RookieMissionDescriptionPopup>({.mission = Mission::Find(1003), .isCompleted = false});
  player.Sees("デッキを編成しよう").Sees("挑戦する").DoesNotSee("達成済みです！").Shot("search/rookie_mission");
  player.Tap("挑戦する");
  WaitForPage<DeckPage>();

  OpenPopup<RookieMissionDescriptionPopup>({.mission = Mission::Find(1001), .isCompleted = true});
  player.Sees("達成済みです！").DoesNotSee("挑戦する");
}

TEST_F(SearchJourney, RecommendationsShowOneGuildAndDrawAgain) {
  StepDownAsMaster();
  OpenPage<GuildSearchTopPage>().Tap("おすすめギルド");
  WaitForPage<GuildSearchPage>().Sees("おすすめギルド").Sees("21GuildSearchItem_00001").Shot("search/recommend");
  EXPECT_FALSE(player.CanSee("もっと見る")) << "one guild is recommended, and no more";
  player.DoesNotSee("21GuildSearchItem_00002").Tap("別のギルドを見る");
  player.WaitFor([&] { return server.Count("guilds/recommended_guild") == 2; });
  WaitForPage<GuildSearchPage>().Sees("21GuildSearchItem_00001");
}

// The sort button shows the order chosen, also on the next visit, which searches in that order.
TEST_F(SearchJourney, TheSortButtonShowsTheOrderChosenOnTheNextVisitToo) {
  const auto icon = [&] { return player.Find("sortButtonSprite")->Get<Sprite>()->SpriteName(); };
  OpenPage<GuildSearchPage>().Sees("21GuildSearchItem_00001");
  const std::string first = icon();
  player.Tap("並び替え").Tap("メンバー数").Tap("昇順").Tap("決定");
  player.WaitFor([&] { return server.Count("guilds/search_guilds") == 2; });
  const std::string chosen = icon();
  EXPECT_NE(chosen, first);
  OpenPage<GuildSearchTopPage>();
  OpenPage<GuildSearchPage>();
  player.WaitFor([&] { return server.Count("guilds/search_guilds") == 3; });
  EXPECT_EQ(icon(), chosen);
  EXPECT_EQ(server.Last("guilds/search_guilds").Field("guild_search_order_id"), "8");
}

// The conditions chosen are searched for and kept: the next opening shows them again. The order chosen there serves
// that search only, and a player who never chose one opens on the newest registrations first.
TEST_F(SearchJourney, TheConditionsChosenAreSearchedAndShownAgainOnTheNextOpening) {
  const auto text = [&](const char* id) { return player.Find(id)->Get<Label>()->Text(); };
  OpenPage<GuildSearchTopPage>().Tap("ギルドを探す");
  WaitForPage<GuildSearchPage>().Tap("条件を変更");
  EXPECT_EQ(text("usersCountLabel"), "指定無し");
  player.Tap("usersCountLabel").Tap("2人以上").Tap("RookieLabel").Tap("NG").ScrollTo("OrderLabel");
  EXPECT_EQ(text("OrderLabel"), "登録が新しい順");
  player.Tap("OrderLabel").Tap("人数多い順");
  // Each other condition takes its first choice past 指定無し, the second mood the one after the first's.
  using Items = BaseSearchPopup::TextItems& (BaseSearchPopup::*)();
  const std::pair<std::string, Items> others[] = {{"RankLabel", &BaseSearchPopup::GradeItems},
                                                  {"ratingLabel", &BaseSearchPopup::RatingItems},
                                                  {"ApprovalLabel", &BaseSearchPopup::AutoApprovalItems},
                                                  {"atkDfnSumLabel", &BaseSearchPopup::AtkDfnSumItems},
                                                  {"battlePositionLabel", &BaseSearchPopup::NeededBattlePositions},
                                                  {"stayTermLabel", &BaseSearchPopup::StayTerms},
                                                  {"FirstMoodLabel", &BaseSearchPopup::MoodItems},
                                                  {"SecondMoodLabel", &BaseSearchPopup::MoodItems}};
  std::vector<std::string> picked;
  for (const auto& [label, items] : others) {
    const std::vector<std::string> texts = (*World::FindComponent<GuildSearchPopup>().*items)().Values();
    picked.push_back(texts.at(label == "SecondMoodLabel" ? 2 : 1));
    player.ScrollTo(label).Tap(label).Tap(picked.back());
    EXPECT_EQ(text(label.c_str()), picked.back()) << label;
  }
  player.Tap("検索").WaitFor([&] { return server.Count("guilds/search_guilds") == 2; });
  EXPECT_EQ(server.Last("guilds/search_guilds").Field("needed_users_count_id"), "6");
  EXPECT_EQ(server.Last("guilds/search_guilds").Field("rookie"), "2");
  EXPECT_EQ(server.Last("guilds/search_guilds").Field("guild_search_order_id"), "7");

  player.Restart();
  OpenPage<GuildSearchTopPage>().Tap("ギルドを探す");
  WaitForPage<GuildSearchPage>().Tap("条件を変更").Shot("search/conditions_again");
  EXPECT_EQ(text("usersCountLabel"), "2人以上");
  EXPECT_EQ(text("RookieLabel"), "NG");
  for (std::size_t i = 0; i < std::size(others); ++i) {
    player.ScrollTo(others[i].first);
    EXPECT_EQ(text(others[i].first.c_str()), picked[i]) << others[i].first;
  }
  player.ScrollTo("OrderLabel");
  EXPECT_EQ(text("OrderLabel"), "登録が新しい順");
  player.Tap("検索").WaitFor([&] { return server.Count("guilds/search_guilds") == 4; });
  EXPECT_EQ(server.Last("guilds/search_guilds").Field("needed_users_count_id"), "6");
  EXPECT_EQ(server.Last("guilds/search_guilds").Field("rookie"), "2");
  EXPECT_EQ(server.Last("guilds/search_guilds").Field("guild_search_order_id"), "1");

  // A choice backed out of with キャンセル is neither searched nor kept.
  player.Tap("条件を変更").Tap("usersCountLabel").Tap("指定無し").Tap("キャンセル");
  player.WaitFor([] { return !PopupManager::IsPopupShowing(); });
  EXPECT_EQ(server.Count("guilds/search_guilds"), 4);
  player.Restart();
  OpenPage<GuildSearchTopPage>().Tap("ギルドを探す");
  WaitForPage<GuildSearchPage>();
  player.WaitFor([&] { return server.Count("guilds/search_guilds") == 5; });
  EXPECT_EQ(server.Last("guilds/search_guilds").Field("needed_users_count_id"), "6");
  player.Tap("条件を変更");
  EXPECT_EQ(text("usersCountLabel"), "2人以上");
}

// Joined from the guild's own page, the player is among its members on that page while the welcome stands over it.
TEST_F(SearchJourney, AGuildJoinedFromItsPageCountsThePlayerUnderTheWelcome) {
  StepDownAsMaster();
  const std::int64_t before = server["guild_users"].Count({{"guild_id", 6}});
  OpenPage<GuildPage>({.guildId = 6}).Tap("AutoJoinButton").Sees("に加入しますか？").Tap("決定");
  player.Sees("に加入しました。").Wait(1).Shot("search/joined_from_its_page");
  EXPECT_EQ(player.Find("usersCountLabel")->Get<Label>()->PlainText(), std::to_string(before + 1));
  player.Tap("閉じる");
  WaitForPage<GuildPage>();
}

// The board's count of players waiting for approval follows a request refused on their page, as the player comes back
// to it.
TEST_F(SearchJourney, TheWaitingCountFollowsARequestRefused) {
  const auto waiting = [&] { return server["guild_user_requests"].Count({{"guild_id", 1}}); };
  ASSERT_EQ(waiting(), 2);
  OpenPage<GuildSearchTopPage>().Tap("メンバーを集める");
  EXPECT_EQ(player.Find("waitingSubmitButtonBadgeText")->Get<Label>()->PlainText(), "2");
  player.Tap("承認待ちプレイヤー");
  player.Tap(Target("拒否").In("request_000")).Tap("決定").Sees("否認しました。").Tap("閉じる");
  player.WaitFor([&] { return waiting() == 1; });
  player.Back();
  WaitForPage<GuildSearchTopPage>().Wait(0.5f).Shot("search/waiting_after_refusal");
  EXPECT_EQ(player.Find("waitingSubmitButtonBadgeText")->Get<Label>()->PlainText(), "1");
}

// So does its count of the guilds' scouts, for a player of no guild who turns one down: the board, hidden behind the
// list, follows the answer as a member's does.
TEST_F(SearchJourney, TheScoutsCountFollowsAScoutTurnedDownByAPlayerOfNoGuild) {
  server["guild_users"].EraseWhere({{"user_id", 1}});
  server["guilds"].At(1)["users_count"] = 7;
  const auto scouts = [&] { return server["guild_user_scouts"].Count({{"scouted_user_id", 1}}); };
  ASSERT_EQ(scouts(), 2);
  StartGame().Tap("menuButton").Tap("ギルド検索");
  WaitForPage<GuildSearchTopPage>();
  EXPECT_EQ(player.Find("scountedsButtonBadgeText")->Get<Label>()->PlainText(), "2");
  player.Tap("他ギルドからの勧誘");
  WaitForPage<GuildSearchPage>().Sees("スライム同好会");
  player.Tap(Target("否認する").In("21GuildSearchItem_00001")).Sees("からの勧誘を否認しますか？").Tap("決定");
  player.Sees("勧誘を否認しました。").Tap("閉じる");
  player.WaitFor([&] { return scouts() == 1; });
  player.Tap("トップ");
  WaitForPage<GuildSearchTopPage>().Wait(0.5f).Shot("search/scouts_after_refusal");
  EXPECT_EQ(player.Find("scountedsButtonBadgeText")->Get<Label>()->PlainText(), "1");
}

// A board on which no guild recruits says so on the first page of a search, and offers no more.
TEST_F(SearchJourney, ASearchThatFindsNoGuildSaysSo) {
  StepDownAsMaster();
  server["guild_searches"].Clear();
  OpenPage<GuildSearchTopPage>().Tap("ギルドを探す");
  WaitForPage<GuildSearchPage>().Sees("対象ギルドが見つかりませんでした。").Shot("search/none_found");
  EXPECT_FALSE(player.CanSee("もっと見る"));
}

// Random taps on the recruiting board's pages and popups, each stretch starting again on one of its tabs.
class SearchRandomTapsJourney : public ResilienceTest {
 protected:
  SearchRandomTapsJourney() : ResilienceTest("recruiting") {}

  std::mt19937 random{7};
};

TEST_F(SearchRandomTapsJourney, LeadToNoErrorAndNoDeadEnd) {
  server.Member(1)["leader"] = false;
  server.Member(2)["leader"] = true;
  const int stretches = IsFullRun() ? 40 : 6;
  for (int stretch = 0; stretch < stretches; ++stretch) {
    OpenPage<GuildSearchTopPage>({.memberSearch = stretch % 2 == 1}).Wait(1);
    for (int step = 0; step < 30; ++step) TapOnThePage(random);
    ASSERT_FALSE(HasFailure()) << "stretch " << stretch;
  }
  EXPECT_TRUE(FindsTheWayHome());
}

}  // namespace
}  // namespace olvane
