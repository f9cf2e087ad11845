/*
 * Supplies the table of guild battle requests and web pages that is defined through
 * BAD_ANSWER_ROWS: a row names the server paths it covers and holds the player's taps that lead to
 * them. The scenario, arrange and atHome fields set up the server's side, so that the battle or
 * button the taps need is there, and success pairs a path with a text that belongs to its answer.
 * Two helpers change the server's data, one adding an event and one granting free skill uses,
 * while two others bring the player into an ordinary battle or one against a king, where the row's
 * further taps go on.
 */
#include "tests/support/bad_answer_rows.h"

#include "guildbattle/live/screens.h"
#include "server/guild_battle_sim.h"
#include "server/king_sim.h"
#include "shell/pages/page_manager.h"

namespace olvane {
namespace {

// A guild battle event of the given table, in its second day of four.
void RunAnEvent(TestServer& server, const char* table) {
  // All dates count from a moment ten hours before the server's start, in days of 86400 seconds.
  // With start_at one day before that moment and end_at three days after it, the server starts 34
  // hours into the event and 62 hours before its end. The open and close dates lie one further day
  // out on either side.
  constexpr double DAY_START = TestServer::START - 10 * 3600;
  // One shape of row serves the four tables that are passed in below. Its id is fixed at 1, so a
  // second call for the same table on one server would insert that id twice.
  server[table].Insert({{"id", 1},
                        {"open_at", DAY_START - 2 * 86400},
                        {"start_at", DAY_START - 86400},
                        {"end_at", DAY_START + 3 * 86400},
                        {"close_at", DAY_START + 4 * 86400},
                        {"label", "召喚バトルイベント"}});
}

// Opens the battle's scene directly rather than by taps, and leaves it to the scenario that there
// is a battle to open: the rows that use this name guild_battle_running.
void EnterBattle(Player& p) {
  PageManager::GoScene<GuildBattlePage>({}, {.refreshType = REFRESH_TYPE::Force});
  // The taps that follow in a row aim at the battle's own buttons, so a text of the battle is
  // looked for and a further wait passes before control returns to the row.
  p.Sees("暁の旅団").Wait(1);
}

// Gives the player's seat in the battle against the king uses of the hero's blessing, skills that cost no AP, and the
// guild's channel tells it, as it tells the hero's call.
void BlessThePlayer(TestServer& server, int uses) {
  // Taken by reference, so that what is written to a seat below changes the server's own data.
  server::World& world = server.World();
  const server::Id me = server.Me().Id();
  // The match is looked up by guild and not by player, so the guild is first reached through the
  // player's guild_users row.
  const server::Value guildId = world["guild_users"].AtBy({{"user_id", me}})["guild_id"];
  server::Row* match = server::king::KingMatchOf(world, guildId);
  // No match means that the scenario gives this guild no battle against a king. Throwing stops the
  // row at its cause, where going on would dereference a null pointer in the loop below.
  if (!match) throw std::logic_error("the player's guild fights no king");
  for (server::Row& seat : server::battle::SeatsOf(world, *match)) {
    // The count is assigned and not added, so 2 leaves two free uses whatever the seat held
    // before. The seat has to be bound by reference for this to last, and the other members' seats
    // stay as they are.
    if (seat["user_id"] == me) seat["_free_skill_count"] = uses;
  }
  // Published after the seat is written, because the status is described from the world as it
  // stands at this moment: sent before the loop, it would still tell the old count.
  world.Publish(world["guilds"].At(guildId)["secret"].Text(),
                {{"status", server::king::DescribeKingStatus(world, *match)}});
}

// Into the battle against the king, by the header's shortcut.
void EnterKingBattle(Player& p) { p.Tap("battleButtonInBattle").Sees("英雄").Wait(1); }

// Designated initializers must follow the order in which the members are declared, so a new field
// goes in its place and not at the end. The want-back row gives its values by position and so
// depends on the paths and the steps being the first two members. Where a path comes up in several
// rows, a label tells them apart: guild_battles/action_king stands once without one, once as atlas
// and once as summon. The rows that recover AP set ap to 10 beforehand, so that they start from a
// known amount.
BAD_ANSWER_ROWS {
  return {
      {.paths = {"guild_battles/init", "sub/dev-guild-1"},
       .steps = EnterBattle,
       .scenario = "guild_battle_running",
       .unreadable = "guild_battles/init",
       .writtenByOthers = "guild_battles/init"},
      {.paths = {"guild_battles/action"},
       .steps = [](Player& p) { EnterBattle(p), p.Tap("攻撃").Tap("紅蓮斬"); },
       .scenario = "guild_battle_running",
       .racesPushes = "guild_battles/action"},
      // A line of the battle's chat, sent from its tab.
      {.paths = {"my_guilds/message"},
       .steps =
           [](Player& p) {
             // Once the chat has shown the lines it holds, which come one at each of its updates.
             EnterBattle(p), p.Tap("チャット").Wait(12).Type("chatInput", "みんながんばろう！").Tap("送信");
           },
       .scenario = "guild_battle_running",
       .writtenByOthers = "my_guilds/message",
       .label = "battle_chat"},
      {.paths = {"guild_battles/action"},
       .steps = [](Player& p) { EnterBattle(p), p.Tap("ドラブレ").Tap("発動する").Wait(6); },
       .scenario = "guild_battle_running",
       .label = "dragon_break"},
      {.paths = {"guild_battles/recover_ap_daily"},
       .steps = [](Player& p) { EnterBattle(p), p.Tap("AP回復").Tap("AP50回復"); },
       .arrange = [](TestServer& server) { server.Me()["ap"] = 10; },
       .scenario = "guild_battle_running"},
      // A battle called off opens the page that says so.
      {.paths = {"nocontest.html"},
       .steps = [](Player& p) { p.Tap("battleButton"); },
       .scenario = "guild_battle_cancelled",
       .success = {{"nocontest.html", {"召喚バトルは中止になりました"}}}},
      {.paths = {"guild_battles/init"},
       .steps = EnterKingBattle,
       .scenario = "king_vuvevu",
       .unreadable = "guild_battles/init",
       .writtenByOthers = "guild_battles/init",
       .label = "king"},
      // The hero's blessing holds two free uses, of which the attack spends one: the battle shows it once the action's
      // own push has come.
      {.paths = {"guild_battles/action_king"},
       .steps = [](Player& p) { EnterKingBattle(p), p.Tap("攻撃").Tap("紅蓮斬").Wait(1); },
       .atHome = [](TestServer& server) { BlessThePlayer(server, 2); },
       .scenario = "king_vuvevu",
       .racesPushes = "guild_battles/action_king",
       .learnsByItsPush = true},
      {.paths = {"guild_battles/action_king"},
       .steps = [](Player& p) { EnterKingBattle(p), p.Tap("魔法").Tap("アイスランス").Wait(1); },
       .scenario = "king_atlas",
       .label = "atlas"},
      {.paths = {"guild_battles/action_king"},
       .steps = [](Player& p) { EnterKingBattle(p), p.Tap("ドラブレ").Tap("発動する").Wait(6); },
       .scenario = "king_vuvevu",
       .label = "summon"},
      {.paths = {"guild_battles/ally"},
       .steps = [](Player& p) { EnterKingBattle(p), p.Tap("味方").Wait(1); },
       .scenario = "king_vuvevu",
       .writtenByOthers = "guild_battles/ally",
       .success = {{"guild_battles/ally", {"エールでお互いにAP5回復"}}}},
      {.paths = {"guild_battles/recover_ap_daily"},
       .steps = [](Player& p) { EnterKingBattle(p), p.Tap("AP回復").Tap("AP50回復"); },
       .arrange = [](TestServer& server) { server.Me()["ap"] = 10; },
       .scenario = "king_vuvevu",
       .label = "king"},
      {.paths = {"guild_battles/users", "guild_battles/cheer", "guild_battles/notify"},
       .steps =
           [](Player& p) {
             // One walk covers all three paths, so the order counts: 味方 comes first, as both the
             // cheer and the call to join are tapped from there.
             EnterBattle(p), p.Tap("味方").Tap("エール").Wait(1);
             // The call takes two taps, the button and then 送る to confirm it. The refusal row
             // below repeats them without a cheer before.
             p.Tap("battleJoinNotificationButtonSprite").Tap("送る");
           },
       .scenario = "guild_battle_running",
       .writtenByOthers = "guild_battles/users",
       .success = {{"guild_battles/users", {"エール"}}, {"guild_battles/notify", {"通知を送りました"}}}},
      // A call to join that the server turns down for another reason than one sent already leaves its button to try
      // again.
      {.paths = {"guild_battles/notify"},
       .steps = [](Player& p) { EnterBattle(p), p.Tap("味方").Tap("battleJoinNotificationButtonSprite").Tap("送る"); },
       .scenario = "guild_battle_running",
       .label = "refusal",
       .success = {{"guild_battles/notify", {"通知を送りました"}}}},
      {.paths = {"guild_battles/match", "my_guilds/histories", "my_guilds/register_daily_want_back"},
       .steps =
           [](Player& p) {
             // The tab has to be tapped first, since the button of the next step is looked for
             // inside that tab's table.
             p.Tap("battleButton").Tap("scheduleTommorowTabCollider");
             // Nth picks one of several matches within the table. It counts from zero, as Nth(0)
             // in the member_rank row shows, so this is the second.
             p.Tap(Target("hopeBackButtons").In("scheduleTommorowTable").Nth(1));
           },
       .writtenByOthers = "guild_battles/match",
       .success = {{"guild_battles/match", {"次のバトル"}}, {"my_guilds/histories", {"今週の戦績"}}}},
      {{"my_guilds/register_want_back"},
       [](Player& p) { p.Tap("battleButton").Tap("後衛希望設定").Tap("hopeBackToggle1").Wait(1); }},
      {.paths = {"guild_battles/filtered_logs"},
       .steps =
           [](Player& p) {
             // The word 詳細 is narrowed to one result by the name of the object that holds it, so
             // the tap does not depend on how many other results show the same word.
             p.Tap("battleButton").Tap("バトル履歴").Tap(Target("詳細").In("21BattleResultItemCtrl_001"));
             // The filter is confirmed as it first stands, since 決定 follows its opening at once.
             // The success text is therefore a line of the log that passes the filter without any
             // choice made in it.
             p.Tap("戦況履歴").Tap("絞り込み").Tap("決定").Wait(1);
           },
       .writtenByOthers = "guild_battles/filtered_logs",
       .success = {{"guild_battles/filtered_logs", {"もなかのアサルト！しずくに42,356のダメージ！"}}}},
      {.paths = {"web/lessons/battle_rule2"},
       .steps = [](Player& p) { p.Tap("battleButton").Tap("バトルの応用"); },
       .success = {{"web/lessons/battle_rule2", {"勝利への3か条"}}}},
      {.paths = {"web/lessons/battle_rule1"},
       .steps = [](Player& p) { p.Tap("battleButton").Tap("バトルの基本"); },
       .success = {{"web/lessons/battle_rule1", {"2つのギルドが30分間戦い、"}}}},
      {.paths = {"web/guild_battle_event_king/index"},
       .steps = [](Player& p) { p.Tap("_GuildBattleKingInfoButton"); },
       .arrange =
           [](TestServer& server) {
             // The same reckoning as in RunAnEvent, so this event too is 34 hours old at the
             // server's start.
             constexpr double DAY_START = TestServer::START - 10 * 3600;
             // Written out and not left to RunAnEvent, because this row also carries
             // limit_recover_ap, which that helper does not set, and a label of its own.
             server["guild_battle_event_kings"].Insert({{"id", 1},
                                                        {"open_at", DAY_START - 2 * 86400},
                                                        {"start_at", DAY_START - 86400},
                                                        {"end_at", DAY_START + 3 * 86400},
                                                        {"close_at", DAY_START + 4 * 86400},
                                                        {"label", "竜王討伐戦"},
                                                        {"limit_recover_ap", 120}});
           },
       .success = {{"web/guild_battle_event_king/index", {"竜王、あらわる"}}}},
      {.paths = {"web/guild_battle_event_leagues/index"},
       .steps = [](Player& p) { p.Tap("_GuildBattleLeagueInfoButton"); },
       .arrange =
           [](TestServer& server) {
             // Counted from the same moment again: the league runs from 24 hours before it to 72
             // hours after it, four days in all.
             constexpr double DAY_START = TestServer::START - 10 * 3600;
             // This row has a start and an end but no open_at or close_at, both of which
             // RunAnEvent would insert as well.
             server["guild_battle_event_leagues"].Insert({{"id", 1},
                                                          {"label", "リーグ戦"},
                                                          {"start_at", DAY_START - 86400},
                                                          {"end_at", DAY_START + 3 * 86400}});
           },
       .success = {{"web/guild_battle_event_leagues/index", {"上のリーグを目指せ"}}}},
      {.paths = {"guild_battles/recover_ap_battle"},
       .steps = [](Player& p) { EnterKingBattle(p), p.Tap("AP回復").Tap("AP80回復"); },
       .arrange = [](TestServer& server) { server.Me()["ap"] = 10; },
       .scenario = "king_vuvevu"},
      {.paths = {"my_guilds/member_rank"},
       .steps = [](Player& p) { p.Tap("battleButton").Tap(Target("参加予定").Nth(0)); },
       .success = {{"my_guilds/member_rank", {"ステータス"}}}},
      {.paths = {"web/exchanges/brave"},
       .steps = [](Player& p) { OpenLink("web_brave_point_shop"); },
       .success = {{"web/exchanges/brave", {"勇者P交換所"}}}},
      {.paths = {"web/exchanges/proof"},
       .steps = [](Player& p) { OpenLink("web_proof_battle_shop"); },
       .success = {{"web/exchanges/proof", {"証の交換所"}}}},
      {.paths = {"web/guild_battle_event_king/shop"},
       .steps = [](Player& p) { OpenLink("web_event_king_shop"); },
       .success = {{"web/guild_battle_event_king/shop", {"竜王のウロコ交換所"}}}},
      // The pages of the guild battle events, from the button that the home screen shows while one runs.
      {.paths = {"web/guild_battle_event/index"},
       .steps = [](Player& p) { p.Tap("_SpecialRuleBattleInfoButton"); },
       .arrange = [](TestServer& server) { RunAnEvent(server, "guild_battle_events"); },
       .success = {{"web/guild_battle_event/index", {"勝っても負けても勇者Pが手に入ります。"}}}},
      {.paths = {"web/campaigns/special_reward_battle"},
       .steps = [](Player& p) { p.Tap("_SpecialRewardBattleInfoButton"); },
       .arrange = [](TestServer& server) { RunAnEvent(server, "special_reward_guild_battle_terms"); },
       .pageFailure = "",
       .success = {{"web/campaigns/special_reward_battle", {"参戦して報酬をもらおう"}}}},
      {.paths = {"web/guild_ranking_battle/index"},
       .steps = [](Player& p) { p.Tap("_GuildRankingBattleInfoButton"); },
       .arrange = [](TestServer& server) { RunAnEvent(server, "guild_ranking_battles"); },
       .writtenByOthers = "web/guild_ranking_battle/index",
       .success = {{"web/guild_ranking_battle/index", {"ギルドランキング戦"}}}},
      {.paths = {"web/bravery_ranking/event", "web/bravery_ranking/index"},
       .steps = [](Player& p) { p.Tap("guildBattleEventBraveryInfoButton").Tap("ランキング"); },
       .arrange = [](TestServer& server) { RunAnEvent(server, "guild_battle_event_braveries"); },
       .writtenByOthers = "web/bravery_ranking/index",
       .success = {{"web/bravery_ranking/event", {"いちばんの勇者を決めよう"}},
                   {"web/bravery_ranking/index", {"勇者ランキング"}}}},
  };
}

}  // namespace
}  // namespace olvane
