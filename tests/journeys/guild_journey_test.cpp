#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "base/format.h"
#include "common/chat/guild_chat_ctrl.h"
#include "deck/open/screens.h"
#include "engine/controls/button.h"
#include "engine/controls/input.h"
#include "engine/controls/scroll_view.h"
#include "engine/render/entry_pictures.h"
#include "engine/render/placement.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "framework/times.h"
#include "guild/guild_page.h"
#include "guild/master/screens.h"
#include "guild/member/list_item_member_ctrl.h"
#include "guild/position/screens.h"
#include "guild/requests/screens.h"
#include "guild/screens.h"
#include "guild/search/screens.h"
#include "guild/tutorial/screens.h"
#include "home/screens.h"
#include "model/guild/guild.h"
#include "model/guild/guild_message.h"
#include "model/guild/guild_position.h"
#include "model/guild/guild_user.h"
#include "model/guild/other_guild.h"
#include "model/guild/position.h"
#include "model/guild/rookie.h"
#include "model/preferences/setting_social.h"
#include "model/user/user.h"
#include "shell/chrome/common_header_ctrl.h"
#include "shell/links/page_link_util.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "shell/web/web_view_page.h"
#include "social/decoration/screens.h"
#include "social/profile/profile_page.h"
#include "social/profile/screens.h"
#include "tests/support/journey_test.h"
#include "tests/support/logged_errors.h"
#include "tests/support/target.h"

