/*
 * Checks the dragon battle and home boss models against small tables that each test loads for
 * itself. The first row of a table names its columns, and loading a table again replaces its rows,
 * so one test can walk through several states of the game. The models find their rows and the
 * present time through static calls, which is why tables and server time have to be set before the
 * call that depends on them. Many cases sit on an edge: the exact start or end of a term, a
 * missing row, a null cell, or a number near the top of its range.
 */
#include <gmock/gmock.h>

#include <limits>

#include "base/sequences.h"
#include "base/wall_clock.h"
#include "framework/times.h"
#include "model/dragon/dragon.h"
#include "model/dragon/dragon_battle_campaign.h"
#include "model/dragon/dragon_battle_encount_pattern.h"
#include "model/dragon/dragon_battle_guerrilla.h"
#include "model/dragon/dragon_battle_map.h"
#include "model/dragon/dragon_battle_mission.h"
#include "model/dragon/dragon_battle_reward.h"
#include "model/dragon/dragon_battle_setting.h"
#include "model/dragon/dragon_battle_term.h"
#include "model/dragon/user_dragon.h"
#include "model/dragon/user_dragon_battle.h"
#include "model/homeboss/boss.h"
#include "model/homeboss/user_boss.h"
#include "model/units/beast.h"
#include "tests/support/json_data.h"
#include "tests/support/shorthands.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;

class DragonModelTest : public testing::Test {
 protected:
  // Moments fall on 1 June 2024, and a later day is reached by adding to one: At(2).AddDays(1) is
  // 02:00 on 2 June.
  static DateTime At(int hour, int minute = 0, int second = 0) { return {2024, 6, 1, hour, minute, second}; }

  // Stands at noon, the present time for the checks made before a test calls Times::SetServerTime.
  ManualWallClock clock{At(12)};
};

TEST_F(DragonModelTest, AScheduleOfHigherPrecedenceCutsTheUsualOne) {
  // Maps 2 and 3 share the lower sort_order, but map 3 has no schedule, so the current maps come
  // out as 2, 1.
  LoadTable("dragon_battle_maps", {{"id", "sort_order"}, {1, 2}, {2, 1}, {3, 1}});
  // The smaller priority number wins: schedule 3, of group 1, interrupts the schedules of group 5.
  LoadTable("dragon_battle_encount_pattern_groups", {{"id", "priority"}, {1, 1}, {5, 5}});
  LoadTable("dragon_battle_map_schedules",
            {{"id", "dragon_battle_map_id", "dragon_battle_encount_pattern_group_id", "start_at", "end_at"},
             {2, 1, 5, Cell(At(11)), Cell(At(13))},
             {1, 1, 5, Cell(At(10)), Cell(At(2).AddDays(1))},
             {3, 1, 1, Cell(At(15)), Cell(At(16))},
             {4, 2, 5, nullptr, nullptr},
             // Of the usual group too: they cut neither its end nor its start.
             {5, 1, 5, Cell(At(14)), Cell(At(14, 30))},
             {6, 1, 5, Cell(At(16, 10)), Cell(At(16, 20))}});
  EXPECT_THAT(Ids(DragonBattleMap::CurrentMaps()), ElementsAre(2, 1));
  // Map 2 has a schedule without ends and map 3 has none at all; both give an empty label.
  EXPECT_EQ(DragonBattleMap::Find(2)->GetTermLabel(), "");
  EXPECT_EQ(DragonBattleMap::Find(3)->GetTermLabel(), "");
  // Schedule 3 splits the long schedule 1 in two: noon sees 10:00 to 15:00, and 16:30 sees 16:00
  // to 02:00 of the next day. At exactly 16:00 schedule 3 still holds, since its end belongs to
  // it. Schedule 2 also runs at noon, yet the label is taken from schedule 1.
  for (const auto& [now, label] : {std::pair{At(12), "[6/1 10:00 〜 15:00]"},
                                   {At(16), "[6/1 15:00 〜 16:00]"},
                                   {At(16, 30), "[6/1 16:00 〜 6/2 02:00]"}}) {
    Times::SetServerTime(now);
    EXPECT_EQ(DragonBattleMap::Find(1)->GetTermLabel(), label);
  }
}

