/*
 * Checks the rules of the raid event: attack prices, points that come back with time, reward
 * ladders, fevers and calls for help. Each test loads small tables or builds records from JSON,
 * sets the server time where it matters and asks the model, which looks up the related rows
 * itself. The fixture supplies one user and one running event; a test that loads one of those
 * tables again replaces its rows, so columns it leaves out no longer hold the fixture's values.
 */
#include <gmock/gmock.h>

#include "base/wall_clock.h"
#include "framework/times.h"
#include "model/events/detect_event_term.h"
#include "model/home/slime.h"
#include "model/raid/battle_data.h"
#include "model/raid/guild_raid.h"
#include "model/raid/raid_boss.h"
#include "model/raid/raid_event.h"
#include "model/raid/raid_slime.h"
#include "model/raid/user_raid.h"
#include "tests/support/json_data.h"
#include "tests/support/shorthands.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using KIND = RaidEventReward::KIND;

// Event 1 runs from 9:00 to 20:00 on a fixed day, and the clock starts inside it at 10:00. The
// clock is a member, so it is set before the constructor body loads the tables.
class RaidModelTest : public testing::Test {
 protected:
  RaidModelTest() {
    LoadTable("users", {{"id"}, {1}});
    LoadTable("raid_events", {{"id", "term_from", "term_to", "assault_rp", "full_assault_rp", "rp_bonus_attack_rp_rate",
                               "rp_recover_interval", "special_minutes", "rare_raid_summon_up_minutes"},
                              {1, Cell(At(9)), Cell(At(20)), 10, 25, 0.3, 60, 30, 60}});
  }

  static DateTime At(int hour, int minute = 0, int second = 0) { return {2024, 6, 5, hour, minute, second}; }
  // Builds a record straight from column values, without a row in user_raids. The two defeated
  // bosses matter only to the rewards that count bosses instead of points.
  static Rec<UserRaid> WithPoints(int points) {
    return Data::Map({{"raid_event_id", 1}, {"point", points}, {"defeated_count", 2}}).As<UserRaid>();
  }

  ManualWallClock clock{At(10)};
};

TEST_F(RaidModelTest, AttacksAreCheaperForRescuersAndInATimeFever) {
  // Only the time of day of a fever counts: the second row starts nine days before the test's day
  // and ends thirty days before it, yet it applies from 12 to 13. The first row, of another kind,
  // covers the whole test but changes no price.
  LoadTable("raid_event_fever_bonuses", {{"id", "kind", "start_at_time", "end_at_time", "rp_reduce_rate"},
                                         {1, 2, Cell(At(0)), Cell(At(23)), 0.1},
                                         {2, 1, Cell(At(12).AddDays(-9)), Cell(At(13).AddDays(-30)), 0.5}});
  const auto pricesAt = [](DateTime now) {
    // The time is set before the event is looked up, because which event is current depends on it.
    Times::SetServerTime(now);
    const auto event = RaidEvent::CurrentEvent();
    return std::vector{event->AssaultRpTimeFeverAndBonus(0, false, false, true),
                       event->AssaultRpTimeFeverAndBonus(0, true, true, true),
                       event->AssaultRpTimeFeverAndBonus(0, false, true, false),
                       event->AssaultRpTimeFeverAndBonus(0, false, true, true)};
  };
  // The full attack costs 25 whatever the other flags say. A plain attack costs 10, a rescuer's 10
  // * 0.3 = 3, and with the last flag set as well nothing.
  const std::vector usual{10, 25, 3, 0};
  EXPECT_EQ(pricesAt(At(12)), usual);
  // At 12:00 sharp the fever has not begun; at 12:30 it halves the prices. Halves go up: 12.5
  // becomes 13 and 1.5 becomes 2.
  EXPECT_EQ(pricesAt(At(12, 30)), (std::vector{5, 13, 2, 0}));
  EXPECT_EQ(DetectEventTerm::GetEventTermType(), EventTermType::Event_Raid);
  EXPECT_TRUE(DetectEventTerm::IsHomeEventTerm()) << "the raid has the home screen";

  // The player's guild battle covers the same hour as the fever and cancels it.
  LoadTable("users", {{"id", "battle_start_at", "battle_end_at"}, {1, Cell(At(12)), Cell(At(13))}});
  EXPECT_EQ(pricesAt(At(12, 30)), usual) << "no fever in a guild battle";
}