namespace olvane {
namespace {

using GuildJourney = JourneyTest;

void OpenLink(const std::string& key) { PageLinkUtil::Open(AcceptedPageLink(key)); }

// The tab counts every unread line that the talk fetched: the five newest show, and the footer says how many of the
// unread wait below them.
TEST_F(GuildJourney, TheTalksFooterSaysHowManyOfTheTabsUnreadLinesWaitBelow) {
  StartGame().Tap("buttonGuild").Sees("ギルドランク");
  const int unread = std::stoi(player.Find("chatBadgeLabel")->Get<Label>()->PlainText());
  ASSERT_GT(unread, 5) << "no unread line waits below the five shown";
  player.Tap("トーク").Sees("レイヴン");
  const std::string footer = Format("もっと見る（未読あと{0}件）", unread - 5);
  player.ScrollTo(footer).Shot("guild/talk_unread_below").Tap(footer).Wait(0.5f);
  EXPECT_FALSE(player.CanSee(footer));
}

TEST_F(GuildJourney, TalkingWithTextAndStamps) {
  StartGame().Tap("buttonGuild").Sees("ギルドランク").Shot("guild/info");
  player.Tap("トーク").Sees("レイヴン").Shot("guild/talk");
  EXPECT_EQ(server.Count("my_guilds/guild_messages"), 1);
  // The talk takes the page's room: the page rises until the field to write in stands in the upper half.
  EXPECT_GT(Placement(*player.Find("messageInput")).Bounds().min.y, 640);

  player.Type("messageInput", "  今夜もよろしく！  ").Tap("送信");
  player.WaitFor([&] { return server.Count("my_guilds/message") == 1; });
  EXPECT_EQ(server.Last("my_guilds/message").Field("text"), "今夜もよろしく！");
  EXPECT_EQ(server.Last("my_guilds/message").Field("stamp_id"), "0");
  player.WaitFor([&] { return player.Find("messageInput")->Get<Input>()->Value().empty(); });
  player.Sees("今夜もよろしく！").Shot("guild/talk_sent");

  player.Tap("stampButton").Sees("スタンプの使用履歴がありません").Shot("guild/stamp_history_empty");
  const auto boundsOf = [&](const char* id) { return Placement(*player.Find(id)).Bounds(); };
  const Rect emptyTab = boundsOf("ribbon");
  const Target second = Target("00001").In("stampGrid");
  player.Tap(Target("00001").In("stampGroupGrid")).Shot("guild/stamp_group");
  // The window stands still between a tab without stamps and one with pages of them.
  EXPECT_EQ(boundsOf("ribbon").min.y, emptyTab.min.y);
  player.Tap(second).Shot("guild/stamp_preview");
  // The preview leaves the header and the window's ribbon in sight.
  EXPECT_TRUE(boundsOf("previewView").Intersect(boundsOf("barRoot")).Empty());
  EXPECT_TRUE(boundsOf("previewView").Intersect(boundsOf("ribbon")).Empty());
  player.Tap(second);
  player.WaitFor([&] { return server.Count("my_guilds/message") == 2; });
  EXPECT_EQ(server.Last("my_guilds/message").Field("stamp_id"), "2");
  EXPECT_EQ(server.Last("my_guilds/message").Field("offset"), "0");
  // The stamp sent stands in the talk at once, as the line did.
  player.WaitFor([] {
    return std::ranges::any_of(World::FindComponents<ListGuildChatCtrl>(), [](const Ref<ListGuildChatCtrl>& row) {
      return row->Object()->ActiveInHierarchy() && row->Message()->StampId == 2 &&
             row->Message()->UserId == User::Me()->Id;
    });
  });
  player.Shot("guild/talk_stamp");
  EXPECT_EQ(Setting::Stamp::StampHistoryIds(), std::vector<std::int64_t>{2});

  player.Tap("stampButton").Shot("guild/stamp_history");
  EXPECT_TRUE(player.CanTap("00000"));
}

// A mate's face in the talk opens the mate's profile.
TEST_F(GuildJourney, AMatesFaceInTheTalkOpensHisProfile) {
  StartGame().Tap("buttonGuild").Tap("トーク").Sees("レイヴン");
  player.Tap(Target("userThumb").Beside("レイヴン"));
  WaitForPage<ProfilePage>().Sees("レイヴン");
  const server::Row* mate = server["users"].FindBy({{"label", "レイヴン"}});
  ASSERT_NE(mate, nullptr);
  EXPECT_EQ(server.Last("users/show").Field("user_id"), std::to_string(mate->Id()));
}

// A profile's answer that cannot be read, or that holds no player, is told as a failed connection, the guild's talk
// still standing.
TEST_F(GuildJourney, AProfilesAnswerThatCannotBeReadIsToldAsAFailedConnection) {
  StartGame().Tap("buttonGuild").Tap("トーク").Sees("レイヴン");
  AllowLoggedError("Cannot open Prefab/Page/ProfilePage");
  for (const bool holdsNone : {false, true}) {
    holdsNone ? server.Next("users/show").Body("\x80") : server.Next("users/show").Mistype();
    player.Tap(Target("userThumb").Beside("レイヴン"))
        .Sees("通信中にエラーが発生しました。時間をおいてから再度お試しください。")
        .Tap("閉じる");
    WaitForPage<GuildPage>().Sees("レイヴン");
  }
  player.Tap(Target("userThumb").Beside("レイヴン"));
  WaitForPage<ProfilePage>().Sees("レイヴン");
}

TEST_F(GuildJourney, TheHeadersGuildNameOpensTheGuildPage) {
  StartGame().Tap("guildNameLabel").Sees("ギルドランク");
  EXPECT_EQ(server.Count("guilds/show"), 1);
}

// The page left open over Monday's turn of the week, of the player's own guild or of another, asks for its guild again
// by itself: it shows the new week in the grade panel, and the term's figures beside it, as the page opened now would.
// Another guild's figures come with no other answer, and kept the old week until the page was opened again.
void ShowsTheNewWeekOnceItTurns(Player& player, TestServer& server, const std::function<void(TimeSpan)>& skipTime,
                                std::optional<std::int64_t> guildId) {
  const std::int64_t shown =
      guildId.value_or((*server["guild_users"].FindBy({{"user_id", server.Me().Id()}}))["guild_id"].Int());
  const auto shows = [&](std::initializer_list<const char*> labels) {
    player.ScrollTo(*labels.begin());
    std::string text;
    for (const char* label : labels) text += player.Find(label)->Get<Label>()->Text() + " ";
    return text;
  };
  const auto week = [&] { return shows({"winCountLabel", "loseCountLabel", "drawCountLabel"}); };
  const auto worlds = [&](const std::string& prefix) {
    const server::Row& summary = *server["guild_summaries"].FindBy({{"guild_id", shown}});
    std::string held;
    for (const char* count : {"wins", "loses", "draws"}) {
      held += std::to_string(summary[prefix + count + "_count"].Int()) + " ";
    }
    return held;
  };
  const auto inTheWorld = [&] { return worlds("weekly_"); };
  const std::string before = week();
  ASSERT_EQ(before, inTheWorld());
  ASSERT_NE(before, "0 0 0 ") << "the world's guild has fought this week";
  ASSERT_FALSE(before.ends_with(" 0 ")) << "the guild has drawn this week";
  const int asked = server.Count("guilds/show");
  player.Wait(2);
  EXPECT_EQ(server.Count("guilds/show"), asked) << "asked again within the week";
  // The guild asked for again answers late: between the turn and its answer the page already shows the new week.
  server.Next("guilds/show").Delay(3);
  // From Wednesday to the next Monday's 10:00.
  skipTime(TimeSpan::FromDays(5));
  player.WaitFor([&] { return server.Count("guilds/show") == asked + 1; }, 5);
  EXPECT_EQ(week(), "0 0 0 ") << "the new week, while its guild is still on the way";
  player.Wait(4);
  EXPECT_EQ(inTheWorld(), "0 0 0 ") << "a new week";
  EXPECT_EQ(week(), inTheWorld());
  player.ScrollTo("winCountLabel").Shot(guildId ? "guild/other_new_week" : "guild/own_new_week");
  EXPECT_EQ(shows({"currentWinLabel", "currentLoseLabel", "currentDrawLabel"}), worlds("current_"));
  if (guildId) EXPECT_EQ(server.Last("guilds/show").Int("guild_id"), *guildId);
  player.Wait(3);
  EXPECT_EQ(server.Count("guilds/show"), asked + 1) << "asked again before the next turn";
}

// The guild's latest battle, of the week that is to turn, ends in a draw that the new week must not keep.
void DrawsThisWeek(TestServer& server, std::int64_t guildId) {
  auto fought = server["guild_battle_histories"].Where({{"guild_id", guildId}});
  ASSERT_FALSE(fought.empty());
  std::ranges::max(fought, {}, [](const auto& battle) { return battle.get()["start_at"].Int(); })
      .get()
      .Set({{"judge", 0}});
}

// The rating's change is its last battle's, which a new week's results no longer hold: it says so beside the figure,
// and a guild whose last battle changed nothing says nothing.
TEST_F(GuildJourney, TheRatingsChangeSaysItIsTheLastBattlesThoughTheWeekHasNone) {
  // From Wednesday to the next Monday: the world's battles were last week's.
  SkipTime(TimeSpan::FromDays(5));
  StartGame().Tap("ギルド").Sees("ギルドランク").ScrollTo("ratingDiffLabel");
  std::string week;
  for (const char* count : {"winCountLabel", "loseCountLabel", "drawCountLabel"}) {
    week += player.Find(count)->Get<Label>()->Text() + " ";
  }
  EXPECT_EQ(week, "0 0 0 ");
  const std::int64_t guildId = (*server["guild_users"].FindBy({{"user_id", server.Me().Id()}}))["guild_id"].Int();
  const std::int64_t change = server["guilds"].At(guildId)["diff_rating"].Int();
  ASSERT_LT(change, 0) << "the guild's last battle was lost";
  player.Sees(Target(std::to_string(change)).In("ratingTable")).Sees(Target("前回").In("ratingTable"));
  player.Shot("guild/rating_change_last_battle");
  DrawsThisWeek(server, guildId);
  player.Back().Tap("ギルド").Sees("ギルドランク").ScrollTo("ratingLabel");
  EXPECT_FALSE(player.CanSee(Target("前回").In("ratingTable"))) << "a change of nothing named";
}

// The own guild's answer at the turn brings its talk too: the talk tab's badge counts a mate's line written meanwhile.
TEST_F(GuildJourney, TheOwnPageLeftOpenOverTheWeeksTurnShowsTheNewWeek) {
  const std::int64_t guildId = (*server["guild_users"].FindBy({{"user_id", server.Me().Id()}}))["guild_id"].Int();
  DrawsThisWeek(server, guildId);
  StartGame().Tap("ギルド").Sees("ギルドランク");
  const auto unread = [] {
    const Ref<SceneObject> page = PageManager::GetCurrentPageObject();
    return page->FindById("chatBadgeObj")->ActiveSelf()
               ? std::stoi(page->FindById("chatBadgeLabel")->Get<Label>()->Text())
               : 0;
  };
  const int before = unread();
  server.PauseActors();
  std::int64_t mate = 0;
  for (const server::Row& member : server["guild_users"].Where({{"guild_id", guildId}})) {
    if (member["user_id"].Int() != server.Me().Id()) mate = member["user_id"].Int();
  }
  ASSERT_NE(mate, 0);
  server["guild_messages"].Insert({{"guild_id", guildId},
                                   {"user_id", mate},
                                   {"text", "今週もよろしく"},
                                   {"stamp_id", 0},
                                   {"created_at", server.World().Now()}});
  ShowsTheNewWeekOnceItTurns(player, server, [this](TimeSpan span) { SkipTime(span); }, std::nullopt);
  EXPECT_EQ(unread(), before + 1);
}

TEST_F(GuildJourney, AnotherGuildsPageLeftOpenOverTheWeeksTurnShowsTheNewWeek) {
  DrawsThisWeek(server, 4);
  StartGame();
  OpenPage<GuildPage>({.guildId = 4}).Sees("紅蓮の牙");
  ShowsTheNewWeekOnceItTurns(player, server, [this](TimeSpan span) { SkipTime(span); }, 4);
}

// At the week's turn the page asks for its guild only once nothing stands in front of it: a popup open over it holds
// the ask back until it closes.
TEST_F(GuildJourney, ThePageAsksForItsGuildAtTheWeeksTurnOnceNothingStandsOverIt) {
  StartGame().Tap("ギルド").Sees("ギルドランク");
  player.Tap("menuButton");
  player.WaitFor([] { return PopupManager::GetPopupCount() > 0; });
  const int asked = server.Count("guilds/show");
  SkipTime(TimeSpan::FromDays(5));
  player.Wait(3);
  EXPECT_EQ(server.Count("guilds/show"), asked) << "asked under the popup";
  player.Back().WaitFor([] { return PopupManager::GetPopupCount() == 0; });
  player.WaitFor([&] { return server.Count("guilds/show") == asked + 1; }, 3);
}

// The guild asked for again at the turn is refused, or answered with another guild or with none: the page keeps the
// new week it showed at once, none of the old, and asks again at each turn that follows.
TEST_F(GuildJourney, APageLeftOpenOverTheWeeksTurnKeepsTurningThoughItsGuildIsRefusedOrAnsweredAmiss) {
  DrawsThisWeek(server, 4);
  StartGame();
  OpenPage<GuildPage>({.guildId = 4}).Sees("紅蓮の牙");
  const auto week = [&] {
    player.ScrollTo("winCountLabel");
    std::string text;
    for (const char* label : {"winCountLabel", "loseCountLabel", "drawCountLabel"}) {
      text += player.Find(label)->Get<Label>()->Text() + " ";
    }
    return text;
  };
  ASSERT_NE(week(), "0 0 0 ");
  ASSERT_FALSE(week().ends_with(" 0 ")) << "the guild has drawn this week";
  enum class Answer { Refused, AnotherGuild, NoGuild };
  // Each turn's ask, the first after the page opened, must come though the one before it came to nothing.
  TimeSpan toTheTurn = TimeSpan::FromDays(5);
  for (const Answer kind : {Answer::Refused, Answer::AnotherGuild, Answer::NoGuild}) {
    SCOPED_TRACE(kind == Answer::Refused ? "refused" : kind == Answer::AnotherGuild ? "another guild" : "no guild");
    const int asked = server.Count("guilds/show");
    if (kind == Answer::Refused) server.Next("guilds/show").Errors("ただいま混み合っています。");
    if (kind == Answer::AnotherGuild) {
      server.Next("guilds/show").Replace(server::Row{{"guild", server::Row{{"id", 5}, {"label", "白銀の盾"}}}});
    }
    if (kind == Answer::NoGuild) server.Next("guilds/show").Replace(server::Row{});
    SkipTime(toTheTurn);
    toTheTurn = TimeSpan::FromDays(7);
    if (kind == Answer::Refused) {
      player.Sees("ただいま混み合っています。").Tap("閉じる").Wait(1);
    } else {
      player.WaitFor([&] { return server.Count("guilds/show") == asked + 1; }, 5).Wait(1);
    }
    EXPECT_EQ(server.Count("guilds/show"), asked + 1);
    EXPECT_EQ(week(), "0 0 0 ");
    EXPECT_EQ(player.ScrollTo("GuildNameLabel").Find("GuildNameLabel")->Get<Label>()->Text(), "紅蓮の牙");
  }
  // The next week's turn asks again, as if nothing had gone wrong.
  const int asked = server.Count("guilds/show");
  SkipTime(TimeSpan::FromDays(7));
  player.WaitFor([&] { return server.Count("guilds/show") == asked + 1; }, 5);
}

// Another guild's page left open over the week's turn takes the term's figures that its guild's answer brings, as
// the page opened now would; an answer that brings no guild, or another guild, is taken for nothing, and the page
// keeps its own guild and what it showed.
TEST_F(GuildJourney, AnotherGuildsPageTakesOnlyItsOwnGuildsFiguresAtTheWeeksTurn) {
  DrawsThisWeek(server, 4);
  StartGame();
  // The server's rows of summaries are made again as the week turns.
  const auto summary = [&]() -> server::Row& { return server["guild_summaries"].AtBy({{"guild_id", 4}}); };
  const auto term = [&] {
    player.ScrollTo("currentWinLabel");
    std::string text;
    for (const char* label : {"totalWinLabel", "currentWinLabel", "currentLoseLabel"}) {
      text += player.Find(label)->Get<Label>()->Text() + " ";
    }
    return text;
  };
  const auto held = [&] {
    return fmt::format("{} {} {} ", summary()["wins_count"].Int(), summary()["current_wins_count"].Int(),
                       summary()["current_loses_count"].Int());
  };
  const auto turnsItsWeek = [&] {
    const int asked = server.Count("guilds/show");
    summary().Set({{"wins_count", summary()["wins_count"].Int() + 1},
                   {"current_wins_count", summary()["current_wins_count"].Int() + 1}});
    SkipTime(TimeSpan::FromDays(7));
    player.WaitFor([&] { return server.Count("guilds/show") == asked + 1; }, 5).Wait(2);
  };
  OpenPage<GuildPage>({.guildId = 4}).Sees("紅蓮の牙");
  turnsItsWeek();
  EXPECT_EQ(term(), held()) << "the term's figures of the guild's answer";
  for (const server::Row& answer :
       {server::Row{}, server::Row{{"guild", server::Row{{"id", 5}, {"label", "白銀の盾"}}}}}) {
    SCOPED_TRACE(answer["guild"].IsNull() ? "no guild" : "another guild");
    OpenPage<GuildPage>({.guildId = 4}).Sees("紅蓮の牙");
    const std::string shown = term();
    server.Next("guilds/show").Replace(answer);
    turnsItsWeek();
    EXPECT_EQ(term(), shown);
    EXPECT_EQ(player.ScrollTo("GuildNameLabel").Find("GuildNameLabel")->Get<Label>()->Text(), "紅蓮の牙");
  }
}

// The week turns at Monday's first moment, not an hour or a day on: the page left open keeps the ending week to
// Sunday's last minute and shows the new one in Monday's first.
TEST_F(GuildJourney, APageLeftOpenTurnsItsWeekAtMondaysMidnight) {
  DrawsThisWeek(server, 4);
  StartGame();
  OpenPage<GuildPage>({.guildId = 4}).Sees("紅蓮の牙");
  const auto week = [&] {
    player.ScrollTo("winCountLabel");
    std::string text;
    for (const char* label : {"winCountLabel", "loseCountLabel", "drawCountLabel"}) {
      text += player.Find(label)->Get<Label>()->Text() + " ";
    }
    return text;
  };
  const std::string before = week();
  ASSERT_NE(before, "0 0 0 ");
  const DateTime now = Times::Now();
  const int sinceMonday = (static_cast<int>(now.DayOfWeek()) + 6) % 7;
  const DateTime monday = DateTime(now.Date().Ticks()) + TimeSpan(7 - sinceMonday, 0, 0, 0);
  SkipTime(monday - now - TimeSpan::FromMinutes(1));
  player.Wait(2);
  EXPECT_EQ(week(), before) << "Sunday's last minute";
  SkipTime(TimeSpan::FromMinutes(1) + TimeSpan::FromSeconds(20));
  player.Wait(2);
  EXPECT_EQ(week(), "0 0 0 ") << "Monday's first minute";
}

// The own guild's page left open shows the guild's records that any answer brings once the server's have moved, as
// after a battle of the guild's: here a line sent in the talk.
TEST_F(GuildJourney, TheOwnPageLeftOpenShowsTheRecordsThatAnAnswerBrings) {
  StartGame().Tap("buttonGuild").Sees("ギルドランク");
  server::Row& summary = server["guild_summaries"].AtBy({{"guild_id", 1}});
  summary["wins_count"] = summary["wins_count"].Int() + 5;
  player.Tap("トーク").Sees("レイヴン").Type("messageInput", "よろしく").Tap("送信");
  player.WaitFor([&] { return server.Count("my_guilds/message") == 1; }).Wait(1);
  player.Tap("ギルド情報").ScrollTo("totalWinLabel");
  EXPECT_EQ(player.Find("totalWinLabel")->Get<Label>()->Text(), std::to_string(summary["wins_count"].Int()));
}

TEST_F(GuildJourney, ChoosingTheTrophyThatTheGuildShows) {
  StartGame().Tap("buttonGuild").Tap("ギルド勲章");
  WaitForPage<SelectDecorationPage>();
  player.Tap(Target("選択").In("decoration_001"));
  player.WaitFor([&] { return server.Count("my_guilds/update_guild_trophy") == 1; });
  player.Sees("ギルド勲章を変更しました。").Tap("閉じる");
  WaitForPage<GuildPage>();
  EXPECT_FALSE(server["guild_trophies"].At(1)["represent"].Bool());
  EXPECT_TRUE(server["guild_trophies"].At(2)["represent"].Bool());
  EXPECT_TRUE(server["guild_trophies"].At(4)["represent"].Bool()) << "another guild's trophy stays";
}

TEST_F(GuildJourney, EnteredOnItsTalkTabTheGuildCanSendTheStampsItOwns) {
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Talk}).Sees("レイヴン");
  player.WaitFor([&] { return server.Count("my_guilds/guild_messages") == 1; });
  const Target first = Target("00000").In("stampGrid");
  player.Tap("stampButton").Tap(Target("00100").In("stampGroupGrid")).DoesNotSee("使用可能なスタンプがありません");
  player.Tap(first).Shot("guild/talk_tab_guild_stamp").Tap(first);
  player.WaitFor([&] { return server.Count("my_guilds/message") == 1; });
  EXPECT_EQ(server.Last("my_guilds/message").Field("stamp_id"), "1001");
}