TEST_F(DragonModelTest, AHighCostSrReachesTheBorderAndADragonsTermIncludesItsEnds) {
  // With no table loaded the list is empty; the call does not fail.
  EXPECT_TRUE(Dragon::GetDragonsByDateTime(At(12)).empty());
  LoadTable("beasts", {{"id", "rarity", "cost"}, {1, 3, 20}, {2, 3, 19}, {3, 4, 99}});
  LoadTable("dragons", {{"id", "origin_beast_id", "start_at", "end_at"},
                        {1, 1, Cell(At(12)), nullptr},
                        {2, 2, nullptr, Cell(At(12))},
                        {3, 3, Cell(At(12, 0, 1)), nullptr},
                        {4, nullptr, nullptr, nullptr}});
  // Without a border in the settings no dragon counts as high cost, not even one that costs 20.
  EXPECT_FALSE(Dragon::Find(1)->IsHighCostSr());
  LoadTable("global_settings", {{"id", "dragon_battle_high_cost_sr_border"}, {1, 20}});
  // A cost of 20 reaches the border of 20 and 19 falls short. Dragon 3 costs 99 but its beast has
  // rarity 4, not 3, and dragon 4 has no beast to judge by.
  EXPECT_THAT(Seq::Select(Dragon::All(), &Dragon::IsHighCostSr), ElementsAre(true, false, false, false));
  // Dragon 1 starts and dragon 2 ends at this very second, and both are in. Dragon 3 starts one
  // second later, and dragon 4 has no ends, so it is in term too.
  EXPECT_THAT(Ids(Dragon::GetDragonsByDateTime(At(12))), ElementsAre(1, 2, 4));

  // Only row 8 is left: row 7 points to a dragon that has not started, and row 9 to one that does
  // not exist.
  LoadTable("user_dragons", {{"id", "dragon_id"}, {7, 3}, {8, 2}, {9, 99}});
  EXPECT_THAT(Ids(UserDragon::GetCurrentEnableList()), ElementsAre(8));
}

TEST_F(DragonModelTest, TheSettingsWeighTargetsPowerAndUnitedMembers) {
  LoadTable("dragon_battle_settings",
            {{"id", "miss_damage_factor", "power_level_2_damage_factor", "power_level_3_damage_factor",
              "friend_bonus_0_damage_factor", "friend_bonus_1_damage_factor", "friend_bonus_2_damage_factor",
              "friend_bonus_3_damage_factor"},
             {1, 0.3, 1.5, 2.0, 1.0, 1.1, 1.2, 1.3}});
  const auto setting = DragonBattleSetting::Instance();
  // Only True earns the full factor. Null, where nothing is known of the target, is weighed as a
  // miss, just like False.
  EXPECT_THAT(Seq::Select(std::vector{TargetStateKind::Null, TargetStateKind::False, TargetStateKind::True},
                          [&](TargetStateKind kind) { return setting->GetTrueTargetDamageFactorData(kind); }),
              ElementsAre(0.3f, 0.3f, 1.0f));
  // FIRST and MISS have no column of their own and count as 1.0; MAX reads the level 3 factor.
  EXPECT_THAT(Seq::Select(std::vector{PowerLevel::FIRST, PowerLevel::SECOND, PowerLevel::MAX, PowerLevel::MISS},
                          [&](PowerLevel level) { return setting->GetPowerLevelDamageFactorData(level); }),
              ElementsAre(1.0f, 1.5f, 2.0f, 1.0f));
  // Counts of 0, 1 and 2 read their own column, and anything else reads the last one, so 5 and
  // even -1 give 1.3.
  EXPECT_THAT(Seq::Select(std::vector{-1, 0, 1, 2, 3, 5},
                          [&](int members) { return setting->GetBonusDamageFactorData(members); }),
              ElementsAre(1.3f, 1.0f, 1.1f, 1.2f, 1.3f, 1.3f));
}