TEST_F(RaidModelTest, RpComesBackWithTheClock) {
  LoadTable("user_raids", {{"id", "raid_event_id", "rp", "max_rp", "rp_updated_at"},
                           {1, 1, 3, 10, Cell(At(10))},
                           {2, 1, 12, 10, Cell(At(10))},
                           {3, 99, 3, 10, Cell(At(10))}});
  const struct {
    DateTime now;
    int rp, secondsToNext;
  } cases[] = {{At(9, 58), 3, 60}, {At(9, 59, 30), 3, 90}, {At(10, 2), 5, 60}, {At(10, 2, 30), 5, 30}, {At(11), 10, 0}};
  // Row 1 has 3 of 10 points at 10:00 and gains one every 60 seconds: at 10:02:30 two have come
  // back and 30 seconds remain. At 11:00 sixty would have come, but the maximum holds it at 10 and
  // the countdown is 0. A time before the update takes nothing away; at 9:59:30 the countdown is
  // 30 + 60 = 90.
  for (const auto& each : cases) {
    Times::SetServerTime(each.now);
    EXPECT_EQ(UserRaid::Find(1)->GetRPWithRegain(), each.rp) << each.now.ToString();
    EXPECT_EQ(UserRaid::Find(1)->GetRegainRPSpan().TotalSeconds(), each.secondsToNext) << each.now.ToString();
  }
  // Points above the maximum are kept, not cut down to 10.
  EXPECT_EQ(UserRaid::Find(2)->GetRPWithRegain(), 12);
  EXPECT_EQ(UserRaid::Find(3)->GetRPWithRegain(), 3) << "its event is unknown";

  // An event without an interval gives nothing back and counts down nothing; one of a second, a point a second.
  Times::SetServerTime(At(10, 0, 5));
  // Five seconds have passed since the update, so an interval of 1 gives 3 + 5 = 8. The interval
  // also serves as the expected countdown: 0 without one, a full second otherwise.
  for (const auto& [interval, rp] : {std::pair{0, 3}, {1, 8}}) {
    LoadTable("raid_events", {{"id", "rp_recover_interval"}, {1, interval}});
    EXPECT_EQ(UserRaid::Find(1)->GetRPWithRegain(), rp) << interval;
    EXPECT_EQ(UserRaid::Find(1)->GetRegainRPSpan().TotalSeconds(), interval) << interval;
  }
}

TEST_F(RaidModelTest, TheLadderLoopsPastItsHighestRung) {
  // Rows 1 to 3 are the fixed rungs, row 4 repeats every 50 points above the highest of them, and
  // row 5 counts defeated bosses.
  LoadTable("raid_event_rewards", {{"id", "raid_event_id", "kind", "point"},
                                   {1, 1, 1, 100},
                                   {2, 1, 1, 200},
                                   {3, 1, 1, 300},
                                   {4, 1, 3, 50},
                                   {5, 1, 5, 3}});
  const struct {
    int points, gain, next, missing, previous, got;
  } cases[] = {{150, 10, 2, 50, 1, 0}, {200, 150, 3, 100, 1, 2}, {300, 0, 4, 50, 2, 0}, {320, 40, 4, 30, 3, 3},
               {345, 30, 4, 5, 3, 0},  {350, 1, 4, 50, 4, 4},    {360, 20, 4, 40, 4, 4}};
  // The gain is already part of the points, so the rungs reached lie between points - gain and
  // points; 0 stands for none. With 200 points after a gain of 150, both 100 and 200 were passed
  // and the higher, row 2, is returned. At 320 the next loop rung is 350, 30 away. A fixed rung
  // reached exactly is not yet the previous one (200 gives row 1), while a loop rung is (350 gives
  // row 4).
  for (const auto& each : cases) {
    SCOPED_TRACE(each.points);
    const auto raid = WithPoints(each.points);
    EXPECT_EQ(IdOf(raid->NextReward(KIND::User)), each.next);
    EXPECT_EQ(raid->NextRewardNeedPoint(raid->NextReward(KIND::User)), each.missing);
    EXPECT_EQ(IdOf(raid->PrevReward(KIND::User)), each.previous);
    EXPECT_EQ(IdOf(raid->GotReward(KIND::User, each.gain)), each.got);
  }
  const auto raid = WithPoints(500);
  // The reward needs 3 bosses and 2 are defeated, so 1 is missing; the 500 points play no part.
  EXPECT_EQ(raid->NextRewardNeedPoint(raid->NextReward(KIND::UserScore)), 1) << "counts bosses";
  EXPECT_FALSE(raid->GotReward(KIND::Guild, 500));
}