// A double tap on 送信 sends the line once; its second tap, which lands once the line has gone, asks nothing of an
// empty one.
TEST_F(GuildJourney, ADoubleTapOnSendSendsTheLineOnceAndSaysNothingOfAnEmptyOne) {
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Talk}).Type("messageInput", "よろしく");
  const Vec2 send = Placement(*player.Find("送信")).Bounds().Center();
  player.TapAt(send);
  player.WaitFor([&] { return player.Find("messageInput")->Get<Input>()->Value().empty(); }, 0.4f);
  player.TapAt(send).Wait(1);
  EXPECT_FALSE(player.CanSee("文字が入力されていません。"));
  EXPECT_EQ(server.Count("my_guilds/message"), 1);
}

TEST_F(GuildJourney, AnEmptyLineIsNotSent) {
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Talk}).Type("messageInput", "\u3000 ").Tap("送信");
  player.Sees("文字が入力されていません。").Tap("閉じる");
  EXPECT_EQ(server.Count("my_guilds/message"), 0);
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// A figure of a guild past what any guild's field holds, its grade's point of 2^31, is left out of its page, which
// opens with the rest as sent.
TEST_F(GuildJourney, AGuildOfAFigurePastWhatItsFieldHoldsOpensWithTheRest) {
  server["guilds"].At(3)["point"] = std::int64_t{1} << 31;
  OpenPage<GuildPage>({.guildId = 3}).Sees("ギルドデータ").Tap("メンバー").Sees("セレナ");
  const Rec<OtherGuild> shown = PageManager::GetCurrentPage()->Get<GuildPage>()->ShownGuild();
  EXPECT_EQ(shown->Point, 0);
  EXPECT_EQ(shown->Id, 3);
}

// A guild's answer that cannot be read, its guild a text, or that holds none, opens no page and is told as a failed
// connection is, the page before it still standing.
TEST_F(GuildJourney, AGuildsAnswerThatCannotBeReadIsToldAsAFailedConnection) {
  StartGame();
  AllowLoggedError("Cannot open Prefab/Page/GuildPage");
  for (const bool holdsNone : {false, true}) {
    holdsNone ? server.Next("guilds/show").Body("\x80") : server.Next("guilds/show").Mistype();
    player.Tap("buttonGuild").Sees("通信中にエラーが発生しました。時間をおいてから再度お試しください。");
    if (!holdsNone) player.Shot("guild/unreadable_answer");
    player.Tap("閉じる");
    WaitForPage<HomeQuestPage>();
    EXPECT_FALSE(player.CanSee("ギルドランク")) << holdsNone;
  }
  player.Tap("buttonGuild").Sees("ギルドランク");
}

TEST_F(GuildJourney, MembersAndAnotherGuild) {
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Member}).Sees("ユズリハ").Shot("guild/members");
  player.Tap("ElmUserSearchOrder").Shot("guild/member_order");
  OpenPage<GuildPage>({.guildId = 3}).Sees("ギルドデータ").Shot("guild/other");
  player.ScrollTo("加入する").Shot("guild/other_join");
  player.Tap("メンバー").Sees("セレナ").Shot("guild/other_members");
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

TEST_F(GuildJourney, ARenameThatIsTooLongOrRefused) {
  OpenPage<GuildPage>().ScrollTo("ギルド名変更").Tap("ギルド名変更");
  player.Type("nameInput", "あいうえおかきくけこさ").Tap("決定").Sees("ギルド名が全角10文字を超えています。");
  player.Shot("guild/rename_too_long").Tap("閉じる");
  EXPECT_EQ(server.Count("guilds/update_label"), 0);
  EXPECT_TRUE(player.CanSee("nameInput"));

  server.Next("guilds/update_label").Errors("このギルド名は使用できません。");
  player.Type("nameInput", "星の旅団").Tap("決定").Sees("このギルド名は使用できません。").Tap("閉じる");
  EXPECT_EQ(server.Count("guilds/update_label"), 1);
  EXPECT_FALSE(player.CanSee("nameInput"));
  player.Sees("暁の旅団");
}

