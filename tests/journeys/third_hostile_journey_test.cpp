#include <gmock/gmock.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "guildbattle/live/guild_battle_page.h"
#include "guildbattle/prepare/screens.h"
#include "home/presents/present_item_ctrl.h"
#include "home/screens.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "server/guild_battle_sim.h"
#include "shell/pages/page_manager.h"
#include "shell/web/screens.h"
#include "shell/web/web_view_page.h"
#include "tests/support/journey_test.h"
#include "tests/support/logged_errors.h"
#include "tests/support/pictures.h"
#include "tests/support/target.h"

namespace olvane {
namespace {

using namespace std::chrono_literals;

constexpr char CHANNEL[] = "dev-guild-1";

Ref<GuildDataManager> State() { return GuildDataManager::Instance(); }

std::vector<std::int64_t> LogIds() {
  std::vector<std::int64_t> ids;
  for (const auto& log : State()->BattleLogs) ids.push_back(log->Id);
  return ids;
}

bool HoldsLog(std::int64_t id) {
  for (const auto& log : State()->BattleLogs) {
    if (log->Id == id) return true;
  }
  return false;
}

// The wall time that `seconds` of the game take.
std::chrono::milliseconds WallTimeOf(Player& player, float seconds) {
  const auto started = std::chrono::steady_clock::now();
  player.Wait(seconds);
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
}

// A battle whose pushes come out of their order, twice, or after the battle has ended.
class OutOfOrderPushesJourney : public JourneyTest {
 protected:
  explicit OutOfOrderPushesJourney(const std::string& scenario = "guild_battle_running") : JourneyTest(scenario) {}

