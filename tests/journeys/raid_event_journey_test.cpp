#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <map>

#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/content/template.h"
#include "engine/controls/button.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/world3d/quad.h"
#include "events/raid/battle/raid_battle_displays.h"
#include "events/raid/battle/raid_event_battle_ctrl.h"
#include "events/raid/battle/raid_event_battle_result_ctrl.h"
#include "events/raid/battle/raid_event_support_completion_detail_popup.h"
#include "events/raid/battle/raid_event_support_request_list_item.h"
#include "events/raid/raid_event_daily_mission_list_popup.h"
#include "events/raid/raid_event_home_component.h"
#include "events/raid/raid_event_home_fever_item.h"
#include "framework/text_operations.h"
#include "home/field/field_block.h"
#include "home/field/home_me_ctrl.h"
#include "home/field/home_quest_setting.h"
#include "home/home_quest_page.h"
#include "home/screens.h"
#include "model/account/bot_util.h"
#include "model/home/home_setting.h"
#include "model/home/slime_prefs.h"
#include "model/preferences/setting_events.h"
#include "model/raid/battle_channel.h"
#include "model/raid/guild_raid.h"
#include "model/raid/user_raid.h"
#include "server/calendar.h"
#include "server/raid.h"
#include "server/rewards.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/overlays/transition_effect.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "tests/server/plain_client.h"
#include "tests/support/field_journey_test.h"
#include "tests/support/home_counts.h"
#include "tests/support/logged_errors.h"
#include "tests/support/result_card_steps.h"
#include "tests/support/rows_stand.h"
#include "tests/support/world_figures.h"

namespace olvane {
namespace {

constexpr int RED_SLIME = 100;
constexpr int GREEN_SLIME = 102;
// How high the hero's leap lifts it at its top, in the field's units.
constexpr float LEAP_HEIGHT = 0.6f;

class RaidEventJourney : public FieldJourneyTest {
 protected:
  RaidEventJourney() : FieldJourneyTest("raid") {
    // Bosses that two attacks fell.
    for (server::Row& boss : server["raid_bosses"].All()) boss.Set({{"hp_up_base", 1500}, {"hp_up_factor", 0}});
  }

  static Ref<RaidEventBattleCtrl> Battle() { return World::FindComponent<RaidEventBattleCtrl>(); }
  void WaitForIdle() {
    player.WaitFor([] { return Battle() && Battle()->IsIdle(); }, 10);
  }
  // The guild mate's call that the world holds, its boss of a million HP, with the other players still.
  server::Row& AMillionHpCall() {
    server.PauseActors();
    server::Row& battle = server["user_raid_boss_battles"].At(1);
    battle.Set({{"hp", 1'000'000}, {"max_hp", 1'000'000}});
    return battle;
  }
  // A mate's plain attack on the call's boss, which the channel pushes: the HP it leaves, as the bar reads it.
  std::string MateAttacks(server::Row& battle) {
    server::DealRaidAttack(server.World(), battle, server["raid_battle_members"].At(1), server::RaidAttack::Normal, 0);
    return Extentions::ToCommaString(battle["hp"].Int()) + "/1,000,000";
  }
  static std::string ShownHp() { return Battle()->Object()->FindById("bossHPLabel")->Get<Label>()->Text(); }
  // Until the battle's page shows the boss at that HP.
  Player& WaitForHp(const std::string& hp, float seconds = 10, Player::Where where = Player::Where::current()) {
    return player.WaitFor([&] { return Battle() && ShownHp() == hp; }, seconds, where);
  }
  // A push of the battle as the server tells it, its battle changed so, whose newest log has that id: newer than any
  // that the channel has brought.
  server::Row PushedBattle(server::Row& battle, const server::Row& changes, std::int64_t newestLogId) {
    server::Row pushed = server::BattleAnswer(server.World(), battle, 1);
    pushed["raid_battle"] = server::DescribeRaidBattle(server.World(), battle).With(changes);
    server::List logs = pushed["latest_logs"].Items();
    if (logs.empty()) {
      ADD_FAILURE() << "the battle has no log to push";
      return pushed;
    }
    logs.back() = logs.back().Fields().With({{"id", newestLogId}});
    pushed["latest_logs"] = logs;
    return pushed;
  }
  // From the home, through the list of calls, into the battle of the guild mate's call that the world holds.
  void EnterTheGuildsCall() {
    EnterWith({});
    player.Tap("raid_support_button").WaitFor("救援要請", 5).Wait(1).Tap("ギルド救援");
    player.WaitFor([&] { return server.Count("raid_event/entry") == 1; }, 10);
    WaitForIdle();
  }
  // A result that failed after the fall: the player is told the rewards are safe, and goes home from there.
  void ToldTheRewardsAreSafeAndSentHome() {
    player.WaitFor("通信エラーが発生しました。\nホームに戻ります。\n報酬は正常に獲得できております。", 20);
    EXPECT_FALSE(player.CanSee("獲得報酬"));
    player.Tap("閉じる");
    WaitForPage<HomeQuestPage>();
    EXPECT_EQ(server.Count("raid_event/result"), 1);
  }
  // With the other players still: the player's own boss summoned from the orbs of the raid, which `raid` changes
  // further, a boss that many attacks take to fell.
  void SummonASturdyBoss(const server::Row& raid = {}) {
    server.PauseActors();
    server["user_raids"].At(1).Set(server::Row{{"raid_orb_red", 3}, {"raid_orb_green", 3}}.With(raid));
    for (server::Row& boss : server["raid_bosses"].All()) boss.Set({{"hp_up_base", 30000}});
    EnterWith({});
    player.Tap("raid_summon_button");
    player.WaitFor([&] { return server.Count("raid_event/summon") == 1; }, 20);
    WaitForIdle();
  }
  // A plain attack, made and played out.
  void Attack() {
    const int attacks = server.Count("raid_event/attack");
    player.Tap("raid_attack");
    player.WaitFor([&] { return server.Count("raid_event/attack") == attacks + 1; });
    WaitForIdle();
  }
  // With the other players still: the hunt summons the player's own boss, and two attacks fell it.
  void SummonAndFellTheBoss() {
    server.PauseActors();
    EnterWith({RED_SLIME, GREEN_SLIME});
    HuntAll();
    player.WaitFor([&] { return server.Count("raid_event/summon") == 1; }, 20);
    player.WaitFor("raid_appear", 10);
    WaitForIdle();
    player.Tap("raid_attack");
    WaitForIdle();
    player.Tap("raid_attack_full").WaitFor("raid_defeated", 10);
  }
};

TEST_F(RaidEventJourney, TheHomeGathersOrbsAndListsTheDaysMissions) {
  EnterWith({RED_SLIME});
  player.Sees("召喚石を集めてボスを呼ぼう").Sees("残り").Sees("デイリー").Shot("raid/home");
  // One orb short of two colours is still short.
  EXPECT_FALSE(player.CanSee("summonRaidButton"));

  Defeat(Slimes().front());
  WaitForSendings(1);
  EXPECT_EQ(server.Last(GET_ITEMS).Field("yellow_orb"), "0");
  EXPECT_GE(server["user_raids"].At(1)["raid_orb_red"].Int(), 3);
  player.Wait(1).Shot("raid/orb_gained");
  EXPECT_EQ(User::Me()->UserRaid()->RaidOrbRed, server["user_raids"].At(1)["raid_orb_red"].Int());

  player.Tap("デイリー").Sees("本日のミッション").Sees("ボスを2体たおそう").Wait(3).Shot("raid/missions");
  // The event's own renewal, apart from the home's daily missions, is when the server ends the day's missions.
  player.Sees("イベントの日替わり更新").Sees("毎日 4:00");
  EXPECT_EQ(server::FormatTime(server["user_event_missions"].At(1)["end_at"].Int(), "%H:%M"), "04:00");
  EXPECT_EQ(Setting::RaidEvent::ShowPopupEventMissionDay(), 3);
  player.Tap("閉じる").Wait(1).Tap("デイリー").Wait(1).DoesNotSee("ここにあるのが今日のミッションだよ♪");
}

// Each colour's slime sends its orbs as that colour's, and none of another.
struct RaidSlimeColourJourney : RaidEventJourney, testing::WithParamInterface<int> {};

TEST_P(RaidSlimeColourJourney, SendsItsOrbsAsItsOwnColour) {
  constexpr const char* ORBS[] = {"red_orb", "yellow_orb", "green_orb", "blue_orb"};
  const int colour = GetParam();
  EnterWith({RED_SLIME + colour});
  Defeat(Slimes().front());
  WaitForSendings(1);
  for (int other = 0; other < 4; ++other) {
    const std::string sent = server.Last(GET_ITEMS).Field(ORBS[other]);
    if (other == colour) {
      EXPECT_NE(sent, "0") << ORBS[other];
    } else {
      EXPECT_EQ(sent, "0") << ORBS[other];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Colours, RaidSlimeColourJourney, testing::Values(0, 1, 2, 3));

// The raid's own list of the day's missions, left open, stands as it was made, and over 04:00 gives way to the next
// day's mission, begun from nothing.
TEST_F(RaidEventJourney, TheDaysMissionsLeftOpenStandAndShowTheNextDaysOverTheTurn) {
  server["user_event_missions"].At(1)["amount"] = 1;
  EnterWith({RED_SLIME});
  player.Tap("デイリー").Sees("ボスを2体たおそう").Wait(2);
  const Ref<SceneObject> rows = World::FindComponent<RaidEventDailyMissionListPopup>()->Object()->FindById("listRoot");
  const auto count = [&] {
    const Ref<SceneObject> label =
        rows && rows->ChildCount() > 0 ? rows->Child(0)->FindById("missionProgressCountLabel") : nullptr;
    return label ? label->Get<Label>()->PlainText() : "";
  };
  ASSERT_EQ(count(), "1/2");
  ExpectRowsStand(player, rows, 3, "the day's list, standing open");
  // From 10:00 to 04:30 of the next day.
  SkipTime(TimeSpan::FromHours(18.5));
  player.Wait(1);
  ExpectRowsStand(player, rows, 3, "the next day's list, once made");
  EXPECT_EQ(count(), "0/2") << "the day gone's progress, shown as today's";
  EXPECT_EQ(rows->ChildCount(), 1);
}

// What each colour holds shows up to 999; an orb that arrives flashes its gain only on its own colour, and only once
// that colour has enough; and the summon is forecast only when the last colour short has its orbs on the way.
TEST_F(RaidEventJourney, OnlyTheOrbThatGainedShowsItAndTheLastShortColourForecastsTheSummon) {
  server.PauseActors();
  server["user_raids"].At(1).Set({{"raid_orb_red", 0}, {"raid_orb_green", 1}, {"raid_orb_blue", 1500}});
  EnterWith({});
  player.Sees("召喚石を集めてボスを呼ぼう");
  const Ref<RaidEventHomeComponent> raid = World::FindComponent<RaidEventHomeComponent>();
  std::vector<std::string> held;
  for (const Ref<Label>& label : raid->Object()->GetAllInChildren<Label>(Inactive::Include)) {
    if (label->Object()->Id() == "possessionOrbCountOrbCountLabels") held.push_back(label->Text());
  }
  ASSERT_EQ(held.size(), 4u);
  EXPECT_TRUE(held[0].starts_with("[FF0000]0[-]/")) << held[0];
  EXPECT_TRUE(held[2].starts_with("[FFFF00]1[-]/")) << "a single orb is no longer red: " << held[2];
  EXPECT_TRUE(held[3].starts_with("[FFFF00]999[-]/")) << held[3];

  const auto gains = [&] {
    std::vector<std::string> shown;
    for (const Ref<SceneObject>& orb : raid->OrbSprites()) {
      const Ref<Label> label = orb->GetInChildren<Label>(Inactive::Include);
      shown.push_back(label ? label->Text() : "");
    }
    return shown;
  };
  raid->GetOrb(HOME_ITEM_TYPE::RAID_RED_P, 1);
  raid->GetOrb(HOME_ITEM_TYPE::RAID_YELLOW_P, 2);
  raid->GetOrb(HOME_ITEM_TYPE::RAID_GREEN_P, 1);
  EXPECT_EQ(gains(), (std::vector<std::string>{"", "+2", "", ""}));
  player.Shot("raid/orb_gain", 0.2f);

  // Red is three short and green two.
  EXPECT_FALSE(raid->IsGetOrbCanSummon(HOME_ITEM_TYPE::RAID_RED_P, 2));
  EXPECT_FALSE(raid->IsGetOrbCanSummon(HOME_ITEM_TYPE::RAID_GREEN_P, 2));
  EXPECT_FALSE(raid->IsGetOrbCanSummon(HOME_ITEM_TYPE::RAID_BLUE_P, 5));
  ASSERT_TRUE(raid->IsGetOrbCanSummon(HOME_ITEM_TYPE::RAID_RED_P, 1));
  // As the field does on a yes; a sending that then fails lowers it again.
  FieldBlock::Raise();
  raid->GainsNotSent();
  EXPECT_FALSE(BlockManager::IsBlock());
}

// The next reward shows a card's face, and how many points it is still away in words that stay whole; the colours'
// badges say that their number is what is still needed.
TEST_F(RaidEventJourney, TheNextRewardShowsItsCardAndTheBadgesWhatIsStillNeeded) {
  server.PauseActors();
  server["user_raids"].At(1)["point"] = 2384;
  // The card is a thousand points and more away, whose figure is grouped.
  server["raid_event_rewards"].At(3)["point"] = 4000;
  // No mission today: the panel of the next reward shows.
  for (server::Row& mission : server["event_missions"].All()) mission["day"] = 99;
  EnterWith({});
  player.Sees("召喚石を集めてボスを呼ぼう");
  const Ref<RaidEventHomeComponent> raid = World::FindComponent<RaidEventHomeComponent>();
  int badges = 0;
  for (const Ref<Label>& count : raid->Object()->GetAllInChildren<Label>()) {
    if (count->Object()->Id() != "orbLimitCountLabels") continue;
    ++badges;
    std::vector<std::string> texts;
    for (const Ref<Label>& label : count->Object()->Parent()->GetAllInChildren<Label>()) texts.push_back(label->Text());
    EXPECT_THAT(texts, testing::Contains("あと")) << count->Text();
  }
  EXPECT_EQ(badges, 2) << "red and green are short";
  const Ref<Label> left = player.Find("nextRewardLimitCountLabel")->Get<Label>();
  EXPECT_EQ(left->Text(), "あと1,616貢献Pで");
  ASSERT_EQ(left->LineCount(), 2);
  player.Wait(1).Shot("raid/next_reward_card");
}

// The next reward names its amount from two up; one, or none given, shows the item alone.
TEST_F(RaidEventJourney, TheNextRewardNamesItsAmountFromTwoUp) {
  server.PauseActors();
  for (server::Row& mission : server["event_missions"].All()) mission["day"] = 99;
  // Below 500 points the next reward is the first, below 1,500 the second.
  const struct {
    int point, reward;
    server::Value amount;
    const char* shown;
  } cases[] = {{100, 1, 2, "×2"}, {1400, 2, 1, nullptr}, {1400, 2, nullptr, nullptr}};
  bool first = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.point);
    server["user_raids"].At(1)["point"] = c.point;
    server["raid_event_rewards"].At(c.reward)["amount"] = c.amount;
    if (first) {
      EnterWith({});
    } else {
      player.Restart();
      StartGame();
      WaitUntilFree();
    }
    first = false;
    player.Sees("召喚石を集めてボスを呼ぼう").Sees("nextRewardLimitCountLabel");
    const Ref<RaidEventHomeComponent> raid = World::FindComponent<RaidEventHomeComponent>();
    const Ref<SceneObject> amount = raid->Object()->FindById("nextRewardAmount");
    EXPECT_EQ(amount->ActiveSelf(), c.shown != nullptr);
    if (c.shown) EXPECT_EQ(amount->Get<Label>()->Text(), c.shown);
  }
}

// A dragon for the next reward shows as a small thumbnail inside the panel's frame, clear of the points still needed.
TEST_F(RaidEventJourney, ANextRewardDragonFitsThePanel) {
  server.PauseActors();
  for (server::Row& mission : server["event_missions"].All()) mission["day"] = 99;
  server["user_raids"].At(1)["point"] = 100;
  server["raid_event_rewards"].At(1).Set({{"item_id", nullptr}, {"beast_id", 20003}, {"amount", 1}});
  EnterWith({});
  player.Sees("召喚石を集めてボスを呼ぼう").Sees("nextRewardLimitCountLabel");
  const Ref<RaidEventHomeComponent> raid = World::FindComponent<RaidEventHomeComponent>();
  const Ref<SceneObject> root = raid->Object()->FindById("nextRewardRoot");
  const Ref<SceneObject> thumb = root->FindById("nextRewardTexture")->Children().at(0);
  const Rect shown = Placement(*thumb).Bounds();
  const Rect frame = Placement(*root->GetInChildren<Sprite>()->Object()).Bounds();
  EXPECT_EQ(shown.Intersect(frame), shown) << "inside the frame";
  EXPECT_TRUE(shown.Intersect(Placement(*root->FindById("nextRewardLimitCountLabel")).Bounds()).Empty());
  player.WaitFor(
      [&] {
        return std::ranges::any_of(thumb->GetAllInChildren<Picture>(),
                                   [](const Ref<Picture>& picture) { return picture->GetTexture() != nullptr; });
      },
      5);
  player.Wait(1).Shot("raid/next_reward_dragon");
}

// Beside the orbs stands today's mission with its reward, whose amount shows from two up, until today's last mission
// is done: then the next reward takes its place.
TEST_F(RaidEventJourney, TodaysMissionShowsItsRewardUntilItIsDoneAndThenTheNextReward) {
  server.PauseActors();
  const struct {
    int itemAmount, done;
    const char* amount;
  } cases[] = {{2, 0, "×2"}, {1, 0, nullptr}, {2, 2, nullptr}};
  bool first = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.itemAmount * 10 + c.done);
    server["event_missions"].At(103)["item_amount"] = c.itemAmount;
    server["user_event_missions"].At(1)["amount"] = c.done;
    if (first) {
      EnterWith({});
    } else {
      player.Restart();
      StartGame();
      WaitUntilFree();
    }
    first = false;
    player.Sees("召喚石を集めてボスを呼ぼう");
    const Ref<SceneObject> raid = World::FindComponent<RaidEventHomeComponent>()->Object();
    const bool isDone = c.done == 2;
    player.WaitFor([&] { return raid->FindById("nextRewardRoot")->ActiveSelf() == isDone; }, 3);
    EXPECT_EQ(raid->FindById("dailyMissionRoot")->ActiveSelf(), !isDone);
    if (isDone) continue;
    const Ref<SceneObject> amount = raid->FindById("dailyMissionRewardAmount");
    EXPECT_EQ(amount->ActiveSelf(), c.amount != nullptr);
    if (c.amount) EXPECT_EQ(amount->Get<Label>()->Text(), c.amount);
  }
}

