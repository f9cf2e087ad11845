#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <tuple>

#include "engine/content/theme.h"
#include "engine/controls/scroll_view.h"
#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "guild/screens.h"
#include "guildbattle/king/screens.h"
#include "guildbattle/live/battle_log_ctrl.h"
#include "guildbattle/live/guild_battle_heart_popup.h"
#include "guildbattle/live/guild_battle_page.h"
#include "guildbattle/live/screens.h"
#include "guildbattle/prepare/screens.h"
#include "home/screens.h"
#include "model/livebattle/guild_battle.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_channel.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/livebattle/kept_battle_logs.h"
#include "model/units/skill.h"
#include "model/user/user.h"
#include "server/guild_battle_sim.h"
#include "server/king_sim.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/web/screens.h"
#include "shell/web/web_view_page.h"
#include "tests/support/journey_test.h"
#include "tests/support/logged_errors.h"
#include "tests/support/result_card_steps.h"
#include "tests/support/rewards_listed.h"
#include "tests/support/target.h"

namespace olvane {
namespace {

constexpr char CHANNEL[] = "dev-guild-1";

class GuildBattlePushesJourney : public JourneyTest {
 protected:
  explicit GuildBattlePushesJourney(const std::string& scenario = "guild_battle_running") : JourneyTest(scenario) {}

  Player& EnterBattle() {
    SignIn();
    return OpenPage<GuildBattlePage>({}, "GuildBattle").Sees("暁の旅団");
  }

  // Entered from the home by the header's shortcut, until the battle listens to its channel, and left for the home
  // by its button: the poll stays open behind it.
  Player& LeaveTheBattleWithItsPollOpen() {
    StartGame().Tap("battleButtonInBattle");
    WaitForPage<GuildBattlePage>().Sees("暁の旅団");
    player.WaitFor([&] { return server.Count(std::string("sub/") + CHANNEL) == 1; });
    player.Tap("ホーム");
    return WaitForPage<HomeQuestPage>().Wait(1);
  }

  // And opened again by it, its answer held on the way for two seconds.
  Player& OpenAgainWithTheAnswerHeld() {
    server.Next("guild_battles/init").Delay(2);
    return player.Tap("battleButtonInBattle").WaitFor([&] { return server.Count("guild_battles/init") == 2; });
  }

  static Ref<GuildDataManager> State() { return GuildDataManager::Instance(); }

  static bool Holds(std::int64_t logId) {
    for (const auto& log : State()->BattleLogs) {
      if (log->Id == logId) return true;
    }
    return false;
  }

  Player& Assault() {
    return player.Tap("攻撃").Tap("紅蓮斬").WaitFor([] { return State()->EnableUIUpdate(); });
  }