TEST_F(RaidModelTest, EachFixedKindPairsWithItsLoop) {
  std::vector<KIND> loops, onces;
  // The range runs past the named kinds at both ends: 0 and 7 have no partner in either direction.
  for (int kind = 0; kind <= 7; ++kind) {
    loops.push_back(RaidEventReward::GetLoopKind(static_cast<KIND>(kind)));
    onces.push_back(RaidEventReward::GetOnceKind(static_cast<KIND>(kind)));
  }
  const KIND none{};
  EXPECT_THAT(loops,
              testing::ElementsAre(none, KIND::UserLoop, KIND::GuildLoop, none, none, KIND::UserScoreLoop, none, none));
  EXPECT_THAT(onces, testing::ElementsAre(none, none, none, KIND::User, KIND::Guild, none, KIND::UserScore, none));

  // A row with the unknown kind 7 reads as none, yet asking for the rewards of none does not
  // return it.
  LoadTable("raid_event_rewards", {{"id", "raid_event_id", "kind", "point"}, {1, 1, 7, 100}});
  EXPECT_EQ(RaidEventReward::Find(1)->KindEnum(), none);
  EXPECT_FALSE(RaidEventReward::Find(1)->IsLoop());
  EXPECT_TRUE(RaidEvent::Find(1)->SelectedKindRewards(none).empty());
}

TEST_F(RaidModelTest, TheGuildsFeversEndWithTheClockOrTheRareBoss) {
  LoadTable("guild_raids", {{"id", "fever_used_at", "rare_rate_up_start_at", "in_rare_rate_up_term"},
                            {1, Cell(At(10)), Cell(At(10)), true}});
  const auto guild = GuildRaid::GetGuildRaid();
  EXPECT_TRUE(guild->IsItemFever());
  // The item fever ends at the minute itself: started at 10:00, it is over at 10:30, in line with
  // the event's 30 special minutes. The rare boss fever has 60 and still runs.
  Times::SetServerTime(At(10, 30));
  EXPECT_FALSE(guild->IsItemFever());
  EXPECT_TRUE(guild->IsRareBossFever());
  // With works on a copy, so the guild itself is unchanged. An appearing rare boss ends the fever
  // before its time is up.
  EXPECT_FALSE(guild->With([](GuildRaid& copy) { copy.AppearingRareRaid = true; })->IsRareBossFever());
  // At 20:00 the event's term is over, and the fever has no end to report.
  Times::SetServerTime(At(20));
  EXPECT_FALSE(guild->ItemFeverEndAt());
}