TEST_F(DragonModelTest, ACampaignExcludesItsEndsWhereATermIncludesThem) {
  LoadTable("dragon_battle_campaigns", {{"id", "start_at", "end_at"}, {1, Cell(At(12)), Cell(At(13))}});
  LoadTable("dragon_battle_terms",
            {{"id", "start_at", "end_at"}, {1, Cell(At(12)), Cell(At(13))}, {2, nullptr, nullptr}});
  // At 12:00 and 13:00 sharp the campaign is off while term 1 holds. Term 2 has no ends and fits
  // every moment, but it is chosen only once term 1 is over, a second past 13:00.
  for (const auto& [now, campaign, term] :
       {std::tuple{At(12), false, 1}, {At(12, 30), true, 1}, {At(13), false, 1}, {At(13, 0, 1), false, 2}}) {
    Times::SetServerTime(now);
    EXPECT_EQ(DragonBattleCampaign::IsDragonBattleCampaignTimeNow(), campaign) << now.ToString();
    EXPECT_EQ(IdOf(DragonBattleTerm::CurrentTerm()), term) << now.ToString();
  }
}

TEST_F(DragonModelTest, DragonsInTermShareWhatTheGuerrillasLeave) {
  // Dragon 2 ends at noon and still counts then; dragon 3 ended an hour before.
  LoadTable("dragons", {{"id", "end_at"}, {1, nullptr}, {2, Cell(At(12))}, {3, Cell(At(11))}});
  LoadTable("dragon_battle_encount_pattern_groups", {{"id"}, {1}, {2}});
  // In group 1 only the weights 1 and 7 count at noon, 8 in total. The two rows of 50 belong to a
  // dragon out of term and to one that does not exist, and must not thin out the others.
  LoadTable("dragon_battle_encount_patterns", {{"id", "dragon_battle_encount_pattern_group_id", "dragon_id", "weight"},
                                               {1, 1, 1, 1},
                                               {2, 1, 2, 7},
                                               {3, 1, 3, 50},
                                               {4, 1, 99, 50},
                                               {5, 2, 1, 0}});
  // The second argument is the percentage taken by guerrillas. With none taken, 100 * 1 / 8 is
  // 12.5, which rounds up to 13; with 20 taken, the next line expects 80 * 7 / 8 = 70.
  EXPECT_EQ(DragonBattleEncountPattern::Find(1)->GetActualRate(At(12), 0), 13);
  EXPECT_EQ(DragonBattleEncountPattern::Find(2)->GetActualRate(At(12), 20), 70);
  // The weights of group 2 add up to zero, and the rate is then 0 instead of a division by zero.
  EXPECT_EQ(DragonBattleEncountPattern::Find(5)->GetActualRate(At(12), 0), 0);
}

TEST_F(DragonModelTest, AGuerrillaNeedsBothEndsAndExcludesThem) {
  LoadTable("dragon_battle_guerrillas", {{"id", "start_at", "end_at"},
                                         {1, Cell(At(15)), Cell(At(16))},
                                         {2, Cell(At(14)), Cell(At(15))},
                                         {3, Cell(At(9)), nullptr}});
  // Guerrilla 3 began at 9:00 but has no end, so it does not count as open at noon.
  EXPECT_FALSE(DragonBattleGuerrilla::IsGuerrillaTimeNow());
  // The next one is the earliest to start, 14:00, not the first in the table.
  EXPECT_EQ(DragonBattleGuerrilla::NextGuerrilla()->Id, 2);
  EXPECT_THAT(Ids(DragonBattleGuerrilla::GetGuerrillasByDateTime(At(14, 0, 1))), ElementsAre(2));
  // Guerrilla 2 ends and guerrilla 1 starts at 15:00, and as both ends are excluded neither is
  // open at that moment.
  EXPECT_TRUE(DragonBattleGuerrilla::GetGuerrillasByDateTime(At(15)).empty());
}

TEST_F(DragonModelTest, TheGuerrillaReportTellsUncountedFromGone) {
  LoadTable("dragon_battle_guerrillas", {{"id"}, {1}});
  EXPECT_TRUE(ApiCommon::GetGuerrillaInfos(JsonData("{}")).empty());
  // A null report counts as no report, while an object counts as one even if it lists no events.
  EXPECT_FALSE(ApiCommon::HasGuerrillaInfo(JsonData(R"({"guerrilla": null})")));
  EXPECT_TRUE(ApiCommon::HasGuerrillaInfo(JsonData(R"({"guerrilla": {"open": false}})")));
  const auto infos = ApiCommon::GetGuerrillaInfos(JsonData(R"({"guerrilla": {"guerrilla_events": [
      {"guerrilla_id": 1, "amount": 4}, {"guerrilla_id": 1, "amount": ""}, {"guerrilla_id": 1, "amount": 0},
      {"guerrilla_id": 9}]}})"));
  // An empty string means that the amount is not counted and gives nullopt; a zero and a missing
  // amount both give 0, meaning none are left.
  EXPECT_THAT(Seq::Select(infos, &DragonBattleGuerrillaInfo::RemainAmount), ElementsAre(4, std::nullopt, 0, 0));
  EXPECT_TRUE(infos.at(0).Guerrilla);
  // Id 9 has no row in the table, so its entry stays in the list with a null Guerrilla, and
  // callers have to check for that.
  EXPECT_FALSE(infos.at(3).Guerrilla);
}