// The event brings the home's counts down beside its panels, clear of the field's sign, and puts them back at the top
// when it ends while the home shows.
TEST_F(RaidEventJourney, TheCountsStandClearOfTheSignAndGoBackUpWhenTheEventEnds) {
  server.PauseActors();
  server["raid_events"].At(1).Set({{"term_to", server.World().Now() + 90}});
  EnterWith({});
  player.Sees("召喚石を集めてボスを呼ぼう").Wait(1);
  ExpectCountsClearOfTheSign(player);
  player.Shot("raid/home_counts");
  const Ref<SceneObject> counts = World::FindComponent<HomeQuestPage>()->ExpFrame()->ItemFrame();
  const auto top = [&] { return Placement(*counts->GetAllInChildren<Sprite>().front()->Object()).Bounds().min.y; };
  EXPECT_LT(top(), 900) << "lowered beside the event's panels";
  SkipTime(TimeSpan::FromSeconds(120));
  player.WaitFor([&] { return top() > 1050; }, 5).DoesNotSee("召喚石を集めてボスを呼ぼう");
  ExpectCountsClearOfTheSign(player);
}

// A player in a guild battle cannot leave for a boss: the orbs that complete the colours forecast no summon, and the
// field keeps the player's screen free.
TEST_F(RaidEventJourney, NoSummonIsForecastWhileThePlayerIsInAGuildBattle) {
  server.PauseActors();
  server["user_raids"].At(1).Set({{"raid_orb_red", 0}, {"raid_orb_green", 1}, {"raid_orb_blue", 1500}});
  server.Me().Set({{"battle_start_at", TestServer::START - 60}, {"battle_end_at", TestServer::START + 600}});
  EnterWith({});
  player.Sees("召喚石を集めてボスを呼ぼう");
  const Ref<RaidEventHomeComponent> raid = World::FindComponent<RaidEventHomeComponent>();
  ASSERT_TRUE(User::Me()->InBattle());
  EXPECT_FALSE(raid->IsGetOrbCanSummon(HOME_ITEM_TYPE::RAID_GREEN_P, 2));
  EXPECT_FALSE(raid->IsGetOrbCanSummon(HOME_ITEM_TYPE::RAID_RED_P, 3))
      << "every colour has enough, but the battle runs";
}

// Nor does a powder's last slime make up for a raid slime while the battle runs.
TEST_F(RaidEventJourney, APowderBringsNoRaidSlimeDuringAGuildBattle) {
  // No AP slime is due either, that would come first.
  server["home_settings"].First()["max_ap_slime_count"] = 0;
  server.Me().Set({{"battle_start_at", TestServer::START - 60}, {"battle_end_at", TestServer::START + 600}});
  EnterWith({});
  ASSERT_TRUE(User::Me()->InBattle());
  const int batch = HomeSetting::instance()->SlimeCountByPowder;
  player.Tap("btn_slime_powder").Tap("useButton").WaitFor([&] { return SlimePrefs::AllCount() == batch; });
  WaitUntilFree();
  for (const auto& ids : SlimePrefs::PartitionSlimeIds()) {
    for (const int id : ids) EXPECT_FALSE(id >= RED_SLIME && id <= RED_SLIME + 3) << id;
  }
}

// Nor can the player reach the calls for help during a guild battle: the gate says it is closed, and nothing is asked.
TEST_F(RaidEventJourney, TheCallsForHelpAreClosedDuringAGuildBattle) {
  server.PauseActors();
  server.Me().Set({{"battle_start_at", TestServer::START - 60}, {"battle_end_at", TestServer::START + 600}});
  EnterWith({});
  player.Sees("召喚石を集めてボスを呼ぼう").Tap("supportButton");
  player.WaitFor("召喚バトル中のため\nゲートが閉ざされています。", 5).Shot("raid/gate_closed_in_battle").Tap("閉じる");
  EXPECT_EQ(server.Count("raid_event/rescue_list"), 0);
  server.Me().Set({{"battle_start_at", nullptr}, {"battle_end_at", nullptr}});
  player.Restart();
  StartGame().Sees("召喚石を集めてボスを呼ぼう").Tap("supportButton").Sees("救援要請");
  EXPECT_EQ(server.Count("raid_event/rescue_list"), 1);
}

// The horn's fever stands alone at the left, and beside the hour's fever when both run.
TEST_F(RaidEventJourney, TheHornsFeverStandsBesideTheHoursFever) {
  server.PauseActors();
  server["guild_raids"].At(1)["fever_used_at"] = server.World().Now();
  EnterWith({});
  const auto x = [&](const char* slot) { return player.Find(slot)->LocalPosition().x; };
  player.Wait(1.5f);
  EXPECT_EQ(x("itemBoostForRaidEventHomeFeverItem"), 0);
  EXPECT_FALSE(player.CanSee("timeFeverForRaidEventHomeFeverItem"));
  // The horn's gauge stands full as it is blown and empties as its time runs out.
  const auto hornGauge = [&] {
    return player.Find("itemBoostForRaidEventHomeFeverItem")->FindById("gaugeValue")->Get<Sprite>()->FillAmount();
  };
  const float blown = hornGauge();
  EXPECT_GT(blown, 0.9f);
  player.Wait(3);
  EXPECT_LT(hornGauge(), blown);
  // Held down, the gathering's panel shows the stones held, and a fever's slot what it does; let go, they go.
  const auto holdDown = [&](const Ref<SceneObject>& pressed, const Ref<SceneObject>& shown) {
    player.Press(Placement(*pressed).Bounds().Center()).Wait(0.5f);
    EXPECT_TRUE(player.CanSee(shown)) << pressed->Name();
    player.Release().Wait(0.5f);
    EXPECT_FALSE(player.CanSee(shown)) << pressed->Name();
  };
  const Ref<SceneObject> gathering = player.Find("召喚石を集めてボスを呼ぼう")->Parent();
  holdDown(gathering, gathering->Parent()->FindById("possessionOrbCountUIRoot"));
  const Ref<SceneObject> horn = player.Find("itemBoostForRaidEventHomeFeverItem");
  holdDown(horn, horn->FindById("longTapBalloonLabel"));

  SkipTime(TimeSpan::FromHours(2));  // into the hour of the first window, from 12:00
  server["guild_raids"].At(1)["fever_used_at"] = server.World().Now();
  player.Restart();
  StartGame().Wait(1.5f).Shot("raid/two_fevers");
  EXPECT_EQ(x("timeFeverForRaidEventHomeFeverItem"), 0);
  EXPECT_EQ(x("itemBoostForRaidEventHomeFeverItem"), 140);
  const Ref<SceneObject> hours = player.Find("timeFeverForRaidEventHomeFeverItem");
  holdDown(hours, hours->FindById("longTapBalloonLabel"));

  // Both slots stand clear of the hero wherever it goes: the field's far edge is where it stands highest, and a leap
  // lifts it a little higher still. They cover none of the home's buttons either.
  player.Shot("raid/two_fevers_clear");
  const std::vector<Rect> slots = {Placement(*hours).Bounds(),
                                   Placement(*player.Find("itemBoostForRaidEventHomeFeverItem")).Bounds()};
  const HomeQuestSetting& field = *HomeQuestSetting::Instance();
  const Ref<SceneObject> hero = World::FindComponent<HomeMeCtrl>()->Object();
  const float farHalfWidth = (field.MONSTER_BACK_X_RATE + 1) * field.MONSTER_FRONT_X_RANGE;
  for (const float across : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
    for (const float lift : {0.0f, LEAP_HEIGHT}) {
      hero->SetLocalPosition({across * farHalfWidth, lift, field.MONSTER_MAX_Z});
      for (const Ref<Quad>& part : hero->GetAllInChildren<Quad>()) {
        const Placement placed(*part->Object());
        if (placed.Alpha() == 0) continue;
        for (const Rect& slot : slots) {
          EXPECT_TRUE(placed.Bounds().Intersect(slot).Empty())
              << part->Object()->Name() << " of the hero at " << across << ", " << lift << " lies under a fever";
        }
      }
    }
  }
  for (const Ref<Button>& button : World::FindComponent<HomeQuestPage>()->Object()->GetAllInChildren<Button>()) {
    if (button->Get<RaidEventHomeFeverItem>() || !player.CanSee(button->Object())) continue;
    for (const Rect& slot : slots) {
      EXPECT_TRUE(Placement(*button->Object()).Bounds().Intersect(slot).Empty())
          << button->Object()->Name() << " lies under a fever";
    }
  }
}

// A summon that the server refuses leaves the gate's button to ask again.
TEST_F(RaidEventJourney, ARefusedSummonCanBeAskedForAgain) {
  server.PauseActors();
  server.Next("raid_event/summon").Errors("ただいま混み合っています。");
  EnterWith({RED_SLIME, GREEN_SLIME});
  HuntAll();
  player.WaitFor("ただいま混み合っています。", 20).Tap("閉じる");
  player.Tap("summonRaidButton");
  player.WaitFor([&] { return server.Count("raid_event/summon") == 2; }, 20);
  player.WaitFor("raid_appear", 10);
}

