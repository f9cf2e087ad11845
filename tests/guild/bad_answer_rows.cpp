/*
 * Supplies the table of guild requests that are put through bad answers. A row names request paths
 * and the taps that make the game send them, starting from the home screen. Where the usual world
 * will not do, `arrange` or `atHome` changes the server's data for the row, and `success` ties a
 * path to what the screen shows when its answer is good. Steps run in order on one world, so a
 * later tap often rests on what an earlier request changed. A path may stand in several rows, when
 * different screens send it; labels then tell those rows apart.
 */
#include "tests/support/bad_answer_rows.h"

#include "guild/tutorial/screens.h"
#include "shell/pages/page_manager.h"

namespace olvane {
namespace {

// A member who leads no guild, and so may join another.
void StepDownAsMaster(TestServer& server) {
  server.Member(1)["leader"] = false;
  // The guild gets another master in the same step, so that it is not left without one while the
  // player steps down.
  server.Member(2)["leader"] = true;
}

BAD_ANSWER_ROWS {
  return {
      {.paths = {"guilds/search_guilds"},
       .steps = [](Player& p) { p.Tap("menuButton").Tap("ギルド検索").Tap("ギルドを探す"); },
       .writtenByOthers = "guilds/search_guilds",
       .success = {{"guilds/search_guilds", {"ギルドランク：D"}}}},
      // A guild joined from a search's row, from its own page, and from an invitation's row.
      {.paths = {"guilds/join"},
       .steps =
           [](Player& p) {
             p.Tap("menuButton").Tap("ギルド検索").Tap("ギルドを探す");
             // The rows of a list share their buttons' names, so `In` names the list item whose
             // button is meant. The steps look for the question's ending alone, which does not
             // depend on the guild's name.
             p.Tap(Target("ApplyButton").In("21GuildSearchItem_00001")).Sees("しますか？").Tap("決定").Wait(1);
           },
       .arrange = StepDownAsMaster,
       .label = "search"},
      {.paths = {"guilds/join"},
       .steps =
           [](Player& p) {
             p.Tap("menuButton").Tap("ギルド検索").Tap("ギルドを探す");
             p.Tap(Target("GuildInfoButton").In("21GuildSearchItem_00001")).Sees("ギルドランク");
             // The page offers either an application or a direct join, and the caption tells
             // which. The call chain is sequenced before its arguments, so `Wait(1)` has passed
             // before `CanSee` picks the caption; asked while the page was still opening, it could
             // miss 加入申請する and fall to the other.
             p.Wait(1)
                 .Tap(p.CanSee("加入申請する") ? "加入申請する" : "加入する")
                 .Sees("しますか？")
                 .Tap("決定")
                 .Wait(1);
           },
       .arrange = StepDownAsMaster,
       .label = "guild_page"},
      {.paths = {"guilds/join"},
       .steps =
           [](Player& p) {
             p.Tap("menuButton").Tap("ギルド検索").Tap("他ギルドからの勧誘");
             // An invitation's item has the same name as a search result's, but it is joined by
             // `JoinButton`, not `ApplyButton`.
             p.Tap(Target("JoinButton").In("21GuildSearchItem_00001")).Sees("しますか？").Tap("決定").Wait(1);
           },
       .arrange = StepDownAsMaster,
       .label = "invitation"},
      // The players who wait to join, asked for by the search's own button, which opens their page.
      {.paths = {"my_guilds/requests"},
       .steps =
           [](Player& p) {
             p.Tap("menuButton").Tap("ギルド検索").Tap("メンバーを集める").Tap("承認待ちプレイヤー").Wait(1);
           },
       .writtenByOthers = "my_guilds/requests",
       .label = "search",
       .success = {{"my_guilds/requests", {"ひなた", "Prefab/Page/RequestsPage"}}}},
      {.paths = {"guilds/scouted", "guilds/deny_scout"},
       .steps =
           [](Player& p) {
             // One walk covers both paths: opening the invitations asks for them, and confirming
             // the refusal sends the second. The refusal needs an invitation in the list, so the
             // order cannot be turned round.
             p.Tap("menuButton").Tap("ギルド検索").Tap("他ギルドからの勧誘").Tap("否認する").Tap("決定");
           },
       .success = {{"guilds/scouted", {"お茶でも飲みながら、のんびり遊びましょう。"}}}},
      // The invitations asked for again by the page that the search's button opens, once the button found some.
      {.paths = {"guilds/scouted"},
       .steps = [](Player& p) { p.Tap("menuButton").Tap("ギルド検索").Tap("他ギルドからの勧誘").Wait(1); },
       .label = "page",
       .passes = 1,
       .success = {{"guilds/scouted", {"お茶でも飲みながら、のんびり遊びましょう。"}}}},
      // A player invited from his profile, opened from the search's row.
      {.paths = {"my_guilds/scout"},
       .steps =
           [](Player& p) {
             p.Tap("menuButton").Tap("ギルド検索").Tap("メンバーを集める").Tap("プレイヤーを探す");
             // デッキを見る shows that the profile has opened; the scroll on the next line needs that
             // page to be there.
             p.Tap(Target("profileButton").In("23UserSearchItem_0001")).Sees("デッキを見る");
             p.ScrollTo("ギルドに勧誘").Tap("ギルドに勧誘").Sees("を勧誘しますか？").Tap("決定").Wait(1);
           },
       .label = "profile",
       .success = {{"my_guilds/scout", {"を勧誘しました。"}}}},
      {.paths = {"guilds/search_users", "my_guilds/scout"},
       .steps =
           [](Player& p) {
             p.Tap("menuButton").Tap("ギルド検索").Tap("メンバーを集める").Tap("プレイヤーを探す");
             // Two buttons are called `scoutButton`: the one in the list's row comes first, and
             // the one under `userRoot` follows it. Without `In` the second tap could land on the
             // row again.
             p.Tap(Target("scoutButton").In("23UserSearchItem_0001")).Tap(Target("scoutButton").In("userRoot"));
           },
       .writtenByOthers = "guilds/search_users",
       .success = {{"guilds/search_users", {"アピール"}}, {"my_guilds/scout", {"ルリを勧誘しました。"}}}},
      {.paths = {"guilds/search_rookies"},
       .steps = [](Player& p) { p.Tap("menuButton").Tap("ギルド検索").Tap("メンバーを集める").Tap("初心者を探す"); },
       .writtenByOthers = "guilds/search_rookies",
       .success = {{"guilds/search_rookies", {"だいふく"}}}},
      {.paths = {"my/register_search", "my/hide_search"},
       .steps =
           [](Player& p) {
             // Registering comes first because the second path takes the registration back. The
             // notice is closed in between, so that it does not cover the page to be scrolled.
             p.Tap("menuButton").Tap("ギルド検索").Tap("メンバー登録する").Tap("登録する").Tap("閉じる");
             p.ScrollTo("登録を取り消す").Tap("登録を取り消す").Tap("決定");
           },
       .arrange = [](TestServer& server) { server.Member(1)["leader"] = false; }},
      {{"my_guilds/register_guild", "my_guilds/hide_guild"},
       [](Player& p) {
         // The guild's side of the same pair: it is put up for members, and then withdrawn. These
         // rows without field names fill `paths` and `steps` by position, so the two must stay in
         // that order.
         p.Tap("menuButton").Tap("ギルド検索").Tap("メンバーを集める").Tap("メンバーを募集する").Tap("登録する");
         p.Tap("閉じる").ScrollTo("取り消し").Tap("取り消し").Tap("決定");
       }},
      {.paths = {"guilds/show", "my_guilds/guild_messages", "my_guilds/message"},
       .steps =
           [](Player& p) {
             p.Tap("buttonGuild").Tap("トーク").Wait(1).Type("messageInput", "よろしく").Tap("送信");
             // The talk is written to twice, first with text and then with a stamp. The second's
             // wait gives the first message time to be answered. The numbers are places in a grid,
             // so `In` has to say whether the groups or the stamps are meant.
             p.Wait(1)
                 .Tap("stampButton")
                 .Tap(Target("00001").In("stampGroupGrid"))
                 .Tap(Target("00000").In("stampGrid"));
             p.Tap(Target("00000").In("stampGrid"));
           },
       .writtenByOthers = "guilds/show",
       .success = {{"guilds/show", {"今週の戦績"}}, {"my_guilds/message", {"メッセージを入力"}}},
       .unseen = {{"my_guilds/guild_messages", "the talk of this world has no lines to show"}},
       // The tap on the talk's tab sends the request, and in the same frame puts away what the other tab showed.
       .moving = {{"07_info", "the guild's records go as the talk's tab, whose tap asks for the talk, opens"},
                  {"chatBadgeObj", "the talk's badge goes as its tab opens: its lines are being read"},
                  {"08_talk", "the talk's tab shows the lines it holds as its tap asks for the newest"}}},
      {.paths = {"my_guilds/update_approval_accept", "guilds/update_label"},
       .steps =
           [](Player& p) {
             // The approval setting is saved and its notice closed before the guild is renamed, so
             // each of the two paths gets its own confirmation.
             p.Tap("buttonGuild").ScrollTo("承認設定").Tap("承認設定").Tap("決定").Wait(1).Tap("閉じる");
             p.ScrollTo("ギルド名変更").Tap("ギルド名変更").Type("nameInput", "星の旅団").Tap("決定");
           },
       .success = {{"my_guilds/update_approval_accept", {"設定を更新しました"}}}},
      {.paths = {"my_guilds/requests", "guilds/join", "guilds/refuse_request"},
       .steps =
           [](Player& p) {
             p.Tap("buttonGuild").Sees("ギルドランク");
             OpenLink("requests_page");
             // The lower request is refused first. With `request_001` gone, `request_000` keeps
             // its place and name for the approval below; taken the other way round, the remaining
             // request could move up and be called `request_000` itself.
             p.Tap(Target("拒否").In("request_001")).Tap("決定").Wait(1).Tap("閉じる");
             // Approving sends `guilds/join`, the same path that a player's own joining uses,
             // which is why it is listed here beside the refusal.
             p.Tap(Target("承認").In("request_000")).Tap("決定");
           },
       .writtenByOthers = "my_guilds/requests",
       .success = {{"my_guilds/requests", {"ひなた"}}}},
      {.paths = {"init/sync", "my_guilds/attach_position", "my_guilds/detach_position"},
       .steps =
           [](Player& p) {
             p.Tap("buttonGuild").ScrollTo("役職").Tap("役職").Tap("未任命の役職");
             // 任命 is tapped twice: in the position's row to choose the post, then in a member's
             // row to choose who takes it.
             p.Tap(Target("任命").In("21_position_001"))
                 .Tap(Target("任命").In("user_001"))
                 .Tap("決定")
                 .Wait(1)
                 .Tap("閉じる");
             // This dismisses from the very post filled above, so the appointment has to come
             // first: an empty post has nobody to dismiss.
             p.Tap(Target("解任").In("21_position_001")).Tap("決定");
           },
       .success = {{"init/sync", {"Lv30までの間、経験値が大きく増えます。"}}}},
      {.paths = {"my_guilds/expel", "my_guilds/pass_leader", "my_guilds/standup"},
       .steps =
           [](Player& p) {
             // The order of the three paths matters: the player expels a member while still
             // master, then hands the guild over, and leaves it to found another one last.
             p.Tap("buttonGuild")
                 .Tap("メンバー")
                 .Tap(Target("除名").In("member_id_008"))
                 .Tap("決定")
                 .Wait(1)
                 .Tap("閉じる");
             p.Tap("ギルド情報").ScrollTo("マスター引き継ぎ").Tap("マスター引き継ぎ");
             // The same caption stands on the member's item and on the confirmation, so each tap
             // names its parent.
             p.Tap(Target("引き継ぐ").In("member_item000")).Tap(Target("引き継ぐ").In("rowRoot")).Wait(1).Tap("閉じる");
             p.ScrollTo("独立する").Tap("独立する").Tap("設立する").Type("nameInput", "星の旅団");
             // 設立する is also the caption of the button tapped before the name was typed;
             // `In("Window")` picks the one that goes with the name.
             p.Tap(Target("設立する").In("Window"));
           },
       .moving = {{"UserLabel", "the panel shows the member in the middle of the carousel, which goes on turning"},
                  {"LevelLabel", "the panel shows the member in the middle of the carousel, which goes on turning"},
                  {"AtkdfnLabel", "the panel shows the member in the middle of the carousel, which goes on turning"}}},
      {.paths = {"guilds/recommended_guild", "my_guilds/update_approval", "init/setting_for_tutorial_finish2"},
       .steps =
           [](Player& p) {
             p.Sees("buttonGuild");
             // The page is opened directly, once the home's guild button shows that the home is
             // up. `atHome` has cleared the finishing time, so the server holds a player who has
             // not finished the tutorial.
             PageManager::GoScene<TutorialGuildPage>({.changeScene = true});
             p.Tap("ギルドを作る").Tap("はじめる");
           },
       .atHome = [](TestServer& server) { server.Me()["tutorial_finished_at"] = nullptr; },
       // This player leads a guild of others, which the tutorial's recommended guilds cannot take in: after the mishap
       // the player makes the guild again.
       .thenDoes =
           [](Player& p) {
             WaitTillIdle(p);
             // A notice may or may not be left open, so it is closed when its button can be
             // tapped, and the game is given time to settle again before the page is looked at.
             if (p.CanTap("閉じる")) WaitTillIdle(p.Tap("閉じる"));
             // The guild is made again just when the tutorial page is still current and its button
             // can be tapped; if the game has moved on, nothing more is done.
             if (PageManager::IsCurrentPage<TutorialGuildPage>() && p.CanTap("ギルドを作る")) {
               p.Tap("ギルドを作る").Tap("はじめる");
             }
           },
       .success = {{"my_guilds/update_approval", {"ギルドの準備ができました！"}}},
       .moving = {{"prompt", "the prompt hides while the start is set up, and shows again when it fails"}}},
      {{"my_guilds/update_guild_trophy"},
       [](Player& p) { p.Tap("buttonGuild").Tap("ギルド勲章").Tap(Target("選択").In("decoration_001")); }},
      {.paths = {"guilds/join_for_tutorial"},
       .steps =
           [](Player& p) {
             p.Sees("buttonGuild");
             PageManager::GoScene<TutorialGuildPage>({.changeScene = true});
             // The first `ApplyButton` found will do here, since no particular guild is expected.
             // `arrange` takes the mastery away beforehand, because a master could not join
             // another guild.
             p.Tap("ギルドを探す").Tap("ApplyButton").Tap("決定");
           },
       .arrange = [](TestServer& server) { server.Member(1)["leader"] = false; },
       .atHome = [](TestServer& server) { server.Me()["tutorial_finished_at"] = nullptr; },
       .playedOnce = "its steps open the guild lesson by hand on the home that `atHome` leaves, which the way home, "
                     "through the title, does not come back to",
       .toTitle = {{"guilds/join_for_tutorial", FAILURES}}},
      {.paths = {"web/guilds/rating_info"},
       .steps = [](Player& p) { p.Tap("buttonGuild").ScrollTo("Rtとは").Tap("Rtとは"); },
       .success = {{"web/guilds/rating_info", {"ギルドの強さのしるし"}}}},
      {.paths = {"web/guilds/rating_rewards"},
       .steps = [](Player& p) { p.Tap("buttonGuild").ScrollTo("Rtとは").Tap(Target("報酬").In("bgSprite")); },
       .success = {{"web/guilds/rating_rewards", {"シーズン報酬"}}}},
      {.paths = {"web/shops/guild"},
       .steps = [](Player& p) { p.Tap("buttonGuild").ScrollTo("ショップ").Tap(Target("ショップ").Nth(0)); },
       .success = {{"web/shops/guild", {"ギルドショップ"}}}},
  };
}

}  // namespace
}  // namespace olvane