TEST_F(RaidModelTest, ThePlayersOwnCallForHelpIsNotAnothers) {
  const auto guild = JsonData(R"({"rescue_bosses_count": 1})").As<GuildRaid>();
  EXPECT_FALSE(guild->IsGuildMemberRescue(true));
  // The guild counts one boss to rescue. An undefeated battle of type 101 is the player's own call
  // and accounts for that one, so no other member needs help. Once it is defeated, or when it is
  // of type 110, the one counted belongs to someone else.
  for (const auto& [type, defeated, others] : {std::tuple{101, false, false}, {101, true, true}, {110, false, true}}) {
    LoadTable("user_raid_boss_battles", {{"id", "user_id", "rescue_type", "defeated"}, {1, 1, type, defeated}});
    EXPECT_EQ(guild->IsGuildMemberRescue(false), others) << type << defeated;
  }
}

TEST_F(RaidModelTest, LiveBattlesCarryTheColumnsOfTheTable) {
  // The column holds a backslash followed by an n, which AppearedFlavorReplace turns into a real
  // line break.
  LoadTable("raid_bosses", {{"id", "kind", "appeared_flavor"}, {4, 2, "a\\nb"}});
  EXPECT_EQ(RaidBoss::GetRareBoss()->AppearedFlavorReplace(), "a\nb");
  EXPECT_TRUE(RaidBoss::GetRareBoss()->RaidBossCountRewards().empty());

  const auto rescue =
      JsonData(R"({"id": 9, "raid_boss_id": 4, "me": {"default_attack_count": 2}})").As<Raid::RescueData>();
  // The rescue carries only the boss id; that the battle is rare comes from row 4 of raid_bosses.
  EXPECT_TRUE(rescue->IsRareBattle());
  EXPECT_EQ(rescue->Me->DefaultAttackCount, 2);

  EXPECT_EQ(Raid::BattleData::Make()->GetRescueSpan(), TimeSpan::Zero());
  // The last rescue was 299.9 seconds ago, so a tenth of the 300-second wait is left, reported as
  // a whole second instead of 0. Without a last rescue there is no wait.
  const auto battle = Raid::BattleData::Make([](auto& made) { made.LastRescueAt = At(10).AddSeconds(-299.9); });
  EXPECT_EQ(battle->GetRescueSpan().TotalSeconds(), 1);
}

TEST_F(RaidModelTest, AMemberKeepsTheFullAttackUntilItIsUsed) {
  LoadTable("raid_events",
            {{"id", "term_from", "term_to", "rp_bonus_attack_count"}, {1, Cell(At(9)), Cell(At(20)), 3}});
  const struct {
    const char* json;
    int bonusLeft;
    bool fullAttack;
  } cases[] = {
      {R"({"default_attack_count": 1})", 2, true},
      {R"({"default_attack_count": 3, "full_attack_at": null})", 0, true},
      {R"({"default_attack_count": 5, "full_attack_at": "2024-06-05 09:30:00"})", -2, false},
  };
  // The bonus left is the event's 3 minus the attacks made and may fall below zero: 3 - 5 = -2.
  // The full attack depends only on full_attack_at, where a missing key and a null both mean
  // unused.
  for (const auto& each : cases) {
    const auto member = JsonData(each.json).As<Raid::MemberData>();
    EXPECT_EQ(member->SupportAttackAmount(), each.bonusLeft) << each.json;
    EXPECT_EQ(member->IsSupportAttack(), each.bonusLeft > 0) << each.json;
    EXPECT_EQ(member->IsFullAttack(), each.fullAttack) << each.json;
  }
  // The JSON key is_joined does not fill this field, which keeps its false.
  EXPECT_FALSE(JsonData(R"({"id": 9, "is_joined": true})").As<Raid::RescueData>()->isJoined);
}

TEST_F(RaidModelTest, OnlyTheFourColouredSlimesAreRaidSlimes) {
  LoadTable("slimes", {{"id"}, {1}, {102}});
  EXPECT_EQ(RaidSlime::ReCreateSlime(Slime::Find(102))->ColorIndex(), 2);
  // A slime of another id gives no raid slime, and neither does null, so the result must be
  // checked before use.
  EXPECT_FALSE(RaidSlime::ReCreateSlime(Slime::Find(1)));
  EXPECT_FALSE(RaidSlime::ReCreateSlime(nullptr));
}

}  // namespace
}  // namespace olvane