TEST_F(RaidEventJourney, OrbsOfFourColoursSummonABossThatTheAttacksFell) {
  server.PauseActors();
  // The fall brings the contribution points past the first reward of 1,500, an orb here.
  server["user_raids"].At(1)["point"] = 1400;
  server["raid_event_rewards"].At(2)["item_id"] = server::Value();
  server["raid_event_rewards"].At(2)["card_id"] = 10005;
  EnterWith({RED_SLIME, GREEN_SLIME});
  HuntAll();
  player.WaitFor([&] { return server.Count("raid_event/summon") == 1; }, 20);
  // The gate says what opened it before the battle loads.
  player.Sees("4色の召喚石でボスを呼び出した！").Shot("raid/summon_gate", 0.3f);
  // The boss's banner comes in once the page's doors have opened, not in the band between them.
  bool inTheBand = false;
  player.WaitFor(
      [&] {
        const Ref<TransitionEffect> doors = World::FindComponent<TransitionEffect>();
        const Ref<SceneObject> banner = World::Find("appearCutins");
        const bool shown = banner && banner->ActiveInHierarchy() && Placement(*banner).Alpha() > 0;
        const bool opening = doors && doors->IsShowing();
        inTheBand = inTheBand || (shown && opening);
        return shown && !opening;
      },
      10);
  EXPECT_FALSE(inTheBand) << "the boss's banner came in between the page's opening doors";
  player.WaitFor("raid_appear", 10).Shot("raid/summon", 0.2f);
  WaitForIdle();
  player.Sees("raid_attack").Sees("raid_attack_full").Sees("1,500/1,500").Shot("raid/battle");
  // The 攻撃力 of the battle is the one that the MVP card shows.
  EXPECT_EQ(player.Find("userSumPowerLabel")->Get<Label>()->Text(),
            Extentions::ToCommaString(server["users"].At(1)["atk_dfn_sum"].Int()));

  player.Tap("raid_attack");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  EXPECT_EQ(server.Last("raid_event/attack").Field("attack_skill"), "1");
  EXPECT_EQ(server.Last("raid_event/attack").Field("use_powder_count"), "0");
  player.Wait(0.4f).Shot("raid/attack");
  WaitForIdle();
  // Alone, the player's blows keep the combo where it is, and the screen says what would carry it on.
  player.Sees("ほかの人が攻撃すると").Shot("raid/combo_turn");
  // Its words stand clear of the boss's picture and of the buttons under it.
  const Rect hint = Placement(*player.Find("comboTurnHint")->GetInChildren<Sprite>()->Object()).Bounds();
  for (const char* part : {"bossImg", "raid_attack", "raid_attack_full", "userSumPowerLabel"}) {
    EXPECT_TRUE(hint.Intersect(Placement(*player.Find(part)).Bounds()).Empty()) << "the combo's hint over " << part;
  }
  player.Tap("raid_attack_full");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 2; });
  EXPECT_EQ(server.Last("raid_event/attack").Field("attack_skill"), "2");
  player.WaitFor("raid_defeated", 10).Shot("raid/defeat", 0.3f);
  EXPECT_FALSE(player.Find("attackButton")->Get<Button>()->Interactable()) << "the fallen boss takes no more blows";
  player.WaitFor([&] { return server.Count("raid_event/result") == 1; }, 10);
  // Until the result comes the fallen boss stays in its place, dimmed, rather than leaving bare rays.
  const float fallen = Placement(*World::Find("bossImg")).Alpha();
  EXPECT_GT(fallen, 0.2f) << "the fallen boss left the screen before the result";
  EXPECT_LT(fallen, 0.8f) << "the fallen boss stands as if it still fought";
  // While the result is asked for, the fall's cut-in says that the boss fell, and the buttons under it open nothing
  // that would stand over the result.
  const Ref<SceneObject> fallCutin = World::Find("deadCutins");
  EXPECT_GT(Placement(*fallCutin).Alpha(), 0.9f) << "nothing says that the boss fell";
  player.Shot("raid/fallen", 0).Tap("raid_help_list").Wait(0.5f);
  EXPECT_EQ(server.Count("raid_event/rescue_list"), 0);
  player.WaitFor("獲得報酬", 10).Wait(1).Shot("raid/result_rewards");
  ExpectButtonsWholeAboveTheFooter("the raid's result");
  EXPECT_FALSE(fallCutin->ActiveInHierarchy()) << "the fall's cut-in lies under the result";
  // The result tells what the server counted and paid.
  const server::Row& mine = server["raid_battle_members"].AtBy({{"user_id", 1}, {"_player", true}});
  const auto text = [](const char* id) { return World::Find(id)->Get<Label>()->Text(); };
  EXPECT_EQ(text("damageResult"), Extentions::ToCommaString(mine["given_damage"].Int()));
  EXPECT_EQ(text("pointResult"), std::to_string(mine["point"].Int()));
  EXPECT_EQ(server["user_raids"].At(1)["point"].Int(), 1400 + mine["point"].Int());
  EXPECT_EQ(User::Me()->UserRaid()->Point, server["user_raids"].At(1)["point"].Int());
  // The reached reward is named as reached, beside the stamp; the one still ahead as the next.
  const auto caption = [&](const char* panel) {
    const Ref<SceneObject> found = player.Find(panel)->FindDeep("nextCaption");
    return found ? found->Get<Label>()->Text() : std::string("no caption");
  };
  EXPECT_EQ(caption("eventPointReward"), "達成報酬");
  EXPECT_EQ(caption("killCountReward"), "次の報酬");
  // The reached rung's reward waits in the present box, and the panel says so.
  player.Sees(Target("プレゼントボックスに送りました").In("eventPointReward"));
  EXPECT_FALSE(player.CanSee(Target("プレゼントボックスに送りました").In("killCountReward")));
  // Beside the rung, the player's whole total on its ladder.
  EXPECT_EQ(player.Find("eventPointReward")->FindDeep("totalPoint")->Get<Label>()->Text(),
            "（累計 " + Extentions::ToCommaString(1400 + mine["point"].Int()) + "P）");
  // Each rung shows what it gives, an orb as its thumbnail as an item by its icon.
  for (const char* panel : {"eventPointReward", "killCountReward"}) {
    const Ref<Picture> picture = player.Find(panel)->FindDeep("itemTexture")->Get<Picture>();
    player.WaitFor([&] { return picture->GetTexture() != nullptr; }, 5);
  }
  EXPECT_EQ(player.Find("eventPointReward")->FindDeep("itemName")->Get<Label>()->Text(), "暁の勇者アルテア");
  player.Wait(ResultCard::READ_SECONDS)
      .TapAt({360, 200})
      .WaitFor("あなたの順位", 5)
      .Wait(1)
      .Shot("raid/result_supporters");
  ExpectButtonsWholeAboveTheFooter("the raid's supporters");
  // Each of the result's steps plays at its own pace, untapped as tapped.
  EXPECT_EQ(Clock::TimeScale(), 1);
  player.Wait(ResultCard::READ_SECONDS).TapAt({360, 200});
  player.WaitFor("召喚石を集めてボスを呼ぼう", 20).Shot("raid/home_after");
}

// A player who taps through the fall's cut-ins at a fast beat still sees what the boss gave: the rewards stand to be
// read before a tap moves on to those who took part, and those stand to be read in turn before a tap goes home.
TEST_F(RaidEventJourney, TheRewardsStandThroughAPlayersTappingBeat) {
  SummonAndFellTheBoss();
  const CardUnderTaps rewards = TapEveryTenthThroughTheCard(
      player, {360, 200}, [&] { return player.CanSee("獲得報酬") && !player.CanSee("あなたの順位"); });
  ExpectTheCardReadThenDismissed(rewards);
  EXPECT_TRUE(player.CanSee("あなたの順位"));
  const CardUnderTaps ranks =
      TapEveryTenthThroughTheCard(player, {360, 200}, [&] { return player.CanSee("あなたの順位"); });
  ExpectTheCardReadThenDismissed(ranks);
}

// One tap on the fall's banner, while the result is on its way, is the battle's: the rewards that come after it stand
// until the player taps them on, however long the wait for the result kept that tap.
TEST_F(RaidEventJourney, OneTapOnTheFallsBannerLeavesTheRewardsStanding) {
  SummonAndFellTheBoss();
  player.WaitFor([] { return Placement(*World::Find("deadCutins")).Alpha() > 0.9f; }, 10).TapAt({360, 700});
  player.WaitFor("獲得報酬", 20).Wait(ResultCard::READ_SECONDS + 3);
  EXPECT_TRUE(player.CanSee("獲得報酬"));
  EXPECT_FALSE(player.CanSee("あなたの順位")) << "the tap on the banner went on past the rewards";
}

// A tap given to a page of the result after its opening is kept: the page goes on as soon as it has been read, with no
// prompt for a second tap, and the next page waits for a tap of its own. A tap in a page's opening only hurries it.
TEST_F(RaidEventJourney, ATapGivenBeforeAPageHasBeenReadTurnsItOnceItHas) {
  SummonAndFellTheBoss();
  player.WaitFor("獲得報酬", 20);
  const double shown = Clock::SeenTime();
  player.Wait(1).TapAt({360, 200});
  bool prompted = false;
  bool turned = false;
  for (const double until = shown + ResultCard::READ_SECONDS + 2; !turned && Clock::SeenTime() < until;) {
    player.Wait(0.05f);
    prompted = prompted || player.CanSee("rewardsTapPrompt");
    turned = player.CanSee("あなたの順位");
  }
  EXPECT_TRUE(turned) << "the tap given to the rewards at 1 s was lost";
  EXPECT_FALSE(prompted) << "the rewards asked again for the tap they had been given";
  EXPECT_GE(Clock::SeenTime() - shown, ResultCard::READ_SECONDS - 0.1) << "the rewards went unread";

  player.Wait(0.2f).TapAt({360, 200});
  player.Wait(ResultCard::READ_SECONDS + ResultCard::HAND_RESTS_SECONDS).Sees("supportTapPrompt");
  EXPECT_FALSE(player.CanSee("召喚石を集めてボスを呼ぼう")) << "a tap in the opening went home";
  player.TapAt({360, 200}).WaitFor("召喚石を集めてボスを呼ぼう", 20);
}

// A frame that stands long as the rewards come (a loaded machine, the page building its icons) is not time in which
// the player saw them: a tap made through it finds the rewards still standing.
TEST_F(RaidEventJourney, ATapThroughAFrameThatStoodLongFindsTheRewardsStanding) {
  SummonAndFellTheBoss();
  player.WaitFor("獲得報酬", 20);
  World::Step(2.5f);
  player.TapAt({360, 200}).Wait(0.3f);
  EXPECT_TRUE(player.CanSee("獲得報酬")) << "the tap went on past rewards that had stood one frame";
  EXPECT_FALSE(player.CanSee("あなたの順位"));
  // Once they have stood in sight, a tap goes on.
  player.Wait(ResultCard::READ_SECONDS).TapAt({360, 200}).WaitFor("あなたの順位", 5);
}

// A result that says nothing of the player's own part is no result: the player is told the rewards are safe and goes
// home, rather than reading a result card of nobody.
TEST_F(RaidEventJourney, AResultWithoutThePlayersRecordSaysSoAndLeadsHome) {
  server.Next("raid_event/result").Add({{"member", nullptr}});
  SummonAndFellTheBoss();
  ToldTheRewardsAreSafeAndSentHome();
}

// Nor is one that cannot be read, where the fallen boss stood for good with no result and no way on.
TEST_F(RaidEventJourney, AResultThatCannotBeReadSaysSoAndLeadsHome) {
  AllowLoggedError("The body is not an answer");
  server.Next("raid_event/result").Garble();
  SummonAndFellTheBoss();
  player.WaitFor("通信中にエラーが発生しました。", 20).Tap("閉じる");
  ToldTheRewardsAreSafeAndSentHome();
}

// The home shows the player's own boss while it stands, with its combo once there is one, whose digits move aside as
// they grow, and the combo chance balloon over a combo that a mate's blow made (the player's own is no chance).
TEST_F(RaidEventJourney, TheHomeShowsTheStandingBossWithItsComboWhereItsLengthPutsIt) {
  server.PauseActors();
  server::Row& battle = server["user_raid_boss_battles"].Insert({{"user_id", 1},
                                                                 {"raid_boss_id", 1},
                                                                 {"hp", 900},
                                                                 {"max_hp", 1500},
                                                                 {"level", 1},
                                                                 {"combo", 7},
                                                                 {"rescue_type", 0},
                                                                 {"rare", false},
                                                                 {"rare_rate_up_reserved", false},
                                                                 {"defeated", false},
                                                                 {"attend_count", 1},
                                                                 {"_secret", "raidbattlemine"},
                                                                 {"_created_at", server.World().Now()}});
  const struct {
    int combo;
    server::Value lastComboBy;
    float x;
    bool chance;
  } cases[] = {
      {0, nullptr, -30, false}, {7, 2, -30, true}, {12, nullptr, -15, true}, {345, 1, 0, false}, {8, 1, -30, false}};
  for (const auto& [combo, lastComboBy, x, chance] : cases) {
    battle["combo"] = combo;
    battle["last_combo_user_id"] = lastComboBy;
    player.Restart();
    StartGame().Sees("summonRaidBossLevelLabel").Wait(0.4f);
    const Ref<SceneObject> home = World::FindComponent<RaidEventHomeComponent>()->Object();
    const Ref<SceneObject> badge = home->FindById("summonRaidBossCombo");
    const Ref<SceneObject> balloon = home->FindById("summonRaidBossComboChanceBalloon");
    ASSERT_TRUE(badge && balloon);
    EXPECT_EQ(badge->ActiveInHierarchy(), combo > 0) << combo;
    EXPECT_EQ(balloon->ActiveInHierarchy(), chance) << combo;
    if (combo == 0) continue;
    player.Shot("raid/home_standing_boss");
    EXPECT_EQ(home->FindById("summonRaidBossComboNumLabel")->Get<Label>()->Text(), std::to_string(combo));
    EXPECT_EQ(badge->LocalPosition().x, x) << combo;
  }
}

TEST_F(RaidEventJourney, ABossPictureThatCannotBeHadLeadsHomeEvenWhenTheFirstWayThereFails) {
  server.PauseActors();
  EnterWith({RED_SLIME, GREEN_SLIME});
  // A new version of the pictures, which the server cannot give.
  for (server::Row& boss : server["raid_bosses"].All()) boss.Set({{"version_number", 7}});
  server.Always("asset_bundle/images/raid_boss/*").Status(404);
  AllowLoggedError("画像の読み込みに失敗しました");
  HuntAll();
  player.WaitFor("通信エラーが発生しました。\nホームに戻ります。", 30);
  // The home refuses the first time; the way home is tried again while the battle page stays.
  server.Next("home/init").Errors("混み合っています。");
  const int homes = server.Count("home/init");
  player.Tap("閉じる").WaitFor("混み合っています。", 10).Tap("閉じる");
  WaitForPage<HomeQuestPage>();
  player.Sees("召喚中のボス");
  EXPECT_EQ(server.Count("home/init"), homes + 2);
  player.Wait(2);
  EXPECT_FALSE(KsLoadingManager::IsShowing()) << "nothing is still on its way once the home screen is there";
  player.Shot("raid/home_after_failed_pictures");
}

// The RP that an attack takes, and no more, is enough for it: the attack, plain or full, is struck without the
// powder's window.
struct RaidJustEnoughJourney : RaidEventJourney, testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(RaidJustEnoughJourney, AnAttackWithJustTheRpItTakesIsStruckWithoutPowder) {
  const auto [button, price] = GetParam();
  SummonASturdyBoss({{"rp", price}, {"rp_updated_at", nullptr}});
  ASSERT_EQ(User::Me()->UserRaid()->GetRPWithRegain(), price);
  player.Tap(button);
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  EXPECT_EQ(server.Last("raid_event/attack").Field("use_powder_count"), "0");
  WaitForIdle();
}

INSTANTIATE_TEST_SUITE_P(Attacks, RaidJustEnoughJourney,
                         testing::Values(std::pair("raid_attack", 10), std::pair("raid_attack_full", 30)));

// With no horn, and no fever running, the horn's button is the grey one, which takes no tap.
TEST_F(RaidEventJourney, WithNoHornItsButtonIsGrey) {
  server["user_items"].AtBy({{"user_id", 1}, {"item_id", 31002}})["amount"] = 0;
  SummonASturdyBoss({});
  player.Sees("raid_horn_disabled").Sees("×0");
  EXPECT_FALSE(player.CanSee("raid_horn"));
  EXPECT_FALSE(player.CanTap("raid_horn_disabled"));
}