  // Lets the actors act until the state holder has taken `count` more log entries.
  void WaitForLogs(std::size_t count) {
    const std::size_t before = State()->BattleLogs.size();
    player.WaitFor([&] { return State()->BattleLogs.size() >= before + count; }, 60);
  }
};

TEST_F(GuildBattlePushesJourney, APushOlderThanTheLastAppliedIsDroppedWhole) {
  EnterBattle();
  WaitForLogs(1);
  const std::int64_t points = State()->GuildBattle->Status->BattleP;
  server.Publish(CHANNEL,
                 {{"sended_at", 1},
                  {"status", server::Row{{"battle_p", 1}}},
                  {"logs", server::List{server::Row{{"id", 999999}, {"kind", 1}, {"short_text", "古い"}}}}},
                 false);
  player.Wait(2);
  EXPECT_FALSE(Holds(999999));
  EXPECT_GE(State()->GuildBattle->Status->BattleP, points);
}

// The guild's channel speaks of its battle: a push whose status is another match's shows nothing of it, and the
// battle's own pushes go on into the log.
TEST_F(GuildBattlePushesJourney, APushOfAnotherBattleShowsNothingOfIt) {
  EnterBattle();
  WaitForLogs(1);
  const std::int64_t points = State()->GuildBattle->Status->BattleP;
  server.Publish(CHANNEL,
                 {{"status", server::Row{{"id", State()->GuildBattle->Id + 1000}, {"battle_p", points + 777'777}}},
                  {"logs", server::List{server::Row{{"id", 999'999}, {"kind", 1}, {"short_text", "よその"}}}}},
                 true);
  player.Wait(2);
  EXPECT_FALSE(Holds(999'999));
  EXPECT_NE(State()->GuildBattle->Status->BattleP, points + 777'777);
  WaitForLogs(1);
}

// Rows go into the log one a tick, four a tick while more than five wait, and only now and then while the player has
// scrolled down the log; the table keeps its newest rows up to the limit, also through a burst.
TEST_F(GuildBattlePushesJourney, TheLogTakesRowsInAtItsPaceAndKeepsItsLimit) {
  constexpr int LIMIT = 12;
  server["global_settings"].First()["battle_current_log_limit"] = LIMIT;
  server.PauseActors();
  EnterBattle().Wait(3);
  const Ref<SceneObject> table = World::FindComponent<BattleLogCtrl>()->Object()->FindById("BattleLogTable");
  // The numbers of the rows that the test sent, as the table holds them.
  const auto ours = [&] {
    std::set<int> numbers;
    for (const Ref<SceneObject>& row : table->Children()) {
      const Ref<SceneObject> text = row->FindById("ShortTextLabel");
      const std::string shown = text ? text->Get<Label>()->Text() : "";
      if (shown.starts_with("新着")) numbers.insert(std::stoi(shown.substr(std::string("新着").size())));
    }
    return numbers;
  };
  const auto send = [&](int first, int last) {
    server::List logs;
    for (int n = first; n <= last; ++n) {
      logs.push_back(server::Row{{"id", 900'000 + n}, {"kind", 1}, {"short_text", "新着" + std::to_string(n)}});
    }
    server.Publish(CHANNEL, {{"logs", logs}}, true);
  };
  send(1, 9);
  std::vector<std::size_t> counts{0};
  player.WaitFor(
      [&] {
        if (ours().size() != counts.back()) counts.push_back(ours().size());
        return counts.back() == 9;
      },
      20);
  EXPECT_EQ(counts, (std::vector<std::size_t>{0, 4, 5, 6, 7, 8, 9}));

  // Scrolled down the log, the player holds the rows back: one comes now and then, not four a tick.
  const Ref<ScrollView> scroll = World::Find("scrollRootUIScrollView")->Get<ScrollView>();
  scroll->SetPosition({0, 700});
  ASSERT_GE(scroll->Position().y, 600);
  send(10, 15);
  player.WaitFor([&] { return ours().contains(10); }, 10);
  EXPECT_FALSE(ours().contains(11)) << "held back while scrolled";
  player.Wait(0.7f);
  EXPECT_FALSE(ours().contains(11)) << "held back while scrolled";
  scroll->SetPosition({0, 0});
  int mostRows = 0;
  player.WaitFor(
      [&] {
        mostRows = std::max(mostRows, static_cast<int>(table->ChildCount()) - 1);
        return ours().contains(15);
      },
      20);
  EXPECT_EQ(mostRows, LIMIT);
  EXPECT_EQ(ours(), (std::set<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})) << "the oldest went";

  // A burst at the limit comes four a tick, and as many of the oldest go each tick as come.
  send(16, 24);
  mostRows = 0;
  player.WaitFor(
      [&] {
        mostRows = std::max(mostRows, static_cast<int>(table->ChildCount()) - 1);
        return ours().contains(24);
      },
      20);
  EXPECT_EQ(mostRows, LIMIT);
  EXPECT_EQ(ours(), (std::set<int>{13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24})) << "the oldest went";
}

// A mate's row of several lines comes folded to its short text; a tap opens it whole, and another folds it again.
TEST_F(GuildBattlePushesJourney, AMatesLongRowOpensAndFoldsAgainAtATap) {
  server.PauseActors();
  EnterBattle().Wait(1);
  constexpr char WHOLE[] = "疾風に1,200のダメージ！\n迅雷に1,100のダメージ！\n烈火に900のダメージ！";
  server.Publish(CHANNEL,
                 {{"logs", server::List{server::Row{{"id", 990'500},
                                                    {"guild_battle_id", 11},
                                                    {"guild_id", 1},
                                                    {"user_id", 5},
                                                    {"kind", 1},
                                                    {"created_at", server.World().Now()},
                                                    {"short_text", "合計3,200のダメージ！"},
                                                    {"text", WHOLE},
                                                    {"card_id", 10060},
                                                    {"skill_id", 101},
                                                    {"level", 10}}}}},
                 true);
  const Ref<SceneObject> row = player.Find(Target("SwitchFold").Beside("合計3,200のダメージ！"));
  player.DoesNotSee(WHOLE);
  // The row, and the frame drawn round it, take the whole text's height open and their own again once folded.
  const Ref<SceneObject> item = row->GetInParent<BattleLogItemCtrl>()->Object();
  const auto heights = [&] {
    const Ref<SceneObject> frame = item->Find("FrameFriend");
    return std::pair(item->Size().y, frame ? frame->Size().y : 0.f);
  };
  const auto folded = heights();
  player.Tap(row).Sees(WHOLE).DoesNotSee("合計3,200のダメージ！");
  EXPECT_GT(heights().first, folded.first);
  EXPECT_GT(heights().second, folded.second);
  player.Tap(row).Sees("合計3,200のダメージ！").DoesNotSee(WHOLE);
  EXPECT_EQ(heights(), folded);
}

// Scrolled down the log, the player is offered the way back to its top: a tap takes him there, and the way goes.
TEST_F(GuildBattlePushesJourney, TheLogsWayBackToItsTopTakesThePlayerThere) {
  server.PauseActors();
  EnterBattle().Wait(1).DoesNotSee("scrollTopButtonObj");
  server::List logs;
  for (int n = 1; n <= 12; ++n) logs.push_back(server::Row{{"id", 910'000 + n}, {"kind", 1}, {"short_text", "行動"}});
  server.Publish(CHANNEL, {{"logs", logs}}, true);
  player.Wait(5);
  const Ref<ScrollView> scroll = World::Find("scrollRootUIScrollView")->Get<ScrollView>();
  scroll->SetPosition({0, 700});
  ASSERT_GE(scroll->Position().y, 600);
  player.Tap("scrollTopButtonObj").Wait(0.5f).DoesNotSee("scrollTopButtonObj");
  EXPECT_LT(scroll->Position().y, 1);
}

// On entering, the rows that the player has not seen bring balloons: one a member, for the member's newest row.
TEST_F(GuildBattlePushesJourney, EnteringBringsOneBalloonAMemberForTheRowsNotYetSeen) {
  server.PauseActors();
  server["guild_battle_logs"].EraseWhere({{"guild_battle_id", 11}});
  const std::int64_t now = server.World().Now();
  constexpr int ASSAULT = 101, HEAL = 301, SHOOT = 501;
  // Raven assaults, Komugi heals, then Raven shoots.
  const std::tuple<int, int, int, int> rows[] = {{5, ASSAULT, 10060, 30}, {6, HEAL, 10116, 20}, {5, SHOOT, 10060, 10}};
  int id = 990'000;
  for (const auto& [user, skill, card, ago] : rows) {
    server["guild_battle_logs"].Insert({{"id", ++id},
                                        {"guild_battle_id", 11},
                                        {"guild_id", 1},
                                        {"user_id", user},
                                        {"kind", skill / 100},
                                        {"created_at", now - ago},
                                        {"short_text", "行動"},
                                        {"text", "行動した！"},
                                        {"card_id", card},
                                        {"skill_id", skill},
                                        {"level", 10}});
  }
  // Each balloon that comes up, by the skill that it names; a balloon counted is marked.
  std::multiset<std::string> named;
  const auto look = [&] {
    for (const std::string side : {"Player", "Enemy"}) {
      for (const std::string anchor : {"Balloon", "BalloonBack"}) {
        for (int at = 0; at < 5; ++at) {
          const Ref<SceneObject> slot = World::Find(side + anchor + std::to_string(at));
          if (!slot) continue;
          for (const Ref<SceneObject>& balloon : slot->Children()) {
            if (balloon->Name() == "counted") continue;
            named.insert(balloon->Find("Label")->Get<Label>()->Text());
            balloon->SetName("counted");
          }
        }
      }
    }
  };
  SignIn();
  OpenPage<GuildBattlePage>({}, "GuildBattle");
  for (int tick = 0; tick < 40; ++tick) {
    look();
    player.Wait(0.1f);
  }
  const auto label = [](int skill) { return Skill::Find(skill)->Label; };
  EXPECT_EQ(named.count(label(SHOOT)), 1u) << "the member's newest row";
  EXPECT_EQ(named.count(label(HEAL)), 1u);
  EXPECT_EQ(named.count(label(ASSAULT)), 0u) << "an older row of a member with a newer one";
  EXPECT_EQ(named.size(), 2u);
}

TEST_F(GuildBattlePushesJourney, ARepeatedPushAddsNoEntryTwice) {
  server.PauseActors();
  EnterBattle();
  server.RepeatNextPush(CHANNEL);
  Assault().Wait(2);
  server.RepeatNextPush(CHANNEL);
  server.StepActors();
  player.Wait(2);
  std::set<std::int64_t> ids;
  for (const auto& log : State()->BattleLogs) EXPECT_TRUE(ids.insert(log->Id).second) << log->Id;
  EXPECT_GE(ids.size(), 2u);
}

TEST_F(GuildBattlePushesJourney, ALostOrCutPollReconnectsAndNeverHoldsAnActionBack) {
  server.PauseActors();
  EnterBattle();
  const int polls = server.Count("sub/*");
  server.Next(std::string("sub/") + CHANNEL).Drop();
  server.Next(std::string("sub/") + CHANNEL).Cut();
  server.Next(std::string("sub/") + CHANNEL).Status(500);
  Assault();
  EXPECT_EQ(server.Count("guild_battles/action"), 1);
  for (int push = 0; push < 3; ++push) {
    server.Publish(CHANNEL, {{"messages", server::List{}}}, true);
    player.Wait(2);
  }
  EXPECT_GE(server.Count("sub/*"), polls + 3);
  // The channel is listened to again: the next push arrives.
  server.Publish(CHANNEL, {{"logs", server::List{server::Row{{"id", 888888}, {"kind", 1}, {"short_text", "新しい"}}}}},
                 true);
  player.WaitFor([] { return Holds(888888); }, 10);
}

// A push of values of other types than the channel sends is one lost: the next push is taken in.
TEST_F(GuildBattlePushesJourney, APushOfOtherTypesLosesThatPushAloneAndTheChannelGoesOn) {
  server.PauseActors();
  EnterBattle();
  AllowLoggedError("A push that cannot be taken in is lost: DataError: ");
  server.Next(std::string("sub/") + CHANNEL).Mistype();
  server.Next(std::string("sub/") + CHANNEL).Mistype();
  // The poll held now comes whole; the two after it are spoiled.
  for (int push = 0; push < 3; ++push) {
    server.Publish(CHANNEL, {{"logs", server::List{server::Row{{"id", 777770 + push}, {"kind", 1}}}}}, true);
    player.Wait(1);
  }
  server.Publish(CHANNEL, {{"logs", server::List{server::Row{{"id", 888888}, {"kind", 1}, {"short_text", "新しい"}}}}},
                 true);
  player.WaitFor([] { return Holds(888888); }, 10);
}

// Left for home and opened again, the battle takes up the poll that its first visit left open: the channel is never
// listened to twice, and the push that answers that poll reaches the screen now up.
TEST_F(GuildBattlePushesJourney, ABattleOpenedAgainListensOnThePollItsFirstVisitLeftOpen) {
  const std::string poll = std::string("sub/") + CHANNEL;
  server.PauseActors();
  LeaveTheBattleWithItsPollOpen();
  player.Tap("battleButtonInBattle");
  WaitForPage<GuildBattlePage>().Sees("暁の旅団").Wait(2);
  EXPECT_EQ(server.Count(poll), 1);
  server.Publish(CHANNEL, {{"logs", server::List{server::Row{{"id", 666666}, {"kind", 1}, {"short_text", "再会"}}}}},
                 true);
  player.WaitFor([] { return Holds(666666); }, 10);
}

// And a push that answers that poll while the battle opens again, after it asked for the battle and before it listens,
// reaches the screen too: the battle it was answered lacks it.
TEST_F(GuildBattlePushesJourney, APushThatAnswersTheLeftPollWhileTheBattleOpensReachesTheScreen) {
  server.PauseActors();
  LeaveTheBattleWithItsPollOpen();
  OpenAgainWithTheAnswerHeld();
  server.Publish(CHANNEL, {{"logs", server::List{server::Row{{"id", 777777}, {"kind", 1}, {"short_text", "途中"}}}}},
                 true);
  WaitForPage<GuildBattlePage>().Sees("暁の旅団").Wait(1);
  EXPECT_TRUE(Holds(777777));
}

// A player who has gone over to another guild while the first battle's poll stood open listens to the new guild's
// channel on opening its battle: the old guild's poll holds nothing back, and the new guild's push reaches the log.
TEST_F(GuildBattlePushesJourney, AfterAChangeOfGuildTheBattleListensOnTheNewGuildsChannel) {
  server.PauseActors();
  LeaveTheBattleWithItsPollOpen();
  // The player goes over to the other side, and takes a seat of its match.
  server::Row& me = *server["guild_users"].FindBy({{"user_id", server.Me().Id()}});
  me["guild_id"] = 2;
  server::Row& seat = *server["guild_battle_members"].FindBy({{"user_id", server.Me().Id()}});
  const server::Value battle = server["guild_battle_matches"].At(seat["guild_battle_match_id"])["guild_battle_id"];
  server["guild_battle_members"].Erase(seat.Id());
  const server::Row& match = *server["guild_battle_matches"].FindBy({{"guild_id", 2}, {"guild_battle_id", battle}});
  server["guild_battle_members"]
      .FindBy({{"guild_battle_match_id", match["id"]}, {"index", 0}})
      ->Set({{"user_id", server.Me().Id()}, {"guild_user_id", me["id"]}});
  player.Tap("battleButtonInBattle");
  WaitForPage<GuildBattlePage>().Sees("蒼穹騎士団");
  // The old guild's poll, still open, brings its guild's push; the new guild's channel is listened to after it.
  server.Publish(CHANNEL, {{"logs", server::List{server::Row{{"id", 555554}, {"kind", 1}, {"short_text", "古巣"}}}}},
                 true);
  player.WaitFor([&] { return server.Count("sub/dev-guild-2") == 1; }, 10);
  server.Publish("dev-guild-2",
                 {{"logs", server::List{server::Row{{"id", 555555}, {"kind", 1}, {"short_text", "移籍先"}}}}}, true);
  player.WaitFor([] { return Holds(555555); }, 10);
  EXPECT_FALSE(Holds(555554)) << "the old guild's push shows in the new guild's battle";
}

// A busy battle's entries that came while the player was away, more than the state holder keeps, open the log on its
// newest rows: the oldest have been let go before the log starts.
// The guild's channel keeps the sixteen pushes it brought last for a screen that comes late (a battle's page that
// loads), and lets the oldest go past them.
TEST_F(GuildBattlePushesJourney, TheChannelKeepsTheSixteenPushesItBroughtLastForAScreenThatComesLate) {
  EnterBattle();
  server.PauseActors();
  const Ref<GuildBattlePage> page = World::FindComponent<GuildBattlePage>();
  ASSERT_TRUE(page);
  // The oldest push that a screen listening now from the first would meet, and at once.
  const auto oldestKept = [&] {
    const Coroutine<GuildPush> kept = NextGuildPush(page, 0);
    EXPECT_FALSE(kept.IsRunning());
    return kept.IsRunning() ? 0 : kept.Value().number;
  };
  int logId = 950'000;
  for (const std::uint64_t pushes : {16u, 17u, 20u}) {
    while (GuildPushesSoFar() < pushes) {
      const std::uint64_t before = GuildPushesSoFar();
      server.Publish(CHANNEL,
                     {{"logs", server::List{server::Row{{"id", ++logId}, {"kind", 1}, {"short_text", "押し"}}}}}, true);
      player.WaitFor([&] { return GuildPushesSoFar() > before; }, 10);
    }
    ASSERT_EQ(GuildPushesSoFar(), pushes);
    EXPECT_EQ(oldestKept(), pushes - 15) << pushes << " pushes";
  }
}

TEST_F(GuildBattlePushesJourney, ABattleReopenedAfterMoreEntriesThanAreKeptShowsTheNewest) {
  constexpr int ENTRIES = static_cast<int>(KeptBattleLogs::KEPT + 2 * KeptBattleLogs::BLOCK);
  server.PauseActors();
  LeaveTheBattleWithItsPollOpen();
  OpenAgainWithTheAnswerHeld();
  server::List logs;
  for (int n = 1; n <= ENTRIES; ++n) {
    logs.push_back(server::Row{{"id", 900'000 + n}, {"kind", 1}, {"short_text", "留守中" + std::to_string(n)}});
  }
  server.Publish(CHANNEL, {{"logs", logs}}, true);
  WaitForPage<GuildBattlePage>().Sees("暁の旅団");
  ASSERT_GT(State()->BattleLogs.First(), 0U) << "the oldest entries were let go";
  const Ref<SceneObject> table = World::FindComponent<BattleLogCtrl>()->Object()->FindById("BattleLogTable");
  std::set<int> shown;
  player.WaitFor(
      [&] {
        shown.clear();
        for (const Ref<SceneObject>& row : table->Children()) {
          const Ref<SceneObject> text = row->FindById("ShortTextLabel");
          const std::string said = text ? text->Get<Label>()->Text() : "";
          if (said.starts_with("留守中")) shown.insert(std::stoi(said.substr(std::string("留守中").size())));
        }
        return shown.contains(ENTRIES);
      },
      10);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.size(), 50U);
  EXPECT_EQ(*shown.begin(), ENTRIES - 49) << "the newest rows, up to the log's limit";
}

TEST_F(GuildBattlePushesJourney, AfterAKillTheNextStartComesBackToTheBattle) {
  EnterBattle();
  player.Restart();
  StartGame();
  player.Tap("battleButtonInBattle");
  WaitForPage<GuildBattlePage>().Sees("暁の旅団");
  EXPECT_EQ(server.Count("guild_battles/init"), 2);
}

// Played by taps to its end: the battle page leaves by itself for the result, its MVPs and figures, and the rewards
// are handed out at the next visit of the home page, with nothing opened again.
TEST_F(GuildBattlePushesJourney, AWholeSlotPlayedEndsOnItsResultMvpsAndRewards) {
  EnterBattle();
  Assault().Wait(2);
  Assault();
  SkipTime(TimeSpan::FromMinutes(12));
  player.Wait(2).Tap("AP回復").Tap("AP50回復").Wait(1).Tap("閉じる");
  EXPECT_EQ(server.Count("guild_battles/recover_ap_daily"), 1);
  SkipTime(TimeSpan::FromMinutes(4));
  WaitForPage<GuildBattlePreparePage>().Wait(1);
  const server::Row* history = server["guild_battle_histories"].FindBy({{"guild_battle_id", 11}, {"guild_id", 1}});
  ASSERT_NE(history, nullptr);
  EXPECT_GT((*history)["battle_p"].Int(), 184200);
  player.Sees("afterTitleLabel").Sees((*history)["judge"].Int() == 1 ? "result_win" : "result_lose");
  player.Sees(Extentions::ToCommaString((*history)["battle_p"].Int())).Sees("frontMvpRoot").Sees("消費AP");
  // The guild's rating change reads red after a loss, green after a win.
  const bool won = (*history)["judge"].Int() == 1;
  EXPECT_EQ(player.Find("allyRatingDiffLabel")->Get<Label>()->GetColor(), Theme::ColorOf(won ? "gain" : "caution"));
  EXPECT_EQ(player.Find("enemyRatingDiffLabel")->Get<Label>()->GetColor(), Theme::ColorOf(won ? "caution" : "gain"));
  // Both ratings are known, and stand in the place of the dash that stands for one that is not.
  EXPECT_TRUE(player.CanSee("allyRatingLabel") && player.CanSee("enemyRatingLabel"));
  EXPECT_FALSE(player.CanSee("allyDefaultRatingLabel") || player.CanSee("enemyDefaultRatingLabel"));
  player.Shot("guildbattle/slot_result");
  player.Tap(Target("詳細").In("afterLayout"))
      .Sees("個人記録")
      .ScrollTo("獲得報酬")
      .Shot("guildbattle/slot_result_detail");
  const RewardsListed listed = RewardsOfTheResultDetail();
  EXPECT_FALSE(listed.empty());
  player.Back();
  // The guild page tells the rating that the result gave and the same week as the preparation page.
  const auto text = [&](const Target& id) { return player.Find(id)->Get<Label>()->PlainText(); };
  const std::string rating = text(Target("allyRatingLabel").In("afterLayout"));
  player.ScrollTo("winCountLabel");
  const std::vector<std::string> week{text("winCountLabel"), text("loseCountLabel"), text("drawCountLabel")};
  EXPECT_EQ(rating, std::to_string(server["guilds"].At(1)["rating"].Int()));
  player.Tap("ギルド");
  WaitForPage<GuildPage>().ScrollTo("winCountLabel").Shot("guildbattle/slot_guild_page");
  EXPECT_EQ((std::vector<std::string>{text("winCountLabel"), text("loseCountLabel"), text("drawCountLabel")}), week);
  EXPECT_EQ(text("ratingLabel"), rating);
  const std::size_t rewards = server["unclaimed_battle_rewards"].Count({{"user_id", 1}});
  EXPECT_GT(rewards, 0u);
  player.Tap("buttonHome");
  WaitForPage<HomeQuestPage>();
  player.WaitFor([&] { return server["unclaimed_battle_rewards"].Count({{"user_id", 1}}) == 0; }, 10);
  player.Wait(6).Shot("guildbattle/slot_rewards");
  // The home's view of the rewards lists what the result listed.
  EXPECT_EQ(RewardsOfTheTreasureView(), listed);
}

// Which way the page goes as the push of another battle comes, if it goes at all.
enum class Crossing { IntoTheBattle, OutToTheHome, OutToTheResult, Standing };

struct OtherBattle {
  const char* name;
  const char* scenario;
  bool isKing;
  Crossing crossing;
  // Whether the king's push names its match by its king alone, with no status.
  bool isKingAlone = false;
  // Whether the push's status names no battle at all (it carries no id).
  bool isNameless = false;
};

// The guild's channel brings a push of another battle of the guild's (its status, its foe's and its log), or one whose
// status names no battle, while the page changes, into the battle or out of it, or stands: the battle shown takes in
// nothing of it, on the page going or coming, on the home or the result that follows, or on the next visit.
class OtherBattlesPushJourney : public JourneyTest, public testing::WithParamInterface<OtherBattle> {
 protected:
  static constexpr std::int64_t OTHER_POINTS = 7'777'777;
  static constexpr std::int64_t OTHER_KING_HP = 4'321;
  static constexpr std::int64_t OTHER_LOG_ID = 990'777;
  static constexpr char OTHER_LOG[] = "よその戦いの記録";

  OtherBattlesPushJourney() : JourneyTest(GetParam().scenario) {}

  static Ref<GuildDataManager> State() { return GuildDataManager::Instance(); }

  Player& EnterBattle() {
    player.Tap("battleButtonInBattle");
    return GetParam().isKing ? WaitForPage<GuildBattleEventKingPage>().Sees("攻撃")
                             : WaitForPage<GuildBattlePage>().Sees("攻撃");
  }

  // The battle as the world holds it, while the players stand still.
  void TakeTheBattle() {
    own = State()->GuildBattle->Id;
    const server::Row& match = server["guild_battle_matches"].At(own);
    points = match["battle_p"].Int();
    const server::Row* seat =
        server["guild_battle_members"].FindBy({{"guild_battle_match_id", own}, {"user_id", server.Me().Id()}});
    ASSERT_NE(seat, nullptr);
    hp = (*seat)["hp"].Int();
    if (const server::Row* king = server::king::KingOf(server.World(), match)) kingHp = (*king)["hp"].Int();
  }

  // The push of another match of the guild, its figures far from this battle's, unstamped so that no order of the
  // stamps drops it before its match is looked at.
  void PublishTheOtherBattle() {
    server::World& world = server.World();
    server::Row& match = world["guild_battle_matches"].At(own);
    const std::int64_t other = own + 1000;
    server::Row status = GetParam().isKing ? server::king::DescribeKingStatus(world, match)
                                           : server::battle::DescribeStatus(world, match);
    status["id"] = other;
    if (GetParam().isNameless) {
      server::Row nameless;
      for (const auto& [column, value] : status.Columns()) {
        if (column != "id") nameless[column] = value;
      }
      status = nameless;
    }
    status["battle_p"] = OTHER_POINTS;
    for (int at = 0; at < GuildBattleStatus::SLOT_COUNT; ++at) {
      if (const std::string key = fmt::format("hp_{}", at); status.Columns().contains(key) && status[key].Int() > 1)
        status[key] = 1;
    }
    server::Row push{{"logs", server::List{server::Row{{"id", OTHER_LOG_ID},
                                                       {"guild_battle_id", other},
                                                       {"kind", 1},
                                                       {"created_at", world.Now()},
                                                       {"short_text", OTHER_LOG},
                                                       {"text", OTHER_LOG}}}}};
    if (!GetParam().isKingAlone) push["status"] = status;
    if (GetParam().isKing) {
      server::Row king = server::king::DescribeKing(world, *server::king::KingOf(world, match));
      king["guild_battle_match_id"] = other;
      if (GetParam().isNameless) king["guild_battle_match_id"] = nullptr;
      king["hp"] = OTHER_KING_HP;
      king["barrier_hp"] = 0;
      push["enemy_king"] = king;
    } else if (server::Row* enemy = server::battle::EnemyMatchOf(world, match)) {
      server::Row theirs = server::battle::DescribeStatus(world, *enemy);
      theirs["id"] = other + 1;
      theirs["battle_p"] = OTHER_POINTS;
      push["enemy_status"] = theirs;
    }
    polls = server.Count(std::string("sub/") + CHANNEL);
    server.Publish(CHANNEL, push, false);
  }

  // What of the other battle this frame shows, or the battle's figures took in.
  void Look() {
    const Ref<GuildDataManager> state = State();
    if (state && state->GuildBattle && state->GuildBattle->Status && state->GuildBattle->Id == own) {
      const GuildBattleStatus& status = *state->GuildBattle->Status;
      if (status.BattleP != points) signs.insert(fmt::format("the points went {} -> {}", points, status.BattleP));
      if (state->HitPoint != hp) signs.insert(fmt::format("the player's HP went {} -> {}", hp, state->HitPoint));
      if (GetParam().isKing && state->KingHp != kingHp) {
        signs.insert(fmt::format("the king's HP went {} -> {}", kingHp, state->KingHp));
      }
      for (const auto& log : state->BattleLogs) {
        if (log->Id == OTHER_LOG_ID) signs.insert("the log holds the other battle's entry");
      }
    }
    const std::string otherPoints = Extentions::ToCommaString(OTHER_POINTS);
    const std::string otherKingHp = Extentions::ToCommaString(OTHER_KING_HP);
    for (const Ref<Label>& label : World::FindComponents<Label>()) {
      if (!label->Object()->ActiveInHierarchy() || !Sight::Shows(*label->Object())) continue;
      const std::string text = label->PlainText();
      const auto holds = [&](std::string_view part) { return text.find(part) != std::string::npos; };
      if (holds(OTHER_LOG) || holds(otherPoints) || (GetParam().isKing && holds(otherKingHp))) {
        signs.insert(fmt::format("{} reads {}", label->Object()->Name(), text));
      }
    }
  }

  // Until the condition holds, looking at every frame on the way.
  void LookUntil(const std::function<bool()>& done, float seconds = 20) {
    player.WaitFor(
        [&] {
          Look();
          return done();
        },
        seconds);
  }

  void LookFor(float seconds) {
    const double until = clock.Elapsed().TotalSeconds() + seconds;
    LookUntil([&] { return clock.Elapsed().TotalSeconds() >= until; }, seconds + 5);
  }

  // Once the channel has been listened to again, so that the push has come.
  void LookUntilThePushHasCome() {
    LookUntil([&] { return server.Count(std::string("sub/") + CHANNEL) > polls; });
  }

  std::int64_t own = 0, points = 0, hp = 0, kingHp = 0;
  int polls = 0;
  std::set<std::string> signs;
};

TEST_P(OtherBattlesPushJourney, ShowsNothingOfItAsThePageChanges) {
  const OtherBattle& the = GetParam();
  server.PauseActors();
  StartGame();
  EnterBattle().Wait(1);
  player.WaitFor([&] { return server.Count(std::string("sub/") + CHANNEL) >= 1; });
  TakeTheBattle();
  switch (the.crossing) {
    case Crossing::IntoTheBattle: {
      player.Tap("ホーム");
      WaitForPage<HomeQuestPage>().Wait(1);
      // The header's shortcut into the king's battle asks for it before its page does.
      const int asked = server.Count("guild_battles/init") + (the.isKing ? 2 : 1);
      if (the.isKing) server.Next("guild_battles/init");
      server.Next("guild_battles/init").Delay(2);
      player.Tap("battleButtonInBattle").WaitFor([&] { return server.Count("guild_battles/init") == asked; });
      PublishTheOtherBattle();
      LookUntil([&] {
        return (the.isKing ? PageManager::IsCurrentPage<GuildBattleEventKingPage>()
                           : PageManager::IsCurrentPage<GuildBattlePage>()) &&
               !PageManager::IsLoading();
      });
      break;
    }
    case Crossing::OutToTheHome:
      player.Tap("ホーム");
      ASSERT_TRUE(PageManager::IsLoading()) << "the page is not leaving";
      PublishTheOtherBattle();
      LookUntil([] { return PageManager::IsCurrentPage<HomeQuestPage>() && !PageManager::IsLoading(); });
      LookFor(1);
      EnterBattle();
      break;
    case Crossing::OutToTheResult:
      SkipTime(State()->GuildBattle->EndAtWithLossTime() - Times::Now() - TimeSpan::FromSeconds(0.2));
      player.WaitFor([] { return PageManager::IsLoading(); });
      PublishTheOtherBattle();
      LookUntil([] { return PageManager::IsCurrentPage<GuildBattlePreparePage>() && !PageManager::IsLoading(); });
      break;
    case Crossing::Standing: PublishTheOtherBattle(); break;
  }
  LookUntilThePushHasCome();
  LookFor(3);
  EXPECT_THAT(signs, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, OtherBattlesPushJourney,
    testing::Values(OtherBattle{"GuildBattleEntered", "guild_battle_running", false, Crossing::IntoTheBattle},
                    OtherBattle{"GuildBattleLeftForHome", "guild_battle_running", false, Crossing::OutToTheHome},
                    OtherBattle{"GuildBattleLeftForResult", "guild_battle_running", false, Crossing::OutToTheResult},
                    OtherBattle{"KingBattleEntered", "king_vuvevu", true, Crossing::IntoTheBattle},
                    OtherBattle{"KingBattleLeftForHome", "king_vuvevu", true, Crossing::OutToTheHome},
                    OtherBattle{"KingBattleLeftForResult", "king_vuvevu", true, Crossing::OutToTheResult},
                    OtherBattle{"KingAloneLeftForHome", "king_vuvevu", true, Crossing::OutToTheHome, true},
                    // A status that names no battle, while the battle stands in sight.
                    OtherBattle{"NamelessInTheGuildBattle", "guild_battle_running", false, Crossing::Standing, false,
                                true},
                    OtherBattle{"NamelessInTheKingBattle", "king_vuvevu", true, Crossing::Standing, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

class GuildBattleLastMinutesJourney : public GuildBattlePushesJourney {
 protected:
  GuildBattleLastMinutesJourney() : GuildBattlePushesJourney("guild_battle_last_minutes") {}
};

TEST_F(GuildBattleLastMinutesJourney, TheMusicHurriesInTheLastFiveMinutes) {
  EnterBattle().Wait(1);
  EXPECT_EQ(AudioManager::CurrenBGMName(), "bgm_06");
  SkipTime(TimeSpan::FromMinutes(1) + TimeSpan::FromSeconds(2));
  player.WaitFor([] { return AudioManager::CurrenBGMName() == "bgm_07"; }, 10);
}

// A combo's window and a dragon break's effect end with the battle, loss time included: a minute before the end the
// attack button's time left is no longer than the battle's, where it counted the combo's five minutes on.
TEST_F(GuildBattleLastMinutesJourney, ACombosTimeLeftEndsWithTheBattle) {
  // The other side stands still, so that five minutes of its blows leave the player able to strike.
  server.PauseActors();
  EnterBattle().Wait(1);
  SkipTime(TimeSpan::FromMinutes(5));
  player.Wait(1);
  Assault().Wait(1);
  const Ref<SceneObject> time = World::Find("AssaultButton")->Find("Frame/ComboInfo/Time/Time");
  ASSERT_TRUE(time && time->ActiveInHierarchy()) << "no combo's time left on the attack button";
  const std::string shown = time->Get<Label>()->PlainText();
  int minutes = 0, seconds = 0;
  ASSERT_EQ(std::sscanf(shown.c_str(), "あと%d:%d", &minutes, &seconds), 2) << shown;
  const double battleLeft = (State()->GuildBattle->EndAtWithLossTime() - Times::Now()).TotalSeconds();
  // The label rounds its seconds up, as every count does, and was written a moment before this look at the clock.
  EXPECT_LE(minutes * 60 + seconds, std::ceil(battleLeft) + 1)
      << shown << " with " << battleLeft << " s of the battle left";
  const std::optional<DateTime> comboEnd = State()->GuildBattle->Status->AssaultComboEndAt();
  ASSERT_TRUE(comboEnd);
  EXPECT_LE(*comboEnd, State()->GuildBattle->EndAtWithLossTime());
}

// The clock says that a loss time follows the time left, as the counters that run on into it do: at 残り 00:30 the
// attack button read あと1:30 with nothing on the screen to say why. Once the loss time has begun it says so alone.
TEST_F(GuildBattleLastMinutesJourney, TheClockSaysALossTimeFollows) {
  server.PauseActors();
  EnterBattle().Wait(1);
  ASSERT_EQ(State()->GuildBattle->LossTime, 60);
  player.Sees("＋ロスタイム 1:00").Shot("guild_battle/loss_time_ahead");
  player.Tap("攻撃").Sees("紅蓮斬");
  EXPECT_TRUE(player.Find("PopupTimeLossTimeAhead")->ActiveInHierarchy()) << "the window's clock hides the loss time";
  player.Shot("guild_battle/loss_time_ahead_in_window").Tap("閉じる");
  SkipTime(TimeSpan::FromMinutes(6) + TimeSpan::FromSeconds(2));
  player.Wait(1).Sees("ロスタイム");
  EXPECT_FALSE(player.CanSee("＋ロスタイム 1:00"));
  // Beside the marker, what is left of it, as the counters that run into it say: the header said ロスタイム alone
  // beside an attack button's あと0:44.
  const std::string left = player.Find("TimeLossTimeAhead")->Get<Label>()->PlainText();
  int minutes = -1, seconds = -1;
  ASSERT_EQ(std::sscanf(left.c_str(), "あと%d:%d", &minutes, &seconds), 2) << left;
  const double battleLeft = (State()->GuildBattle->EndAtWithLossTime() - Times::Now()).TotalSeconds();
  EXPECT_NEAR(minutes * 60 + seconds, battleLeft, 1.5) << left;
  player.Shot("guild_battle/loss_time_left");
}

// An own break whose wait runs past the battle's end says so beside 発動する before it is fired, as the end comes
// nearer while its window stands; one that strikes in time says nothing. Fired in the loss time, one struck nothing and
// was spent without a word.
TEST_F(GuildBattleLastMinutesJourney, AnOwnBreakThatWouldStrikeAfterTheEndSaysSoBeforeItIsFired) {
  constexpr char LATE[] = "バトル終了までに";
  server.PauseActors();
  EnterBattle().Wait(1);
  player.Tap("ドラブレ").Sees("発動する");
  EXPECT_FALSE(player.CanSee(LATE));
  const std::string shown = player.Find("TimePrepareLabel")->Get<Label>()->PlainText();
  const std::size_t colon = shown.find("：");
  ASSERT_NE(colon, std::string::npos) << shown;
  const int wait = std::stoi(shown.substr(0, colon)) * 60 + std::stoi(shown.substr(colon + std::string("：").size()));
  const double left = (State()->GuildBattle->EndAtWithLossTime() - Times::Now()).TotalSeconds();
  ASSERT_GT(left, wait + 10);
  SkipTime(TimeSpan::FromSeconds(static_cast<int>(left) - wait - 5));
  player.Wait(0.5f).Sees(LATE).Shot("guild_battle/own_break_past_the_end");
  EXPECT_TRUE(player.CanTap("発動する")) << "the break may still be fired, now that the player is told";
}

// The loss time counts as the battle's for a break: one whose wait ends inside it says nothing, and one whose wait runs
// past it says that it will not strike. Every break in the window is held to its own wait.
TEST_F(GuildBattleLastMinutesJourney, AnOwnBreakThatStrikesInTheLossTimeSaysNothingOfTheEnd) {
  server.PauseActors();
  EnterBattle().Wait(1);
  ASSERT_EQ(State()->GuildBattle->LossTime, 60);
  player.Tap("ドラブレ").Sees("発動する");
  // Each break in the window, by how long it waits, and whether it says that it comes too late.
  const auto breaks = [] {
    std::vector<std::pair<int, bool>> shown;
    for (const Ref<GuildBattleHeartItemCtrl>& item : World::FindComponents<GuildBattleHeartItemCtrl>()) {
      const Ref<SceneObject> time = item->Object()->FindById("TimePrepareLabel");
      if (!item->Object()->ActiveInHierarchy() || !time || !time->ActiveInHierarchy()) continue;
      const std::string text = time->Get<Label>()->PlainText();
      const std::size_t colon = text.find("：");
      if (colon == std::string::npos) continue;
      const int wait = std::stoi(text.substr(0, colon)) * 60 + std::stoi(text.substr(colon + std::string("：").size()));
      const Ref<SceneObject> note = item->Object()->FindById("LateNote");
      shown.emplace_back(wait, note && note->ActiveInHierarchy());
    }
    return shown;
  };
  ASSERT_FALSE(breaks().empty());
  const int wait = breaks().front().first;
  // The first break strikes that long after the end without its loss time.
  for (const int pastTheEnd : {5, 50, 70}) {
    SCOPED_TRACE(pastTheEnd);
    const DateTime struck = Times::Now().AddSeconds(wait);
    const DateTime aimed = State()->GuildBattle->EndAt.AddSeconds(pastTheEnd);
    ASSERT_LT(struck, aimed);
    SkipTime(aimed - struck);
    player.Wait(0.5f);
    const DateTime end = State()->GuildBattle->EndAtWithLossTime();
    for (const auto& [each, late] : breaks()) {
      const DateTime strikes = Times::Now().AddSeconds(each);
      // A second's room either side, for the clock that moved on while the note was written.
      if (std::abs((strikes - end).TotalSeconds()) < 1) continue;
      EXPECT_EQ(late, strikes > end) << "a break that waits " << each << " s, striking "
                                     << (strikes - State()->GuildBattle->EndAt).TotalSeconds() << " s past the end";
    }
  }
  player.Shot("guild_battle/own_break_past_the_loss_time");
}

// No countdown of the battle promises more than the battle has: in its last seconds a dragon break waiting on either
// side, the time to summon a sub break to it, the player's faint and the combo windows would each run on past the
// end, and each counts to the end at the latest, on the page and in the windows over it (the break read 1:03 待機中
// with 6 s of the battle left). Every time of the battle on the screen is looked at, frame by frame.
TEST_F(GuildBattleLastMinutesJourney, NoCountdownOfTheBattleRunsPastItsEnd) {
  server.PauseActors();
  EnterBattle().Wait(1);
  Assault().Wait(1);
  // Twenty seconds of the loss time are left.
  SkipTime(TimeSpan::FromMinutes(6) + TimeSpan::FromSeconds(40));
  const std::int64_t now = server.World().Now();
  for (const auto& [match, booter] : {std::pair(11, 7), std::pair(12, 11)}) {
    server["guild_battle_matches"].At(match).Set({{"heart_id", 1},
                                                  {"heart_start_at", now - 5},
                                                  {"heart_latency_secs", 90},
                                                  {"heart_reaction_secs", 0},
                                                  {"heart_boot_guild_user_id", server.Member(booter).Id()},
                                                  {"heart_boot_beast_id", 20001},
                                                  {"heart_level", 3},
                                                  {"subbreak_limit_at", now + 60},
                                                  {"subbreak_boot_guild_user_id", 0},
                                                  {"subbreak_beast_id", 0},
                                                  {"_heart_fired", false},
                                                  {"_heart_finished", false}});
  }
  for (server::Row& seat : server["guild_battle_members"].Where({{"user_id", server.Me().Id()}})) {
    seat["hp"] = 0;
    seat["stun_at"] = now;
  }
  server::battle::PublishLogs(server.World(), server["guild_battle_matches"].At(11), server::List{});
  // The displays take up the jump of the clock at their next tick.
  player.WaitFor([] { return State()->HitPoint == 0 && State()->AllyHeartForLatency(); }).Wait(1);
  // A time of the clock, as a row of the log or the talk tells when it was written, counts to nothing; nor does how
  // long a dragon break waits and lasts, which its window tells beside its name.
  const std::set<std::string> notCountdowns{"timeLabel", "TimeLabel", "ChatTime", "TimePrepareLabel",
                                            "TimeEffectLabel"};
  std::set<std::string> counted, past;
  const auto look = [&] {
    const double battleLeft = (State()->GuildBattle->EndAtWithLossTime() - Times::Now()).TotalSeconds();
    static const std::regex TIME(R"((\d+)(?::|：| : |分)(\d\d)(?:秒)?)");
    for (const Ref<Label>& label : ::olvane::World::FindComponents<Label>()) {
      if (!label->Object()->ActiveInHierarchy() || !Sight::Shows(*label->Object())) continue;
      if (notCountdowns.contains(label->Object()->Name())) continue;
      const std::string text = label->PlainText();
      std::smatch shown;
      if (!std::regex_search(text, shown, TIME)) continue;
      const int seconds = std::stoi(shown[1]) * 60 + std::stoi(shown[2]);
      counted.insert(label->Object()->Name());
      // A count rounded up, shown as a display's tick left it, may lie a little over a second ahead.
      if (seconds > battleLeft + 1.5) {
        past.insert(fmt::format("{} reads {} with {:.1f} s left", label->Object()->Name(), text, battleLeft));
      }
    }
  };
  const auto lookFor = [&](float seconds) {
    const DateTime until = Times::Now().AddSeconds(seconds);
    player.WaitFor(
        [&] {
          look();
          return Times::Now() >= until;
        },
        seconds + 5);
  };
  lookFor(2);
  player.Shot("guild_battle/countdowns_at_the_end", 0);
  player.Tap("攻撃").Sees("紅蓮斬");
  lookFor(1);
  player.Tap("閉じる").Tap("PlayerDragonActive").Sees("サブドラ召喚");
  lookFor(1);
  EXPECT_THAT(past, testing::IsEmpty());
  // What was looked at: the break's count of each side and the faint's, at the least.
  EXPECT_GE(counted.size(), 3u) << testing::PrintToString(counted);
}

// An action tapped a beat before the end, which the server refuses as the battle is over by the time it comes (the
// skill's pictures are fetched first), tells nothing over the result: the end takes the screen. It opened
// 「召喚バトルは開催されていません。」 over the WIN card.
TEST_F(GuildBattleLastMinutesJourney, AnActionThatTheEndOvertakesSaysNothingOverTheResult) {
  server.PauseActors();
  EnterBattle().Wait(1);
  player.Tap("攻撃").Sees("紅蓮斬");
  const Vec2 skill = player.Reach("紅蓮斬");
  server.Next("guild_battles/action").Errors("召喚バトルは開催されていません。").Delay(1);
  SkipTime(State()->GuildBattle->EndAtWithLossTime() - Times::Now() - TimeSpan::FromSeconds(0.2));
  player.TapAt(skill);
  WaitForPage<GuildBattlePreparePage>().Sees("第1試合");
  player.Wait(2).Shot("guildbattle/overtaken_by_the_end");
  EXPECT_EQ(server.Count("guild_battles/action"), 1);
  EXPECT_FALSE(player.CanSee("召喚バトルは開催されていません。"));
}

// A player who taps on as the battle ends sees its result: the taps aimed at the battle, at a fast beat from its last
// blow, reach nothing on the page that its end brings (not the footer's ユニット under the finger, which took the
// player off the result unseen) until the card has stood to be read. The next tap is the player's again.
TEST_F(GuildBattleLastMinutesJourney, TapsAimedAtTheBattleAsItEndsLeaveItsResultInSight) {
  server.PauseActors();
  EnterBattle().Wait(1);
  // Where the footer's ユニット comes with the page that the end brings.
  constexpr Vec2 footer{360, 100};
  SkipTime(State()->GuildBattle->EndAtWithLossTime() - Times::Now() - TimeSpan::FromSeconds(0.1));
  const auto onTheResult = [] { return PageManager::CurrentPageName().ends_with("GuildBattlePreparePage"); };
  bool shot = false;
  const CardUnderTaps card = TapEveryTenthThroughTheCard(player, footer, [&] {
    const bool shows = onTheResult() && player.CanSee("afterTitleLabel") && player.CanSee("result_win");
    if (shows && !std::exchange(shot, true)) player.Shot("guildbattle/result_after_the_last_taps", 0);
    return shows;
  });
  ExpectTheCardReadThenDismissed(card);
  player.WaitFor([&] { return !onTheResult(); });
  EXPECT_THAT(PageManager::CurrentPageName(), testing::HasSubstr("PowerupTopPage"))
      << "the tap that dismissed it was not the footer's";
}

class GuildBattleCancelledJourney : public GuildBattlePushesJourney {
 protected:
  GuildBattleCancelledJourney() : GuildBattlePushesJourney("guild_battle_cancelled") {}
};

TEST_F(GuildBattleCancelledJourney, ACalledOffBattleOpensTheNoContestPage) {
  server["guild_battles"].At(11)["start_at"] = server.World().Now() - 60;
  ExpectLoggedError("バトル中止");
  SignIn();
  PageManager::GoScene<GuildBattlePage>({}, {.refreshType = REFRESH_TYPE::Force});
  WaitForPage<WebViewPage>();
  EXPECT_EQ(PageManager::GetCurrentPageObject()->Get<WebViewPage>()->WebViewUrl(), server.Url() + "nocontest.html");
  EXPECT_EQ(server.Count("guild_battles/init"), 1);
}

class GuildBattleSoonJourney : public GuildBattlePushesJourney {
 protected:
  GuildBattleSoonJourney() : GuildBattlePushesJourney("guild_battle_soon") {}
};

TEST_F(GuildBattleSoonJourney, ThePreparationListsTheLineUpToComeWithoutABattleState) {
  SignIn();
  OpenPage<GuildBattlePreparePage>()
      .Tap("メンバー")
      .Sees("エールでお互いにAP5回復")
      .Shot("guildbattle/prepare_members");
  EXPECT_EQ(server.Count("guild_battles/users"), 1);
  EXPECT_FALSE(player.CanSee("battleJoinNotificationButtonSprite"));
  player.Tap("閉じる").DoesNotSee("エールでお互いにAP5回復");
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// A push of another battle that names it only by its foe's status, or only by its log's battle, and carries no status
// of its own: the battle shown takes in nothing of it, as it takes nothing of a push whose status is another match's.
TEST_F(GuildBattlePushesJourney, APushOfAnotherBattleByItsFoesStatusOrItsLogAloneShowsNothingOfIt) {
  constexpr std::int64_t OTHER_POINTS = 7'777'777;
  constexpr std::int64_t OTHER_LOG_ID = 990'778;
  constexpr char OTHER_LOG[] = "よその戦いだけの記録";
  server.PauseActors();
  EnterBattle().Wait(1);
  server::World& world = server.World();
  server::Row& match = world["guild_battle_matches"].At(State()->GuildBattle->Id);
  const std::int64_t enemyPoints = State()->GuildBattle->EnemyStatus->BattleP;
  server::Row* enemy = server::battle::EnemyMatchOf(world, match);
  ASSERT_NE(enemy, nullptr);
  server::Row theirs = server::battle::DescribeStatus(world, *enemy);
  theirs["id"] = (*enemy)["id"].Int() + 1000;
  theirs["battle_p"] = OTHER_POINTS;
  server.Publish(CHANNEL, {{"enemy_status", theirs}}, false);
  server.Publish(CHANNEL,
                 {{"logs", server::List{server::Row{{"id", OTHER_LOG_ID},
                                                    {"guild_battle_id", match["guild_battle_id"].Int() + 1000},
                                                    {"guild_id", match["guild_id"].Int() + 1000},
                                                    {"kind", 1},
                                                    {"created_at", world.Now()},
                                                    {"short_text", OTHER_LOG},
                                                    {"text", OTHER_LOG}}}}},
                 false);
  player.Wait(3).Shot("guildbattle/other_battles_foe_and_log_alone");
  EXPECT_EQ(State()->GuildBattle->EnemyStatus->BattleP, enemyPoints) << "the foe's points are another battle's";
  EXPECT_FALSE(Holds(OTHER_LOG_ID)) << "the log holds another battle's entry";
  EXPECT_FALSE(player.CanSee(OTHER_LOG));
  EXPECT_FALSE(player.CanSee(Extentions::ToCommaString(OTHER_POINTS)));
}

// A mate's entry that names a skill and an orb that no master holds, as a server of a newer version might: the log
// takes it or leaves it, the battle plays on, and the mates' next entries come as ever.
TEST_F(GuildBattlePushesJourney, AMatesEntryOfASkillAndAnOrbNoMasterHoldsLeavesTheBattleGoingOn) {
  constexpr std::int64_t NO_MASTER = 999'999;
  server.PauseActors();
  EnterBattle().Wait(1);
  server::World& world = server.World();
  server::Row& match = world["guild_battle_matches"].At(State()->GuildBattle->Id);
  server.StepActors();
  WaitForLogs(1);
  const server::Row* fired = nullptr;
  for (const server::Row& log : world["guild_battle_logs"].All()) {
    if (!log["skill_id"].IsNull() && log["guild_id"] == match["guild_id"]) fired = &log;
  }
  ASSERT_NE(fired, nullptr) << "no mate fired a skill";
  // Kept in the world's log as the next entry, so that the entries after it come after it.
  server::Row copy;
  for (const auto& [column, value] : fired->Columns()) {
    if (column != "id") copy[column] = value;
  }
  copy["skill_id"] = NO_MASTER;
  copy["card_id"] = NO_MASTER;
  copy["combo_card_ids"] = server::List{NO_MASTER};
  copy["created_at"] = world.Now();
  const server::Row& odd = world["guild_battle_logs"].Insert(copy);
  const std::int64_t oddId = odd.Id();
  server::battle::PublishLogs(world, match, server::List{server::battle::DescribeLog(odd)});
  player.Wait(3).Shot("guildbattle/entry_of_no_master");
  EXPECT_TRUE(Holds(oddId)) << "the entry of a skill and an orb that no master holds was not taken in";
  server.StepActors();
  std::int64_t newest = 0;
  for (const server::Row& log : world["guild_battle_logs"].All()) newest = std::max<std::int64_t>(newest, log.Id());
  ASSERT_GT(newest, 0);
  player.WaitFor([&] { return Holds(newest); }, 30);
  player.Tap("攻撃").Sees("紅蓮斬").Tap("閉じる");
}

}  // namespace
}  // namespace olvane