  // Entered as a player enters it, by the header's shortcut from the home, until it listens on its channel.
  Player& EnterBattle() {
    StartGame().Tap("battleButtonInBattle");
    WaitForPage<GuildBattlePage>().Sees("暁の旅団");
    return player.WaitFor([&] { return server.Count(std::string("sub/") + CHANNEL) >= 1; });
  }
};

// Pushes of the mates' blows swapped on the way and sent twice: each entry is held once, and every figure the battle
// declares is held to the world by the watch as the pushes settle.
TEST_F(OutOfOrderPushesJourney, PushesSwappedAndSentTwiceHoldEachEntryOnceAndTheFiguresAtTheWorld) {
  server.PauseActors();
  EnterBattle().Wait(1);
  const std::size_t before = State()->BattleLogs.size();
  for (int round = 0; round < 3; ++round) {
    server.SwapNextPushes(CHANNEL);
    server.StepActors();
    server.StepActors();
    player.Wait(2);
    server.RepeatNextPush(CHANNEL);
    server.StepActors();
    player.Wait(2);
  }
  player.Shot("hostile3/pushes_swapped_and_twice");
  std::vector<std::int64_t> ids = LogIds();
  std::set<std::int64_t> once(ids.begin(), ids.end());
  EXPECT_EQ(once.size(), ids.size()) << "an entry held twice";
  EXPECT_GT(ids.size(), before) << "no push was taken in: the case proves nothing";
}

// Two pushes that the server stamped in the same second, each of another mate's blow: both are the battle's, and
// both come to the log.
TEST_F(OutOfOrderPushesJourney, TwoPushesOfOneStampEachBringTheirOwnEntry) {
  server.PauseActors();
  EnterBattle().Wait(1);
  server.Publish(CHANNEL, {{"logs", server::List{server::Row{{"id", 880001}, {"kind", 1}, {"short_text", "一の矢"}}}}},
                 true);
  server.Publish(CHANNEL, {{"logs", server::List{server::Row{{"id", 880002}, {"kind", 1}, {"short_text", "二の矢"}}}}},
                 true);
  player.Wait(3).Shot("hostile3/one_stamp_two_pushes");
  EXPECT_TRUE(HoldsLog(880001));
  EXPECT_TRUE(HoldsLog(880002)) << "the second push of the same stamp was lost";
}

// A blow whose answer comes after 20 s, the player tapping meanwhile: the blow is sent once, and the battle's
// figures then stand at the world's.
TEST_F(OutOfOrderPushesJourney, ABlowAnsweredTwentySecondsLateIsSentOnce) {
  server.PauseActors();
  EnterBattle().Wait(1);
  player.Tap("攻撃").Sees("紅蓮斬");
  const Vec2 skill = Placement(*player.Find("紅蓮斬")).Bounds().Center();
  server.Next("guild_battles/action").Delay(20);
  player.Tap("紅蓮斬");
  for (int tap = 0; tap < 5; ++tap) player.Wait(2).TapAt(skill);
  player.Wait(15).Shot("hostile3/blow_after_20s");
  EXPECT_EQ(server.Count("guild_battles/action"), 1);
  player.Wait(2);
}

class EndedBattlePushesJourney : public OutOfOrderPushesJourney {
 protected:
  EndedBattlePushesJourney() : OutOfOrderPushesJourney("guild_battle_last_minutes") {}
};

// A push for the battle that has just ended, as a slow channel brings it: the player stays on what follows the end,
// no battle page comes back, and nothing of the push shows.
TEST_F(EndedBattlePushesJourney, APushForTheEndedBattleLeavesThePlayerWhereTheEndLedHim) {
  server.PauseActors();
  EnterBattle().Wait(1);
  SkipTime(State()->GuildBattle->EndAtWithLossTime() - Times::Now() + TimeSpan::FromSeconds(1));
  WaitForPage<GuildBattlePreparePage>().Wait(1);
  const std::string pageBefore = PageManager::GetCurrentPageObject()->Name();
  server.Publish(CHANNEL,
                 {{"logs", server::List{server::Row{{"id", 890001}, {"kind", 1}, {"short_text", "終わった後の一撃"}}}}},
                 true);
  player.Wait(3).Shot("hostile3/push_after_the_end");
  EXPECT_EQ(PageManager::GetCurrentPageObject()->Name(), pageBefore);
  EXPECT_FALSE(player.CanSee("終わった後の一撃"));
  EXPECT_EQ(server.Count("guild_battles/init"), 1) << "the ended battle was opened again";
}

class HostileSizesJourney : public JourneyTest {};

// Pictures cut short: half of a real picture's bytes, and a transfer that breaks half way. The home and the units
// come up beside them, and in good time.
class CutPicturesJourney : public JourneyTest, public testing::WithParamInterface<int> {};

TEST_P(CutPicturesJourney, TheUnitsComeUpBesidePicturesCutShort) {
  for (server::Row& card : server["cards"].All()) card["version_number"] = card["version_number"].Int() + 1;
  if (GetParam() == 0) {
    const std::string whole = Bitmap(256, 256, {10, 200, 30, 255}).EncodePng();
    server.Always("asset_bundle/images/chara/*").Body(whole.substr(0, whole.size() / 2));
  } else {
    server.Always("asset_bundle/images/chara/*").Cut();
  }
  const auto started = std::chrono::steady_clock::now();
  StartGame().Tap("ユニット").Wait(3).Shot(GetParam() == 0 ? "hostile3/pictures_half" : "hostile3/pictures_cut");
  const auto took = std::chrono::steady_clock::now() - started;
  RecordProperty("pictures_asked", server.Count("asset_bundle/images/chara/*"));
  RecordProperty("units_came_ms",
                 static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  EXPECT_GT(server.Count("asset_bundle/images/chara/*"), 0) << "no picture was asked for: the case proves nothing";
  EXPECT_LT(took, 60s);
  player.Tap("ホーム").Sees("menuButton");
}

INSTANTIATE_TEST_SUITE_P(Pictures, CutPicturesJourney, testing::Values(0, 1));

// A help page of 64 KB of text in one paragraph: it opens, its first words show, and the game goes on at its pace.
TEST_F(HostileSizesJourney, AHelpPageOf64KilobytesOpensAndTheGameGoesOnAtItsPace) {
  std::string text = "<html><body><p>はじまりの言葉";
  while (text.size() < 64 * 1024) text += "長い長い説明の文がどこまでも続きます。";
  text += "</p></body></html>";
  SignIn();
  server.Next("web/helps/index").Body(text);
  const auto started = std::chrono::steady_clock::now();
  OpenPage<WebViewPage>({.url = KsConst::WebPageUrl("helps/index")});
  player.WaitFor("はじまりの言葉", 20);
  const auto opened = std::chrono::steady_clock::now() - started;
  const auto frames = WallTimeOf(player, 2);
  player.Shot("hostile3/help_64kb");
  RecordProperty("page_opened_ms",
                 static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(opened).count()));
  RecordProperty("two_seconds_took_ms", static_cast<int>(frames.count()));
  EXPECT_LT(opened, 20s);
  EXPECT_LT(frames, 8s);
}

// A present list of 10,000 rows: the box opens, in good time, with no more rows than it shows, and the player can
// leave it.
TEST_F(HostileSizesJourney, APresentListOfTenThousandRowsOpensAndLetsThePlayerLeave) {
  StartGame().Tap("menuButton");
  server.Next("my/presents").Lengthen(10'000);
  const auto started = std::chrono::steady_clock::now();
  player.Tap("PresentButton").Wait(2);
  const auto took = std::chrono::steady_clock::now() - started;
  const auto frames = WallTimeOf(player, 2);
  player.Shot("hostile3/presents_10000");
  const auto rows = PageManager::GetCurrentPageObject()->GetAllInChildren<PresentItemCtrl>().size();
  RecordProperty("rows_made", static_cast<int>(rows));
  RecordProperty("rows_made_ms", static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  RecordProperty("two_seconds_took_ms", static_cast<int>(frames.count()));
  EXPECT_LE(rows, 1000u);
  EXPECT_LT(took, 30s);
  EXPECT_LT(frames, 8s);
  player.Tap("ホーム").Sees("menuButton");
}

class GarbageDateBattleJourney : public OutOfOrderPushesJourney {};

TEST_F(GarbageDateBattleJourney, AChatLineWhoseDateIsGarbageShowsNoTimeAndTheChatGoesOn) {
  // A push is read whole or lost whole, with its error: the line of no date goes with its push.
  AllowLoggedError("A push that cannot be taken in is lost: DateTextError: ");
  server.PauseActors();
  EnterBattle().Tap("チャット").Wait(1);
  server::World& world = server.World();
  const server::Row odd =
      server["guild_messages"].Insert({{"guild_id", server["guild_battle_matches"].At(11)["guild_id"]},
                                       {"user_id", server.Me().Id()},
                                       {"text", "いつのことやら"},
                                       {"stamp_id", 0},
                                       {"created_at", "ごみ"}});
  server::battle::PublishMessage(world, odd["guild_id"], server::battle::DescribeLog(odd));
  player.Wait(2).Shot("hostile3/chat_garbage_date");
  for (const std::string& shown : player.VisibleTexts()) {
    if (shown == "0:00" || shown == "9:00") ADD_FAILURE() << "a time of no date shows: " << shown;
  }
  const server::Row next =
      server["guild_messages"].Insert({{"guild_id", server["guild_battle_matches"].At(11)["guild_id"]},
                                       {"user_id", server.Me().Id()},
                                       {"text", "つぎの言葉"},
                                       {"stamp_id", 0},
                                       {"created_at", world.Now()}});
  server::battle::PublishMessage(world, next["guild_id"], server::battle::DescribeLog(next));
  player.WaitFor([&] { return player.CanSee("つぎの言葉"); }, 10);
}

// An answer that comes after 20 s: the box waits for it with the player's taps held, asks once, and then lists.
TEST_F(HostileSizesJourney, AnAnswerTwentySecondsLateIsWaitedForAndAskedOnce) {
  StartGame().Tap("menuButton");
  server.Next("my/presents").Delay(20);
  const Vec2 box = Placement(*player.Find("PresentButton")).Bounds().Center();
  player.Tap("PresentButton");
  for (int tap = 0; tap < 5; ++tap) player.Wait(2).TapAt(box);
  player.WaitFor("氷の魔術師ノーラ", 30).Shot("hostile3/presents_after_20s");
  EXPECT_EQ(server.Count("my/presents"), 1);
}

// An answer to 受け取る cut half way through, after the server has given the present: no receipt is shown as made,
// the player can go on, and the box shown next is the world's.
TEST_F(HostileSizesJourney, AReceiptWhoseAnswerIsCutShowsNoSuccessAndTheBoxThenAgrees) {
  StartGame().Tap("menuButton").Tap("PresentButton").Sees("氷の魔術師ノーラ");
  server.Next("my/accept_present").Cut();
  player.Tap("受け取る").Wait(2).Shot("hostile3/receipt_cut");
  EXPECT_FALSE(player.CanSee("btn_go_home")) << "a receipt shown as made, where its answer never came";
  EXPECT_EQ(server.Count("my/accept_present"), 1);
  // The present the server gave is no longer the box's: once the dialog is closed the box is read again (and the
  // world watch holds its tabs' counts to the world's), and no tap can receive it twice.
  player.Tap("閉じる").Wait(2).Shot("hostile3/receipt_cut_closed");
  EXPECT_EQ(server.Count("my/presents"), 2) << "the box was not read again after the failed receipt";
  EXPECT_FALSE(player.CanSee("ログインボーナス3日目の報酬です。"))
      << "the box still offers the present the server gave";
  // A present the world still holds is received as ever.
  player.Tap(Target("受け取る").Beside("ジェム")).Sees("present_received").Shot("hostile3/receipt_cut_again");
}

// The same for 一括受け取り: the presents the server gave are no longer offered once the dialog is closed.
TEST_F(HostileSizesJourney, AReceiptOfAllWhoseAnswerIsCutShowsNoSuccessAndTheBoxThenAgrees) {
  StartGame().Tap("menuButton").Tap("PresentButton").Sees("氷の魔術師ノーラ");
  server.Next("my/accept_presents").Cut();
  player.Tap("一括受け取り").Wait(2);
  EXPECT_FALSE(player.CanSee("btn_go_unit")) << "a receipt shown as made, where its answer never came";
  player.Tap("閉じる").Wait(2).Shot("hostile3/receipt_all_cut_closed");
  EXPECT_EQ(server.Count("my/presents"), 2) << "the box was not read again after the failed receipt";
  EXPECT_FALSE(player.CanSee("氷の魔術師ノーラ")) << "the box still offers the presents the server gave";
}

// Sounds cut short, or far larger than any sound: half of a real sound's bytes, and 48 MB of noise. The start that
// fetches one says in good time that it failed, keeps no sound that does not decode, and the next start, the server
// mended, fetches it and reaches the home.
class HostileSoundsJourney : public JourneyTest, public testing::WithParamInterface<int> {};

TEST_P(HostileSoundsJourney, AStartBesideASoundCutShortOrHugeSaysItFailedAndKeepsNoBrokenSound) {
  StartGame();
  std::filesystem::path missing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::Data() / "asset_bundle/sounds")) {
    if (entry.is_regular_file()) missing = entry.path();
  }
  ASSERT_FALSE(missing.empty());
  const std::string whole = ReadAllBytes(missing);
  std::filesystem::remove(missing);
  std::string bad = GetParam() == 0 ? whole.substr(0, whole.size() / 2) : std::string(48u << 20, '\x5a');
  server.Always("asset_bundle/sounds/*").Body(bad);
  server.ClearLog();
  const auto started = std::chrono::steady_clock::now();
  player.Restart().Tap("startButton").WaitFor("通信中にエラーが発生しました。", 60);
  player.Shot(GetParam() == 0 ? "hostile3/sound_half" : "hostile3/sound_huge");
  const auto took = std::chrono::steady_clock::now() - started;
  RecordProperty("sounds_asked", server.Count("asset_bundle/sounds/*"));
  RecordProperty("failure_said_ms",
                 static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  EXPECT_GE(server.Count("asset_bundle/sounds/*"), 1) << "the sound was not asked for: the case proves nothing";
  EXPECT_LT(took, 60s);
  EXPECT_TRUE(!std::filesystem::exists(missing) || ReadAllBytes(missing) != bad) << "a broken sound was kept";
  server.ClearFaults();
  server.ClearLog();
  player.Restart();
  StartGame();
  EXPECT_GE(server.Count("asset_bundle/sounds/*"), 1) << "the broken sound was not asked for again";
  EXPECT_TRUE(std::filesystem::exists(missing));
}

INSTANTIATE_TEST_SUITE_P(Sounds, HostileSoundsJourney, testing::Values(0, 1));

}  // namespace
}  // namespace olvane
