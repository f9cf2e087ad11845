/*
 * Checks the world that the test server is built from, both as the server holds it and as the
 * client reads it. One group of tests compares tables and columns with the client's record
 * classes, another counts rows and follows ids between tables, and a third signs in and asks the
 * client's records whether there is something to do. Several tests also build a separate world for
 * each scenario, since a scenario brings rows that the ordinary world lacks.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "model/account/users_api.h"
#include "model/core/record_type.h"
#include "model/decks/user_deck.h"
#include "model/dragon/dragon_battle_map.h"
#include "model/dragon/dragon_battle_setting.h"
#include "model/owned/user_dictionaries.h"
#include "model/user/user.h"
#include "server/players.h"
#include "server/table_names.h"
#include "server/value.h"
#include "server/world.h"
#include "tests/support/road_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using WorldTables = RoadTest;

// What the client would drop of the rows that no single player is sent, such as other players' own rows.
template <class World>
std::vector<std::string> UnknownInTheWholeWorld(World& world) {
  // The world's type is a template parameter because the fixture's server and a plain
  // server::World are both passed; the code needs no more than tables indexed by name.
  std::vector<std::string> unknown;
  for (const auto& [shortName, table] : server::ClientTables()) {
    const RecordType* type = RecordType::OfTable(table);
    // A set, so that a column is reported once however many rows fill it.
    std::set<std::string> columns;
    for (const server::Row& row : world[table].All()) {
      for (const auto& [column, value] : row.Columns()) {
        // A column that is null in all rows is not reported, and neither is a hidden one.
        if (!value.IsNull() && !server::IsHiddenColumn(column)) columns.insert(column);
      }
    }
    for (const std::string& column : columns) {
      // A table without a record class has each of its collected columns reported. With no rows it
      // would have none to report, so it would go unnoticed here.
      if (!type || !type->PropertyForKey(column)) unknown.push_back(std::string(table) + "." + column);
    }
  }
  return unknown;
}

TEST_F(WorldTables, TheClientKnowsEveryTableAndColumn) {
  // This looks at the answer one player really gets; the next line looks at the rows of everybody.
  EXPECT_THAT(UnknownTablesAndColumns(SignIn()["_reloads"]), testing::IsEmpty());
  EXPECT_THAT(UnknownInTheWholeWorld(server), testing::IsEmpty());
}

TEST(WorldScenarios, TheClientKnowsEveryColumnTheyBring) {
  // The link leads to the running test program on Linux. The world folder is expected beside it,
  // so the tests do not depend on the directory they are started from.
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "world";
  // Whatever lies in the folder is taken as a scenario by its file name, so a new one is tested
  // without a change here.
  for (const auto& scenario : std::filesystem::directory_iterator(folder / "scenarios")) {
    server::World world(folder, scenario.path().filename().string(), static_cast<server::Time>(TestServer::START), 1);
    EXPECT_THAT(UnknownInTheWholeWorld(world), testing::IsEmpty()) << scenario.path().filename();
  }
}

// The tables whose rows come with the screens that show them: events, battles and what only a request fills.
constexpr std::string_view FILLED_LATER =
    " apply_bot_rules bingo_mission_board_rewards bingo_mission_boards boss_chain_attack_factors boss_rewards "
    "bosses brave_point_campaigns capture_events capture_rewards dragon_battle_campaigns dragon_battle_guerrillas "
    "dragon_battle_mission_rewards dragon_battle_missions dragon_battle_rewards dragon_battle_skills "
    "dragon_battle_terms dragon_parameters dragon_rewards event_missions event_slimes event_stories "
    "free_powder_campaigns gacha_duel_break_gains gacha_group_dart_effects gachas guild_battle_event_braveries "
    "guild_battle_event_king_rewards guild_battle_event_kings guild_battle_event_leagues "
    "guild_battle_event_rewards guild_battle_event_rules guild_battle_event_schedules guild_battle_events "
    "guild_battle_histories guild_battle_special_rule_schedules guild_battle_special_rules "
    "guild_battle_stamp_rewards guild_battle_stamps guild_raids guild_ranking_battles "
    "guild_region_battle_region_orders guild_region_battle_regions guild_region_battle_unions "
    "guild_region_battles guild_tournament_battles king_hp_actions king_parameters king_patterns king_skills "
    "kings league_grades makeovers mission_quiz_questions mission_quizzes new_bosses raid_bosses "
    "raid_event_fever_bonuses raid_event_rewards raid_events scout_card_count_rewards scout_cards scout_events "
    "scout_rewards scout_words sell_terms special_reward_guild_battle_terms specials treasure_box_reward_groups "
    "treasure_box_rewards user_bingo_mission_boards user_bosses user_captures user_dragon_battle_missions "
    "user_dragon_battles user_dragons user_event_missions user_guild_battle_histories user_guild_battle_stamps "
    "user_mission_rewards user_missions user_monthly_packs user_notification_settings user_raid_boss_battles "
    "user_raids user_scouts user_season_missions ";

// An empty table would let its columns pass the test above unseen.
TEST_F(WorldTables, EveryOtherTableHasRows) {
  for (const auto& [shortName, table] : server::ClientTables()) {
    // The spaces on both sides make this a search for whole names. Without them "missions" would
    // be found inside "event_missions" and skipped. The list therefore needs a space before its
    // first name and after its last.
    if (FILLED_LATER.find(" " + std::string(table) + " ") != std::string_view::npos) continue;
    EXPECT_GT(server[table].Count(), 0) << table;
  }
}

bool IsJapanese(const std::string& text) {
  // In UTF-8 a character outside ASCII consists of bytes from 0x80 up. The cast is needed because
  // char may be signed, and a negative value would never reach 0x80. One such byte is enough, so a
  // label may mix in Latin letters, but an empty one fails.
  return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// What every screen can count on finding, without a scenario of its own.
TEST_F(WorldTables, HoldsEnoughToPlay) {
  // Without a pattern the rows of the whole table are counted.
  const auto countOf = [&](const char* table, const server::Row& pattern = {}) { return server[table].Count(pattern); };
  const auto distinct = [&](const char* table, const char* column) {
    std::set<std::int64_t> values;
    for (const server::Row& row : server[table].All()) values.insert(row[column].Int());
    return std::ssize(values);
  };

  EXPECT_GE(countOf("cards"), 60);
  EXPECT_GE(countOf("beasts"), 20);
  for (int rarity = 1; rarity <= 5; ++rarity) EXPECT_GT(countOf("cards", {{"rarity", rarity}}), 0) << rarity;
  // The dragons are asked for from rarity 2 on; none of rarity 1 is required.
  for (int rarity = 2; rarity <= 5; ++rarity) EXPECT_GT(countOf("beasts", {{"rarity", rarity}}), 0) << rarity;
  // A unit that is never published, as the king dragons that guilds fight, is no player's: it needs no line.
  const auto isOwnable = [&](const server::Row& unit) {
    return unit["publish_at"].IsNull() || unit["publish_at"].Int() <= server.World().Now();
  };
  for (const auto& [units, next] : {std::pair{"cards", "next_card_id"}, std::pair{"beasts", "next_beast_id"}}) {
    for (const server::Row& unit : server[units].All()) {
      if (!isOwnable(unit)) continue;
      const server::Value& origin = unit["evol_origin"];
      // The origin must itself be a row of the same table, since the line's first unit is looked
      // up by it.
      EXPECT_TRUE(server[units].Find(origin)) << units << unit.Id();
      EXPECT_TRUE(unit[next].IsNull() || server[units].Find(unit[next])) << units << unit.Id();
      // The unit counts itself, so 2 means that at least one other unit shares its line.
      EXPECT_GE(countOf(units, {{"evol_origin", origin}}), 2) << units << unit.Id() << " stands alone";
    }
  }
  // Orb lines bring skills (one of them, a feed, none), and every dragon line a break.
  const auto linesWith = [&](const char* units, const char* links, const char* unitColumn) {
    std::set<std::int64_t> lines;
    for (const server::Row& link : server[links].All()) {
      // A link goes to its unit and from there to the origin, so a skill on any orb of a line
      // covers the whole line. Links to missing units are passed over here; EveryUnitIdNamesARow
      // reports them.
      if (const server::Row* unit = server[units].Find(link[unitColumn])) lines.insert((*unit)["evol_origin"].Int());
    }
    return lines;
  };
  const std::set<std::int64_t> orbLines = linesWith("cards", "card_skills", "card_id");
  std::set<std::int64_t> dragonLines = linesWith("beasts", "beast_hearts", "beast_id");
  // A dragon line may have its break as a heart or as a subbreak, so the two sets are joined
  // before the check.
  dragonLines.merge(linesWith("beasts", "beast_subbreaks", "beast_id"));
  // Both counts are signed, so taking one off cannot wrap round.
  EXPECT_GE(std::ssize(orbLines), distinct("cards", "evol_origin") - 1);
  for (const server::Row& dragon : server["beasts"].All()) {
    if (isOwnable(dragon)) EXPECT_TRUE(dragonLines.contains(dragon["evol_origin"].Int())) << dragon.Id();
  }
  EXPECT_GE(distinct("card_skills", "skill_id"), 20);
  EXPECT_GE(distinct("card_limitbreak_patterns", "step"), 3);
  EXPECT_GE(distinct("beast_hearts", "heart_id"), 5);
  EXPECT_GE(distinct("beast_subbreaks", "subbreak_id"), 3);
  EXPECT_GE(distinct("beast_boosts", "boost_id"), 3);
  EXPECT_GE(distinct("beast_limitbreak_patterns", "step"), 3);
  EXPECT_GE(countOf("items"), 20);
  EXPECT_GE(countOf("slimes"), 10);
  EXPECT_GE(countOf("missions") + countOf("general_missions") + countOf("season_missions"), 10);

  // The tables whose labels the player reads must have them in Japanese; a label left empty or in
  // plain ASCII fails.
  for (const char* named : {"cards", "beasts", "skills", "hearts", "subbreaks", "boosts", "items", "slimes", "missions",
                            "general_missions", "titles", "users", "guilds"}) {
    for (const server::Row& row : server[named].All()) {
      EXPECT_TRUE(IsJapanese(row["label"].Text())) << named << row.Id();
    }
  }

  EXPECT_EQ(countOf("users"), 30);
  EXPECT_EQ(countOf("guilds"), 10);
  for (const server::Row& guild : server["guilds"].All()) {
    EXPECT_GT(countOf("guild_users", {{"guild_id", guild.Id()}}), 0) << guild.Id();
  }
  // The ids are taken to run from 1 to 30 without a gap, matching the count of users above.
  for (server::Id user = 1; user <= 30; ++user) {
    EXPECT_EQ(countOf("guild_users", {{"user_id", user}}), 1) << user;
    const server::Row* deck = server["user_decks"].FindBy({{"user_id", user}, {"used", true}});
    // The checks below use the deck's id, so a missing deck has to end the test here.
    ASSERT_TRUE(deck) << user;
    EXPECT_EQ(countOf("user_deck_cards", {{"user_deck_id", deck->Id()}, {"leader", true}}), 1) << user;
    EXPECT_EQ(countOf("user_deck_beasts", {{"user_deck_id", deck->Id()}, {"leader", true}}), 1) << user;
  }
}

TEST_F(WorldTables, DragonsCanBeChasedSomewhere) {
  // Signing in comes first: the setting and the maps are read from the client's records, which the
  // server's answer fills.
  SignIn();
  EXPECT_TRUE(DragonBattleSetting::Instance()->DragonBattleActive);
  EXPECT_FALSE(DragonBattleMap::CurrentMaps().empty());
}

// An ultra-rare dragon's egg rate moves in tenths and every other dragon's in whole points, and the screens write them
// so: a rate between the steps would read differently from screen to screen.
TEST(WorldScenarios, EveryDragonsEggRatesLieOnItsSteps) {
  constexpr std::int64_t ULTRA_RARE = 4;
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "world";
  for (const auto& scenario : std::filesystem::directory_iterator(folder / "scenarios")) {
    const std::string name = scenario.path().filename().string();
    server::World world(folder, name, static_cast<server::Time>(TestServer::START), 1);
    // The row holds the rates, and the dragon leads to the beast whose rarity sets the step. The
    // two are the same row for a master dragon and differ for a player's own.
    const auto check = [&](const server::Row& row, const server::Row& dragon, const std::string& what) {
      const server::Row* beast = world["beasts"].Find(dragon["origin_beast_id"]);
      // An ASSERT leaves the lambda alone, so the remaining dragons are still checked.
      ASSERT_NE(beast, nullptr) << name << ": " << what;
      // For an ultra-rare dragon 0.3 becomes 3 and passes, and 0.25 becomes 2.5 and fails. For the
      // others the rate itself must be whole, so 0.5 fails.
      const double steps = (*beast)["rarity"].Int() == ULTRA_RARE ? 10 : 1;
      for (const char* column : {"drop_rate", "max_drop_rate"}) {
        const double rate = row[column].Real() * steps;
        // Tenths have no exact binary form, so the product may miss a whole number by a tiny
        // amount, which the tolerance allows.
        EXPECT_NEAR(rate, std::round(rate), 1e-6) << name << ": " << what << " " << column << " " << row[column].Real();
      }
    };
    for (const server::Row& dragon : world["dragons"].All())
      check(dragon, dragon, "dragon " + std::to_string(dragon.Id()));
    for (const server::Row& mine : world["user_dragons"].All()) {
      // A player's dragon whose master row is missing is passed over, as there is no rarity to
      // judge it by.
      if (const server::Row* dragon = world["dragons"].Find(mine["dragon_id"])) {
        check(mine, *dragon, "user dragon " + std::to_string(mine.Id()));
      }
    }
  }
}

// A battle's reward waiting for the next entry is that of the newest battle the player's guild fought, and the home
// hands it out as what that battle's history says it was: no win's reward after a lost last battle.
TEST(WorldScenarios, AWaitingBattleRewardIsThatOfTheGuildsNewestBattle) {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "world";
  for (const auto& scenario : std::filesystem::directory_iterator(folder / "scenarios")) {
    const std::string name = scenario.path().filename().string();
    server::World world(folder, name, static_cast<server::Time>(TestServer::START), 1);
    // A scenario without waiting rewards passes with nothing to check.
    for (const server::Row& reward : world["unclaimed_battle_rewards"].All()) {
      SCOPED_TRACE(name + ": reward " + std::to_string(reward.Id()));
      const server::Row* history = world["guild_battle_histories"].Find(reward["guild_battle_history_id"]);
      ASSERT_NE(history, nullptr) << "names no battle";
      const server::Row* member = server::MembershipOf(world, reward["user_id"]);
      ASSERT_NE(member, nullptr);
      // The guild is that of the player's membership in this world, so the reward must come from a
      // battle of that guild.
      EXPECT_EQ((*history)["guild_id"], (*member)["guild_id"]) << "another guild's battle";
      for (const server::Row& other : world["guild_battle_histories"].Where({{"guild_id", (*member)["guild_id"]}})) {
        // The battle itself is among the rows compared, so the comparison has to allow equal
        // times.
        EXPECT_LE(other["start_at"].Int(), (*history)["start_at"].Int()) << "battle " << other.Id() << " came after";
      }
      // A reward may leave its win kind unset; if it names one, it must be the judgement in the
      // history.
      if (!reward["win_kind"].IsNull()) EXPECT_EQ(reward["win_kind"], (*history)["judge"]);
    }
  }
}

TEST(RecordClasses, EveryTableAndEveryLinkHasOne) {
  // The server names a version of this table, but the client never reads it.
  const std::string unread = "user_dragon_battle_deck_cards";
  // Each also holds for an empty list, so the test goes on passing if the table gets a class,
  // while a second table without one fails it.
  EXPECT_THAT(TablesWithoutClass(), testing::Each(unread));
  EXPECT_THAT(LinksWithoutTarget(), testing::IsEmpty());
}

TEST_F(WorldTables, EveryUnitIdNamesARow) {
  // The columns are tried on every table whether it has them or not, so a column that is absent,
  // unset or 0 has to count as naming nothing.
  const std::pair<const char*, const char*> references[] = {
      {"card_id", "cards"},           {"next_card_id", "cards"},        {"leader_card_id", "cards"},
      {"beast_id", "beasts"},         {"next_beast_id", "beasts"},      {"skill_id", "skills"},
      {"heart_id", "hearts"},         {"subbreak_id", "subbreaks"},     {"boost_id", "boosts"},
      {"user_card_id", "user_cards"}, {"user_beast_id", "user_beasts"}, {"user_deck_id", "user_decks"}};
  for (const auto& [shortName, table] : server::ClientTables()) {
    for (const server::Row& row : server[table].All()) {
      for (const auto& [column, target] : references) {
        EXPECT_TRUE(row[column].Int() == 0 || server[target].Find(row[column])) << table << row.Id() << column;
      }
    }
  }
}

TEST_F(WorldTables, TheReadyMadePlayerCanTryEveryKindOfGrowth) {
  SignIn();
  const Rec<UserDeck> deck = User::Me()->UsedDeck();
  // The client adds up the deck by itself, while the user's figure comes from the record. Equality
  // shows that both sides reckon alike, so a change to either formula fails here.
  EXPECT_EQ(deck->AtkDfnSum(), User::Me()->AtkDfnSum);
  // Some cost must be left over, or no further unit could be tried in the deck.
  EXPECT_GT(deck->RemainCardCost(), 0);
  EXPECT_FALSE(deck->SelectableHearts().empty());
  EXPECT_FALSE(deck->SelectableSkills(UserDeck::LINE::Front).empty());
  EXPECT_FALSE(UserCard::StrongestInEvolUserCards().empty());
  EXPECT_FALSE(UserCard::LimitbreakableUserCards().empty());
  EXPECT_FALSE(UserBeast::LimitbreakableUserBeasts().empty());
  // Orb 1 has to keep feeds for both a first inheritance and a repeated one, so changing its row
  // or the feeds in the world data can break this test.
  EXPECT_FALSE(UserCard::Find(1)->InheritFeeds().empty());
  EXPECT_FALSE(UserCard::Find(1)->ReInheritFeeds().empty());
  EXPECT_FALSE(UserCardDictionary::GetMyDictionaries().empty());
}

struct NewPlayerWorld : RoadTest {
  // The same fixture, started on the scenario of a player who has not begun yet.
  NewPlayerWorld() : RoadTest({.scenario = "new_player"}) {}
};

TEST_F(NewPlayerWorld, TheStartingDeckHasWhatTheTutorialShows) {
  // The deck is read after this request has been answered, so the request must be awaited before
  // Me() is asked for it.
  Await(UsersApi::TutorialStart2(UsersApi::OSType::And));
  const Rec<UserDeck> deck = User::Me()->UsedDeck();
  // The deck holds the player's own orb, and the user's record names the master card; the two must
  // point to the same card.
  EXPECT_EQ(deck->LeaderCard()->UserCard()->CardId, User::Me()->LeaderCardId);
  EXPECT_EQ(deck->AtkDfnSum(), User::Me()->AtkDfnSum);
  EXPECT_EQ(deck->SelectedUserBeastHearts().size(), 1u);
  // The skill is looked up through the deck and can be null, so the starting deck must contain one
  // that qualifies.
  EXPECT_TRUE(User::TutorialSKill()->IsAssault());
  EXPECT_EQ(deck->SelectedSkills().size(), 4u);
}

}  // namespace
}  // namespace olvane