TEST_F(RaidEventJourney, PowderAndTheHornBeforeACallForHelpThatBringsSupporters) {
  // The one horn that the fever takes, and no more, is enough for it.
  server["user_items"].AtBy({{"user_id", 1}, {"item_id", 31002}})["amount"] = 1;
  SummonASturdyBoss({{"rp", 5}});

  player.Tap("raid_attack").WaitFor("RPが足りません", 5);
  // Each attack's price in RP, on the button that the fever shows and on the one it hides, its base price under it,
  // and the rescues left.
  const Ref<SceneObject> powder = PopupManager::FindFrontPopupObj();
  const std::pair<const char*, const char*> shown[] = {{"attackButtonsLabel", "10"},
                                                       {"fullAttackButtonsLabel", "30"},
                                                       {"attackRPLabel", "10"},
                                                       {"attackBonusRPLabel", "10"},
                                                       {"attackFullRPLabel", "30"},
                                                       {"attackFullBonusRPLabel", "30"},
                                                       {"supportAttackRPLabel", "3"},
                                                       {"supportAttackBonusRPLabel", "3"},
                                                       {"supportAttackCountRPLabel", "3回"},
                                                       {"supportAttackBonusCountRPLabel", "3回"}};
  for (const auto& [id, text] : shown) EXPECT_EQ(powder->FindById(id)->Get<Label>()->PlainText(), text) << id;
  player.Tap("2個").Wait(0.5f).Shot("raid/powder");
  player.Tap("raid_attack");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  EXPECT_EQ(server.Last("raid_event/attack").Field("use_powder_count"), "2");
  WaitForIdle();

  player.Tap("raid_horn").WaitFor("アイテム使用", 5).Tap("使う");
  player.WaitFor([&] { return server.Count("raid_event/use_fever_item") == 1; });
  player.Wait(1.5f).Sees("raid_horn_disabled").Sees("raid_attack_bonus").Shot("raid/fever");

  player.Tap("raid_help")
      .WaitFor("救援依頼", 5)
      .Tap("フォロワー")
      .Wait(0.3f)
      .Shot("raid/support_popup")
      .Tap("救援を送る");
  player.WaitFor([&] { return server.Count("raid_event/rescue_request") == 1; });
  EXPECT_EQ(server.Last("raid_event/rescue_request").Field("rescue_type"), "101");
  player.WaitFor("救援を送りました。", 5).Wait(0.5f).Shot("raid/help_sent");
  CloseAlert();
  player.Wait(1.5f).Sees("4:5");

  // A guild mate who answers the call is counted on the page as they come, before they strike.
  const std::int64_t battleId = Battle()->Battle()->Id;
  const auto counted = [&] { return player.Find("memberCountLabel")->Get<Label>()->Text(); };
  EXPECT_EQ(counted(), "1");
  server::PlainClient mate{server, "dev-player-3"};
  EXPECT_TRUE(mate.Post("raid_event/entry", {{"raid_battle_id", std::to_string(battleId)}})["_errors"].IsNull());
  player.WaitFor([&] { return counted() == "2"; }, 3);
  EXPECT_EQ(counted(), "2");
  server.StepActors();
  server.StepActors();
  player.WaitFor("raid_balloon_panel", 10).Shot("raid/supporters", 0.3f);
  EXPECT_GE(server["raid_battle_members"].Count({{"user_raid_boss_battle_id", battleId}}), 2);

  // The player's next blow fells the boss; the result ranks everyone who struck and names the MVP.
  WaitForIdle();
  server["user_raid_boss_battles"].At(battleId).Set({{"hp", 10}});
  // Everyone a rookie, so that each row wears the badge beside the widest of powers.
  for (server::Row& user : server["users"].All()) user["is_rookie"] = true;
  player.Tap("raid_attack_bonus");
  player.WaitFor([&] { return server.Count("raid_event/result") == 1; }, 15);
  // A fallen boss calls for no more help: neither the call's balloon nor the countdown to the next stays.
  player.Wait(1.5f);
  for (const char* part : {"sendSupportLabelBalloon", "supportDisableTimeButton"}) {
    EXPECT_FALSE(Battle()->Object()->FindById(part)->ActiveInHierarchy()) << part;
  }
  player.WaitFor("獲得報酬", 10).Wait(ResultCard::READ_SECONDS).TapAt({360, 200}).WaitFor("あなたの順位", 5).Wait(1);
  player.Sees("参加したメンバー").Shot("raid/result_supporters_crowd");
  // A rookie's badge stands clear of the row's figures: 「新人」 covered the power 19,755.
  int badges = 0;
  for (const Ref<Sprite>& badge : World::FindComponents<Sprite>()) {
    if (badge->Object()->Name() != "mvpUserRookieBadge" || !badge->Object()->ActiveInHierarchy()) continue;
    ++badges;
    const Rect shown = Placement(*badge->Object()).Bounds();
    for (const Ref<Label>& label : badge->Object()->Parent()->GetAllInChildren<Label>()) {
      if (!label->Object()->ActiveInHierarchy() || label->PlainText().empty()) continue;
      EXPECT_TRUE(shown.Intersect(Placement(*label->Object()).Bounds()).Empty())
          << "the rookie's badge covers " << label->PlainText();
    }
  }
  EXPECT_GT(badges, 0) << "no rookie wore the badge";
  // The cut-in's word has gone from behind the panels.
  for (const char* word : {"successWord", "mvpWord"}) {
    EXPECT_LT(Placement(*World::Find(word)).Alpha(), 0.01f) << word << " stands behind the result";
  }
}

// At its cap, and above it after the powder, RP has nothing coming: neither the battle nor the list of calls counts a
// recovery down. Short of it, both count down to the next point.
TEST_F(RaidEventJourney, NoRecoveryCountsDownAtFullRp) {
  const auto battleTime = [] { return Battle()->Object()->FindById("userRPTimeLabel")->Get<Label>()->PlainText(); };
  const auto listTime = [&] {
    player.Tap("raid_help_list").WaitFor("救援一覧", 5).Wait(1.2f);
    const std::string shown = PopupManager::FindFrontPopupObj()->FindById("rpTimerLabel")->Get<Label>()->PlainText();
    player.Tap("閉じる").Wait(1.2f);
    return shown;
  };
  SummonASturdyBoss({{"rp", 100}, {"rp_updated_at", TestServer::START - 100}});
  for (const int rp : {100, 130}) {
    SCOPED_TRACE(Format("RP {0}/100", rp));
    server["user_raids"].At(1).Set({{"rp", rp}, {"rp_updated_at", server.World().Now() - 100}});
    EXPECT_EQ(listTime(), "") << "a recovery counts down at full RP";
    EXPECT_EQ(battleTime(), "") << "a recovery counts down at full RP";
  }
  server["user_raids"].At(1).Set({{"rp", 99}, {"rp_updated_at", server.World().Now() - 100}});
  EXPECT_THAT(listTime(), testing::StartsWith("あと1:")) << "the next point counts down";
  EXPECT_THAT(battleTime(), testing::StartsWith("あと1:")) << "the next point counts down";
}

// A rookie's power bonus wears its badge; without powder the popup shows the RP and its time in a view of its own; and
// no balloon tells of a call for help before one is sent.
TEST_F(RaidEventJourney, ARookieWithoutPowderSeesItsBadgeItsRpAndNoCallForHelpYet) {
  server.PauseActors();
  server.Me().Set({{"is_rookie", true}});
  server["global_settings"].First().Set(
      {{"rookie_atkdfn_up_limit", 100'000'000}, {"rookie_atkdfn_up_limit_1st_updated", 100'000'000}});
  server["user_items"].FindBy({{"user_id", 1}, {"item_id", 21}})->Set({{"amount", 0}});
  SummonASturdyBoss({{"rp", 15}});
  EXPECT_TRUE(player.CanSee("userRookieBadge"));

  Attack();
  player.Wait(1);
  EXPECT_TRUE(player.CanSee("raid_help"));
  EXPECT_FALSE(player.CanSee("sendSupportLabelBalloon")) << "no call for help has been sent";

  WaitForIdle();
  player.Tap("raid_attack").WaitFor("スライムパウダーを持っていません", 5).Wait(0.5f).Shot("raid/no_powder");
  const Ref<SceneObject> popup = PopupManager::FindFrontPopupObj();
  ASSERT_TRUE(popup->FindById("noPowderUI")->ActiveInHierarchy());
  EXPECT_EQ(popup->FindById("userRPNotingLabel")->Get<Label>()->PlainText(), "5/100");
  EXPECT_THAT(popup->FindById("userRPNotingTimeLabel")->Get<Label>()->PlainText(), testing::Not(testing::IsEmpty()));
}

// The full attack is had once a battle: the boss that stands it shows the button greyed, on the screen and in the
// powder popup.
TEST_F(RaidEventJourney, AFullAttackThatTheBossStandsGreysItsButton) {
  SummonASturdyBoss({{"rp", 35}});
  EXPECT_FALSE(player.CanSee("raid_attack_disabled"));
  player.Tap("raid_attack_full");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  EXPECT_EQ(server.Last("raid_event/attack").Field("attack_skill"), "2");
  WaitForIdle();
  // It says when the player has the next: a boss takes one from each.
  player.Sees("raid_attack_disabled").Sees("次のボスでまた使える").Shot("raid/full_attack_used");
  EXPECT_FALSE(player.CanSee("raid_attack_full"));
  EXPECT_FALSE(player.CanSee("raid_attack_full_bonus"));

  player.Tap("raid_attack").WaitFor("RPが足りません", 5);
  const Ref<SceneObject> powder = PopupManager::FindFrontPopupObj();
  EXPECT_TRUE(powder->FindById("attackFullDisableButton")->ActiveInHierarchy());
  EXPECT_FALSE(powder->FindById("attackFullButton")->ActiveSelf());
  EXPECT_FALSE(powder->FindById("attackFullButtonBonus")->ActiveSelf());
  player.Wait(0.5f).Shot("raid/powder_full_attack_used");
}

TEST_F(RaidEventJourney, AGuildMatesCallIsJoinedFromTheHomeList) {
  server.PauseActors();
  EnterWith({});
  player.Tap("raid_support_button").WaitFor("救援要請", 5).Wait(1).Shot("raid/rescue_list");
  player.Sees("救援P 0.5倍");  // the share of the points that the server pays a rescuer
  player.Tap("ギルド救援");
  player.WaitFor([&] { return server.Count("raid_event/entry") == 1; }, 10);
  WaitForIdle();
  player.Sees("raid_attack_guild").Shot("raid/rescue_battle");
  player.Tap("raid_attack_guild");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  EXPECT_EQ(server["user_raids"].At(1)["rp"].Int(), 80) << "a guild mate's first call costs nothing";
}

// A blow tapped while another plays is not lost: it follows once the first has played, and is sent once.
TEST_F(RaidEventJourney, AnAttackTappedWhileAnotherPlaysFollowsIt) {
  server.PauseActors();
  EnterTheGuildsCall();
  const Vec2 full = Placement(*player.Find("raid_attack_full")).Bounds().Center();
  player.Tap("raid_attack_guild");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  EXPECT_FALSE(player.CanTap("raid_attack_full")) << "the blow covers the buttons while it plays";
  player.Wait(0.3f).TapAt(full).TapAt(full);
  player.WaitFor([&] { return server.Count("raid_event/attack") == 2; }, 10);
  EXPECT_EQ(server.Last("raid_event/attack").Field("attack_skill"), "2");
  player.Wait(3);
  EXPECT_EQ(server.Count("raid_event/attack"), 2) << "the two taps at the covered screen are one wish";
}

// 攻撃 tapped as the battle comes in, while the boss still enters, opened nothing: it is struck once the boss stands.
TEST_F(RaidEventJourney, AnAttackTappedAsTheBossEntersIsStruckOnceItStands) {
  server.PauseActors();
  EnterWith({});
  player.Tap("raid_support_button").WaitFor("救援要請", 5).Wait(1).Tap("ギルド救援");
  player.WaitFor(
      [&] {
        const Ref<TransitionEffect> doors = World::FindComponent<TransitionEffect>();
        return Battle() && Battle()->IsEntering() && !PageManager::IsLoading() && !(doors && doors->IsShowing()) &&
               player.CanTap("raid_attack_guild");
      },
      10);
  player.TapAt(Placement(*player.Find("raid_attack_guild")).Bounds().Center());
  ASSERT_TRUE(Battle()->IsEntering()) << "the tap came after the entry";
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; }, 10);
  player.Wait(3);
  EXPECT_EQ(server.Count("raid_event/attack"), 1);
}

// A blow that waits for the battle's rest is the one made, whatever a finger presses meanwhile and drags off: the
// request it sends spends what its own button showed (held by the price watch).
TEST_F(RaidEventJourney, AWaitingBlowIsNotTakenOverByAPressDraggedOffAnotherButton) {
  server.PauseActors();
  EnterTheGuildsCall();
  const Vec2 full = Placement(*player.Find("raid_attack_full")).Bounds().Center();
  const Vec2 other = Placement(*player.Find("raid_attack_guild")).Bounds().Center();
  player.Tap("raid_attack_guild");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  player.WaitFor([&] { return player.CanTap("raid_attack_full"); }, 5);
  ASSERT_FALSE(Battle()->IsIdle()) << "the blow still plays";
  player.TapAt(full);
  ASSERT_EQ(server.Count("raid_event/attack"), 1) << "the full attack waits for the rest";
  player.Press(other);
  player.WaitFor([&] { return server.Count("raid_event/attack") == 2; }, 10);
  player.MoveTo(other + Vec2(0, -300)).Release();
  EXPECT_EQ(server.Last("raid_event/attack").Field("attack_skill"), "2");
}

// A blow tapped in the last moment of the one before, once its clip has raised its end and before it is back at rest,
// follows it, where the tap did nothing.
TEST_F(RaidEventJourney, ABlowTappedAsTheLastOnesClipEndsFollowsIt) {
  server.PauseActors();
  EnterTheGuildsCall();
  player.Tap("raid_attack_guild");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  Ref<Animator> clip;
  for (const Ref<Animator>& animator : World::FindComponents<Animator>()) {
    if (animator->HasState(RaidEventBattleCtrl::animatorClipNames[0])) clip = animator;
  }
  ASSERT_TRUE(clip);
  const Vec2 at = Placement(*player.Find("raid_attack_support")).Bounds().Center();
  // The blow's clip raises its end a tenth of a second before its last frame.
  player.WaitFor([&] { return Battle()->IsAttacking() && clip->NormalizedTime() * clip->StateLength() > 1.02f; }, 5);
  player.TapAt(at);
  ASSERT_FALSE(Battle()->IsIdle()) << "the tap came after the clip";
  player.WaitFor([&] { return server.Count("raid_event/attack") == 2; }, 5);
}

// A free blow at a guild mate's call whose answer is cut was still struck on the server: the push that tells of it
// turns the free button back to the support attack and its price, which the next blow takes (held by the price watch).
TEST_F(RaidEventJourney, AFreeBlowAtTheGuildsCallWhoseAnswerIsCutIsNotOfferedAgain) {
  server.PauseActors();
  EnterTheGuildsCall();
  server.Next("raid_event/attack").Cut();
  player.Tap("raid_attack_guild");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  player.WaitFor(
      [&] {
        if (player.CanTap("閉じる")) player.Tap("閉じる");
        return Battle()->IsIdle() && player.CanTap("raid_attack_support");
      },
      10);
  EXPECT_FALSE(player.CanSee("raid_attack_guild")) << "the guild's free blow was struck already";
  player.Tap("raid_attack_support");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 2; }, 10);
}

