/*
 * Arranges raid-boss battles on a test server and lists the rows that play the raid screens while
 * the server answers badly. Three helpers insert a battle and the members who fought it; a row
 * names one of them, or a lambda of its own, when the raid scenario alone doesn't hold what its
 * taps need. Each row ties server paths to the taps that make the game ask for them, and many add
 * the texts that a good answer brings up. Taps go by node name or by the Japanese text on screen,
 * so rewording a button or renaming a node breaks the rows that use it.
 */
#include "tests/support/bad_answer_rows.h"

#include "engine/widgets/label.h"
#include "model/account/bot_util.h"

namespace olvane {
namespace {

// A raid boss of the player's own that the player has attacked once, so its battle button leads into the battle.
void ArrangeMyRaidBattle(TestServer& server) {
  // Shared by the rows that begin with raid_battle_button, so a change here reaches them all. The
  // battle has to stay open for them: HP above 0 goes with defeated false, and user 1 as its owner
  // makes it the player's own.
  server["user_raid_boss_battles"].Insert({{"user_id", 1},
                                           {"raid_boss_id", 1},
                                           {"hp", 3000},
                                           {"max_hp", 3000},
                                           {"level", 1},
                                           {"combo", 1},
                                           {"rescue_type", 0},
                                           {"defeated", false},
                                           {"attend_count", 1},
                                           {"_secret", "raid-battle-mine"}});
  // The battle's id is written as 2, not taken from the insert above, so the member belongs to
  // that battle only while the raid scenario leaves 2 as the next id. A battle added to the
  // scenario would shift it.
  server["raid_battle_members"].Insert({{"user_raid_boss_battle_id", 2},
                                        {"user_id", 1},
                                        {"given_damage", 900},
                                        {"combo_count", 1},
                                        {"default_attack_count", 1},
                                        {"_player", true}});
}

// A mate's boss that the player helped to fell, whose MVP the player does not follow yet.
void ArrangeAFelledCallWithAStrangerForMvp(TestServer& server) {
  // The id is kept from the insert, so both members below follow the battle whatever number it
  // gets. The figures agree with each other: HP 0 with defeated true, attend_count 2 for the two
  // members, and max_hp 4000 for the 900 and 3100 that they dealt.
  const server::Id felled = server["user_raid_boss_battles"]
                                .Insert({{"user_id", 3},
                                         {"raid_boss_id", 3},
                                         {"hp", 0},
                                         {"max_hp", 4000},
                                         {"level", 2},
                                         {"combo", 3},
                                         {"rescue_type", 1},
                                         {"defeated", true},
                                         {"attend_count", 2},
                                         {"mvp_user_id", 4},
                                         {"_secret", "raid-fallen-mvp"}})
                                .Id();
  // The player's own share, which makes this a call that he helped with. Its points are a tenth of
  // the damage, 90 for 900, as are the other member's.
  server["raid_battle_members"].Insert({{"user_raid_boss_battle_id", felled},
                                        {"user_id", 1},
                                        {"given_damage", 900},
                                        {"point", 90},
                                        {"default_attack_count", 1}});
  // User 4 is the one whom the battle names in mvp_user_id, and the larger damage, 3100 against
  // 900, bears that out. Change the two together, or the result would praise the weaker fighter.
  server["raid_battle_members"].Insert({{"user_raid_boss_battle_id", felled},
                                        {"user_id", 4},
                                        {"given_damage", 3100},
                                        {"point", 310},
                                        {"default_attack_count", 3}});
}

// A boss that the player summoned, felled by a mate while the player was away: news until its result is seen.
void ArrangeMyFelledBoss(TestServer& server) {
  // Read once, so that the times below share one base and keep their order: summoned at now -
  // 1800, joined at now - 1200, felled at now - 300.
  const server::Time now = server.World().Now();
  // Owned by user 1 but with user 2 as last_combo_user_id, so that the last blow is the mate's and
  // not the player's.
  const server::Id felled = server["user_raid_boss_battles"]
                                .Insert({{"user_id", 1},
                                         {"raid_boss_id", 2},
                                         {"hp", 0},
                                         {"max_hp", 7200},
                                         {"level", 5},
                                         {"combo", 3},
                                         {"last_combo_user_id", 2},
                                         {"rescue_type", 11},
                                         {"defeated", true},
                                         {"attend_count", 2},
                                         {"_secret", "raid-felled-news"},
                                         {"_created_at", now - 1800},
                                         {"_defeated_at", now - 300}})
                                .Id();
  // Both fighters get the same row, and their shares add up to the boss's whole HP: 2 x 3600 =
  // 7200. They also match the attend_count of 2.
  for (const server::Id fighter : {1, 2}) {
    // Joining at now - 1200 falls between the summons and the fall; a time outside that span would
    // contradict the battle's row.
    server["raid_battle_members"].Insert({{"user_raid_boss_battle_id", felled},
                                          {"user_id", fighter},
                                          {"use_rp", 20},
                                          {"point", 200},
                                          {"given_damage", 3600},
                                          {"max_damage", 1800},
                                          {"combo_count", 1},
                                          {"created_at", now - 1200}});
  }
}

// Several rows fail the same path from different places, and the label tells them apart:
// raid_event/entry stands once without a label, then as "battle" and "home_battle". Give a new row
// for a path already listed a label of its own. Where a row sets playedOnce, unseen or moving, the
// text beside it is the reason for that exception, so keep it true when the steps change.
BAD_ANSWER_ROWS {
  return {
      {.paths = {"raid_event/summon"},
       .steps = [](Player& p) { p.Tap("raid_summon_button"); },
       .arrange =
           [](TestServer& server) { server["user_raids"].At(1).Set({{"raid_orb_red", 3}, {"raid_orb_green", 3}}); },
       .scenario = "raid"},
      {.paths = {"raid_event/rescue_list", "raid_event/entry", "sub/raidbattleone", "raid_event/attack"},
       .steps =
           [](Player& p) {
             // This one chain serves all four paths of the row. It opens the calls for help, turns
             // to the guild's, and enters the battle by raid_attack_guild; no tap follows, so the
             // attack has to come of entering the battle.
             p.Tap("raid_support_button").Tap("ギルド救援").Sees("raid_attack_guild").Wait(3).Tap("raid_attack_guild");
           },
       .scenario = "raid",
       .racesPushes = "raid_event/attack",
       .writtenByOthers = "raid_event/rescue_list",
       .success = {{"raid_event/rescue_list", {"ミナモからの救援依頼"}}, {"raid_event/entry", {"討伐目標"}}},
       .unseen = {{"raid_event/attack", "what its success shows, the channel brings as well"}},
       .moving = {{"listRoot", "the calls for help are read again once the failure's dialog is closed"}}},
      // The battle of another's boss, whose members and their blows come by the battle's answer and its channel.
      {.paths = {"raid_event/entry"},
       .steps =
           [](Player& p) {
             // The same way in as the row before, but this row is about raid_event/entry alone.
             p.Tap("raid_support_button").Tap("ギルド救援").Sees("raid_attack_guild").Wait(3).Tap("raid_attack_guild");
             // Going on until 討伐目標 shows, then pausing, puts the end of the steps inside the
             // standing battle rather than on the way to it. The same text is the mark of success
             // for this path.
             p.Sees("討伐目標").Wait(3);
           },
       .scenario = "raid",
       .writtenByOthers = "raid_event/entry",
       .label = "battle",
       .success = {{"raid_event/entry", {"討伐目標"}}},
       .moving = {{"listRoot", "the calls for help are read again once the failure's dialog is closed"}}},
      // The battle of the player's own boss, entered by the home's own battle button.
      {.paths = {"raid_event/entry"},
       .steps = [](Player& p) { p.Tap("raid_battle_button").Sees("討伐目標").Wait(3); },
       .arrange = ArrangeMyRaidBattle,
       .scenario = "raid",
       .label = "home_battle",
       .success = {{"raid_event/entry", {"討伐目標", "Prefab/Page/RaidEventBattlePage"}}}},
      // The calls for help asked for from the battle, and again by its list's own 更新, and by the home's list's.
      {.paths = {"raid_event/rescue_list"},
       .steps = [](Player& p) { p.Tap("raid_battle_button").Sees("raid_help").Wait(3).Tap("raid_help_list").Wait(1); },
       .arrange = ArrangeMyRaidBattle,
       .scenario = "raid",
       .playedOnce = "the battle has no way out but its end: the way home attacks, and fells the boss",
       .label = "battle",
       .success = {{"raid_event/rescue_list", {"ミナモからの救援依頼"}}}},
      {.paths = {"raid_event/rescue_list"},
       .steps =
           [](Player& p) {
             // Opening the list asks for raid_event/rescue_list a first time. Looking for 更新
             // before going on makes sure that the list is up and its button there to tap.
             p.Tap("raid_battle_button").Sees("raid_help").Wait(3).Tap("raid_help_list").Sees("更新").Wait(1);
             // The second ask for the same path, and the one this row is about. The row's passes
             // of 1 matches the single ask that opening the list made before it, as in the home
             // list's reload row.
             p.Tap("更新").Wait(1);
           },
       .arrange = ArrangeMyRaidBattle,
       .scenario = "raid",
       .playedOnce = "the battle has no way out but its end: the way home attacks, and fells the boss",
       .label = "battle_reload",
       .passes = 1},
      {.paths = {"raid_event/rescue_list"},
       .steps =
           [](Player& p) { p.Tap("raid_support_button").Sees("reloadButton").Wait(1).Tap("reloadButton").Wait(1); },
       .scenario = "raid",
       .label = "reload",
       .passes = 1,
       .moving = {{"listRoot", "the calls for help are read again once the failure's dialog is closed"}}},
      {.paths = {"raid_event/rescue_request", "raid_event/use_fever_item"},
       .steps =
           [](Player& p) {
             // The first half serves raid_event/rescue_request: the help window is opened from the
             // battle and the call sent from it.
             p.Tap("raid_battle_button").Sees("raid_help").Wait(3).Tap("raid_help").Tap("救援を送る").Wait(1);
             // The second half serves raid_event/use_fever_item. What the sent call left open is
             // closed first, so that the horn on the battle can be reached.
             p.Tap("閉じる").Tap("raid_horn").Tap("使う");
           },
       .arrange = ArrangeMyRaidBattle,
       .scenario = "raid",
       .playedOnce = "the battle has no way out but its end: the way home attacks, and fells the boss, so none is left "
                     "to ask help for"},
      {.paths = {"raid_event/defeated_list", "raid_event/result"},
       .steps = [](Player& p) { p.Tap("raid_support_button").Tap("救援完了").Tap("ガロンからの救援依頼"); },
       .arrange =
           [](TestServer& server) {
             // HP 0 and defeated true put the battle under 救援完了, where the steps look for it. The
             // line they tap names the boss's owner, so user_id 3 and that text have to change
             // together.
             server["user_raid_boss_battles"].Insert({{"user_id", 3},
                                                      {"raid_boss_id", 3},
                                                      {"hp", 0},
                                                      {"max_hp", 4000},
                                                      {"level", 2},
                                                      {"combo", 3},
                                                      {"rescue_type", 1},
                                                      {"defeated", true},
                                                      {"attend_count", 2},
                                                      {"mvp_user_id", 3},
                                                      {"_secret", "raid-fallen"}});
             // The player must be a member for this to be a call that he helped with. The id 2 is
             // again the one that the insert above is expected to get.
             server["raid_battle_members"].Insert({{"user_raid_boss_battle_id", 2},
                                                   {"user_id", 1},
                                                   {"given_damage", 900},
                                                   {"point", 90},
                                                   {"default_attack_count", 1}});
           },
       .scenario = "raid",
       .writtenByOthers = "raid_event/defeated_list",
       .success = {{"raid_event/defeated_list", {"こおりのまじん"}}, {"raid_event/result", {"あなたがMVPです!"}}}},
      // The MVP of a fallen boss followed from its result.
      {.paths = {"friends/follow"},
       .steps =
           [](Player& p) {
             // The follow button is offered on the result because the arranged MVP is someone whom
             // the player doesn't follow yet; with a friend as MVP the last tap would find nothing
             // to press.
             p.Tap("raid_support_button").Tap("救援完了").Tap("ガロンからの救援依頼").Tap("フォローする").Wait(1);
           },
       .arrange = ArrangeAFelledCallWithAStrangerForMvp,
       .scenario = "raid",
       .label = "raid_mvp",
       .success = {{"friends/follow", {"しずくをフォローしました。"}}}},
      // The result of that boss, by the news's own line.
      {.paths = {"raid_event/result"},
       .steps = [](Player& p) { p.Tap("newsButton").Tap("召喚した英霊が討伐されました").Sees("獲得報酬").Wait(1); },
       .arrange = ArrangeMyFelledBoss,
       .scenario = "raid",
       .playedOnce = "the way home taps the news's line again, whose result then shows and is marked seen, so that the "
                     "news no longer offers it",
       .label = "from_news",
       .success = {{"raid_event/result", {"獲得報酬", "Prefab/Page/RaidEventBattlePage"}}}},
      {.paths = {"bot/judged"},
       .steps =
           [](Player& p) {
             // Set on the client before the battle button is tapped, since the check has to be due
             // by the time the battle opens.
             BotUtil::SetApplyBotRuleID(7);
             // The steps stop with the check's popup left unanswered; thenDoes below is what
             // answers it.
             p.Tap("raid_battle_button").Wait(3);
           },
       .arrange = ArrangeMyRaidBattle,
       .scenario = "raid",
       .thenDoes =
           [](Player& p) {
             // The popup may not be there at this point, and then nothing is typed. Waiting till
             // the game is idle keeps the test from looking while a screen is still changing.
             if (WaitTillIdle(p).CanTap("inputLabel")) {
               // The answer is copied from the question's own label, so it fits whatever the popup
               // asks. The label is read only under the check above, as Find's result is used at
               // once.
               p.Type("inputLabel", p.Find("questionLabel")->Get<Label>()->Text()).Tap("決定");
             }
           },
       .toTitle = {{"bot/judged", FAILURES}},
       .unseen = {{"bot/judged", "it only reports the check, whose popup shows before it"}}},
      {.paths = {"web/raid_event/index"},
       .steps = [](Player& p) { p.Tap("eventInfoButton"); },
       .scenario = "raid",
       .success = {{"web/raid_event/index", {"ゲートの魔物を倒せ"}}}},
  };
}

}  // namespace
}  // namespace olvane