TEST_F(GuildJourney, RenamingTheGuild) {
  OpenPage<GuildPage>().ScrollTo("ギルド名変更").Tap("ギルド名変更").Type("nameInput", " 星の旅団 ").Tap("決定");
  player.Sees("ギルド名を変更しました。").Tap("閉じる").Sees("星の旅団");
  EXPECT_EQ(server.Last("guilds/update_label").Field("text"), "星の旅団");
  // The header names the guild anew too.
  player.WaitFor([] {
    return CommonHeaderCtrl::INSTANCE()->Object()->FindById("guildNameLabel")->Get<Label>()->Text() == "星の旅団";
  });
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

TEST_F(GuildJourney, SettingTheApprovalPolicy) {
  OpenPage<GuildPage>().ScrollTo("承認設定").Tap("承認設定").Sees("手動承認").Shot("guild/approval");
  // The popup stands a little higher than the screen's centre; its shade still takes a touch on the footer's lower
  // edge.
  player.TapAt({200, 12}).Wait(1).Sees("手動承認");
  EXPECT_TRUE(PageManager::IsCurrentPage<GuildPage>());
  player.Tap("approvalTopButton").Tap("許可しない").Tap("決定");
  player.Sees("ギルドTOPからの加入申請： 許可しない").Shot("guild/approval_done").Tap("閉じる");
  EXPECT_EQ(server.Last("my_guilds/update_approval_accept").Field("auto_approval"), "0");
  EXPECT_EQ(server.Last("my_guilds/update_approval_accept").Field("accept_request_at_top"), "0");
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// Each picker's choice shows in its own line at once; decided, both are sent, named in the dialog, and the popup goes.
TEST_F(GuildJourney, TheApprovalChoicesShowAsPickedAndAreSentTogether) {
  const auto text = [&](const char* id) { return player.Find(id)->Get<Label>()->PlainText(); };
  OpenPage<GuildPage>().ScrollTo("承認設定").Tap("承認設定").Sees("手動承認");
  EXPECT_EQ(text("CoutionLabel"),
            "◆「許可する」に設定すると、他ギルドのプレイヤー\n    がギルド画面から加入申請することができます。");
  player.Tap("approvalButton").Tap("自動承認");
  player.WaitFor([&] { return text("ApprovalLabel") == "自動承認"; });
  player.Tap("approvalTopButton").Tap("許可しない");
  player.WaitFor([&] { return text("ApprovalFromTopLabel") == "許可しない"; });
  player.Tap("approvalTopButton").Tap("許可する");
  player.WaitFor([&] { return text("ApprovalFromTopLabel") == "許可する"; });
  player.Tap("決定").Sees("承認の方針： 自動承認").Sees("ギルドTOPからの加入申請： 許可する").Tap("閉じる");
  EXPECT_EQ(server.Last("my_guilds/update_approval_accept").Field("auto_approval"), "1");
  EXPECT_EQ(server.Last("my_guilds/update_approval_accept").Field("accept_request_at_top"), "1");
  player.DoesNotSee("approvalButton");
}

// The window opened again shows the policy just decided, and a second decision that changes one line sends the other
// as it shows.
TEST_F(GuildJourney, TheApprovalWindowOpenedAgainSendsWhatItShows) {
  OpenPage<GuildPage>().ScrollTo("承認設定").Tap("承認設定").Sees("手動承認");
  player.Tap("approvalTopButton")
      .Tap("許可しない")
      .Tap("決定")
      .Sees("ギルドTOPからの加入申請： 許可しない")
      .Tap("閉じる");
  player.Tap("承認設定").Sees("許可しない").Tap("approvalButton").Tap("自動承認").Tap("決定");
  player.Sees("承認の方針： 自動承認").Sees("ギルドTOPからの加入申請： 許可しない").Tap("閉じる");
  EXPECT_EQ(server.Last("my_guilds/update_approval_accept").Field("auto_approval"), "1");
  EXPECT_EQ(server.Last("my_guilds/update_approval_accept").Field("accept_request_at_top"), "0");
}

TEST_F(GuildJourney, AdmittingAJoinRequest) {
  OpenPage<GuildPage>().ScrollTo("承認設定").Tap("承認設定").Sees("手動承認").Tap("決定").Tap("閉じる");
  EXPECT_EQ(server.Last("my_guilds/update_approval_accept").Field("auto_approval"), "0");
  OpenLink("requests_page");
  player.Sees("ひなた").Sees("ネロ").Shot("guild/requests");
  EXPECT_EQ(server.Last("my_guilds/requests").Field("page"), "0");
  player.Tap(Target("承認").In("request_000")).Sees("ひなたからの加入申請を承認しますか？").Tap("決定");
  player.Sees("承認しました。").Tap("閉じる");
  EXPECT_EQ(server.Last("guilds/join").Field("target_user_id"), "29");
  player.Sees("ギルドランク").Tap("メンバー").Sees("総戦力高い順");
  EXPECT_EQ(player.Find("CurrentUserCount")->Get<Label>()->Text(), "9");
  // Back brings the requests as they are now: ひなた's, just admitted, is no longer offered.
  player.Back();
  WaitForPage<RequestsPage>().Sees("ネロ").DoesNotSee("ひなた");
}

TEST_F(GuildJourney, DenyingTheLastRequestAsksForTheFirstPageAgain) {
  server["guild_user_requests"].EraseWhere({{"user_id", 30}});
  StartGame();
  OpenLink("requests_page");
  player.Tap(Target("拒否").In("request_000")).Tap("決定").Sees("否認しました。").Tap("閉じる");
  player.WaitFor([&] { return server.Count("my_guilds/requests") == 2; });
  EXPECT_EQ(server.Last("my_guilds/requests").Field("page"), "1");
  EXPECT_EQ(server.Last("guilds/refuse_request").Field("target_user_id"), "29");
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// With nobody left to appoint, the appoint button of a vacant position only says so: when every member but the
// master holds a position, and in a guild of one.
TEST_F(GuildJourney, AGuildWithNobodyLeftToAppointSaysSo) {
  const auto tryToAppoint = [&](const char* shot) {
    OpenPage<GuildPage>().ScrollTo("役職").Tap("役職").Tap("未任命の役職");
    player.Tap(Target("任命").In("21_position_001")).Sees("未任命のメンバーがいないため").Shot(shot);
    EXPECT_TRUE(PageManager::IsCurrentPage<PositionPage>()) << shot << ": the select page does not open";
  };
  // The three members without a position get one, and a position stays vacant.
  const auto now = server.World().Now();
  server["guild_positions"].At(4)["guild_user_id"] = server.Member(4).Id();
  server["guild_positions"].At(5)["guild_user_id"] = server.Member(6).Id();
  server["guild_positions"].Insert(
      {{"guild_id", 1}, {"position_id", 5}, {"guild_user_id", server.Member(7).Id()}, {"gain_day", now}});
  server["guild_positions"].Insert({{"guild_id", 1}, {"position_id", 4}, {"gain_day", now}});
  tryToAppoint("guild/positions_everyone_seated");

  // The player's guild of one: every seat stands empty, and nobody is there to sit in it.
  std::vector<server::Value> others;
  for (const server::Row& member : server["guild_users"].Where({{"guild_id", 1}})) {
    if (member["user_id"] != server.Me().Id()) others.push_back(member["user_id"]);
  }
  for (const server::Value& user : others) server["guild_users"].EraseWhere({{"user_id", user}, {"guild_id", 1}});
  player.Restart();
  tryToAppoint("guild/positions_nobody");
}

// Twenty positions a page: the vacant ones of a guild with many come over pages, each position once.
TEST_F(GuildJourney, VacantPositionsComeTwentyAPage) {
  for (int n = 0; n < 24; ++n) {
    const int id = 300 + n;
    server["positions"].Insert(
        {{"id", id}, {"name", "post" + std::to_string(n)}, {"label", "役" + std::to_string(n)}, {"sort_order", id}});
    server["guild_positions"].Insert({{"guild_id", 1}, {"position_id", id}, {"gain_day", server.World().Now()}});
  }
  OpenPage<GuildPage>().ScrollTo("役職").Tap("役職").Tap("未任命の役職").Sees("21_position_001");
  // The positions that the shown page lists, by their names.
  const auto listed = [&] {
    std::set<std::string> names;
    for (const Ref<SceneObject>& row : player.Find("noAppointTable")->Children()) {
      if (!row->Name().starts_with("21_position_")) continue;
      names.insert(row->FindById("nameLabel")->Get<Label>()->PlainText());
    }
    return names;
  };
  const std::set<std::string> first = listed();
  EXPECT_EQ(first.size(), 20u);
  player.Tap(Target("2").In("pagerFooterAnchor")).Shot("guild/positions_vacant_page2");
  const std::set<std::string> second = listed();
  EXPECT_GE(second.size(), 4u);
  EXPECT_LT(second.size(), 20u);
  for (const std::string& name : second) EXPECT_FALSE(first.contains(name)) << name << " on both pages";
  player.Tap(Target("1").In("pagerFooterAnchor"));
  EXPECT_EQ(listed(), first);
}

TEST_F(GuildJourney, AppointingAndRemovingAMember) {
  OpenPage<GuildPage>().ScrollTo("役職").Tap("役職").Sees("任命済み").Shot("guild/positions");
  EXPECT_EQ(server.Count("init/sync"), 1);
  player.Tap("未任命の役職").Sees("金庫番").Shot("guild/positions_vacant");
  player.Tap(Target("任命").In("21_position_001")).Sees("役職のないメンバー").Shot("guild/position_select");
  player.Tap(Target("任命").In("user_001"))
      .Sees("ユズリハを金庫番に任命しますか？")
      .Shot("guild/appoint_confirm")
      .Tap("決定");
  player.Sees("任命しました。").Tap("閉じる").Sees("任命済み");
  EXPECT_EQ(server.Last("my_guilds/attach_position").Field("user_id"), "7");
  EXPECT_EQ(server.Last("my_guilds/attach_position").Field("guild_position_id"), "5");
  player.Sees("ユズリハ").Shot("guild/positions_filled");
  // Her row names the position she now holds, and what it gives.
  const auto shown = [&](const char* id) {
    return player.Find(Target(id).Beside("ユズリハ"))->Get<Label>()->PlainText();
  };
  EXPECT_EQ(shown("positionNameLabel"), "金庫番");
  EXPECT_EQ(shown("positionTextLabel"), "スライムから得られるギルが増えます。");

  player.Tap(Target("解任").Beside("ユズリハ")).Sees("ユズリハを解任しますか？").Tap("決定");
  player.Sees("ユズリハを解任しました。").Tap("閉じる").Sees("任命済み");
  EXPECT_EQ(server.Last("my_guilds/detach_position").Field("user_id"), "7");
  player.DoesNotSee("ユズリハ");
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// Only the master appoints and removes: a member who holds no position sees the positions without those buttons.
TEST_F(GuildJourney, AMemberWithoutThePositionOfMasterSeesThePositionsWithoutTheirButtons) {
  server["guild_positions"].At(1)["guild_user_id"] = server.Member(2).Id();
  server["guild_positions"].At(2)["guild_user_id"] = server.Member(6).Id();
  OpenPage<GuildPage>()
      .ScrollTo("役職")
      .Tap("役職")
      .Sees("任命済み")
      .Sees("レイヴン")
      .Shot("guild/positions_as_member");
  EXPECT_FALSE(player.CanSee("解任"));
  // The player's own row, without a position, says so and shows no position's icon.
  player.Sees(Target("（役職が任命されていません。）").In("02_myPosition")).Sees(Target("---").In("02_myPosition"));
  EXPECT_FALSE(player.CanSee(Target("iconTexture").In("02_myPosition")));
  player.Tap("未任命の役職").Sees("金庫番");
  EXPECT_FALSE(player.CanSee(Target("任命").In("21_position_001")));
}

// A member who holds a position is moved to the vacant one, and the confirmation shows both.
TEST_F(GuildJourney, AMemberWhoHoldsAPositionIsMovedToAVacantOne) {
  OpenPage<GuildPage>().ScrollTo("役職").Tap("役職").Tap("未任命の役職").Sees("金庫番");
  player.Tap(Target("任命").In("21_position_001")).Tap("役職のあるメンバー");
  player.Tap(Target("任命").Beside("レイヴン"))
      .Sees("レイヴンを金庫番に任命しますか？")
      .Shot("guild/reappoint_confirm");
  player.Sees("11ListItemPositionSelect").Sees("13ListItemPositionSelect").Tap("決定");
  player.Sees("任命しました。").Tap("閉じる");
  EXPECT_EQ(server.Last("my_guilds/attach_position").Field("user_id"), "5");
  EXPECT_EQ(server.Last("my_guilds/attach_position").Field("guild_position_id"), "5");
}

// Each list of the position pages is ordered by the order picked above it, which its button then names; the tabs
// switch back, and both pages lead to the guild shop, the member picker to the positions as well.
TEST_F(GuildJourney, ThePositionPagesOrderTheirListsAndLeadToTheShop) {
  const auto order = [&](const char* label) {
    player.Tap(label);
    const std::string choice = player.Find("picker_item001")->GetInChildren<Label>()->PlainText();
    player.Tap("picker_item001").WaitFor([&] { return player.Find(label)->Get<Label>()->PlainText() == choice; });
  };
  OpenPage<GuildPage>().ScrollTo("役職").Tap("役職").Sees("任命済み");
  order("PickerForAppointLabel");
  player.Tap("未任命の役職").Sees("noAppointTabSelected");
  order("PickerForNoAppointLabel");
  player.Tap("任命済み").Sees("appointTabSelected").DoesNotSee("noAppointTabSelected").Tap("ギルドショップ");
  WaitForPage<WebViewPage>().Tap("backButton");

  WaitForPage<PositionPage>().Tap("未任命の役職").Tap(Target("任命").In("21_position_001"));
  WaitForPage<PositionSelectPage>().Sees("役職のないメンバー");
  order("PickerForNoAppointLabel");
  player.Tap("役職のあるメンバー").Sees("appointTabSelected");
  order("PickerForAppointLabel");
  player.Tap("役職のないメンバー").Sees("noAppointTabSelected");
  player.Tap("ギルドショップ");
  WaitForPage<WebViewPage>().Tap("backButton");
  WaitForPage<PositionSelectPage>().Tap("役職一覧");
  WaitForPage<PositionPage>();
}

TEST_F(GuildJourney, HandingOverAndStandingUp) {
  OpenPage<GuildPage>()
      .ScrollTo("マスター引き継ぎ")
      .Tap("マスター引き継ぎ")
      .Sees("ユズリハ")
      .Shot("guild/master_change");
  player.Tap(Target("引き継ぐ").In("member_item000")).Sees("ユズリハにマスターを引き継ぎますか？");
  player.Shot("guild/master_change_popup").Tap(Target("引き継ぐ").In("rowRoot"));
  player.Sees("ユズリハにマスターを引き継ぎました。").Tap("閉じる").Sees("ギルドランク");
  EXPECT_EQ(server.Last("my_guilds/pass_leader").Field("user_id"), "7");

  player.ScrollTo("独立する").Tap("独立する").Sees("暁の旅団から独立して新しいギルドを設立します。");
  player.Shot("guild/standup_dialog").Tap("設立する").Type("nameInput", "").Tap(Target("設立する").In("Window"));
  player.Sees("文字が入力されていません。").Tap("閉じる");
  player.Type("nameInput", "星の旅団")
      .Tap(Target("設立する").In("Window"))
      .Sees("新しいギルドを設立しました。")
      .Tap("閉じる");
  EXPECT_EQ(server.Last("my_guilds/standup").Field("label"), "星の旅団");
  player.Sees("星の旅団").Tap("メンバー").Sees("総戦力高い順").Shot("guild/one_member");
  EXPECT_EQ(player.Find("CurrentUserCount")->Get<Label>()->Text(), "1");
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

TEST_F(GuildJourney, FoundingAGuildAtTheEndOfTheTutorial) {
  StartGame();
  OpenPage<TutorialGuildPage>({.changeScene = true}, ScreenOf<TutorialGuildPage>::SCENE).Sees("ギルドを作る");
  player.Shot("guild/tutorial_guild");
  EXPECT_EQ(server.Last("guilds/recommended_guild").Field("page"), "1");
  player.Tap("ギルドを作る").Sees("はじめる").Shot("guild/tutorial_end");
  EXPECT_EQ(server.Last("guilds/update_label").Field("text"), "アルト団");
  EXPECT_EQ(server.Last("my_guilds/update_approval").Field("auto_approval"), "0");
  player.Tap("はじめる").Sees("buttonGuild");
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

TEST_F(GuildJourney, AMatePostsWhileThePlayerWatches) {
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Talk}).Sees("レイヴン");
  const std::int64_t before = server["guild_messages"].Count({{"guild_id", 1}});
  server.StepActors();
  EXPECT_EQ(server["guild_messages"].Count({{"guild_id", 1}}), before + 1);
  const server::Row posted = server["guild_messages"].All().back();
  EXPECT_NE(posted["user_id"].Int(), 1);
  player.Tap("ギルド情報").Tap("トーク");
  player.WaitFor([&] { return server.Count("my_guilds/guild_messages") == 2; });
  if (posted["stamp_id"].Int() == 0) player.Sees(posted["text"].Text());
  player.Shot("guild/talk_posted");
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

TEST_F(GuildJourney, APlayerWithoutAGuildSeesEveryGuildAsAnother) {
  server["guild_users"].EraseWhere({{"user_id", 1}});
  server["guilds"].At(1)["users_count"] = 7;
  StartGame();
  OpenPage<GuildPage>({.guildId = 4}).Sees("紅蓮の牙").Tap("メンバー").Sees("ちどり").Shot("guild/no_guild_members");
  for (const char* mark : {"RemoveButton", "PositionUnderline", "newIcon", "meIcon"}) {
    for (const auto& row : World::FindComponents<ListItemMemberCtrl>()) {
      EXPECT_FALSE(row->Object()->FindById(mark)->ActiveSelf()) << mark;
    }
  }
  player.Tap("ギルド情報")
      .ScrollTo("加入申請する")
      .Tap("加入申請する")
      .Sees("紅蓮の牙に加入申請しますか？")
      .Tap("決定");
  player.Sees("紅蓮の牙に加入申請しました。\nギルドマスターにあいさつしますか？").Shot("guild/applied");
  EXPECT_EQ(server["guild_user_requests"].Count({{"guild_id", 4}, {"user_id", 1}}), 1);
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

Ref<GuildPage> ShownGuildPage() { return PageManager::GetCurrentPage()->Get<GuildPage>(); }

// The card in the middle of the strip, by where the cells stand.
Rec<GuildUser> MiddleMember() {
  for (const auto& cell : ShownGuildPage()->Cells()) {
    const float x = cell->Object()->LocalPosition().x;
    if (-GuildPage::HALF_CELL < x && x < GuildPage::HALF_CELL) return cell->guildUser();
  }
  return nullptr;
}

// At rest the middle card stands at the centre of the screen and every card is either wholly inside the strip's
// clip, which lies on the screen, or wholly outside it: no card shows cut at an edge.
void ExpectTheRestingStripTidy() {
  const Ref<SceneObject> strip = ShownGuildPage()->Cells().front()->Object()->Parent();
  const float clip = strip->Size().x / 2;
  EXPECT_LE(std::abs(strip->Position().x) + clip, 360.0f);
  for (const auto& cell : ShownGuildPage()->Cells()) {
    const float x = cell->Object()->LocalPosition().x;
    const float half = cell->Object()->Size().x / 2;
    EXPECT_TRUE(std::abs(x) + half <= clip || std::abs(x) - half >= clip) << "a card cut at " << x;
    if (-GuildPage::HALF_CELL < x && x < GuildPage::HALF_CELL) EXPECT_NEAR(cell->Object()->Position().x, 0, 1);
  }
}

TEST_F(GuildJourney, TheOwnStripRunsToThePlayersCardAndSnaps) {
  OpenPage<GuildPage>().Sees("ギルドランク");
  player.Wait(4);
  ASSERT_TRUE(MiddleMember());
  EXPECT_EQ(MiddleMember()->UserId, 1);
  const float offset = std::fmod(ShownGuildPage()->BasePositionX() - GuildPage::LEFT_BORDER_X, GuildPage::CELL_WIDTH);
  EXPECT_LE(std::abs(offset), 1.0f);
  EXPECT_EQ(ShownGuildPage()->Cells().size(), 20u);
  ExpectTheRestingStripTidy();
}

// A finger that carries the strip along lets go over the card that it came down on, which took that for a tap and
// opened its member's profile. Slowly or in a flick, either way, the strip moves and nothing opens; a tap still does.
TEST_F(GuildJourney, AFingerThatSlidesTheStripOpensNoProfileWhereATapDoes) {
  OpenPage<GuildPage>().Sees("ギルドランク").Wait(4);
  const float y = Placement(*ShownGuildPage()->Cells().front()->Object()).Bounds().Center().y;
  for (const auto& [from, to, seconds] : {std::tuple{500.f, 220.f, 1.f}, {220.f, 500.f, 0.15f}, {360.f, 300.f, 0.5f}}) {
    const float before = ShownGuildPage()->BasePositionX();
    player.Press({from, y}).MoveTo({to, y}, seconds);
    EXPECT_NE(ShownGuildPage()->BasePositionX(), before) << "the strip did not follow the finger to " << to;
    player.Release().Wait(1);
    ASSERT_TRUE(PageManager::IsCurrentPage<GuildPage>()) << "letting go at " << to << " opened a card";
  }
  EXPECT_EQ(server.Count("users/show"), 0);

  const Rec<GuildUser> middle = MiddleMember();
  ASSERT_TRUE(middle);
  player.TapAt({360, y});
  WaitForPage<ProfilePage>();
  EXPECT_EQ(server.Last("users/show").Field("user_id"), std::to_string(middle->UserId));
}

// What each member's profile says of him agrees with the member list and with the guild's seats in the world: the
// master's and the sub-master's badge name their position, and of the others the ace's says エース, as his badge beside
// his level in the list does, while the list names his position or 「役職未設定」; one of another position wears none.
TEST_F(GuildJourney, EachMembersProfileBadgeAgreesWithTheListAndTheGuildsSeats) {
  OpenPage<GuildPage>().Tap("メンバー").Sees("総戦力高い順").Wait(1);
  std::map<std::int64_t, bool> aceInTheList;
  for (const auto& row : World::FindComponents<ListItemMemberCtrl>()) {
    if (row->Member()) aceInTheList[row->Member()->UserId] = row->Object()->FindById("aceIcon")->ActiveSelf();
  }
  const server::Rows members = server["guild_users"].Where({{"guild_id", 1}});
  ASSERT_EQ(aceInTheList.size(), members.size());
  const auto power = [](const server::Row& member) {
    return std::pair(
        Rookie::GetRookieAtkDfnSum(member["is_rookie"].Bool(), static_cast<int>(member["atk_dfn_sum"].Int())),
        -member["user_id"].Int());
  };
  const server::Row& ace = *std::ranges::max_element(members, {}, power);
  std::set<std::string> badgesSeen;
  for (const server::Row& member : members) {
    const std::int64_t user = member["user_id"].Int();
    SCOPED_TRACE(user);
    const server::Row* seat = server["guild_positions"].FindBy({{"guild_user_id", member.Id()}});
    const std::int64_t position = seat ? (*seat)["position_id"].Int() : 0;
    const bool isAce = member.Id() == ace.Id();
    EXPECT_EQ(aceInTheList[user], isAce);
    const std::string expected = position == 1   ? "badge_master"
                                 : position == 2 ? "badge_sub_master"
                                 : isAce         ? "badge_ace"
                                                 : "";
    OpenPage<ProfilePage>({.userId = user});
    player.WaitFor([] { return World::Find("HeaderInfo") && World::Find("HeaderInfo")->ActiveSelf(); });
    const Ref<SceneObject> badge = PageManager::GetCurrentPageObject()->FindById("Badge");
    EXPECT_EQ(badge->ActiveSelf() ? badge->Get<Sprite>()->SpriteName() : "", expected);
    badgesSeen.insert(expected);
  }
  EXPECT_EQ(badgesSeen, (std::set<std::string>{"", "badge_ace", "badge_master", "badge_sub_master"}));
}

// The member cards rank the guild by its adjusted power: a rookie weaker than another member in raw power, whose
// doubling lifts him over that member, stands before him.
TEST_F(GuildJourney, TheCardsRankARookieByHisAdjustedPower) {
  std::vector<std::int64_t> others;
  for (const server::Row& member : server["guild_users"].Where({{"guild_id", 1}})) {
    if (member["user_id"].Int() != server.Me().Id()) others.push_back(member["user_id"].Int());
  }
  ASSERT_GE(others.size(), 2u);
  const std::int64_t rookie = others[0], veteran = others[1];
  // 30,000 doubles to the ceiling of 50,000, above the veteran's 40,000.
  server["guild_users"]
      .Where({{"user_id", rookie}, {"guild_id", 1}})
      .front()
      .get()
      .Set({{"is_rookie", true}, {"atk_dfn_sum", 30000}});
  server["guild_users"]
      .Where({{"user_id", veteran}, {"guild_id", 1}})
      .front()
      .get()
      .Set({{"is_rookie", false}, {"atk_dfn_sum", 40000}});
  OpenPage<GuildPage>().Sees("ギルドランク").Wait(2);
  std::vector<Rec<GuildUser>> ranked;
  for (const auto& cell : ShownGuildPage()->Cells()) {
    if (cell->guildUser()) ranked.push_back(cell->guildUser());
  }
  const auto at = [&](std::int64_t user) {
    return std::ranges::find_if(ranked, [&](const auto& member) { return member->UserId == user; }) - ranked.begin();
  };
  ASSERT_LT(at(rookie), std::ssize(ranked));
  ASSERT_LT(at(veteran), std::ssize(ranked));
  EXPECT_EQ(ranked[at(rookie)]->AtkDfnSumAdd(), 50000);
  EXPECT_LT(at(rookie), at(veteran));
  for (std::size_t i = 1; i < ranked.size(); ++i) {
    EXPECT_GE(ranked[i - 1]->AtkDfnSumAdd(), ranked[i]->AtkDfnSumAdd()) << "card " << i;
  }
}

// The strip marks the master and the sub-master by their badges and the player by theirs; the member list gives the
// three strongest their medals and the others their place.
TEST_F(GuildJourney, TheStripBadgesTheMastersAndTheListMedalsTheStrongest) {
  OpenPage<GuildPage>().Sees("ギルドランク").Wait(4);
  // The guild's record as the world keeps it: won, lost and drawn in all.
  const server::Row& summary = server["guild_summaries"].AtBy({{"guild_id", 1}});
  for (const auto& [label, column] : {std::pair{"totalWinLabel", "wins_count"},
                                      {"totalLoseLabel", "loses_count"},
                                      {"totalDrawLabel", "draws_count"}}) {
    EXPECT_EQ(PageManager::GetCurrentPageObject()->FindById(label)->Get<Label>()->Text(),
              std::to_string(summary[column].Int()))
        << label;
  }
  std::map<std::int64_t, std::string> badges;
  for (const auto& cell : ShownGuildPage()->Cells()) {
    if (!cell->guildUser()) continue;
    const Ref<SceneObject> badge = cell->Object()->FindById("roleBadge");
    badges[cell->guildUser()->UserId] = badge->ActiveSelf() ? badge->Get<Sprite>()->SpriteName() : "";
    EXPECT_EQ(cell->Object()->FindById("MeIconBadge")->ActiveSelf(), cell->guildUser()->UserId == 1);
  }
  EXPECT_EQ(badges[1], "badge_master");
  EXPECT_EQ(badges[2], "badge_sub_master");
  EXPECT_EQ(badges[3], "") << "a member of another position";

  player.Tap("メンバー").Sees("総戦力高い順").Shot("guild/member_ranks");
  std::vector<std::string> ranks;
  for (const auto& row : World::FindComponents<ListItemMemberCtrl>()) {
    const Ref<SceneObject> medal = row->Object()->FindById("RankImage");
    ranks.push_back(medal->ActiveSelf() ? medal->Get<Sprite>()->SpriteName()
                                        : row->Object()->FindById("RankLabel")->Get<Label>()->PlainText());
  }
  ASSERT_GE(ranks.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_NE(ranks[i], Format("{0}位", i + 1)) << "a medal, not the place";
  EXPECT_EQ(ranks[3], "4位");
}

// Another guild offers the way in that its settings give: joining at once, asking, or the greyed form of either while
// it takes no requests.
TEST_F(GuildJourney, AnotherGuildOffersTheWayInItsSettingsGive) {
  const struct {
    bool accepts, automatic;
    const char* shown;
  } cases[] = {{true, true, "AutoJoinButton"},
               {true, false, "ApprovalJoinButton"},
               {false, true, "AutoJoinButtonOff"},
               {false, false, "ApprovalJoinButtonOff"}};
  StartGame();
  for (const auto& each : cases) {
    server["guilds"].At(4).Set({{"accept_request_at_top", each.accepts}, {"auto_approval", each.automatic}});
    OpenPage<GuildPage>({.guildId = 4}).Sees("紅蓮の牙").Wait(0.5f);
    for (const char* button : {"AutoJoinButton", "ApprovalJoinButton", "AutoJoinButtonOff", "ApprovalJoinButtonOff"}) {
      EXPECT_EQ(PageManager::GetCurrentPageObject()->FindById(button)->ActiveSelf(), button == std::string(each.shown))
          << button << " of " << each.shown;
    }
  }
}

TEST_F(GuildJourney, AnotherGuildsEmptyPlacesDoNotReact) {
  OpenPage<GuildPage>({.guildId = 10}).Sees("黒猫商会").Shot("guild/other_single");
  EXPECT_EQ(ShownGuildPage()->Cells().size(), 20u);
  ASSERT_TRUE(MiddleMember());
  EXPECT_EQ(MiddleMember()->UserId, 30);
  player.Wait(1);
  ExpectTheRestingStripTidy();
  player.Sees("ネロ");
  const Ref<SceneObject> empty = ShownGuildPage()->Cells().at(1)->Object();
  EXPECT_EQ(empty->FindById("emptyLabel")->Get<Label>()->Text(), "メンバー\nが\nいません");
  EXPECT_FALSE(empty->FindById("emptyButton")->Get<Button>()->Interactable());
  // The place's words stand alone in the middle of its card, not under a button that does nothing.
  EXPECT_FALSE(empty->FindById("emptyButton")->ActiveSelf());
  const Ref<Label> words = empty->FindById("emptyLabel")->Get<Label>();
  EXPECT_LE(std::abs(words->Object()->LocalPosition().y) + words->PrintedSize().y / 2, empty->Size().y / 2 - 20);
}

// An effect of the page being left plays on, its blocker keeping taps, until the page that comes is in: a tap made
// meanwhile was aimed at the page left, and the page that comes takes none of it, though its strip, which runs by
// itself, has brought a member's card under the point.
TEST_F(GuildJourney, ATapKeptWhileThePageChangesStaysWithThePageLeft) {
  OpenPage<GuildPage>({.guildId = 3}).Sees("ギルドデータ");
  const Vec2 strip{360, Placement(*ShownGuildPage()->Cells().front()->Object()).Bounds().Center().y};
  OpenPage<HomeQuestPage>().Wait(1);
  server.Next("guilds/show").Add({{"_delay", 1}});
  std::optional<BlockHold> effect(std::in_place, BlockHold::ForEffect{});
  const Routine change = PageManager::Go<GuildPage>({.guildId = 3}, {.refreshType = REFRESH_TYPE::Force});
  player.TapAt(strip).Wait(0.5f);
  ASSERT_TRUE(change.IsRunning()) << "the tap came after the change";
  player.WaitFor([&] { return !change.IsRunning(); });
  effect.reset();
  player.Wait(2);
  EXPECT_TRUE(PageManager::IsCurrentPage<GuildPage>()) << "the kept tap opened " << PageManager::CurrentPageName();
}

TEST_F(GuildJourney, AGuildThatClaimsAHugeCapacityGetsTheMostPlacesThatAGuildHas) {
  server["guilds"].At(10)["capacity"] = 50000;
  OpenPage<GuildPage>({.guildId = 10}).Sees("黒猫商会");
  EXPECT_EQ(std::ssize(ShownGuildPage()->Cells()), Guild::MAX_MEMBERS);
  ASSERT_TRUE(MiddleMember());
  EXPECT_EQ(MiddleMember()->UserId, 30);
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

TEST_F(GuildJourney, TheHomeTalkPopupShowsTheGuildChat) {
  StartGame().Tap("homeTalkButton").Sees("トウマ").Shot("guild/home_talk");
  EXPECT_FALSE(player.CanSee("talkBadge")) << "the talk in view counts nothing unread";
  // A line that looks like mark-up shows as it was typed, neither hidden nor coloured.
  player.Type("messageInput", "[00000000]ただ[-]いま").Tap("送信");
  player.WaitFor([&] { return server.Count("my_guilds/message") == 1; });
  EXPECT_EQ(server.Last("my_guilds/message").Field("text"), "[00000000]ただ[-]いま");
  player.Sees("[00000000]ただ[-]いま").Shot("guild/home_talk_markup_line");
  // An emoji shows in the field and in the bubble, beside half-width kana, 𠮷 and é.
  player.Type("messageInput", "a😀b ｱｲｳ 𠮷 é").Shot("guild/home_talk_emoji_typed", 0).Tap("送信");
  player.Sees("a😀b ｱｲｳ 𠮷 é").Shot("guild/home_talk_emoji_line");
  // The heart of every phone's keyboard (with its selector), a family of joined faces and a flag are sent whole; the
  // joined family draws as its faces, and the flag as its two letters, in the symbols face.
  const std::string joined = "ハート❤️ 家族👨‍👩‍👧 旗🇯🇵";
  player.Type("messageInput", joined).Tap("送信");
  player.WaitFor([&] { return server.Count("my_guilds/message") == 3; });
  EXPECT_EQ(server.Last("my_guilds/message").Field("text"), joined);
  player.Sees(joined).DoesNotSee("使用できない文字").Shot("guild/home_talk_joined_emoji_line");
  for (const Ref<Label>& label : World::FindComponents<Label>()) {
    EXPECT_EQ(label->PlainText().find("〓"), std::string::npos) << label->PlainText();
  }
}

TEST_F(GuildJourney, TheHomeTalkCountsOnItsButtonWhatCameWhileTheMessagesWereUp) {
  server.PauseActors();
  StartGame().Tap("homeTalkButton").Sees("トウマ").Tap("メッセージ").Sees("一括あいさつ");
  EXPECT_FALSE(player.CanSee("talkBadge")) << "the talk was read as it opened";
  // A mate writes while the messages are up, a moment after the talk was read: the next answer brings the talk's
  // letter, and the next switch of tabs fetches the talk behind them.
  player.Wait(2);
  server.StepActors();
  player.Tap("フォロー").Wait(1).Tap("ギルメン").Wait(1);
  ASSERT_TRUE(player.CanSee("talkBadge"));
  EXPECT_EQ(player.Find("talkBadgeLabel")->Get<Label>()->PlainText(), "1");
  player.Shot("guild/home_talk_new_line");
  player.Tap("ギルドトーク").Wait(1);
  EXPECT_FALSE(player.CanSee("talkBadge")) << "the talk in view is read";
  player.Tap("メッセージ").Wait(1);
  EXPECT_FALSE(player.CanSee("talkBadge")) << "what was read stays read";
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

TEST_F(GuildJourney, AnotherGuildsChatStaysWithItsMembers) {
  OpenPage<GuildPage>({.guildId = 2}).Sees("蒼穹騎士団");
  EXPECT_EQ(ShownGuildPage()->ShownGuild()->GuildMessages().size(), 0u);
  OpenPage<GuildPage>().Sees("暁の旅団");
  EXPECT_GT(ShownGuildPage()->ShownGuild()->GuildMessages().size(), 0u);
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

float Scrolled() { return ShownGuildPage()->Object()->FindById("ScrollPanel")->Get<ScrollView>()->Position().y; }

bool Shown(const char* id) {
  const Ref<SceneObject> found = ShownGuildPage()->Object()->FindById(id);
  return found && found->ActiveInHierarchy();
}

TEST_F(GuildJourney, TheMastersMenusHoldOnlyPanelsWithButtons) {
  OpenPage<GuildPage>().ScrollTo("ギルド名変更").Shot("guild/master_menu");
  EXPECT_TRUE(Shown("MasterMenuAuthor"));
  EXPECT_FALSE(Shown("StandUpInFriendMenuButton")) << "a leader does not stand up";
  EXPECT_FALSE(Shown("FriendMenuAuthor")) << "the friend menu would be an empty panel";

  server["guild_users"].AtBy({{"user_id", 1}})["leader"] = false;
  server["guild_users"].AtBy({{"user_id", 7}})["leader"] = true;
  OpenPage<GuildPage>().ScrollTo("独立する").Shot("guild/member_menu");
  EXPECT_TRUE(Shown("FriendMenuAuthor"));
}

// Back from the guild page after an expulsion let go leads to the mate's deck that the page was opened from, which asks
// again for that mate's deck, not for the member let go of (held by the record watch, which the back key ends). The
// walk from a mate's profile to the deck and the guild, five times, makes the history long enough to free the hidden
// pages, so that the deck is built again on the way back.
TEST_F(GuildJourney, BackAfterAnExpulsionLetGoReturnsToTheMatesDeck) {
  constexpr int WALKS = 5;
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Member});
  for (int walk = 0; walk < WALKS; ++walk) {
    if (walk > 0) player.Tap("メンバー");
    player.Tap(Target("プロフィール").In("member_id_002")).Tap("デッキを見る");
    WaitForPage<OpenDeckPage>().Tap("所属ギルド");
    WaitForPage<GuildPage>();
  }
  const std::string mate = server.Last("users/used_deck").Field("user_id");
  const int asked = server.Count("users/used_deck");
  player.Tap("メンバー").ScrollTo(Target("除名").In("member_id_008"));
  player.Tap(Target("除名").In("member_id_008")).Sees("このメンバーを除名しますか？").Tap("キャンセル");
  player.DoesNotSee("このメンバーを除名しますか？").Back();
  WaitForPage<OpenDeckPage>();
  EXPECT_EQ(server.Count("users/used_deck"), asked + 1) << "the deck is built again";
  EXPECT_EQ(server.Last("users/used_deck").Field("user_id"), mate);
  EXPECT_EQ(server.Count("my_guilds/expel"), 0);
}

// The master and a sub master remove members, each from every row but his own and the master's: a sub master offered
// 除名 on either met the server's refusal after the confirmation.
TEST_F(GuildJourney, TheMasterAndASubMasterMayRemoveEveryoneButThemselvesAndTheMaster) {
  const auto removable = [&] {
    std::map<std::string, bool> offered;
    player.WaitFor([&] { return World::FindComponents<ListItemMemberCtrl>().size() >= 8; });
    for (const Ref<ListItemMemberCtrl>& row : World::FindComponents<ListItemMemberCtrl>()) {
      offered[row->Member()->Label.Typed()] = row->Object()->FindById("RemoveButton")->ActiveSelf();
    }
    return offered;
  };
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Member}).Sees("除名");
  std::map<std::string, bool> asMaster = removable();
  ASSERT_TRUE(asMaster.contains("アルト") && asMaster.contains("ミナモ")) << asMaster.size() << " rows";
  EXPECT_FALSE(asMaster.at("アルト")) << "the master's own row";
  EXPECT_TRUE(asMaster.at("ミナモ"));
  EXPECT_TRUE(asMaster.at("ガロン"));

  // ミナモ takes the master's seat, and the player the sub master's.
  server.Member(1)["leader"] = false;
  server.Member(2)["leader"] = true;
  server["guild_positions"].At(1)["guild_user_id"] = server.Member(2).Id();
  server["guild_positions"].At(2)["guild_user_id"] = server.Member(1).Id();
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Member}).Sees("除名").Wait(1);
  player.WaitFor([&] {
    const Rec<GuildUser> mine = User::Me()->GuildUser();
    const Rec<GuildPosition> seat = mine ? mine->GuildPosition() : nullptr;
    const Rec<Position> position = seat ? seat->Position() : nullptr;
    return position && position->IsSubLeader();
  });
  std::map<std::string, bool> asSubMaster = removable();
  EXPECT_FALSE(asSubMaster.at("アルト")) << "the sub master's own row";
  EXPECT_FALSE(asSubMaster.at("ミナモ")) << "the master's row, to a sub master";
  int offered = 0;
  for (const auto& [name, shown] : asSubMaster) {
    if (name == "アルト" || name == "ミナモ") continue;
    EXPECT_TRUE(shown) << name;
    offered += shown;
  }
  EXPECT_GE(offered, 6);
  player.Shot("guild/members_as_sub_master");
  // And the removal he is offered, the server takes.
  player.ScrollTo(Target("除名").Beside("ガロン")).Tap(Target("除名").Beside("ガロン"));
  player.Sees("このメンバーを除名しますか？").Tap("決定").Sees("除名しました。").Tap("閉じる");
  EXPECT_EQ(server.Last("my_guilds/expel").Field("target_user_id"), "3");
  // His menu of the guild's leaders offers the rename, and the hand-over only to the master.
  OpenPage<GuildPage>().ScrollTo("ギルド名変更");
  EXPECT_FALSE(player.CanSee("マスター引き継ぎ")) << "a sub master is offered the master's hand-over";
  player.Shot("guild/leaders_menu_as_sub_master");
}

TEST_F(GuildJourney, AnActionOfTheMasterLeavesThePageWhereItWas) {
  OpenPage<GuildPage>().ScrollTo("ギルド名変更");
  const float scrolled = Scrolled();
  ASSERT_GT(scrolled, 100);
  player.Tap("ギルド名変更").Type("nameInput", "星の旅団").Tap("決定").Sees("ギルド名を変更しました。").Tap("閉じる");
  player.WaitFor([&] { return ShownGuildPage() && ShownGuildPage()->ShownGuild()->Label.Typed() == "星の旅団"; });
  player.Wait(0.5f);
  EXPECT_NEAR(Scrolled(), scrolled, 1);
  EXPECT_TRUE(player.CanTap("ギルド名変更"));

  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Member}).ScrollTo(Target("除名").In("member_id_008"));
  const std::string name = player.Find(Target("NameLabel").In("member_id_008"))->Get<Label>()->PlainText();
  const float atRow = Scrolled();
  ASSERT_GT(atRow, 100);
  player.Tap(Target("除名").In("member_id_008"))
      .Sees(name + "このメンバーを除名しますか？")
      .Shot("guild/expel_confirm");
  player.Tap("決定").Sees("除名しました。").Tap("閉じる");
  player.WaitFor([&] { return server.Count("guilds/show") == 4; });
  WaitForPage<GuildPage>().Wait(0.5f);
  EXPECT_GT(Scrolled(), atRow - 200) << "one row fewer may pull the page up by that row";
  player.DoesNotSee(name).Shot("guild/expelled");
}

TEST_F(GuildJourney, TheOpenTalkTabShowsNoUnreadBadge) {
  OpenPage<GuildPage>().Sees("ギルドランク");
  EXPECT_TRUE(Shown("chatBadgeObj")) << "unread messages wait on the talk tab";
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Talk}).Sees("レイヴン").Shot("guild/talk_open");
  EXPECT_FALSE(Shown("chatBadgeObj"));
  server.StepActors();
  player.Tap("ギルド情報").Tap("トーク");
  player.WaitFor([&] { return server.Count("my_guilds/guild_messages") == 1; }).Wait(0.3f);
  EXPECT_FALSE(Shown("chatBadgeObj")) << "a mate's new message is read as it shows";

  // A line of the player's own brings the mates' lines that came meanwhile with it, read as they show.
  server["guild_messages"].Insert({{"guild_id", 1},
                                   {"user_id", 3},
                                   {"created_at", server.World().Now() + 1},
                                   {"text", "前衛に入れる人いますか？"}});
  player.Type("messageInput", "よろしくお願いします").Tap("送信");
  player.WaitFor([&] { return server.Count("my_guilds/message") == 1; }).Sees("前衛に入れる人いますか？").Wait(0.3f);
  EXPECT_FALSE(Shown("chatBadgeObj")) << "the talk in view counts nothing unread";
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

TEST_F(GuildJourney, TheRookieBadgeStandsBeforeTheNameNotOnIt) {
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Member}).ScrollTo("トウマ");
  const Ref<SceneObject> name = player.Find(Target("トウマ").In("MemberGrid"));
  const Ref<SceneObject> badge = player.Find(Target("rookieBadge").Beside("トウマ"));
  ASSERT_TRUE(Sight::Shows(*badge));
  player.Shot("guild/rookie_member");
  EXPECT_GE(Placement(*name).Bounds().min.x, Placement(*badge).Bounds().max.x);
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// From the member list to the positions and back by taps: the list shows the position as it now stands.
TEST_F(GuildJourney, AMemberRemovedFromAPositionLosesItInTheMemberList) {
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Member}).ScrollTo("レイヴン");
  player.Sees(Target("占い師").Beside("レイヴン"));
  player.Tap(Target("占い師").Beside("レイヴン"));
  WaitForPage<PositionPage>().Tap(Target("解任").Beside("レイヴン")).Sees("レイヴンを解任しますか？").Tap("決定");
  player.Sees("レイヴンを解任しました。").Tap("閉じる");
  WaitForPage<PositionPage>().Tap("backButton");
  WaitForPage<GuildPage>().ScrollTo("レイヴン").Shot("guild/removed_in_the_list");
  player.Sees(Target("役職未設定").Beside("レイヴン")).DoesNotSee("占い師");
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// A member greeted today shows it on the button, which takes no second greeting, also once the list is made again.
TEST_F(GuildJourney, AGreetedMembersButtonSaysSo) {
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Member})
      .ScrollTo("レイヴン")
      .Tap(Target("あいさつ").Beside("レイヴン"));
  player.WaitFor([&] { return server.Count("users/hello") == 1; });
  player.Sees("レイヴンにガチャP").Tap("閉じる");
  player.Sees(Target("あいさつ済み").Beside("レイヴン")).Shot("guild/greeted_member");
  EXPECT_FALSE(player.CanTap(Target("あいさつ済み").Beside("レイヴン")));
  EXPECT_TRUE(player.CanTap(Target("あいさつ").Beside("しずく")));
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Member})
      .ScrollTo("レイヴン")
      .Sees(Target("あいさつ済み").Beside("レイヴン"));
  EXPECT_EQ(server.Count("users/hello"), 1);
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// The talk tab counts what the player has not read until the talk is opened, however often the page shows meanwhile.
TEST_F(GuildJourney, TheTalkTabKeepsItsCountUntilTheTalkIsRead) {
  // The page stands a moment, so that the watch holds the count to the mates' messages that the world keeps.
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Member}).Sees("ユズリハ").Wait(0.5f);
  ASSERT_TRUE(Shown("chatBadgeObj"));
  const std::string count = player.Find("chatBadgeLabel")->Get<Label>()->PlainText();
  EXPECT_GT(std::stoi(count), 1);
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Member}).Sees("ユズリハ");
  EXPECT_TRUE(Shown("chatBadgeObj"));
  EXPECT_EQ(player.Find("chatBadgeLabel")->Get<Label>()->PlainText(), count) << "nothing was read in between";
  player.Tap("トーク").Sees("レイヴン");
  EXPECT_FALSE(Shown("chatBadgeObj"));
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Member}).Sees("ユズリハ");
  EXPECT_FALSE(Shown("chatBadgeObj")) << "the talk was read";
}