// A report of guerrilla appearances is a list from outside: read up to the bound of one, and refused one past it.
TEST_F(DragonModelTest, TheGuerrillaReportIsReadUpToTheBoundOfAListAndRefusedOnePast) {
  for (const int length : {MOST_LISTED, MOST_LISTED + 1}) {
    // The entries are empty maps, so nothing but the length of the list can decide the outcome.
    const Data answer = Data::Map(
        {{"guerrilla", Data::Map({{"guerrilla_events", Data::Array(std::vector<Data>(length, Data::Map({})))}})}});
    if (length <= MOST_LISTED) {
      EXPECT_EQ(ApiCommon::GetGuerrillaInfos(answer).size(), std::size_t(length));
    } else {
      // The whole list is refused, not cut down to the bound.
      EXPECT_THROW(ApiCommon::GetGuerrillaInfos(answer), DataError);
    }
  }
}

TEST_F(DragonModelTest, AChaseRunsWhileAWholeSecondIsLeft) {
  EXPECT_FALSE(UserDragon::IsChased());
  LoadTable("dragons", {{"id"}, {1}});
  LoadTable("user_dragons", {{"id", "dragon_id", "chased", "encountered_at"}, {1, 1, true, Cell(At(12))}});
  // Before the settings arrive no limit is known, so no chase is shown.
  EXPECT_FALSE(UserDragon::IsChased());
  LoadTable("dragon_battle_settings", {{"id", "chase_limit_minutes"}, {1, 120}});
  // The meeting at 12:00 plus 120 minutes gives 14:00. At 13:59:59 one whole second is left and
  // the chase runs; with 0.4 seconds left it is already over.
  for (const auto& [now, runs] : {std::pair{At(12), true},
                                  {At(13), true},
                                  {At(13, 59, 59), true},
                                  {At(14).AddSeconds(-0.4), false},
                                  {At(15), false}}) {
    Times::SetServerTime(now);
    EXPECT_EQ(UserDragon::IsChased(), runs) << now.ToString();
  }
  LoadTable("dragons", {{"id", "end_at"}, {1, Cell(At(13))}});
  // The loop left the time at 15:00. The dragon's own end at 13:00 comes before the limit of 14:00
  // and decides, which gives -2 hours; time that has run out is not held at zero.
  EXPECT_EQ(UserDragon::ChasedDragonEscapeTime().TotalHours(), -2);
  LoadTable("user_dragons", {{"id", "dragon_id", "chased"}, {1, 1, true}});
  EXPECT_EQ(UserDragon::ChasedDragonEscapeTime(), TimeSpan::Zero()) << "a chase without its meeting";
}