// The full attack tapped with too little RP opens the powder window, which offers the guild's free blow beside it: the
// free blow struck from there spends the powder picked and none of the RP that it refills, whatever the full attack
// that opened the window costs (held by the price watch).
TEST_F(RaidEventJourney, TheFreeBlowStruckFromThePowderWindowTakesNoRp) {
  server.PauseActors();
  server["user_raids"].At(1).Set({{"rp", 5}});
  EnterTheGuildsCall();
  player.Tap("raid_attack_full").WaitFor("RPが足りません", 5);
  ASSERT_TRUE(player.CanSee("raid_attack_guild")) << "the window offers the guild's free blow";
  player.Tap("raid_attack_guild");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  EXPECT_EQ(server.Last("raid_event/attack").Field("attack_skill"), "1");
  EXPECT_EQ(server.Last("raid_event/attack").Field("use_powder_count"), "1");
  WaitForIdle();
}

// With the other players left to themselves, the guild mate's call of the world still stands minutes later; the
// player answers it beside the mates who fight it, strikes until it falls, and the result tells what the server
// counted and paid.
TEST_F(RaidEventJourney, AMatesCallStandsLongEnoughToBeJoinedAndFelledBesideTheMates) {
  EnterWith({});
  SkipTime(TimeSpan::FromSeconds(150));
  player.Wait(1).Tap("raid_support_button").WaitFor("救援要請", 5).Wait(1);
  player.Sees("ミナモからの救援依頼").Shot("raid/calls_after_minutes");
  player.Tap(Target("ギルド救援").Beside("ミナモからの救援依頼"));
  player.WaitFor([&] { return server.Count("raid_event/entry") == 1; }, 10);
  const std::int64_t battleId = std::stoll(server.Last("raid_event/entry").Field("raid_battle_id"));
  EXPECT_EQ(server["user_raid_boss_battles"].At(battleId)["user_id"], 2);
  WaitForIdle();
  player.Shot("raid/joined_call");

  const std::int64_t pointBefore = server["user_raids"].At(1)["point"].Int();
  const std::int64_t pennyBefore = server::AmountOf(server.World(), 1, server::item::kPenny);
  const auto defeated = [&] { return server["user_raid_boss_battles"].At(battleId)["defeated"].Bool(); };
  std::vector<std::string> offers;
  for (int blow = 0; blow < 12 && !defeated(); ++blow) {
    WaitForIdle();
    if (defeated()) break;
    const int attacks = server.Count("raid_event/attack");
    // Whichever of the attacks the battle offers the player now.
    const char* offered = nullptr;
    player.WaitFor([&] {
      for (const char* button :
           {"guildSupportAttackButton", "guildSupportAttackButtonBonus", "supportAttackButtonBonus",
            "supportAttackButton", "attackButtonBonus", "attackButton"}) {
        if (player.CanTap(button)) offered = button;
      }
      return offered != nullptr;
    });
    offers.emplace_back(offered);
    player.Tap(offered);
    player.WaitFor([&] { return server.Count("raid_event/attack") == attacks + 1; }, 10);
    player.WaitFor([] { return !Battle()->IsIdle(); }, 5);  // the blow plays
    if (blow == 1) player.Wait(0.6f).Shot("raid/joined_call_attack");
  }
  ASSERT_TRUE(defeated());
  // The first blow of a mate's call is the guild's free one, the next the supporter's: not the owner's attack.
  ASSERT_GE(offers.size(), 2u);
  EXPECT_THAT(offers[0], testing::StartsWith("guildSupportAttackButton"));
  EXPECT_THAT(offers[1], testing::StartsWith("supportAttackButton"));
  const server::Row& mine =
      server["raid_battle_members"].AtBy({{"user_raid_boss_battle_id", battleId}, {"user_id", 1}});
  const server::Rows helpers = server["raid_battle_members"]
                                   .Where({{"user_raid_boss_battle_id", battleId}})
                                   .Filter([](const server::Row& member) { return member["given_damage"].Int() > 0; });
  EXPECT_GE(helpers.size(), 3U) << "the owner, a mate who answered and the player";
  EXPECT_GT(mine["given_damage"].Int(), 0);

  player.WaitFor("獲得報酬", 15).Wait(1.5f).Shot("raid/joined_call_result");
  const auto text = [](const char* id) { return World::Find(id)->Get<Label>()->Text(); };
  EXPECT_EQ(text("damageResult"), Extentions::ToCommaString(mine["given_damage"].Int()));
  EXPECT_EQ(text("pointResult"), std::to_string(mine["point"].Int()));
  const std::int64_t total = server["user_raids"].At(1)["point"].Int();
  // The total moves by the contribution points that the page counts up, and by nothing that it does not show; the
  // felled boss counts on the ladder of bosses felled.
  EXPECT_GT(mine["rescue_point"].Int(), 0);
  EXPECT_EQ(total, pointBefore + mine["point"].Int());
  EXPECT_THAT(World::Find("eventPointReward")->Find("totalPoint")->Get<Label>()->Text(),
              testing::HasSubstr(Extentions::ToCommaString(total)));
  EXPECT_TRUE(World::Find("killCountRewardRoot")->ActiveInHierarchy());
  EXPECT_THAT(World::Find("killCountReward")->Find("totalPoint")->Get<Label>()->Text(),
              testing::HasSubstr(std::to_string(server["user_raids"].At(1)["defeated_count"].Int())));
  const server::Row& penny =
      server["raid_battle_rewards"].AtBy({{"member_id", mine.Id()}, {"item_id", server::item::kPenny}});
  EXPECT_EQ(server::AmountOf(server.World(), 1, server::item::kPenny), pennyBefore + penny["amount"].Int());
  player.Wait(ResultCard::READ_SECONDS)
      .TapAt({360, 200})
      .WaitFor("あなたの順位", 5)
      .Wait(1)
      .Shot("raid/joined_call_ranks");
  EXPECT_EQ(text("rescuePointLabel"), std::to_string(mine["rescue_point"].Int()));
  EXPECT_GT(mine["rescue_point"].Int(), 0);
  // The rescue points say where they come from: the contribution points earned on the mate's boss, halved.
  player.Sees("救援したボスで得た貢献Pの0.5倍");
  player.Wait(ResultCard::READ_SECONDS).TapAt({360, 200});
  player.WaitFor("召喚石を集めてボスを呼ぼう", 20).Wait(1).Shot("raid/home_after_joined_call");
}

// A summon whose answer cannot be read is one lost: the field takes taps again and the summon can be asked again, where
// the summon stayed busy with the field's touches held until the stalled request's alert sent the player to the title.
TEST_F(RaidEventJourney, ASummonWhoseAnswerCannotBeReadCanBeSentAgain) {
  server.PauseActors();
  server["user_raids"].At(1).Set({{"raid_orb_red", 3}, {"raid_orb_green", 3}});
  for (server::Row& boss : server["raid_bosses"].All()) boss.Set({{"hp_up_base", 30000}});
  EnterWith({});
  AllowLoggedError("The body is not an answer");
  server.Next("raid_event/summon").Garble();
  player.Tap("raid_summon_button");
  player.WaitFor([&] { return server.Count("raid_event/summon") == 1; }, 20);
  player.Sees("通信中にエラーが発生しました。").Tap("閉じる").Wait(2);
  player.Tap("raid_summon_button");
  // The first was done on the server: the second hears that the boss stands.
  player.WaitFor([&] { return server.Count("raid_event/summon") == 2; }, 20);
  player.WaitFor("召喚中のボスがいます。", 10).Tap("閉じる").WaitFor("召喚中のボス", 10);
}

// The battle says that guild mates wait for help while a mate's call stands, and no longer once it has fallen.
TEST_F(RaidEventJourney, TheBattleSaysMatesWaitForHelpOnlyWhileAMatesCallStands) {
  SummonASturdyBoss();
  // It counts the mates' bosses and says where they wait: it read as the player's own boss waiting for help.
  player.Sees("guildMemberRescueBalloon").Sees("救援一覧で仲間のボス1体が待っています").Shot("raid/mate_waits");

  // Others fell the mate's boss; the player's next attack brings the guild's count.
  server["user_raid_boss_battles"].At(1).Set({{"hp", 0}, {"defeated", true}});
  Attack();
  player.Wait(1).DoesNotSee("guildMemberRescueBalloon").Shot("raid/no_mate_waits");
  EXPECT_EQ(server["guild_raids"].At(1)["rescue_bosses_count"], 0);
}

// The pushes of a mate's attacks: one that comes after a newer one is dropped, and one that comes while the player's
// attack plays waits for its end.
TEST_F(RaidEventJourney, AStalePushIsDroppedAndOneDuringAnAttackWaitsForItsEnd) {
  server::Row& battle = AMillionHpCall();
  const std::string channel = battle["_secret"].Text();
  EnterTheGuildsCall();

  server.SwapNextPushes(channel);
  const std::string older = MateAttacks(battle), newer = MateAttacks(battle);
  WaitForHp(newer).Wait(3);
  EXPECT_EQ(ShownHp(), newer) << "the older push came last, and went";
  EXPECT_NE(older, newer);

  player.Tap("raid_attack_guild");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  const std::string afterMine = Extentions::ToCommaString(battle["hp"].Int()) + "/1,000,000";
  const std::string pushed = MateAttacks(battle);
  player.Wait(0.5f);
  ASSERT_FALSE(Battle()->IsIdle()) << "the attack still plays";
  EXPECT_NE(ShownHp(), pushed) << "the push waits";
  WaitForIdle();
  WaitForHp(pushed, 5);
  EXPECT_NE(pushed, afterMine);
}

// The battle's channel keeps the sixteen pushes it brought last for a screen that comes late, and lets the oldest go
// past them: a push comes with every blow, some 10 KB of its bytes and what they decode to.
TEST_F(RaidEventJourney, TheChannelKeepsTheSixteenPushesItBroughtLastForAScreenThatComesLate) {
  server::Row& battle = AMillionHpCall();
  const std::string channel = battle["_secret"].Text();
  EnterTheGuildsCall();
  // The oldest push that a screen listening now from the first would meet, and at once.
  const auto oldestKept = [&] {
    const Coroutine<RaidPush> kept = NextRaidPush(Battle(), channel, 0);
    EXPECT_FALSE(kept.IsRunning());
    return kept.Value().number;
  };
  for (const std::uint64_t pushes : {16u, 17u, 20u}) {
    while (RaidPushesSoFar(channel) < pushes) WaitForHp(MateAttacks(battle));
    ASSERT_EQ(RaidPushesSoFar(channel), pushes);
    EXPECT_EQ(oldestKept(), pushes - 15) << pushes << " pushes";
  }
}

// An attack whose answer cannot be read plays nothing, and leaves the page following the channel and the RP as before:
// a mate's next blow shows, and so does the RP that comes back.
TEST_F(RaidEventJourney, AnAttackWhoseAnswerCannotBeReadLeavesThePageFollowingTheBattle) {
  server::Row& battle = AMillionHpCall();
  EnterTheGuildsCall();
  AllowLoggedError("The body is not an answer");
  server.Next("raid_event/attack").Garble();
  player.Tap("raid_attack_guild");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  player.Sees("通信中にエラーが発生しました。").Tap("閉じる").Wait(2);
  WaitForIdle();
  WaitForHp(MateAttacks(battle));
}

// An attack's answer whose figures lie past what their fields hold is lost whole, as a push of them is: its log id,
// past any the channel brings, would have kept every later push from showing the boss.
TEST_F(RaidEventJourney, AnAttackAnswerOfFarFiguresIsLostWholeAndThePushesGoOnShowingTheBoss) {
  server::Row& battle = AMillionHpCall();
  EnterTheGuildsCall();
  server.Next("raid_event/attack").Extremes(std::numeric_limits<std::int64_t>::max());
  player.Tap("raid_attack_guild");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  WaitForIdle();
  WaitForHp(Extentions::ToCommaString(battle["hp"].Int()) + "/1,000,000");
  WaitForHp(MateAttacks(battle));
}

// A push that cannot be read, or whose values are of other types than the channel sends, is one lost: the channel goes
// on, and the next push shows.
TEST_F(RaidEventJourney, APushThatCannotBeReadOrTakenInLosesThatPushAloneAndTheChannelGoesOn) {
  server::Row& battle = AMillionHpCall();
  const std::string channel = battle["_secret"].Text();
  EnterTheGuildsCall();

  AllowLoggedError("The body is not an answer");
  AllowLoggedError("A push that cannot be taken in is lost: DataError: ");
  for (const bool garbles : {true, false}) {
    // The poll held now comes whole; the one after it is spoiled.
    server::Fault& fault = server.Next("sub/" + channel);
    garbles ? fault.Garble() : fault.Mistype();
    const std::string seen = MateAttacks(battle);
    WaitForHp(seen);
    MateAttacks(battle);
    player.Wait(2);
    EXPECT_EQ(ShownHp(), seen) << "the spoiled push shows nothing";
  }
  const std::string next = MateAttacks(battle);
  WaitForHp(next);
}

// A push whose boss HP is past what its field holds is lost whole, where an answer's read would leave the HP unset:
// the boss shown stands at the HP the last push gave, not fallen, and the next push shows.
TEST_F(RaidEventJourney, APushOfAFigurePastItsFieldIsLostWholeAndShowsNoFallenBoss) {
  server::Row& battle = AMillionHpCall();
  const std::string channel = battle["_secret"].Text();
  EnterTheGuildsCall();
  AllowLoggedError("A push that cannot be taken in is lost: DataRangeError: ");

  const server::Row pushed = PushedBattle(battle, {{"hp", 1e20}}, 1'000'000);
  // The poll held now comes with the mate's attack; the one after it brings the HP past what it holds.
  const int polls = server.Count("sub/" + channel);
  server.Next("sub/" + channel).Replace(pushed);
  const std::string seen = MateAttacks(battle);
  WaitForHp(seen).Wait(3);
  EXPECT_GE(server.Count("sub/" + channel), polls + 2) << "the push past the field's range came";
  EXPECT_EQ(ShownHp(), seen) << "the push past the field's range shows nothing";

  const std::string next = MateAttacks(battle);
  WaitForHp(next);
}

// The boss's HP is the server's, but a push that brings one below nothing (or at the far end of its type) shows none
// left, and the bar counts down to it without going round.
TEST_F(RaidEventJourney, ABossHpPushedBelowNothingShowsNoneLeft) {
  server::Row& battle = AMillionHpCall();
  const std::string channel = battle["_secret"].Text();
  EnterTheGuildsCall();

  std::int64_t logId = 1'000'000;
  for (const std::int64_t hp : {std::int64_t{-5}, std::numeric_limits<std::int64_t>::min()}) {
    SCOPED_TRACE(hp);
    const server::Row pushed = PushedBattle(battle, {{"hp", hp}}, ++logId);
    // The poll held now comes with the mate's attack; the one after it brings the HP below nothing.
    server.Next("sub/" + channel).Replace(pushed);
    MateAttacks(battle);
    WaitForHp("0/1,000,000");
  }
}

