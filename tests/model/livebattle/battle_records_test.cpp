/*
 * Checks the records of a guild battle, from match times, slots and combos to log entries, member
 * lists and king events. The fixture loads a small guild and one enemy member, and fixes the
 * server's time around a common noon that the tests move by seconds. Records are parsed from JSON,
 * and their member ids are resolved through those tables, so the tables have to be loaded first.
 */
#include <gmock/gmock.h>

#include "base/sequences.h"
#include "base/wall_clock.h"
#include "model/guild/guild.h"
#include "model/king/guild_battle_event_king.h"
#include "model/livebattle/enemy_guild_user.h"
#include "model/livebattle/guild_battle.h"
#include "model/livebattle/guild_member_list_item.h"
#include "tests/support/json_data.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;

// Members 1 and 2 belong to guild 1 and member 9 to the enemy's guild 2. An id such as 404, which
// is in neither table, stands for a member who cannot be found.
class BattleRecords : public testing::Test {
 protected:
  BattleRecords() {
    LoadTable("users", {{"id", "max_ap"}, {71, 120}});
    LoadTable("guild_users", {{"id", "user_id", "guild_id"}, {1, 71, 1}, {2, 72, 1}});
    EnemyGuildUser::Reload(JsonData(R"([["id", "user_id", "guild_id"], [9, 79, 2]])").To2DArray());
  }

  void At(double seconds) { Times::SetServerTime(noon.AddSeconds(seconds)); }

  // Declared before the clock, which is initialised from it.
  const DateTime noon{2024, 6, 12, 12, 0, 0, DateTimeKind::Local};
  ManualWallClock clock{noon};
};

TEST_F(BattleRecords, AMatchIncludesBothEndsOfItsTime) {
  // Regular time runs from 0 to 1800 seconds and the 60 seconds of loss time to 1860, both ends
  // included, so the match has ended only at 1861. Hurrying stays true after the end, while the
  // last minute does not.
  const auto match = GuildBattleMatch::NewFromTimes(noon, noon.AddMinutes(30), 60);
  const struct {
    double at;
    bool battling, regular, hurrying, lastMinute, ended;
  } cases[] = {
      {-1, false, false, false, false, false}, {0, true, true, false, false, false},
      {1500, true, true, true, false, false},  {1800, true, true, true, true, false},
      {1860, true, false, true, true, false},  {1861, false, false, true, false, true},
  };
  for (const auto& one : cases) {
    At(one.at);
    EXPECT_EQ(std::tuple(match->IsBattling(), match->IsBattlingWithoutLossTime(), match->IsHurrying(),
                         match->InLastOneMinute(), match->IsBattleEnd()),
              std::tuple(one.battling, one.regular, one.hurrying, one.lastMinute, one.ended))
        << one.at;
  }
}

TEST_F(BattleRecords, EachStatusNumbersItsSlotsByItsOwnSide) {
  const auto battle = JsonData(R"({
    "users_count": 3, "front_count": 1,
    "guild_battle_members": [{"index": 2, "guild_user_id": 1}, {"index": 1, "guild_user_id": 404}, {"index": 0, "guild_user_id": 2}],
    "status": {"hp2": 25, "max_hp_2": 100, "lb_level30": 4},
    "enemy_status": {"hp0": 7},
    "enemy_match": {"users_count": 1, "guild_battle_members": [{"index": 0, "guild_user_id": 9}]}})")
                          .As<GuildBattle>();
  const auto me = GuildUser::Find(1);
  const auto enemy = EnemyGuildUser::FindOnEitherSide(9);

  // Member 1 sits in slot 2, so hp2 over max_hp_2 gives 25 / 100. Member 2 sits in slot 0, for
  // which this status has no values, and reads 0.
  EXPECT_EQ(battle->Status->HpRatio(me), 0.25f);
  EXPECT_EQ(battle->Status->HpRatio(GuildUser::Find(2)), 0);
  EXPECT_EQ(battle->Status->LBLEVEL(30), 4);
  EXPECT_EQ(battle->EnemyStatus->HP(enemy), 7);
  // The enemy's slot 0 exists only on the other side, so asking this side must throw and not read
  // our own slot 0.
  EXPECT_THROW(battle->Status->HP(enemy), std::out_of_range);
  // Behind a front row of one, slots 1 and 2 are numbers 0 and 1 of the back line.
  EXPECT_EQ(battle->NoInLine(me), 1);
  EXPECT_FALSE(battle->MatchedGuildUsers().at(1));
  EXPECT_FALSE(battle->IsEnemy(me));
  EXPECT_TRUE(battle->IsEnemy(enemy));
}