TEST_F(DragonModelTest, ThePointGaugeRunsFromGoalToGoal) {
  EXPECT_FALSE(DragonBattleReward::GetRewardInProgress());
  LoadTable("dragon_battle_terms", {{"id"}, {1}});
  // Rewards 1 to 3 are steps at fixed points. Reward 9 has no step and repeats every 200 points
  // once the last step is reached.
  LoadTable("dragon_battle_rewards", {{"id", "dragon_battle_term_id", "kind", "point", "step"},
                                      {9, 1, 3, 200, nullptr},
                                      {1, 1, 1, 100, 1},
                                      {2, 1, 1, 300, 2},
                                      {3, 1, 1, 600, 3}});
  const struct {
    int points, step, reward, from, to;
  } cases[] = {{0, 0, 1, 0, 100}, {150, 1, 2, 100, 300}, {600, 3, 9, 600, 800}, {1350, 3, 9, 1200, 1400}};
  for (const auto& each : cases) {
    LoadTable("user_dragon_battles", {{"id", "dragon_mission_p", "achieved_step"}, {1, each.points, each.step}});
    const auto reward = DragonBattleReward::GetRewardInProgress();
    EXPECT_EQ(reward->Id, each.reward);
    EXPECT_EQ(reward->GetLastGoaledRewardPoint(UserDragonBattle::First()), each.from);
    EXPECT_EQ(reward->GetGoalPoint(UserDragonBattle::First()), each.to);
  }
  LoadTable("user_dragon_battles", {{"id"}});
  EXPECT_EQ(IdOf(DragonBattleReward::GetRewardInProgress()), 1) << "a player yet to fight heads for the first step";
  // A repeating reward near the most that a point holds has its goal past it, not below the points.
  constexpr int MOST = std::numeric_limits<int>::max();
  LoadTable("dragon_battle_rewards",
            {{"id", "dragon_battle_term_id", "kind", "point", "step"}, {9, 1, 3, MOST, nullptr}, {1, 1, 1, 100, 1}});
  LoadTable("user_dragon_battles", {{"id", "dragon_mission_p", "achieved_step"}, {1, MOST - 647, 1}});
  // The first repetition lies at 100 + MOST, which no int can hold, so the sum has to be made in
  // 64 bits. In an int it would overflow.
  EXPECT_EQ(DragonBattleReward::GetRewardInProgress()->GetGoalPoint(UserDragonBattle::First()),
            std::int64_t{MOST} + 100);
}

TEST_F(DragonModelTest, GoaledAndRetiredMissionsAreNotInProgress) {
  LoadTable("user_dragon_battle_missions",
            {{"id", "amount", "goal", "deleted_at"}, {1, 5, 5, nullptr}, {2, 2, 5, Cell(At(9))}, {3, 2, 5, nullptr}});
  // Mission 1 has reached its goal and mission 2 carries a deleted_at, so only mission 3 is left.
  EXPECT_THAT(Ids(UserDragonBattleMission::GetCurrentMissions()), ElementsAre(3));
}

TEST_F(DragonModelTest, AHomeBossChainStopsGrowingAtTheTablesEnd) {
  LoadTable("boss_chain_attack_factors", {{"id", "chain", "attack_rate"}, {1, 1, 1.0}, {2, 2, 1.5}});
  // A chain of 7 has no row and takes the rate of the longest chain listed, 2. A chain of 0 lies
  // below the table and gives 0, not 1.
  EXPECT_EQ(BossChainAttackFactor::AttackRateByChain(7), 1.5f);
  EXPECT_EQ(BossChainAttackFactor::AttackRateByChain(0), 0);
  EXPECT_FALSE(UserBoss::IsBought(nullptr));
}

TEST_F(DragonModelTest, AHomeBossIsCurrentStrictlyInsideItsPeriod) {
  LoadTable("beasts", {{"id", "rarity", "next_beast_id"}, {1, 2, 2}, {2, 3, nullptr}, {3, 4, nullptr}});
  LoadTable("bosses", {{"id", "beast_id", "start_at", "end_at"},
                       {1, 2, Cell(At(11)), Cell(At(13))},
                       {2, 3, Cell(At(12)), Cell(At(13))},
                       {3, 1, nullptr, Cell(At(13))}});
  LoadTable("user_bosses", {{"id", "boss_id"}, {10, 1}, {20, 2}, {30, 3}, {40, 99}});
  // At noon boss 1 is well inside its period. Boss 2 starts at this very moment and is not current
  // yet, boss 3 lacks a start, and user boss 40 has no boss.
  EXPECT_THAT(Ids(UserBoss::CurrentUserBosses()), ElementsAre(10));
  // The highest rarity is sought among bosses that are not current as well: user boss 20 wins with
  // a beast of rarity 4.
  EXPECT_EQ(IdOf(UserBoss::HighestRarityUserBoss()), 20);
  // The drop is found backwards, as the beast whose next_beast_id is the boss's beast: boss 1 has
  // beast 2, and beast 1 leads to it.
  EXPECT_EQ(IdOf(UserBoss::Find(10)->DropBeast()), 1);
  EXPECT_FALSE(UserBoss::Find(40)->DropBeast());
  EXPECT_EQ(IdOf(UserBoss::FindByBoss(Boss::Find(2))), 20);
}

}  // namespace
}  // namespace olvane