// The channel is the battle's own: a push that names another battle (another boss's HP, its level and members) shows
// nothing of it, and the battle's own pushes show as before.
TEST_F(RaidEventJourney, APushOfAnotherBattleShowsNothingOfIt) {
  server.PauseActors();
  server::Row& battle = server["user_raid_boss_battles"].At(1);
  battle.Set({{"hp", 1'000'000}, {"max_hp", 1'000'000}, {"level", 7}});
  const std::string channel = battle["_secret"].Text();
  EnterTheGuildsCall();
  const std::string before = ShownHp();

  server.Publish(
      channel,
      PushedBattle(battle, {{"id", battle.Id() + 1000}, {"hp", 1}, {"max_hp", 5}, {"level", 99}, {"attend_count", 30}},
                   1'000'000));
  player.Wait(3);
  EXPECT_EQ(ShownHp(), before) << "another battle's HP";
  EXPECT_FALSE(player.CanSee("Lv.99"));
  EXPECT_NE(Battle()->Object()->FindById("memberCountLabel")->Get<Label>()->Text(), "30")
      << "another battle's fighters";

  server::DealRaidAttack(server.World(), battle, server["raid_battle_members"].At(1), server::RaidAttack::Normal, 0);
  const std::string mine = Extentions::ToCommaString(battle["hp"].Int()) + "/1,000,000";
  WaitForHp(mine);
}

// The list of calls counts those who had joined each battle when it was asked for; the battle's page, as it opens, the
// player too, who joins by opening it, and any who joined meanwhile: each is the world's count at its moment.
TEST_F(RaidEventJourney, TheCallsCountWhoHadJoinedAndTheBattleAlsoThePlayerAndWhoJoinedSince) {
  server::Row& battle = AMillionHpCall();
  EnterWith({});
  player.Tap("raid_support_button").WaitFor("救援要請", 5).Wait(1);
  EXPECT_EQ(server::AttendCount(server.World(), battle), 1);
  player.Sees("1人参戦");
  // A guild mate answers the call while the player reads the list.
  server::JoinBattle(server.World(), battle, 3);
  player.Wait(1).Sees("1人参戦").Shot("raid/calls_count_as_listed").Tap("ギルド救援");
  player.WaitFor([&] { return server.Count("raid_event/entry") == 1; }, 10);
  WaitForIdle();
  EXPECT_EQ(server::AttendCount(server.World(), battle), 3);
  EXPECT_EQ(Battle()->Object()->FindById("memberCountLabel")->Get<Label>()->Text(), "3");
  player.Sees("ミナモ").Sees("ガロン").Sees("アルト").Shot("raid/battle_count_with_the_player");
}

// A blow struck as a battle's page opens again, before its first poll, goes to the poll that the battle's earlier page
// left open on the channel: it shows on the new page, where the page stood at the HP of its entry until the next push.
TEST_F(RaidEventJourney, ABlowStruckAsTheBattleOpensAgainShowsThoughTheEarlierPagesPollTookIt) {
  server::Row& battle = AMillionHpCall();
  // A second mate's call, to go to and back from through the list of calls.
  server::Row& other =
      server["user_raid_boss_battles"].Insert(battle.With({{"id", 900}, {"user_id", 3}, {"_secret", "raidbattletwo"}}));
  server["raid_battle_members"].Insert(server["raid_battle_members"].At(1).With(
      {{"id", 900}, {"user_raid_boss_battle_id", other.Id()}, {"user_id", 3}}));
  std::atomic<std::int64_t> struck = -1;
  server.WatchServing({.answered = [&](const server::Call& call, server::World& world, const server::Row&) {
    if (call.path != "raid_event/entry" || call.Int("raid_battle_id") != battle.Id() || struck >= 0) return;
    if (server.Count("raid_event/entry") < 3) return;
    server::Row& first = world["user_raid_boss_battles"].At(battle.Id());
    server::DealRaidAttack(world, first, world["raid_battle_members"].At(1), server::RaidAttack::Normal, 0);
    struck = first["hp"].Int();
  }});
  EnterTheGuildsCall();
  for (int visit = 0; visit < 2; ++visit) {
    player.Tap("raid_help_list").WaitFor("ギルド救援", 5).Wait(1).Tap("ギルド救援");
    player.WaitFor([&] { return server.Count("raid_event/entry") == visit + 2; }, 10);
    WaitForIdle();
  }
  ASSERT_GE(struck, 0) << "the blow came as the page opened again";
  const std::string shown = Extentions::ToCommaString(struck.load()) + "/1,000,000";
  WaitForHp(shown, 5);
}

// A push that the battle's channel kept from before its page opened again, and no newer than the page's own answer,
// tells nothing: the call for help sent since keeps its countdown, where the older push's battle, at the same HP,
// showed the call ready to send again.
TEST_F(RaidEventJourney, AKeptPushNoNewerThanTheReopenedPagesAnswerLeavesTheCallsCountdown) {
  SummonASturdyBoss();
  // The blow's push, which the channel keeps.
  Attack();
  player.Tap("raid_help").WaitFor("救援依頼", 5).Tap("救援を送る");
  player.WaitFor("救援を送りました。", 5);
  CloseAlert();
  // To the mate's call and back to the player's own boss, through the lists of calls.
  for (const char* row : {"ギルド救援", "討伐へ"}) {
    const int entries = server.Count("raid_event/entry");
    player.Tap("raid_help_list").WaitFor(row, 5).Wait(1).Tap(row);
    player.WaitFor([&] { return server.Count("raid_event/entry") == entries + 1; }, 10);
    WaitForIdle();
  }
  player.Wait(2).Shot("raid/call_countdown_after_coming_back");
  const Ref<SceneObject> page = Battle()->Object();
  EXPECT_FALSE(page->FindById("supportButton")->ActiveSelf()) << "the call shows ready again";
  EXPECT_THAT(page->FindById("supportDisableTimeLabel")->Get<Label>()->Text(), testing::StartsWith("4:"));
}

// The count under the call's button is the wait before it may be sent again: when it runs out the button is live and
// the count and its words go, while the balloon of the call sent stays until the boss falls.
TEST_F(RaidEventJourney, TheCallsCountRunsOutToALiveButtonWhileTheCallStands) {
  SummonASturdyBoss();
  Attack();
  player.Tap("raid_help").WaitFor("救援依頼", 5).Tap("救援を送る");
  player.WaitFor("救援を送りました。", 5);
  CloseAlert();
  player.Wait(1.5f).Shot("raid/call_counting");
  const Ref<SceneObject> page = Battle()->Object();
  const auto shown = [&](const char* id) { return page->FindById(id)->ActiveInHierarchy(); };
  EXPECT_FALSE(shown("supportButton")) << "the call is live while it counts";
  EXPECT_TRUE(shown("supportDisableTimeButton"));
  EXPECT_THAT(page->FindById("supportDisableTimeLabel")->Get<Label>()->Text(), testing::StartsWith("4:5"));
  player.Sees("再依頼まで");
  EXPECT_TRUE(shown("sendSupportLabelBalloon"));

  SkipTime(TimeSpan::FromSeconds(301));
  player.Wait(1.5f).Shot("raid/call_ready_again");
  EXPECT_TRUE(shown("supportButton")) << "the count ran out but the call stays dead";
  EXPECT_FALSE(shown("supportDisableButton"));
  EXPECT_FALSE(shown("supportDisableTimeButton")) << "the count or its words stay after it ran out";
  EXPECT_EQ(page->FindById("supportDisableTimeLabel")->Get<Label>()->Text(), "");
  EXPECT_FALSE(player.CanSee("再依頼まで"));
  EXPECT_TRUE(shown("sendSupportLabelBalloon")) << "the call sent still stands";
}

// In a mate's battle that the player has not struck, the list of calls closes back to the battle while the boss stands;
// once others fell it, the battle says so and its list leads home.
TEST_F(RaidEventJourney, AMatesBossFelledByOthersLeadsFromItsListOfCallsHome) {
  server.PauseActors();
  server::Row& battle = server["user_raid_boss_battles"].At(1);
  battle.Set({{"hp", 1'000'000}, {"max_hp", 1'000'000}});
  EnterTheGuildsCall();
  player.Tap("raid_help_list").WaitFor("closeButton", 5).DoesNotSee("goHomeButton").Shot("raid/battle_calls");
  player.Tap("closeButton").WaitFor([] { return !PopupManager::IsPopupShowing(); }, 5);
  WaitForIdle();

  battle["hp"] = 1;
  server::DealRaidAttack(server.World(), battle, server["raid_battle_members"].At(1), server::RaidAttack::Normal, 0);
  player.WaitFor("既に倒されています", 15).Shot("raid/felled_by_others").Tap("救援一覧へ");
  player.WaitFor("goHomeButton", 5).DoesNotSee("closeButton").Tap("goHomeButton");
  player.WaitFor("召喚石を集めてボスを呼ぼう", 20);
}

TEST_F(RaidEventJourney, ASummonedBossThatOthersFelledIsNewsUntilItsResultIsSeen) {
  server.PauseActors();
  const server::Time now = server.World().Now();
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
                                         {"_secret", "raidbattlefelled"},
                                         {"_created_at", now - 1800},
                                         {"_defeated_at", now - 300}})
                                .Id();
  for (const server::Id fighter : {1, 2}) {
    server["raid_battle_members"].Insert({{"user_raid_boss_battle_id", felled},
                                          {"user_id", fighter},
                                          {"use_rp", 20},
                                          {"point", 200},
                                          {"rescue_point", 0},
                                          {"given_damage", 3600},
                                          {"max_damage", 1800},
                                          {"combo_count", 1},
                                          {"default_attack_count", 0},
                                          {"created_at", now - 1200}});
  }
  EnterWith({});
  // The news button counts the felled boss beside the letters, held to the world while the home stands.
  player.Wait(2);
  player.Tap("newsButton").Sees("召喚した英霊が討伐されました").Shot("raid/news_of_a_felled_boss");
  player.Tap("召喚した英霊が討伐されました");
  player.WaitFor([&] { return server.Count("raid_event/result") == 1; }, 10);
  player.WaitFor("獲得報酬", 10).Wait(1).Shot("raid/news_felled_result");
  EXPECT_EQ(Setting::RaidEvent::ShowResultUserRaidBossBattleId(), felled);
  player.Wait(ResultCard::READ_SECONDS)
      .TapAt({360, 200})
      .WaitFor("あなたの順位", 5)
      .Wait(ResultCard::READ_SECONDS)
      .TapAt({360, 200});
  player.WaitFor("召喚石を集めてボスを呼ぼう", 20).Wait(2);
  player.Tap("newsButton").Wait(0.5f).DoesNotSee("召喚した英霊が討伐されました");
}

// A push that brings no attack may have left the server before the one shown: its list of those who fought takes no
// one away from the ranking and lowers no one's damage.
TEST_F(RaidEventJourney, AnOlderListOfFightersTakesNoOneAwayAndLowersNoDamage) {
  server.PauseActors();
  server::Row& battle = server["user_raid_boss_battles"].At(1);
  battle.Set({{"hp", 1'000'000}, {"max_hp", 1'000'000}});
  for (const auto& [user, damage] : {std::pair{3, 300'000}, std::pair{4, 200'000}}) {
    server["raid_battle_members"].Insert({{"user_raid_boss_battle_id", 1},
                                          {"user_id", user},
                                          {"use_rp", 20},
                                          {"point", 200},
                                          {"rescue_point", 0},
                                          {"given_damage", damage},
                                          {"max_damage", damage},
                                          {"combo_count", 1},
                                          {"default_attack_count", 1},
                                          {"created_at", server.World().Now() - 600}});
  }
  EnterTheGuildsCall();
  const std::string second = server["users"].At(4)["label"].Text();
  player.Sees("300,000").Sees("200,000").Sees(second);

  // The older list: the second fighter not yet there, the first with less damage.
  server::Row pushed = server::BattleAnswer(server.World(), battle, 1);
  server::List older;
  for (const server::Value& item : pushed["mvp_members"].Items()) {
    server::Row member = item.Fields();
    if (member["user_id"].Int() == 4) continue;
    if (member["user_id"].Int() == 3) member["given_damage"] = 100;
    older.push_back(member);
  }
  pushed["mvp_members"] = older;
  pushed["latest_logs"] = server::List{};
  const std::string channel = "sub/" + battle["_secret"].Text();
  const int polls = server.Count(channel);
  server.Next(channel).Replace(pushed);
  server::DealRaidAttack(server.World(), battle, server["raid_battle_members"].At(1), server::RaidAttack::Normal, 0);
  player.WaitFor([&] { return server.Count(channel) > polls; }, 10).Wait(3);
  player.Sees("300,000").Sees("200,000").Sees(second);
}

// The others' new attacks that a push brings stand as balloons around the boss, at most three of a push: three attacks
// show three balloons, and a fourth shows no more.
TEST_F(RaidEventJourney, APushShowsTheOthersNewAttacksAsBalloonsUpToThree) {
  server.PauseActors();
  server::Row& battle = server["user_raid_boss_battles"].At(1);
  battle.Set({{"hp", 1'000'000}, {"max_hp", 1'000'000}});
  std::map<int, server::Id> members;
  for (const int user : {3, 4, 5, 6}) {
    members[user] = server["raid_battle_members"]
                        .Insert({{"user_raid_boss_battle_id", 1},
                                 {"user_id", user},
                                 {"use_rp", 20},
                                 {"point", 200},
                                 {"rescue_point", 0},
                                 {"given_damage", 1000},
                                 {"max_damage", 1000},
                                 {"combo_count", 1},
                                 {"default_attack_count", 1},
                                 {"created_at", server.World().Now() - 600}})
                        .Id();
  }
  EnterTheGuildsCall();
  // Past the moment the battle was entered, before which no attack makes a balloon.
  player.Wait(1.5f);
  const std::string channel = "sub/" + battle["_secret"].Text();
  // The most balloons that stand at once after a push of as many new attacks: all but the last written straight into
  // the battle's log, the last dealt, whose push brings them all.
  const auto mostBalloonsOf = [&](int attacks) {
    for (int user = 3; user < 3 + attacks - 1; ++user) {
      server["raid_battle_logs"].Insert({{"user_raid_boss_battle_id", 1},
                                         {"user_id", user},
                                         {"raid_battle_skill_id", 1},
                                         {"use_rp", 20},
                                         {"damage", 500},
                                         {"gain_point", 10},
                                         {"combo", 0},
                                         {"combo_chained", false},
                                         {"critical", false},
                                         {"defeated", false},
                                         {"created_at", server.World().Now()}});
    }
    const int polls = server.Count(channel);
    server::DealRaidAttack(server.World(), battle, server["raid_battle_members"].At(members.at(6)),
                           server::RaidAttack::Normal, 0);
    player.WaitFor([&] { return server.Count(channel) > polls; }, 10);
    std::size_t most = 0;
    for (int look = 0; look < 40; ++look) {
      player.Wait(0.1f);
      const auto balloons = World::FindComponents<RaidEventBattleBalloonCtrl>();
      most = std::max<std::size_t>(
          most, std::ranges::count_if(balloons, [](const auto& balloon) { return balloon->ActiveInHierarchy(); }));
    }
    // Until the last has gone.
    player.Wait(static_cast<float>(RaidEventBattleBalloonCtrl::SHOWN_SECONDS) + 0.5f);
    return most;
  };
  EXPECT_EQ(mostBalloonsOf(RaidBattleSupportAttackCtrl::MOST_BALLOONS_A_PUSH),
            static_cast<std::size_t>(RaidBattleSupportAttackCtrl::MOST_BALLOONS_A_PUSH));
  EXPECT_EQ(mostBalloonsOf(RaidBattleSupportAttackCtrl::MOST_BALLOONS_A_PUSH + 1),
            static_cast<std::size_t>(RaidBattleSupportAttackCtrl::MOST_BALLOONS_A_PUSH));
  // A push that names a new attack twice shows it once.
  const server::Id attack = server["raid_battle_logs"]
                                .Insert({{"user_raid_boss_battle_id", 1},
                                         {"user_id", 3},
                                         {"raid_battle_skill_id", 1},
                                         {"use_rp", 20},
                                         {"damage", 500},
                                         {"gain_point", 10},
                                         {"combo", 0},
                                         {"combo_chained", false},
                                         {"critical", false},
                                         {"defeated", false},
                                         {"created_at", server.World().Now()}})
                                .Id();
  server::Row pushed = server::BattleAnswer(server.World(), battle, 1);
  server::List logs;
  for (const server::Value& log : pushed["latest_logs"].Items()) {
    logs.push_back(log);
    if (log.Fields()["id"].Int() == attack) logs.push_back(log);
  }
  ASSERT_GT(logs.size(), pushed["latest_logs"].Items().size());
  pushed["latest_logs"] = logs;
  server.Next(channel).Replace(pushed);
  const int polls = server.Count(channel);
  server.World().Publish(battle["_secret"].Text(), {{"latest_logs", server::List{}}});
  player.WaitFor([&] { return server.Count(channel) > polls; }, 10);
  std::size_t most = 0;
  for (int look = 0; look < 40; ++look) {
    player.Wait(0.1f);
    const auto balloons = World::FindComponents<RaidEventBattleBalloonCtrl>();
    most = std::max<std::size_t>(
        most, std::ranges::count_if(balloons, [](const auto& balloon) { return balloon->ActiveInHierarchy(); }));
  }
  EXPECT_EQ(most, 1U);
}