TEST_F(BattleRecords, ALineUpOfAnyClaimedSizeHoldsAtMostAGuildsMembers) {
  const auto battle = JsonData(R"({"users_count": 50000, "front_count": 50000,
    "guild_battle_members": [{"index": 0, "guild_user_id": 1}]})")
                          .As<GuildBattle>();
  // The claimed 50000 must not decide the size of the list.
  EXPECT_EQ(std::ssize(battle->MatchedGuildUsers()), Guild::MAX_MEMBERS);
  EXPECT_EQ(battle->MatchedGuildUsers().front(), GuildUser::Find(1));
}

TEST_F(BattleRecords, AComboClosesAfterFiveMinutes) {
  const auto status = GuildBattleStatus::Make([&](GuildBattleStatus& made) {
    made.AssaultCombos = made.YellCombos = 3;
    made.AssaultComboAt = noon;
  });
  // The combo still counts at exactly 300 seconds. The yell combo has no time of its last link and
  // therefore does not lapse.
  At(300);
  EXPECT_EQ(status->AssaultCombosWithReset(), 3);
  At(301);
  EXPECT_EQ(status->AssaultCombosWithReset(), 0);
  EXPECT_EQ(status->YellCombosWithReset(), 3);
}

TEST_F(BattleRecords, ALogEntryFindsMembersOfBothGuildsInTheServersOrder) {
  const auto log = JsonData(R"({
    "user_id": 79, "guild_id": 2, "kind": 7, "king_commands": 300,
    "damages": {"9": 10, "404": 20, "1": "30"},
    "reactive_skills": [{"guild_user_id": 9, "damages": {"2": 5}}],
    "gains": [{"guild_user_id": 1, "name": "assault_atk", "value": 300}, {"guild_user_id": 1, "name": "magic_dfn", "value": -100},
              {"guild_user_id": 9, "name": "magic_atk", "value": 0}]})")
                       .As<GuildBattleLog>();

  // The order is that of the answer, not of the ids. The unknown 404 is dropped together with its
  // 20, and the text "30" is read as a number.
  EXPECT_THAT(Seq::Select(log->Damages.Keys(), &GuildUser::Id), ElementsAre(9, 1));
  EXPECT_THAT(log->Damages.Values(), ElementsAre(10, 30));
  EXPECT_EQ(log->ReactiveSkills.at(0)->Damages.at(GuildUser::Find(2)), 5);
  // Member 1 gets 300 - 100 = 200. Member 9 keeps an entry of 0, which counts as neither buff nor
  // debuff below.
  EXPECT_THAT(log->GuildUserGainVolumes().Values(), ElementsAre(200, 0));
  EXPECT_THAT(log->GuildUserBuffKinds().Values(), ElementsAre(ElementsAre(Gain::ASSAULT_ATK)));
  EXPECT_THAT(log->GuildUserDebuffKinds().Values(), ElementsAre(ElementsAre(Gain::MAGIC_DFN)));
  EXPECT_EQ(log->GuildUser()->Id, 9);
  EXPECT_TRUE(log->IsEnemy());
  EXPECT_EQ(log->KindEnum(), GuildBattleLog::KIND{});
  EXPECT_EQ(log->KingCommandsEnum(), GuildBattleLog::KING_COMMANDS::FinisherAttack);
}

TEST_F(BattleRecords, AMembersBreaksAreInStableIdOrder) {
  const auto item =
      JsonData(
          R"({"hearts": [{"heart_id": 30, "level": 1}, {"heart_id": 10, "level": 3}, {"heart_id": 10, "level": 2}]})")
          .As<GuildMemberListItem>();
  // Sorting by heart_id puts both 10s before the 30, and the equal ones keep their given order,
  // level 3 before level 2.
  EXPECT_THAT(Seq::Select(item->Hearts, &GuildMemberListItem::HeartInfo::Level), ElementsAre(3, 2, 1));
}

TEST_F(BattleRecords, TheFirstRunningKingEventSetsTheApCeiling) {
  // Both events run at first and the earlier row wins, its null limit leaving the user's own 120.
  // From second 10, an end being excluded, event 2 applies, and its 0 is a real ceiling, not a
  // missing one. At 20 none runs and 120 returns.
  LoadTable("guild_battle_event_kings", {{"id", "start_at", "end_at", "limit_recover_ap"},
                                         {1, Cell(noon), Cell(noon.AddSeconds(10)), nullptr},
                                         {2, Cell(noon), Cell(noon.AddSeconds(20)), 0}});
  for (const auto [at, maxAp] : {std::pair(0, 120), {5, 120}, {10, 0}, {20, 120}}) {
    At(at);
    EXPECT_EQ(GuildBattleEventKing::MaxAp(), maxAp) << at;
  }
}

}  // namespace
}  // namespace olvane