// The lines that the talk held behind its tab are read as the tab shows them, though the newer ones that the tap asks
// for never come.
TEST_F(GuildJourney, TheTalkInViewIsReadThoughItsNewestLinesAreRefused) {
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Member}).Sees("ユズリハ").Wait(0.5f);
  ASSERT_TRUE(Shown("chatBadgeObj"));
  server.Next("my_guilds/guild_messages").Errors("ただいま混み合っています。");
  player.Tap("トーク").Sees("ただいま混み合っています。").Tap("閉じる");
  player.Sees("レイヴン");
  EXPECT_FALSE(Shown("chatBadgeObj"));
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Member}).Sees("ユズリハ");
  EXPECT_FALSE(Shown("chatBadgeObj")) << "the lines that stood in view were read";
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// The guild page's ways out: 全員にあいさつ greets every mate but the player at once, the policy and the ranking open
// their pages, ギルド検索 the board, 勧誘 and an empty place the player search, and a card of the strip and a row's
// プロフィール the member's profile; the talk's もっと見る shows the lines before the newest.
TEST_F(GuildJourney, TheGuildPagesWaysOutLeadWhereTheySay) {
  const auto guild = [&](GuildPage::TAB_STATE tab) -> Player& {
    return OpenPage<GuildPage>({.tabState = tab}).Wait(1);
  };
  // The member whose profile has come.
  const auto profiled = [&] {
    WaitForPage<ProfilePage>();
    const std::int64_t shown = PageManager::GetCurrentPage()->Get<ProfilePage>()->ShowUser()->Id;
    return server["guild_users"].Count({{"guild_id", 1}, {"user_id", shown}}) == 1 ? shown : 0;
  };
  StartGame().Tap("buttonGuild").Sees("ギルドランク").Tap("全員にあいさつ");
  player.WaitFor([&] { return server.Count("users/hello_all") == 1; });
  std::vector<std::int64_t> mates;
  for (const server::Row& member : server["guild_users"].Where({{"guild_id", 1}})) {
    if (member["user_id"].Int() != server.Me().Id()) mates.push_back(member["user_id"].Int());
  }
  std::vector<std::int64_t> greeted = server.Last("users/hello_all").Ints("user_ids");
  std::ranges::sort(greeted);
  std::ranges::sort(mates);
  EXPECT_EQ(greeted, mates);
  player.Tap("閉じる");

  for (const char* web : {"ギルド方針", "ランキング"}) {
    guild(GuildPage::TAB_STATE::GuildInfo).ScrollTo(web).Tap(web);
    WaitForPage<WebViewPage>();
  }
  guild(GuildPage::TAB_STATE::GuildInfo).ScrollTo("ギルド検索").Tap("ギルド検索");
  WaitForPage<GuildSearchTopPage>();
  guild(GuildPage::TAB_STATE::Member).Tap("勧誘");
  WaitForPage<UserSearchPage>();
  guild(GuildPage::TAB_STATE::Member).ScrollTo("レイヴン").Tap(Target("プロフィール").Beside("レイヴン"));
  const std::int64_t raven = profiled();
  EXPECT_NE(raven, 0);
  EXPECT_NE(raven, server.Me().Id());
  guild(GuildPage::TAB_STATE::GuildInfo).Tap("Member");
  EXPECT_NE(profiled(), 0) << "a card of the strip opens its member's profile";
  // The strip runs to the player's card; the empty places lie beyond the last member.
  guild(GuildPage::TAB_STATE::GuildInfo).Wait(3);
  for (int drag = 0; drag < 10 && !player.CanTap("emptyButton"); ++drag) player.Drag("Member", {-280, 0}).Wait(1);
  player.Tap("emptyButton");
  WaitForPage<UserSearchPage>();

  guild(GuildPage::TAB_STATE::Talk).Sees("レイヴン");
  const auto lines = [] { return World::FindComponents<ListGuildChatCtrl>().size(); };
  const std::size_t before = lines();
  player.ScrollTo("もっと見る").Tap("もっと見る").Wait(0.5f);
  EXPECT_GT(lines(), before);
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// The join requests are reached from the board's 承認待ちプレイヤー. A row's 詳細 opens its player's profile, and the
// seat that its player holds in his own guild the list of positions.
TEST_F(GuildJourney, TheRequestsAreReachedFromTheBoardAndOpenTheirPlayersProfiles) {
  // No guild has invited the player: the board's button for invitations stands grey and asks for none.
  server["guild_user_scouts"].Clear();
  OpenPage<GuildSearchTopPage>().Sees("scountedsButtonOff");
  player.TapAt(Placement(*player.Find("scountedsButtonOff")).Bounds().Center()).Wait(0.5f);
  EXPECT_EQ(server.Count("guilds/scouted"), 0);
  WaitForPage<GuildSearchTopPage>().Tap("メンバーを集める").Tap("承認待ちプレイヤー");
  WaitForPage<RequestsPage>()
      .Sees(Target("ギルドマスター").In("request_000"))
      .Tap(Target("PositionLabel").In("request_000"));
  WaitForPage<PositionPage>();
  player.Back();
  WaitForPage<RequestsPage>();
  player.Tap(Target("profileSmallButton").In("request_000"));
  WaitForPage<ProfilePage>().Sees("ひなた");
  EXPECT_EQ(server.Last("users/show").Field("user_id"), "29");
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// The hand-over's list follows the order picked for it, a row's プロフィール opens its member's profile, and
// ギルドTOP leads back to the guild.
TEST_F(GuildJourney, TheHandOversListFollowsItsOrderAndLeadsToItsMembers) {
  OpenPage<GuildPage>().ScrollTo("マスター引き継ぎ").Tap("マスター引き継ぎ");
  WaitForPage<ChangeGuildMasterPage>().Sees("ユズリハ");
  std::string name;
  std::int64_t userId = 0, least = 0;
  for (const server::Row& member : server["guild_users"].Where({{"guild_id", 1}})) {
    if (member["leader"].Bool() || (userId && member["atk_dfn_sum"].Int() >= least)) continue;
    name = member["label"].Text();
    userId = member["user_id"].Int();
    least = member["atk_dfn_sum"].Int();
  }
  ASSERT_NE(userId, 0);
  player.Tap("sortLabel").Tap(KsStrings::GUILD_MEMBER_SORT_ATK_DFN_SUM_ASC);
  player.Sees(Target(name).In("member_item000"));
  EXPECT_EQ(player.Find("sortLabel")->Get<Label>()->Text(), KsStrings::GUILD_MEMBER_SORT_ATK_DFN_SUM_ASC);
  player.Tap(Target("profileButton").In("member_item000"));
  WaitForPage<ProfilePage>().Sees(name);
  EXPECT_EQ(server.Last("users/show").Field("user_id"), std::to_string(userId));
  player.Back();
  WaitForPage<ChangeGuildMasterPage>().Tap("ギルドTOP");
  WaitForPage<GuildPage>();
  EXPECT_TRUE(PageManager::GetCurrentPage()->Get<GuildPage>()->isMyGuild());
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// The page stands where the tap on the talk's tab puts it, before the talk's answer comes and after: a tap on the field
// to write in, the moment the answer lets touches through, reaches it where it stood at the tap.
TEST_F(GuildJourney, TheTalkStandsStillFromTheTapOnItsTab) {
  StartGame().Tap("buttonGuild").Sees("ギルドランク");
  // The talk is asked for as its tab opens; its answer comes late.
  server.Next("my_guilds/guild_messages").Delay(1.5);
  const auto boundsOf = [&](const Target& target) { return Placement(*player.Find(target)).Bounds(); };
  player.Tap("トーク").Wait(0.05f);
  const Rect input = boundsOf("messageInput"), tab = boundsOf(Target("トーク").In("tab3"));
  EXPECT_GT(input.min.y, 640) << "the talk takes the page's room at the tap";
  player.WaitFor([&] { return player.CanTap("messageInput"); });
  player.TapAt(input.Center()).Wait(0.2f);
  EXPECT_TRUE(player.Find("messageInput")->Get<Input>()->IsFocused()) << "the field moved from under the tap";
  player.Sees("レイヴン").Wait(1).Shot("guild/talk_after_its_answer");
  EXPECT_EQ(server.Count("my_guilds/guild_messages"), 1);
  EXPECT_EQ(boundsOf("messageInput").min.y, input.min.y) << "the field moved as the talk's answer came";
  EXPECT_EQ(boundsOf(Target("トーク").In("tab3")).min.y, tab.min.y) << "the tabs moved as the talk's answer came";
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// A frame draws only the pixels made before it, away from the frames. Here the makers keep up between frames, as
// they do in a window, and each frame is drawn once, as a window draws it: a picture shows blank only on the frame that
// first asks for it.
class PicturesInSightJourney : public JourneyTest {
 protected:
  void RunFrame() override {
    JourneyTest::RunFrame();
    if (!watching) return;
    Texture::AwaitPictures();
    const DrawList& drawn = Renderer::Get().Draw({720, 1280});
    if (EntryPictures::BlankPictures(drawn) == 0) {
      ++framesWatched;
      return;
    }
    for (const DrawBatch& batch : drawn.batches) {
      if (!batch.image || !batch.image->DrawCoverage().Empty() || !batch.image->DrawPixels(batch.level).Empty())
        continue;
      std::string where = "a picture";
      for (const Ref<Picture>& picture : World::FindComponents<Picture>()) {
        if (picture->GetTexture().get() == batch.image.get()) where = picture->Object()->Place();
      }
      ADD_FAILURE() << where << " showed blank as it came into sight, on frame " << framesWatched;
    }
    watching = false;
  }

  bool watching = false;
  int framesWatched = 0;
};

// Each card slides into the strip whole, whichever way the finger moves it.
TEST_F(PicturesInSightJourney, CardsSlideIntoTheGuildsStripWithTheirPictures) {
  OpenPage<GuildPage>().Sees("ギルドランク").Wait(0.5f);
  Draw();
  const float y = ShownGuildPage()->Cells().front()->Object()->Position().y + 640;
  const float before = ShownGuildPage()->BasePositionX();
  watching = true;
  player.Press({620, y}).MoveTo({120, y}, 1.5f).Release().Wait(1);
  ASSERT_TRUE(ShownGuildPage()) << "the card under the finger took the tap as the strip was let go";
  EXPECT_NE(ShownGuildPage()->BasePositionX(), before) << "the strip did not follow the finger";
  player.Press({100, y}).MoveTo({660, y}, 1.5f).MoveTo({60, y}, 1.5f).Release().Wait(1);
  EXPECT_GT(framesWatched, 200);
}

// So does each row that a flick brings up into the member list.
TEST_F(PicturesInSightJourney, RowsScrollIntoTheMemberListWithTheirPictures) {
  OpenPage<GuildPage>({.tabState = GuildPage::TAB_STATE::Member}).Sees("総戦力高い順").Wait(0.5f);
  Draw();
  watching = true;
  const float top = ShownGuildPage()->ScrolledY();
  player.Swipe(Toward::Up).Wait(1).Swipe(Toward::Up).Wait(1).Swipe(Toward::Down).Wait(1);
  EXPECT_NE(ShownGuildPage()->ScrolledY(), top) << "the list did not scroll";
  EXPECT_GT(framesWatched, 150);
}

}  // namespace
}  // namespace olvane