// The damage ranking shows the two first and, on its third row, the third or the player with his place: the player
// is on it once, whether he leads or trails.
TEST_F(RaidEventJourney, TheDamageRankingShowsThePlayerOnceWhetherHeLeadsOrTrails) {
  struct Case {
    std::int64_t playersDamage;
    std::vector<std::pair<std::int64_t, int>> rows;  // each row's member and place
  };
  // The player joins with nothing dealt, and leads when he comes back.
  const Case cases[] = {{0, {{5, 1}, {4, 2}, {1, 5}}}, {10'000'000, {{1, 1}, {5, 2}, {4, 3}}}};
  bool started = false;
  for (const Case& shown : cases) {
    SCOPED_TRACE(shown.playersDamage);
    AMillionHpCall();
    for (const std::int64_t user : {1, 2, 3, 4, 5}) {
      const std::int64_t dealt = user == 1 ? shown.playersDamage : 100'000 * user;
      const server::Row damage{{"given_damage", dealt}, {"max_damage", dealt}};
      if (server::Row* member =
              server["raid_battle_members"].FindBy({{"user_raid_boss_battle_id", 1}, {"user_id", user}})) {
        member->Set(damage);
      } else if (user != 1) {
        server["raid_battle_members"].Insert(server::Row{{"user_raid_boss_battle_id", 1},
                                                         {"user_id", user},
                                                         {"use_rp", 20},
                                                         {"point", 200},
                                                         {"rescue_point", 0},
                                                         {"combo_count", 1},
                                                         {"default_attack_count", 1},
                                                         {"created_at", server.World().Now() - 600}}
                                                 .With(damage));
      }
    }
    if (started) player.Restart();
    started = true;
    EnterTheGuildsCall();
    WaitForIdle();
    std::vector<std::pair<std::int64_t, int>> rows;
    for (const Ref<RaidEventBattleMvpItem>& row : Battle()->Object()->GetAllInChildren<RaidEventBattleMvpItem>()) {
      const std::string rank = row->Object()->FindById("rankSprite")->Get<Sprite>()->SpriteName();
      rows.emplace_back(row->UserId(), std::stoi(rank.substr(std::string(RaidEventBattleMvpItem::RANK_NAME).size())));
    }
    EXPECT_EQ(rows, shown.rows);
  }
}

// One who joins after a mate's attack is pushed without an attack of his own: that push counts him among those who
// fight though it is the last to come, and no attack of the player's plays to hold it.
TEST_F(RaidEventJourney, OneWhoJoinsAfterAMatesAttackIsCountedWithoutAnotherPush) {
  server.PauseActors();
  server::Row& battle = server["user_raid_boss_battles"].At(1);
  battle.Set({{"hp", 1'000'000}, {"max_hp", 1'000'000}});
  for (const int user : {3, 4}) {
    server["raid_battle_members"].Insert({{"user_raid_boss_battle_id", 1},
                                          {"user_id", user},
                                          {"use_rp", 20},
                                          {"point", 200},
                                          {"rescue_point", 0},
                                          {"given_damage", 1000 * user},
                                          {"max_damage", 1000 * user},
                                          {"combo_count", 1},
                                          {"default_attack_count", 1},
                                          {"created_at", server.World().Now() - 600}});
  }
  EnterTheGuildsCall();
  const auto others = [] { return Battle()->Object()->FindById("mvpOthersLabel")->Get<Label>()->Text(); };
  const std::int64_t before = server::AttendCount(server.World(), battle);
  ASSERT_GE(before, 3);

  server::DealRaidAttack(server.World(), battle, server["raid_battle_members"].At(1), server::RaidAttack::Normal, 0);
  const std::string hp = Extentions::ToCommaString(battle["hp"].Int()) + "/1,000,000";
  WaitForHp(hp);
  const int polls = server.Count("sub/" + battle["_secret"].Text());
  server::JoinBattle(server.World(), battle, 5);
  player.WaitFor([&] { return server.Count("sub/" + battle["_secret"].Text()) > polls; }, 10).Wait(3);
  EXPECT_EQ(others(), Format("ほか {0} 人", before + 1 - 3));
}

// A mate who joins and one who strikes while the battle's doors open are on the screen as soon as it is seen: the
// channel is listened to from the moment the battle comes in sight, not once its entry has played.
TEST_F(RaidEventJourney, WhoJoinsAndStrikesWhileTheBattleOpensShowsAsItIsSeen) {
  server::Row& battle = AMillionHpCall();
  EnterWith({});
  player.Tap("raid_support_button").WaitFor("救援要請", 5).Wait(1).Tap("ギルド救援");
  player.WaitFor([] { return Battle() != nullptr; }, 10);
  server::JoinBattle(server.World(), battle, 5);
  const std::string hp = MateAttacks(battle);
  player.WaitFor(
      [] {
        const Ref<TransitionEffect> doors = World::FindComponent<TransitionEffect>();
        return !doors || !doors->IsShowing();
      },
      10);
  player.Wait(0.2f);
  EXPECT_EQ(Battle()->Object()->FindById("memberCountLabel")->Get<Label>()->Text(),
            std::to_string(server::AttendCount(server.World(), battle)));
  // The strike's HP counts down from the first look, and ends where the strike left it.
  EXPECT_NE(ShownHp(), "1,000,000/1,000,000");
  WaitForHp(hp, 2);
  // Once the entry has played, the battle still listens with one poll, not one more for the entry's own start.
  WaitForIdle();
  player.Wait(1);
  EXPECT_EQ(server.Holding(), 1);
}

// While a blow's answer is on its way, the RP shown is what the player struck with: a point that comes back meanwhile
// does not count up over what the blow has already spent, to fall back once the answer tells.
TEST_F(RaidEventJourney, TheRpABlowSpendsCountsNoPointUpWhileItsAnswerIsOnItsWay) {
  AMillionHpCall();
  EnterTheGuildsCall();
  player.Tap("raid_attack_guild");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  WaitForIdle();
  // A point comes back five seconds from now; the list of calls brings the record to the screen.
  server["user_raids"].At(1).Set({{"rp", 17}, {"rp_updated_at", server.World().Now() - 175}});
  player.Tap("raid_help_list").WaitFor("救援要請", 5).Tap("閉じる");
  const auto shownRp = [] { return FiguresOf(Battle()->Object()->FindById("userRPLabel")->Get<Label>()->Text()); };
  player.WaitFor([&] { return shownRp().front() == 17; }, 5);

  server.Next("raid_event/attack").Delay(6);
  player.Tap("raid_attack_support");
  std::int64_t most = 0;
  for (int look = 0; look < 60; ++look) {
    player.Wait(0.1f);
    most = std::max(most, shownRp().front());
  }
  EXPECT_EQ(server.Count("raid_event/attack"), 2);
  EXPECT_LE(most, 17) << "the RP counted up over the blow on its way";
  player.WaitFor([&] { return shownRp().front() < 17; }, 5);
}

