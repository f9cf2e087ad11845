/*
 * Lists the region battle's server paths together with the taps that make the client request each
 * one, the server scenario those taps need, and the texts or log lines expected afterwards. Most
 * rows go through EnterRegionBattle first and then tap on to their own window. The rows for the
 * index and about paths tap the home button directly, because there the opening itself is what
 * they exercise. Rows share no variables, so one can be changed without touching another, but a
 * change to EnterRegionBattle reaches all that call it.
 */
#include "tests/support/bad_answer_rows.h"

#include "base/date_time.h"
#include "base/format.h"
#include "engine/scene/world.h"
#include "events/region/guild_region_battle_ctrl.h"
#include "model/preferences/setting_social.h"

namespace olvane {
namespace {

// The region battle's page from the home screen, its productions already seen.
void EnterRegionBattle(Player& p) {
  // Both settings are written before the tap, since the page may read them as it opens.
  Setting::GuildRegionBattle::SetShowedDistributeEffectEventId(1);
  // No battle can be dated later than the maximum, so this holds whatever dates the scenario uses.
  Setting::GuildRegionBattle::SetShowedBattleResultEffectBattleDateTime(DateTime::MaxValue());
  p.Tap("regionBattleInfoButton").Sees("エリア詳細").Wait(1);
}

// Designated initializers must follow the order in which the members are declared: .arrange stands
// before .scenario, and .logs before .success. A member left out keeps its default.
BAD_ANSWER_ROWS {
  return {
      {.paths = {"guild_region_battle/region_history"},
       .steps =
           [](Player& p) {
             EnterRegionBattle(p);
             // No slot is picked before 決定, so the battle requested is the one the history window
             // has selected on opening.
             p.Tap("エリア詳細").Wait(1).Tap("enableHistoryButton").Tap("決定");
           },
       .scenario = "region_battle,region_battle_after_battle",
       .success = {{"guild_region_battle/region_history", {"過去のバトルを表示中"}}}},
      {.paths = {"guild_region_battle/index"},
       .steps = [](Player& p) { p.Tap("regionBattleInfoButton").Wait(1); },
       .scenario = "region_battle",
       .logs =
           [] {
             // The page that cannot open says so in the log, as does a world without the player's union.
             auto logs = AfterEveryMishap("通信エラー！タイトル戻す", FAILURES);
             // These come on top of the lines AfterEveryMishap gives; EmptyMap and Emptied each
             // add two, one for the player's union and one for the union's data.
             logs.insert(logs.end(), {{Mishap::Status500, "通信エラー！タイトル戻す"},
                                      {Mishap::EmptyMap, "所属同盟が不明です"},
                                      {Mishap::EmptyMap, "同盟情報が不明です。"},
                                      {Mishap::Emptied, "所属同盟が不明です"},
                                      {Mishap::Emptied, "同盟情報が不明です。"}});
             // The lambda is called on the spot, so .logs receives the finished list and not a
             // function.
             return logs;
           }(),
       .success = {{"guild_region_battle/index", {"ワガハイが考案した血湧き肉踊る"}}}},
      {.paths = {"guild_region_battle/decide_attack"},
       .steps =
           [](Player& p) {
             EnterRegionBattle(p);
             p.Tap("エリア詳細").Wait(1);
             // Needs the page open already: the controller and its map are used without a null
             // check.
             const auto& bases = World::FindComponent<RegionBattle::GuildRegionBattleCtrl>()->Map()->Bases();
             for (std::size_t i = 0; i < bases.size(); ++i) {
               if (!bases[i]->Object()->Find("attackableCursor")->ActiveSelf()) continue;
               // Object names count from one with two digits while the index counts from zero: i =
               // 0 taps "Base_01", i = 11 taps "Base_12".
               p.Tap(Target(Format("Base_{0:00}", i + 1)).In("baseRoot2D")).Tap("決定");
               // One attack is enough, so the first base with an active cursor ends the search;
               // with none active, nothing is tapped.
               break;
             }
           },
       .scenario = "region_battle"},
      {.paths = {"guild_region_battle/featured_guilds"},
       .steps =
           [](Player& p) {
             EnterRegionBattle(p);
             p.Tap("活躍ギルド");
           },
       .scenario = "region_battle,region_battle_after_battle",
       .writtenByOthers = "guild_region_battle/featured_guilds",
       .logs = {{Mishap::EmptyMap, "活躍ギルドのデータがありません"}},
       .success = {{"guild_region_battle/featured_guilds", {"所属ユニオン内で活躍した勝利ギルドが表示されます"}}}},
      {.paths = {"guild_region_battle/union_messages", "guild_region_battle/message",
                 "guild_region_battle/guild_message"},
       .steps =
           [](Player& p) {
             EnterRegionBattle(p);
             p.Tap("トーク").Type("messageInput", "よろしく").Tap("送信").Wait(1);
             // The text is typed anew for the guild's tab, so that one run sends both a union and
             // a guild message.
             p.Tap("ギルド").Wait(1).Type("messageInput", "よろしく").Tap("送信");
           },
       .scenario = "region_battle,region_battle_after_battle",
       .writtenByOthers = "guild_region_battle/union_messages",
       .success = {{"guild_region_battle/union_messages", {"星見の塔が手薄みたい。誰か行けますか？"}},
                   {"guild_region_battle/message", {"メッセージを入力"}},
                   {"guild_region_battle/guild_message", {"メッセージを入力"}}}},
      {.paths = {"web/guild_region_battle/ranking/show"},
       .steps = [](Player& p) { EnterRegionBattle(p), p.Tap("ランキング"); },
       .scenario = "region_battle,region_battle_after_battle",
       .writtenByOthers = "web/guild_region_battle/ranking/show",
       .success = {{"web/guild_region_battle/ranking/show", {"ユニオンバトルの順位"}}}},
      {.paths = {"web/guild_region_battle/rewards/index"},
       .steps = [](Player& p) { EnterRegionBattle(p), p.Tap("報酬"); },
       .scenario = "region_battle",
       .success = {{"web/guild_region_battle/rewards/index", {"ユニオンバトルの報酬"}}}},
      // Before the region battle starts, its home button explains it.
      {.paths = {"web/guild_region_battle/about"},
       .steps = [](Player& p) { p.Tap("regionBattleInfoButton"); },
       .arrange =
           [](TestServer& server) {
             // Taken by reference so that the new start lands in the server's own table; a copy
             // would leave the battle as it was.
             server::Row& battle = server["guild_region_battles"].At(1);
             // Adds 172800 seconds, two days: a battle begun one day ago now starts one day ahead,
             // while one begun three days ago would still count as started.
             battle["start_at"] = battle["start_at"].Int() + 2 * 86400;
           },
       .scenario = "region_battle",
       .success = {{"web/guild_region_battle/about", {"連合の名誉をかけて"}}}},
      {.paths = {"web/guild_region_battle/tactic/index"},
       .steps = [](Player& p) { EnterRegionBattle(p), p.Tap("作戦"); },
       .scenario = "region_battle",
       .success = {{"web/guild_region_battle/tactic/index", {"連合を勝利に導くには"}}}},
  };
}

}  // namespace
}  // namespace olvane