// Six others fought the boss harder than the player: the result names the first as MVP, four more below it, counts
// the rest, and puts the player seventh.
TEST_F(RaidEventJourney, TheResultListsTheMvpAndFourMoreAndThePlayersRank) {
  server.PauseActors();
  server["user_raid_boss_battles"].At(1).Set({{"hp", 10}});
  for (const int user : {3, 4, 5, 6, 7}) {
    server["raid_battle_members"].Insert({{"user_raid_boss_battle_id", 1},
                                          {"user_id", user},
                                          {"use_rp", 20},
                                          {"point", 200},
                                          {"rescue_point", 0},
                                          {"given_damage", 100'000 + user},
                                          {"max_damage", 50'000},
                                          {"combo_count", 1},
                                          {"default_attack_count", 1},
                                          {"created_at", server.World().Now() - 600}});
  }
  EnterTheGuildsCall();
  // The count of those who take part is the battle's members: the owner, the five and the player.
  EXPECT_EQ(player.Find("memberCountLabel")->Get<Label>()->Text(), "7");
  player.Tap("raid_attack_guild");
  player.WaitFor("獲得報酬", 15).Wait(ResultCard::READ_SECONDS).TapAt({360, 200}).WaitFor("あなたの順位", 5).Wait(1);
  player.Shot("raid/result_ranks");
  const Ref<SceneObject> table =
      World::FindComponent<RaidEventBattleResultCtrl>()->Object()->FindById("battleMemberResultTable");
  std::vector<std::string> rows;
  for (const Ref<SceneObject>& row : table->Children()) {
    if (row->Name().starts_with("2")) rows.push_back(row->Name());
  }
  EXPECT_EQ(rows.size(), 4u) << "four rows below the MVP, whoever else fought";
  player.Sees("4位").Sees("5位").DoesNotSee("6位").Sees(" 7位");
  // The two not in a row, the sixth and the player, are counted, so that the rows add up to the 7 人参加.
  player.Sees("ほか2人も参加しました");
}

// Each boss of the gate, met in a guild mate's call: its face in the list, its figure in the battle, its fall and the
// result. A picture that fails to load would send the player home before the battle is idle.
class RaidBossJourney : public RaidEventJourney, public testing::WithParamInterface<int> {};

TEST_P(RaidBossJourney, IsFoughtToItsFallInItsOwnPictures) {
  server.PauseActors();
  const int boss = GetParam();
  const std::string label = server["raid_bosses"].At(boss)["label"].Text(), shot = "raid/boss_" + std::to_string(boss);
  server["user_raid_boss_battles"].At(1).Set({{"raid_boss_id", boss}, {"hp", 10}});
  EnterWith({});
  player.Tap("raid_support_button").WaitFor("救援要請", 5).Wait(1).Sees(label).Shot(shot + "_rescue_list");
  player.Tap("ギルド救援");
  player.WaitFor([&] { return server.Count("raid_event/entry") == 1; }, 10);
  WaitForIdle();
  player.Sees(label).Shot(shot + "_battle");
  // A boss of the gate wears the badge of its rarity; the rare one wears none, and its name starts in the badge's
  // place.
  const Ref<SceneObject> badge = Battle()->Object()->FindById("bossRaritySprite");
  const Ref<SceneObject> name = Battle()->Object()->FindById("bossNameLabel");
  const bool rare = server["raid_bosses"].At(boss)["kind"].Int() == 2;
  EXPECT_EQ(badge->ActiveInHierarchy(), !rare);
  EXPECT_TRUE(badge->Get<Sprite>()->HasSprite());
  EXPECT_EQ(name->LocalPosition().x <= badge->LocalPosition().x, rare);
  player.Tap("raid_attack_guild");
  player.WaitFor("raid_defeated", 10).Shot(shot + "_defeat", 0.3f);
  player.WaitFor("獲得報酬", 15).Wait(1).Shot(shot + "_result");
}

INSTANTIATE_TEST_SUITE_P(, RaidBossJourney, testing::Values(3, 4, 9));

TEST_F(RaidEventJourney, EveryRarityOfABossHasItsBadgeInTheBattlesAtlas) {
  server.PauseActors();
  EnterTheGuildsCall();
  const Ref<Sprite> badge = Template::FromText("<Sprite/>", "Sprite").Instantiate<Sprite>();
  for (int rarity = 1; rarity <= 5; ++rarity) {
    badge->SetSprite(RaidEventBattleCtrl::RaritySpriteName(rarity));
    EXPECT_TRUE(badge->HasSprite()) << badge->SpriteName();
  }
}

// Whatever the row of a joined battle shows, it stands inside the list, its button whole and its marks apart.
TEST_F(RaidEventJourney, AJoinedBattlesRowKeepsItsPlaceWhateverItsBonusAttacksLeft) {
  server.PauseActors();
  server["raid_battle_members"].Insert({{"user_raid_boss_battle_id", 1}, {"user_id", 1}, {"default_attack_count", 0}});
  EnterWith({});
  const auto boxOf = [](const Ref<SceneObject>& object) {
    const Rect box = object->Box();
    return Rect{Vec2(object->LocalToWorld(Vec3(box.min, 0))), Vec2(object->LocalToWorld(Vec3(box.max, 0)))};
  };
  const auto inside = [](const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
  };
  for (const int attacks : {1, 2, 3}) {
    server["raid_battle_members"].Where({{"user_id", 1}}).front().get()["default_attack_count"] = attacks;
    player.Tap("raid_support_button").WaitFor("救援要請", 5).Wait(1);
    const auto row = World::FindComponent<RaidEventSupportRequestListItem>();
    ASSERT_TRUE(row);
    const Rect list = boxOf(player.Find("listScrollView")), rowBox = boxOf(row->Object());
    const Rect button = boxOf(row->Object()->FindById("supportButtonBgSprite"));
    const Rect combo = boxOf(row->Object()->FindById("comboChanceObj"));
    const Ref<SceneObject> bonus = row->Object()->FindById("bonusAttackCountRoot");
    EXPECT_TRUE(inside(rowBox, list)) << attacks << " attacks made";
    EXPECT_TRUE(inside(button, rowBox)) << attacks << " attacks made";
    EXPECT_EQ(bonus->ActiveSelf(), attacks < 3) << attacks << " attacks made";
    EXPECT_TRUE(boxOf(row->Object()->FindById("bonusAttackCountSprite")).Intersect(combo).Empty())
        << attacks << " attacks made";
    if (attacks == 3) player.Shot("raid/rescue_list_joined");
    player.Tap("閉じる").DoesNotSee("救援要請");
  }
}

TEST_F(RaidEventJourney, ABossThatOthersFellSendsTheIdleHelperHomeAndIntoTheCompletedList) {
  server.PauseActors();
  server["user_raid_boss_battles"].At(1).Set({{"hp", 10}});
  server["user_favs"].EraseWhere({{"user_id", 1}, {"fav_user_id", 2}});
  EnterTheGuildsCall();

  // The owner strikes the last blow; the push alone tells the helper.
  server.StepActors();
  player.WaitFor("ほかの救援依頼を見てみよう", 15).Shot("raid/defeated_popup");
  EXPECT_EQ(server.Count("raid_event/attack"), 0);
  player.Tap("救援一覧へ").WaitFor("goHomeButton", 5).Wait(0.5f).Shot("raid/defeated_support_list");
  player.Tap("goHomeButton").WaitFor("召喚石を集めてボスを呼ぼう", 20).Wait(4);
  EXPECT_EQ(server.Count("raid_event/result"), 0) << "a helper who never struck gets no result of their own";

  player.Tap("raid_support_button").WaitFor("救援要請", 5).Wait(1);
  const auto callRows = [] {
    return std::ranges::count_if(World::FindComponents<RaidEventSupportRequestListItem>(),
                                 [](const auto& row) { return row->Object()->ActiveInHierarchy(); });
  };
  ASSERT_GT(callRows(), 0);
  player.Tap("救援完了");
  player.WaitFor([&] { return server.Count("raid_event/defeated_list") == 1; }, 5);
  player.Wait(1);
  EXPECT_EQ(callRows(), 0) << "the calls' rows stay beside the completed battles";
  player.Wait(1).Shot("raid/completed_list").Tap("ほのおのドラゴン");
  player.WaitFor("フォローする", 10).Wait(0.5f).Shot("raid/completed_detail");
  EXPECT_GE(server.Count("raid_event/result"), 1);
  player.Tap("フォローする");
  player.WaitFor([&] { return server.Count("friends/follow") == 1; }, 5);
  player.WaitFor([&] { return !player.CanTap("フォローする"); }, 5).Wait(0.3f).Shot("raid/completed_followed");
  player.Sees("フォローしました").Back().Wait(0.5f).Sees("フォローする").Shot("raid/completed_follow_greyed");
  EXPECT_EQ(server.Last("friends/follow").Field("user_id"), "2");
}

TEST_F(RaidEventJourney, AnEventThatEndsMidBattleSaysSoOnceAndLeavesTheHomeWithoutItsPanel) {
  server.PauseActors();
  server["raid_events"].At(1).Set({{"term_to", server.World().Now() + 90}});
  EnterTheGuildsCall();

  SkipTime(TimeSpan::FromSeconds(120));
  player.WaitFor("イベントは終了しました", 5).Wait(2).Shot("raid/event_ended");
  player.Back();
  player.WaitFor([] { return !KsDialogManager::IsDialogShowing(); }, 5);
  player.WaitFor([] { return !Battle(); }, 20).Wait(3);
  player.DoesNotSee("イベントは終了しました").DoesNotSee("raid_support_button").Shot("raid/home_event_ended");
}

// A horn that the server refuses to blow is not taken as blown: its window stands for another try, which blows it.
TEST_F(RaidEventJourney, AHornTheServerRefusesLeavesItsWindowForAnotherTry) {
  SummonASturdyBoss();
  server.Next("raid_event/use_fever_item").Errors("ただいま混み合っています。");
  player.Tap("raid_horn").WaitFor("アイテム使用", 5).Tap("使う");
  player.WaitFor("ただいま混み合っています。", 10).Tap("閉じる");
  player.Wait(0.5f).Sees("アイテム使用").Shot("raid/horn_refused");
  player.Tap("使う");
  player.WaitFor([&] { return server.Count("raid_event/use_fever_item") == 2; });
  player.Wait(1.5f).DoesNotSee("アイテム使用").Sees("raid_horn_disabled");
}

TEST_F(RaidEventJourney, TheFeverLineNamesWhoBlewTheHornAsTheyTypedIt) {
  server["users"].At(1)["label"] = "[00000000]ア[-]ルト";
  SummonASturdyBoss();
  player.Tap("raid_horn").WaitFor("アイテム使用", 5).Tap("使う");
  player.WaitFor([&] { return server.Count("raid_event/use_fever_item") == 1; });
  player.Wait(1.5f).LongPress("itemFerverUI").Sees("[00000000]ア[-]ルトが使用！").Sees("クリティカル率");
  player.Shot("raid/fever_named");
}

TEST_F(RaidEventJourney, AMateStartsTheGuildsRareBossFeverWhichTheHomeAnnounces) {
  server.PauseActors();
  EnterWith({RED_SLIME});
  player.Wait(1).DoesNotSee("rareBossForRaidEventHomeFeverItem");
  EXPECT_FALSE(server["guild_raids"].At(1)["in_rare_rate_up_term"].Bool());

  // A guild mate's turn in the server's population; the next sending brings the guild's new state.
  server.StepActors();
  EXPECT_TRUE(server["guild_raids"].At(1)["in_rare_rate_up_term"].Bool());
  Defeat(Slimes().front());
  WaitForSendings(1);
  player.WaitFor("raid_rare_fever_title", 5).Shot("raid/rare_fever_announced", 0.4f);
  player.WaitFor("rareBossForRaidEventHomeFeverItem", 5).Wait(2);
  EXPECT_TRUE(GuildRaid::GetGuildRaid()->IsRareBossFever());
  player.LongPress("rareBossForRaidEventHomeFeverItem").Sees("神官遭遇率").Shot("raid/rare_fever");

  // In a battle the guild's fever stands beside the boss, and the rare boss's chance is announced.
  player.Wait(1).Tap("raid_support_button").WaitFor("救援要請", 5).Tap("ギルド救援");
  player.WaitFor([&] { return server.Count("raid_event/entry") == 1; }, 10);
  WaitForIdle();
  // The slot names its fever beside its time, without a long press.
  player.Sees("rareFerverUI").Sees(Target("レア出現").In("rareFerverUI"));
  player.LongPress("rareFerverUI").Sees("神官遭遇率").Shot("raid/rare_fever_battle");
}

// No hour's fever holds while the player's guild fights: once its battle begins, the raid's buttons show the attack's
// whole RP, which is what it takes.
TEST_F(RaidEventJourney, AnAttackDuringAGuildBattleTakesTheWholeRpThatItsButtonShows) {
  server.PauseActors();
  server["user_raids"].At(1).Set({{"raid_orb_red", 3}, {"raid_orb_green", 3}});
  for (server::Row& boss : server["raid_bosses"].All()) boss.Set({{"hp_up_base", 30000}});
  SkipTime(TimeSpan::FromMinutes(150));  // into the hour of the first window, from 12:00
  const server::Time now = server.World().Now();
  server.Me().Set({{"battle_start_at", now + 30}, {"battle_end_at", now + 3600}});
  EnterWith({});
  player.Tap("raid_summon_button");
  player.WaitFor([&] { return server.Count("raid_event/summon") == 1; }, 20);
  WaitForIdle();
  const auto rpShown = [&] { return player.Find("attackRPLabel")->Get<Label>()->Text(); };
  EXPECT_EQ(rpShown(), "5") << "the hour's fever halves an attack";
  // Held down, the hour's fever's slot says what it does; let go, it goes.
  const Ref<SceneObject> hours = player.Find("timeFerverUI");
  const Ref<SceneObject> balloon = hours->FindById("longTapBalloonLabel");
  player.Press(Placement(*hours).Bounds().Center()).Wait(0.5f);
  EXPECT_TRUE(player.CanSee(balloon));
  player.Release().Wait(0.5f);
  EXPECT_FALSE(player.CanSee(balloon));

  player.WaitFor([&] { return User::Me()->InBattle() && rpShown() == "10"; }, 60);
  player.Shot("raid/attack_in_guild_battle").Tap("raid_attack");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  WaitForIdle();
}

TEST_F(RaidEventJourney, AfterAKillTheNextStartOffersTheBattleAgainOrHomeOnceItHasFallen) {
  SummonASturdyBoss();
  Attack();
  const std::int64_t battleId = Battle()->Battle()->Id;

  // Killed in the battle: the server still runs it, and the home leads back into it.
  player.Restart();
  StartGame().Sees("召喚中のボス").Wait(2).Tap("raid_battle_button");
  player.WaitFor([&] { return server.Count("raid_event/entry") == 1; }, 10);
  WaitForIdle();
  EXPECT_EQ(Battle()->Battle()->Id, battleId);
  player.Sees("raid_attack").Shot("raid/back_after_kill");

  // Killed again, and the boss fell meanwhile: the next start stays home, ready to summon again.
  player.Restart();
  server["user_raid_boss_battles"].At(battleId).Set(
      {{"hp", 0}, {"defeated", true}, {"_defeated_at", server.World().Now()}});
  StartGame().Sees("召喚石を集めてボスを呼ぼう").Wait(2).DoesNotSee("召喚中のボス");
  EXPECT_FALSE(Battle());
}

// The raid event's rule takes three presses of the rescue list's button at one point for a tool's: the raid battle then
// asks for the text it shows before it opens, tells the server once, and once the text is typed and decided the battle
// opens and the device is a player's again, so that the next battle asks nothing.
class RaidBotCheckJourney : public FieldJourneyTest {
 protected:
  RaidBotCheckJourney() : FieldJourneyTest("raid_bot_rule") {}
};

TEST_F(RaidBotCheckJourney, TheBattleAsksForTheTextOnceAndOpensWhenItIsTyped) {
  StartGame().Sees("召喚中のボス");
  for (int press = 0; press < 3; ++press) player.Tap("raid_support_button").Tap("closeButton").Wait(0.5f);
  ASSERT_TRUE(BotUtil::IsBot()) << "three presses at one point";
  player.Tap("raid_battle_button").Sees("questionLabel");
  player.WaitFor([&] { return server.Count("bot/judged") == 1; });
  EXPECT_FALSE(World::FindComponent<RaidEventBattleCtrl>()) << "the battle waits for the text";
  const std::string question = player.Find("questionLabel")->Get<Label>()->Text();
  player.Type("inputLabel", question).Tap("決定").DoesNotSee("questionLabel");
  EXPECT_FALSE(BotUtil::IsBot());
  player.WaitFor([] { return World::FindComponent<RaidEventBattleCtrl>() != nullptr; }, 30);
  // The battle's page has no way home of its own but its end: the home comes back as a result's button brings it.
  PageManager::GoHome();
  player.WaitFor([] { return PageManager::IsCurrentPage<HomeQuestPage>() && !PageManager::IsLoading(); }, 30);
  player.Sees("召喚中のボス").Wait(2).Tap("raid_battle_button");
  player.WaitFor([] { return World::FindComponent<RaidEventBattleCtrl>() != nullptr; }, 30);
  EXPECT_FALSE(PopupManager::IsPopupShowing()) << "asked once";
  EXPECT_EQ(server.Count("bot/judged"), 1);
}

// The world of two bosses that the player helped to fell, each of another's call.
class RaidRescuedJourney : public FieldJourneyTest {
 protected:
  RaidRescuedJourney() : FieldJourneyTest("raid_rescued") {}
};

// A rescued boss's MVP shows who he is (his face, name, level and power), his damage and his rescue points, the share
// of the points that damage earned that the raid's rule states; the caller, who rescued nobody, earns none. The player
// who dealt the most is shown on his own card. Every figure is the server's.
TEST_F(RaidRescuedJourney, TheMvpOfAFallenBossShowsTheShareOfHisPointsThatTheRuleStates) {
  server.PauseActors();
  EnterWith({});
  player.Tap("raid_support_button").WaitFor("救援要請", 5).Tap("救援完了");
  const struct {
    const char* row;
    std::int64_t battleId;
    const char* shot;
    bool playerDealsTheMost;
  } rescues[] = {{"ガロンからの救援依頼", 2, "raid/rescued_mvp_rookie", false},
                 {"しずくからの救援依頼", 3, "raid/rescued_mvp_caller", false},
                 {"しずくからの救援依頼", 3, "raid/rescued_mvp_me", true}};
  for (const auto& [row, battleId, shot, playerDealsTheMost] : rescues) {
    server::Row& battle = server["user_raid_boss_battles"].At(battleId);
    if (playerDealsTheMost) {
      server["raid_battle_members"]
          .FindBy({{"user_raid_boss_battle_id", battleId}, {"user_id", server.Me().Id()}})
          ->Set({{"given_damage", 9000}});
      battle["mvp_user_id"] = server.Me().Id();
    }
    player.WaitFor(row, 10).Tap(row).WaitFor("発見者：", 10).Wait(0.5f).Shot(shot);
    const server::Row* mvp = server["raid_battle_members"].FindBy(
        {{"user_raid_boss_battle_id", battleId}, {"user_id", battle["mvp_user_id"]}});
    ASSERT_TRUE(mvp) << row;
    const server::Row& user = server["users"].At((*mvp)["user_id"]);
    // The rescues' list under the detail has parts of the same names.
    const Ref<SceneObject> detail = World::FindComponent<RaidEventSupportCompletionDetailPopup>()->Object();
    const auto shown = [&](const char* id) { return detail->FindDeep(id)->Get<Label>()->Text(); };
    const std::int64_t points = (*mvp)["point"].Int();
    const bool caller = battle["user_id"] == (*mvp)["user_id"];
    const bool me = (*mvp)["user_id"] == server.Me().Id();
    ASSERT_EQ(me, playerDealsTheMost) << row;
    const auto standing = [&](const char* id) { return detail->FindDeep(id)->ActiveInHierarchy(); };
    EXPECT_EQ(standing("mvpMeRoot"), me) << row;
    EXPECT_EQ(standing("mvpNotMeRoot"), !me) << row;
    EXPECT_EQ(shown("userNameLabel"), user["label"].Text()) << row;
    EXPECT_EQ(shown("userLevelLabel"), Format("Lv.{0}", user["level"].Int())) << row;
    player.WaitFor([&] { return detail->FindDeep("userLeaderOrbTexture")->Get<Picture>()->GetTexture() != nullptr; },
                   5);
    EXPECT_EQ(shown(me ? "userTotalDamageLabelMe" : "userTotalDamageLabelNotMe"),
              Extentions::ToCommaString((*mvp)["given_damage"].Int()))
        << row;
    EXPECT_EQ(shown(me ? "userTotalPowerLabelMe" : "userTotalPowerLabelNotMe"),
              Extentions::ToCommaString(user["atk_dfn_sum"].Int()))
        << row;
    EXPECT_EQ(shown(me ? "myRescuePoint" : "notMeRescuePoint"), Extentions::ToCommaString(caller ? 0 : points / 2))
        << row;
    player.Tap("閉じる").DoesNotSee("発見者：");
  }
}

}  // namespace
}  // namespace olvane
