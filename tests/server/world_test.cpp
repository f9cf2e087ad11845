#include "server/world.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <regex>
#include <set>

#include "server/calendar.h"
#include "server/page_template.h"
#include "server/players.h"
#include "server/route.h"
#include "server/table_file.h"
#include "server/text.h"

namespace olvane::server {
namespace {

constexpr Time NOW = 1'700'000'000;

// The folder of the worlds the tests are built with, and the name of each: "" for the default, then each scenario's.
std::filesystem::path WorldsFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "world"; }

std::vector<std::string> EveryWorldName() {
  std::vector<std::string> worlds{""};
  for (const auto& scenario : std::filesystem::directory_iterator(WorldsFolder() / "scenarios")) {
    worlds.push_back(scenario.path().filename().string());
  }
  return worlds;
}

TEST(TableFileTest, ReadsCellsDefaultsAndOverlays) {
  Table table;
  ReadTableFile(R"(# note
@default a, b = 7
id | a     | b
1  | 1.5   | now-1d2h+30s
2  | "007" | nowhere\nelse
   |       | null

id | c
1  | true)",
                "t.txt", NOW, table);
  ReadTableFile("id | a\n2 | json:[1]\n9 | -4", "overlay.txt", NOW, table);

  EXPECT_EQ(Value(table.All()), (List{Row{{"id", 1}, {"a", 1.5}, {"b", NOW - 26 * kHour + 30}, {"c", true}},
                                      Row{{"id", 2}, {"a", List{1}}, {"b", "nowhere\nelse"}}, Row{{"id", 3}, {"a", 7}},
                                      Row{{"id", 9}, {"a", -4}, {"b", 7}}}));
}

TEST(TableFileTest, NamesTheLineOfAMistake) {
  for (const char* text : {"id\n1 | 2", "id | at\n1 | now-3", "id\n@unknown"}) {
    Table table;
    EXPECT_THAT([&] { ReadTableFile(text, "t.txt", NOW, table); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("t.txt:2:")));
  }
}

TEST(TextTest, GroupsAmountsByThousands) {
  for (const auto& [number, shown] : std::vector<std::pair<std::int64_t, std::string>>{
           {0, "0"},
           {999, "999"},
           {1000, "1,000"},
           {10000, "10,000"},
           {-1234567, "-1,234,567"},
           {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}}) {
    EXPECT_EQ(Grouped(number), shown);
  }
}

TEST(WorldTest, EveryTableOfEveryScenarioLoads) {
  const auto folder = WorldsFolder();
  for (const auto& scenario : std::filesystem::directory_iterator(folder / "scenarios")) {
    World world(folder, scenario.path().filename().string(), NOW, 1);
    for (const auto& file : std::filesystem::directory_iterator(scenario)) {
      if (file.path().extension() != ".txt") continue;
      EXPECT_NO_THROW(world[file.path().stem().string()]);
    }
  }
  World world(folder, "", NOW, 1);
  for (const std::string& name : world.TableNames()) EXPECT_NO_THROW(world[name]);
  for (const Row& guild : world["guilds"].All()) {
    EXPECT_EQ(guild["users_count"], world["guild_users"].Count({{"guild_id", guild.Id()}}));
  }
}

// A world that changes a few cells of another plays alone as the two laid one over the other.
TEST(WorldTest, AWorldBringsTheWorldsItStandsOn) {
  const auto folder = WorldsFolder();
  int overlays = 0;
  for (const auto& scenario : std::filesystem::directory_iterator(folder / "scenarios")) {
    if (!is_regular_file(scenario.path() / "stands_on")) continue;
    ++overlays;
    const std::string name = scenario.path().filename().string();
    const std::string standsOn = ReadFile(scenario.path() / "stands_on");
    std::vector<std::string> unders;
    for (std::string_view line : Split(standsOn, '\n')) {
      if (!Trim(line).empty()) unders.emplace_back(Trim(line));
    }
    ASSERT_FALSE(unders.empty()) << name;
    std::string all;
    for (const std::string& under : unders) {
      ASSERT_TRUE(is_directory(folder / "scenarios" / under)) << name << " stands on " << under;
      all += under + ",";
    }
    World one(folder, name, NOW, 1);
    World both(folder, all + name, NOW, 1);
    ASSERT_EQ(one.TableNames(), both.TableNames()) << name;
    for (const std::string& table : both.TableNames())
      EXPECT_EQ(Value(one[table].All()), Value(both[table].All())) << name << ": " << table;
    // What the worlds under it add is there.
    for (const std::string& under : unders) {
      for (const auto& file : std::filesystem::directory_iterator(folder / "scenarios" / under)) {
        if (file.path().extension() == ".txt")
          EXPECT_TRUE(one.Has(file.path().stem().string())) << name << " lacks " << file.path().stem();
      }
    }
  }
  // The worlds that stood on others when this was written are found, and any added since.
  EXPECT_GE(overlays, 9);
}

// The menu's badge counts the presents that wait as the box lists them: a player's count of them is the world's.
TEST(WorldTest, EveryPlayersCountOfPresentsIsThePresentsThatWait) {
  constexpr Time KEPT_UNRECEIVED = 30 * kDay;
  for (const std::string& name : EveryWorldName()) {
    World world(WorldsFolder(), name, NOW, 1);
    for (const Row& user : world["users"].All()) {
      const std::int64_t waiting =
          std::ssize(world["presents"].Where({{"user_id", user.Id()}}).Filter([&](const Row& present) {
            return present["deleted_at"].IsNull() && present["created_at"] > world.Now() - KEPT_UNRECEIVED;
          }));
      EXPECT_EQ(user["presents_count"].Int(), waiting)
          << (name.empty() ? "default" : name) << ": player " << user.Id() << " counts presents the box does not list";
    }
  }
}

// A raid boss's HP is what its fighters' damage has left of it: the boss's bar and the damage ranking beside it agree.
TEST(WorldTest, EveryRaidBossHasLostWhatItsFightersDealt) {
  for (const std::string& name : EveryWorldName()) {
    World world(WorldsFolder(), name, NOW, 1);
    for (const Row& boss : world["user_raid_boss_battles"].All()) {
      std::int64_t dealt = 0;
      for (const Row& fighter : world["raid_battle_members"].Where({{"user_raid_boss_battle_id", boss.Id()}})) {
        dealt += fighter["given_damage"].Int();
      }
      EXPECT_EQ(boss["hp"].Int(), std::max<std::int64_t>(0, boss["max_hp"].Int() - dealt))
          << (name.empty() ? "default" : name) << ": raid boss " << boss.Id() << " beside " << dealt << " dealt";
    }
  }
}

// A member's 出席率 as his profile and his guild's page show it: the share of his marked battles, up to ten, that he
// joined, in whole percent.
std::int64_t AttendRateOf(const Row& member) {
  const std::int64_t battles = std::min<std::int64_t>(member["current_battles_count"].Int(), 10);
  std::int64_t attended = 0;
  for (std::int64_t at = 0; at < battles; ++at) attended += member[fmt::format("attend{}", at)].Bool() ? 1 : 0;
  return battles > 0 ? attended * 100 / battles : 0;
}

// What one page of a guild says must not contradict what another says.
TEST(WorldTest, EveryWorldsGuildsAgreeWithThemselves) {
  const auto folder = WorldsFolder();
  const std::vector<std::string> worlds = EveryWorldName();
  World plain(folder, "", NOW, 1);
  for (const std::string& name : worlds) {
    World world(folder, name, NOW, 1);
    // As the server answers: the figures that follow from others are brought up to date as time goes.
    for (const auto tick : Hooks::Registered().onTick) tick(world);
    for (const Row& guild : world["guilds"].All()) {
      const std::string where = fmt::format("{}: guild {}", name.empty() ? "default" : name, guild.Id());
      // A world that adds battles to a guild's histories counts them in its records since the founding too.
      if (const Row* summary = world["guild_summaries"].FindBy({{"guild_id", guild.Id()}})) {
        const Row* before = plain["guild_summaries"].FindBy({{"guild_id", guild.Id()}});
        std::map<std::int64_t, std::int64_t> added;
        for (const Row& history : world["guild_battle_histories"].Where({{"guild_id", guild.Id()}})) {
          if (history["start_at"].Int() > NOW || plain["guild_battle_histories"].Find(history.Id())) continue;
          const std::int64_t judge = history["judge"].Int();
          ++added[judge == 1 || judge == 2 ? judge : 0];
        }
        const auto grown = [&](const char* column) {
          const auto at = [&](const Row* row) { return row && !(*row)[column].IsNull() ? (*row)[column].Int() : 0; };
          return at(summary) - at(before);
        };
        EXPECT_GE(grown("wins_count"), added[1]) << where << ": a win added to the histories, not to the record";
        EXPECT_GE(grown("loses_count"), added[2]) << where << ": a loss added to the histories, not to the record";
        EXPECT_GE(grown("draws_count"), added[0]) << where << ": a draw added to the histories, not to the record";
      }
      const Rows members = world["guild_users"].Where({{"guild_id", guild.Id()}});
      // The guild's card names its limit beside its members: no guild holds more.
      EXPECT_LE(std::ssize(members), guild["capacity"].Int()) << where << ": members beyond the limit";
      // The guild's card tells its 参加率 as its members' 出席率 on its page average it, to a tenth.
      if (!members.empty()) {
        double rates = 0;
        for (const Row& member : members) rates += static_cast<double>(AttendRateOf(member));
        const double mean = std::round(rates / static_cast<double>(members.size()) * 10) / 10;
        EXPECT_DOUBLE_EQ(guild["attend_rate"].Real(), mean) << where << ": a card's 参加率 beside its members' 出席率";
      }
      // Every answer that names the guild counts its members as its card does.
      if (!guild["users_count"].IsNull()) {
        EXPECT_EQ(guild["users_count"].Int(), std::ssize(members)) << where << ": a count beside other members";
      }
      if (!members.empty()) {
        const Rows leaders = world["guild_users"].Where({{"guild_id", guild.Id()}, {"leader", true}});
        ASSERT_EQ(leaders.size(), 1u) << where;
        EXPECT_EQ(world["guild_positions"].Count(
                      {{"guild_id", guild.Id()}, {"position_id", 1}, {"guild_user_id", leaders.at(0).get().Id()}}),
                  1)
            << where << ": its leader holds the master's seat";
      }
      if (const Row* summary = world["guild_summaries"].FindBy({{"guild_id", guild.Id()}})) {
        const auto at = [&](const char* column) { return (*summary)[column].IsNull() ? 0 : (*summary)[column].Int(); };
        EXPECT_GE(at("wins_count"), at("current_wins_count")) << where;
        EXPECT_GE(at("loses_count"), at("current_loses_count")) << where;
        EXPECT_GE(at("draws_count"), at("current_draws_count")) << where;
        EXPECT_GE(at("current_wins_count"), at("weekly_wins_count")) << where;
        EXPECT_GE(at("current_loses_count"), at("weekly_loses_count")) << where;
        if (!guild["rating"].IsNull()) EXPECT_GE(at("max_rating"), guild["rating"].Int() * 100) << where;
        // The records since the founding count every battle that the histories keep, and their bests hold each.
        std::map<std::int64_t, std::int64_t> judged;
        for (const Row& history : world["guild_battle_histories"].Where({{"guild_id", guild.Id()}})) {
          if (history["start_at"].Int() > NOW) continue;
          const std::string battle = fmt::format("{}: battle history {}", where, history.Id());
          const std::int64_t judge = history["judge"].Int();
          ++judged[judge == 1 || judge == 2 ? judge : 3];
          EXPECT_GE(at("max_gained_bp"), history["battle_p"].Int()) << battle << ": a BP above the best";
          EXPECT_GE(at("max_damage"), history["max_damage"].Int()) << battle << ": a blow above the best";
          if (!history["_rating"].IsNull()) {
            EXPECT_GE(at("max_rating"), history["_rating"].Int() * 100) << battle << ": a rating above the best";
          }
        }
        EXPECT_GE(at("wins_count"), judged[1]) << where << ": fewer wins than the histories keep";
        EXPECT_GE(at("loses_count"), judged[2]) << where << ": fewer losses than the histories keep";
        EXPECT_GE(at("draws_count"), judged[3]) << where << ": fewer draws than the histories keep";
      }
    }
    // The member lists and the talks tell one story: nobody was last seen before their own last post.
    for (const char* posts : {"guild_messages", "guild_region_battle_union_messages"}) {
      for (const Row& post : world[posts].All()) {
        const Row* poster = world["guild_users"].FindBy({{"user_id", post["user_id"]}});
        if (!poster || post["created_at"].Int() > NOW) continue;
        const std::string what = fmt::format("{}: {} {} by player {}", name.empty() ? "default" : name, posts,
                                             post.Id(), post["user_id"].Int());
        EXPECT_GE(DescribeMember(world, *poster)["login_at"].Int(), post["created_at"].Int()) << what;
        EXPECT_GE(DescribePlayer(world, post["user_id"])["access_at"].Int(), post["created_at"].Int()) << what;
      }
    }
  }
}

// A rookie's card in the search tells what his profile does: a best power no lower than the power he has now, and a
// share of the day's three battles; and a card on the board says of his guild what his profile shows.
TEST(WorldTest, EveryRookiesSearchRecordAgreesWithHisProfile) {
  for (const std::string& name : EveryWorldName()) {
    World world(WorldsFolder(), name, NOW, 1);
    for (const Row& record : world["user_rookie_searches"].All()) {
      const Row* rookie = world["users"].Find(record["user_id"]);
      if (!rookie) continue;
      const std::string where = fmt::format("{}: rookie {}", name.empty() ? "default" : name, record["user_id"].Int());
      EXPECT_GE(record["max_atk_dfn_sum"].Int(), (*rookie)["atk_dfn_sum"].Int()) << where << ": a best below his power";
      EXPECT_GE(record["attend_count"].Int(), 0) << where;
      EXPECT_LE(record["attend_count"].Int(), 3) << where << ": more of a day's three battles than were held";
      // The profile's 出席率 counts the battles of her membership; the card's share of three is that rate in thirds.
      const Row* member = world["guild_users"].FindBy({{"user_id", record["user_id"]}});
      const std::int64_t rate = member ? AttendRateOf(*member) : 0;
      EXPECT_EQ(record["attend_count"].Int(), (rate * 3 + 50) / 100)
          << where << ": a card of " << record["attend_count"].Int() << "/3参加 beside a profile of 出席率 " << rate
          << "%";
    }
    // A player on the recruiting board tells on his card what his profile shows: one who asks for a guild to play
    // with has none, one who would move from his guild has one.
    for (const Row& registration : world["user_searches"].All()) {
      const Row* player = world["users"].Find(registration["user_id"]);
      if (!player || registration["hide"].Bool()) continue;
      const std::string caption = (*player)["searched_caption"].Text();
      const bool member = std::ranges::any_of(world["guild_users"].All(), [&](const Row& membership) {
        return membership["user_id"].Int() == player->Id();
      });
      const std::string who = fmt::format("{}: player {}", name.empty() ? "default" : name, player->Id());
      if (caption.find("遊んでくれるギルドを探して") != std::string::npos)
        EXPECT_FALSE(member) << who << ": in a guild";
      if (caption.find("今のギルドから") != std::string::npos) EXPECT_TRUE(member) << who << ": in no guild";
    }
  }
}

// As the battles of a world end and are totalled, each guild's records since the founding grow by exactly the
// battles that its histories gain, and its bests hold every battle of them: the guild page's 通算 and 最高獲得BP are
// the sum and the most of its history.
TEST(WorldTest, TheRecordsSinceTheFoundingFollowEachBattleThatEnds) {
  const auto folder = WorldsFolder();
  const std::vector<std::string> worlds = EveryWorldName();
  int ended = 0;
  for (const std::string& name : worlds) {
    World world(folder, name, NOW, 1);
    for (const auto tick : Hooks::Registered().onTick) tick(world);
    const auto results = [&](const Value& guildId) {
      std::map<std::string, std::int64_t> counted;
      for (const Row& history : world["guild_battle_histories"].Where({{"guild_id", guildId}})) {
        const std::int64_t judge = history["judge"].Int();
        ++counted[judge == 1 ? "wins_count" : judge == 2 ? "loses_count" : "draws_count"];
      }
      return counted;
    };
    const auto record = [&](const Value& guildId, const char* column) {
      const Row* summary = world["guild_summaries"].FindBy({{"guild_id", guildId}});
      return summary && !(*summary)[column].IsNull() ? (*summary)[column].Int() : 0;
    };
    std::map<std::int64_t, std::map<std::string, std::int64_t>> fought, kept;
    for (const Row& guild : world["guilds"].All()) {
      fought[guild.Id()] = results(guild.Id());
      for (const char* column : {"wins_count", "loses_count", "draws_count"}) {
        kept[guild.Id()][column] = record(guild.Id(), column);
      }
    }
    const std::size_t before = world["guild_battle_histories"].All().size();
    // A day and a half, an hour at a time: the battles of the day and of the next end.
    for (int hour = 1; hour <= 36; ++hour) {
      world.SetNow(NOW + hour * kHour);
      for (const auto tick : Hooks::Registered().onTick) tick(world);
    }
    ended += world["guild_battle_histories"].All().size() > before ? 1 : 0;
    for (const Row& guild : world["guilds"].All()) {
      const std::string where = fmt::format("{}: guild {}", name.empty() ? "default" : name, guild.Id());
      std::map<std::string, std::int64_t> now = results(guild.Id());
      for (const char* column : {"wins_count", "loses_count", "draws_count"}) {
        EXPECT_EQ(record(guild.Id(), column) - kept[guild.Id()][column], now[column] - fought[guild.Id()][column])
            << where << ": " << column << " grew otherwise than the battles that ended";
      }
      for (const Row& history : world["guild_battle_histories"].Where({{"guild_id", guild.Id()}})) {
        EXPECT_GE(record(guild.Id(), "max_gained_bp"), history["battle_p"].Int())
            << where << ": battle history " << history.Id() << " above the best BP";
        EXPECT_GE(record(guild.Id(), "max_damage"), history["max_damage"].Int())
            << where << ": battle history " << history.Id() << " above the best blow";
      }
    }
  }
  EXPECT_GT(ended, 0) << "no world ended a battle to count";
}

// Through a region battle the unions contest the regions by their guild battles: no guild meets one of its own union,
// neither in the battles and histories that a world holds nor in the battles that it makes for a guild that plays as a
// day and a half goes by (紅蓮の牙's last battle named the player's guild, of its own union).
TEST(WorldTest, InARegionBattleNoGuildMeetsOneOfItsOwnUnion) {
  int looked = 0;
  for (const std::string& name : EveryWorldName()) {
    World world(WorldsFolder(), name, NOW, 1);
    const auto unionAt = [&](Time at, const Value& guildId) -> Value {
      for (const Row& event : world["guild_region_battles"].All()) {
        if (at < event["start_at"].Int() || at >= event["end_at"].Int()) continue;
        const Row* score = world["guild_region_battle_guild_scores"].FindBy({{"guild_id", guildId}});
        return score ? (*score)["union_id"] : Value();
      }
      return {};
    };
    const auto look = [&](const char* when) {
      const auto meet = [&](const std::string& what, Time at, const Value& one, const Value& other) {
        const Value side = unionAt(at, one);
        if (side.IsNull()) return;
        ++looked;
        EXPECT_NE(side, unionAt(at, other)) << name << " " << when << ": " << what << " between guilds " << one.Int()
                                            << " and " << other.Int() << " of one union";
      };
      for (const Row& battle : world["guild_battles"].All()) {
        const Rows sides = world["guild_battle_matches"].Where({{"guild_battle_id", battle.Id()}});
        if (sides.size() != 2) continue;
        meet(fmt::format("battle {}", battle.Id()), battle["start_at"].Int(), sides[0].get()["guild_id"],
             sides[1].get()["guild_id"]);
      }
      for (const Row& history : world["guild_battle_histories"].All()) {
        meet(fmt::format("battle history {}", history.Id()), history["start_at"].Int(), history["guild_id"],
             history["enemy_guild_id"]);
      }
    };
    look("as it starts");
    for (Row& user : world["users"].All()) user["_plays"] = true;
    for (int hour = 1; hour <= 36; ++hour) {
      world.SetNow(NOW + hour * kHour);
      for (const auto tick : Hooks::Registered().onTick) tick(world);
    }
    look("a day and a half on");
  }
  EXPECT_GT(looked, 0) << "no world holds a region battle's guild battle to look at";
}

// A battle that was fought keeps the figures of each member of both sides, as the server's totalling writes them:
// its front MVP dealt the most damage and its back MVP gave the most cheer, each beside the figure the battle names.
TEST(WorldTest, EveryFoughtBattleKeepsItsMembersAndItsMvpsAreTheirBest) {
  const auto folder = WorldsFolder();
  const std::vector<std::string> worlds = EveryWorldName();
  for (const std::string& name : worlds) {
    World world(folder, name, NOW, 1);
    for (const Row& history : world["guild_battle_histories"].All()) {
      if (history["start_at"].Int() > NOW) continue;
      const std::string where = fmt::format("{}: battle history {}", name.empty() ? "default" : name, history.Id());
      const Rows members = world["user_guild_battle_histories"].Where({{"guild_battle_history_id", history.Id()}});
      EXPECT_FALSE(members.empty()) << where << " keeps none of its members' figures";
      for (const auto& [mvp, figure, best] : {std::tuple{"front_mvp_user_id", "given_damage", "mvp_damage"},
                                              std::tuple{"back_mvp_user_id", "given_yell", "mvp_yell"}}) {
        if (members.empty() || history[mvp].IsNull()) continue;
        std::int64_t most = 0;
        for (const Row& member : members) most = std::max(most, member[figure].Int());
        const auto named =
            std::ranges::find_if(members, [&](const Row& member) { return member["user_id"] == history[mvp]; });
        ASSERT_NE(named, members.end()) << where << ": its " << mvp << " is none of its members";
        EXPECT_EQ(named->get()[figure].Int(), most) << where << ": its " << mvp << " is not the best of its " << figure;
        EXPECT_EQ(history[best].IsNull() ? 0 : history[best].Int(), most) << where << ": " << best;
      }
    }
  }
}

// Guilds that a screen shows side by side (a search's list, the two sides of a battle) wear emblems of different
// faces: an emblem is the picture of its guild's leader card, and two evolutions of one unit share it.
TEST(WorldTest, GuildsShownTogetherWearDifferentEmblems) {
  const auto folder = WorldsFolder();
  const std::vector<std::string> worlds = EveryWorldName();
  for (const std::string& name : worlds) {
    World world(folder, name, NOW, 1);
    std::map<std::string, std::vector<Value>> shownTogether;
    for (const Row& search : world["guild_searches"].Where({{"hide", false}})) {
      shownTogether["the guild search"].push_back(search["guild_id"]);
    }
    for (const Row& match : world["guild_battle_matches"].All()) {
      shownTogether[fmt::format("guild battle {}", match["guild_battle_id"].Int())].push_back(match["guild_id"]);
    }
    for (const auto& [list, guilds] : shownTogether) {
      std::map<std::int64_t, std::int64_t> guildByFace;
      for (const Value& guildId : guilds) {
        const Row* guild = world["guilds"].Find(guildId);
        const Row* card = guild ? world["cards"].Find((*guild)["leader_card_id"]) : nullptr;
        if (!card) continue;
        const auto [seen, isNew] = guildByFace.emplace((*card)["image_number"].Int(), guildId.Int());
        EXPECT_TRUE(isNew) << (name.empty() ? "default" : name) << ", " << list << ": guilds " << seen->second
                           << " and " << guildId.Int() << " wear one face";
      }
    }
  }
}

// The two sides of a battle show their members side by side: one still to be fought in its front lines, its log and
// its faces; one fought in the records of either guild, and in a featured guild's card beside the guild it last met,
// its MVPs. No member wears the face of one on the other side: a face is the picture of a member's leader card, and
// two evolutions of one unit share it.
TEST(WorldTest, NoMemberWearsTheFaceOfOneOnTheOtherSideOfHisBattle) {
  const auto folder = WorldsFolder();
  const std::vector<std::string> worlds = EveryWorldName();
  for (const std::string& name : worlds) {
    World world(folder, name, NOW, 1);
    // Each battle by its two sides.
    std::map<std::string, std::set<std::int64_t>> sides;
    for (const Row& battle : world["guild_battles"].All()) {
      if (battle["totaled"].Bool() || battle["cancelled"].Bool()) continue;
      for (const Row& match : world["guild_battle_matches"].Where({{"guild_battle_id", battle.Id()}})) {
        sides[fmt::format("battle {}", battle.Id())].insert(match["guild_id"].Int());
      }
    }
    for (const Row& fought : world["guild_battle_histories"].All()) {
      sides[fmt::format("the record of battle {}", fought["guild_battle_id"].Int())].insert(
          {fought["guild_id"].Int(), fought["enemy_guild_id"].Int()});
    }
    for (const auto& [battle, guilds] : sides) {
      // Each face by the guild that shows it.
      std::map<std::int64_t, std::set<std::int64_t>> guildsByFace;
      for (const std::int64_t guild : guilds) {
        for (const Row& member : world["guild_users"].Where({{"guild_id", guild}})) {
          const Row* card = world["cards"].Find(member["leader_card_id"]);
          if (card) guildsByFace[(*card)["image_number"].Int()].insert(guild);
        }
      }
      for (const auto& [face, wearers] : guildsByFace) {
        EXPECT_EQ(wearers.size(), 1u) << (name.empty() ? "default" : name) << ", " << battle << ": face " << face
                                      << " is worn on both sides";
      }
    }
  }
}

// A face is the picture of a player's leader card, and two evolutions of one unit share it. A guild's members stand
// side by side in its lists, its battles and its featured card, and no one but the player wears the player's own face,
// wherever he is listed beside the player: a follower, a rookie found, a guild's master on the board.
TEST(WorldTest, NoTwoMembersOfAGuildNorAnyoneButThePlayerWearOneFace) {
  const auto folder = WorldsFolder();
  const std::vector<std::string> worlds = EveryWorldName();
  for (const std::string& name : worlds) {
    World world(folder, name, NOW, 1);
    const std::string shown = name.empty() ? "default" : name;
    const auto faceOf = [&](const Value& cardId) -> std::optional<std::int64_t> {
      const Row* card = world["cards"].Find(cardId);
      return card ? std::optional((*card)["image_number"].Int()) : std::nullopt;
    };
    const std::optional<std::int64_t> mine = faceOf(world["users"].At(1)["leader_card_id"]);
    for (const Row& user : world["users"].All()) {
      if (user.Id() == 1) continue;
      EXPECT_NE(faceOf(user["leader_card_id"]), mine)
          << shown << ": " << user["label"].Text() << " wears the player's face";
    }
    std::map<std::int64_t, std::map<std::int64_t, std::string>> wearersByGuild;
    for (const Row& member : world["guild_users"].All()) {
      const std::optional<std::int64_t> face = faceOf(member["leader_card_id"]);
      if (!face) continue;
      const auto [seen, isNew] = wearersByGuild[member["guild_id"].Int()].emplace(*face, member["label"].Text());
      EXPECT_TRUE(isNew) << shown << ", guild " << member["guild_id"].Int() << ": " << seen->second << " and "
                         << member["label"].Text() << " wear one face";
    }
  }
}

// A login bonus pays one of its days on each game day that the player comes: in every world, the days already paid
// lie each on a day of its own, in their order, and none after the player's last visit.
TEST(WorldTest, EveryWorldsLoginBonusDaysFallOnDaysOfTheirOwn) {
  const auto folder = WorldsFolder();
  const std::regex paid("(.+?)(\\d+)日目の報酬です。");
  const std::vector<std::string> worlds = EveryWorldName();
  for (const std::string& name : worlds) {
    World world(folder, name, NOW, 1);
    std::map<std::pair<std::int64_t, std::string>, std::map<int, Time>> paidDays;
    for (const Row& present : world["presents"].All()) {
      const std::string reason = present["reason"].Text();
      std::smatch day;
      if (!std::regex_match(reason, day, paid)) continue;
      const Row* visit = world["last_visits"].FindBy({{"user_id", present["user_id"]}});
      const Time lastVisit = visit ? (*visit)["day"].Int() : world.Today();
      const Time on = StartOfDay(present["created_at"].Int());
      EXPECT_LE(on, lastVisit) << name << ": " << reason << " came after the player's last visit";
      const auto [kept, isNew] = paidDays[{present["user_id"].Int(), day[1]}].emplace(std::stoi(day[2]), on);
      EXPECT_EQ(kept->second, on) << name << ": " << reason << " came on two days";
    }
    for (const auto& [sheet, days] : paidDays) {
      for (auto next = days.begin(); next != days.end() && std::next(next) != days.end(); ++next) {
        EXPECT_LT(next->second, std::next(next)->second) << name << ": " << sheet.second << " days " << next->first
                                                         << " and " << std::next(next)->first << " on one game day";
      }
    }
  }
}

// A guild's standing follows from the battles it fought, in every world and on every page: the week's and the term's
// results are those that its history lists, the history's last rating is the guild's, a guild that lost its last
// battle shows no rise, and the ranking's places and the grades go by the ratings.
TEST(WorldTest, EveryWorldsGuildStandingsFollowTheirBattles) {
  const auto folder = WorldsFolder();
  const std::vector<std::string> worlds = EveryWorldName();
  // On a Wednesday, and on a Friday, when Monday's and Tuesday's battles are days behind.
  for (const Time now : {NOW, NOW + 2 * kDay})
    for (const std::string& name : worlds) {
      World world(folder, name, now, 1);
      for (const auto tick : Hooks::Registered().onTick) tick(world);
      for (const Row& history : world["guild_battle_histories"].All()) {
        EXPECT_EQ(world["guild_battle_histories"].Count(
                      {{"guild_battle_id", history["guild_battle_id"]}, {"guild_id", history["enemy_guild_id"]}}),
                  1)
            << name << ": the other side's row of history " << history.Id();
      }
      const Rows guilds = world["guilds"].All();
      for (const Row& guild : guilds) {
        const std::string where = fmt::format("{}: guild {}", name.empty() ? "default" : name, guild.Id());
        const Rows own = world["guild_battle_histories"].Where({{"guild_id", guild.Id()}}).SortBy("start_at");
        if (own.empty()) continue;
        const Row& last = own.back();
        EXPECT_EQ(last["_rating"], guild["rating"]) << where << ": the last history row's rating";
        const std::int64_t judge = last["judge"].Int(), diff = guild["diff_rating"].Int();
        EXPECT_TRUE(judge == 1   ? diff > 0
                    : judge == 2 ? diff < 0
                                 : diff == 0)
            << where << ": judge " << judge << ", change " << diff;
        const Row* summary = world["guild_summaries"].FindBy({{"guild_id", guild.Id()}});
        ASSERT_NE(summary, nullptr) << where;
        std::int64_t weekly[3] = {}, term[3] = {};
        for (const Row& history : own) {
          const Time at = history["start_at"].Int();
          const bool inTerm = (*summary)["battle_term_from"].Int() <= at && at <= (*summary)["battle_term_to"].Int();
          if (StartOfWeek(at) == StartOfWeek(world.Now())) {
            ++weekly[history["judge"].Int()];
            EXPECT_TRUE(inTerm) << where << ": a battle of the week outside the term, history " << history.Id();
          }
          if (inTerm) ++term[history["judge"].Int()];
        }
        EXPECT_EQ((*summary)["weekly_wins_count"], weekly[1]) << where;
        EXPECT_EQ((*summary)["weekly_loses_count"], weekly[2]) << where;
        EXPECT_EQ((*summary)["weekly_draws_count"], weekly[0]) << where;
        EXPECT_EQ((*summary)["current_wins_count"], term[1]) << where;
        EXPECT_EQ((*summary)["current_loses_count"], term[2]) << where;
        EXPECT_EQ((*summary)["current_draws_count"], term[0]) << where;
      }
      for (const Row& a : guilds) {
        for (const Row& b : guilds) {
          if (a["apply_dummy_rating"].Bool() || b["apply_dummy_rating"].Bool()) continue;
          if (a["rating"].Int() <= b["rating"].Int()) continue;
          const std::string pair = fmt::format("{}: guild {} at Rt {} and guild {} at Rt {}", name, a.Id(),
                                               a["rating"].Int(), b.Id(), b["rating"].Int());
          EXPECT_LT(a["rank"].Int(), b["rank"].Int()) << pair;
          EXPECT_LE(a["grade_id"].Int(), b["grade_id"].Int()) << pair << ": a lower grade id is a higher grade";
        }
      }
    }
}

// A term of hours counts from the moment the world is made, whatever the hour: its label names no time of day, which
// read 真昼の湖畔 for a term from 21:53 to 03:53.
TEST(WorldTest, ATermOfHoursNamesNoTimeOfDay) {
  const auto folder = WorldsFolder();
  const std::vector<std::string> worlds = EveryWorldName();
  const std::vector<std::string> hours{"朝", "昼", "夕", "宵", "夜", "暁", "明け", "黄昏"};
  for (const std::string& name : worlds) {
    World world(folder, name, NOW, 1);
    for (const std::string& table : world.TableNames()) {
      for (const Row& row : world[table].All()) {
        const Value& from = row["start_at"];
        const Value& to = row["end_at"];
        if (row["label"].IsNull() || from.IsNull() || to.IsNull() || to.Int() - from.Int() >= 24 * 3600) continue;
        for (const std::string& hour : hours) {
          EXPECT_THAT(row["label"].Text(), testing::Not(testing::HasSubstr(hour)))
              << (name.empty() ? "default" : name) << ": " << table << " " << row.Id();
        }
      }
    }
  }
}

// A figure that the screens show reads as one that was played: 1,234,567 battle points read as a placeholder.
TEST(WorldTest, NoFigureOfAnyWorldReadsAsAPlaceholder) {
  const auto folder = WorldsFolder();
  const std::vector<std::string> worlds = EveryWorldName();
  constexpr std::string_view RUN = "1234567890";
  for (const std::string& name : worlds) {
    World world(folder, name, NOW, 1);
    for (const std::string& table : world.TableNames()) {
      for (const Row& row : world[table].All()) {
        for (const auto& [column, value] : row.Columns()) {
          if (!std::holds_alternative<std::int64_t>(value.Variant())) continue;
          const std::string digits = std::to_string(value.Int());
          EXPECT_FALSE(digits.size() >= 6 && RUN.starts_with(digits))
              << (name.empty() ? "default" : name) << ": " << table << " " << row.Id() << " " << column << " = "
              << digits;
        }
      }
    }
  }
}

// The quiz shows a question's comment after a right answer and a wrong one alike.
TEST(WorldTest, AQuizCommentSaysTheAnswerWhicheverWasGiven) {
  World world(WorldsFolder(), "", NOW, 1);
  for (const Row& question : world["mission_quiz_questions"].All()) {
    EXPECT_THAT(question["comment"].Text(), testing::StartsWith(question["answer"] == 0 ? "答えは○" : "答えは×"))
        << question.Id();
  }
}

// What the news and the quiz say of the day's battles names the hours at which the schedule starts them.
TEST(WorldTest, TheNewsAndTheQuizGiveTheBattlesHours) {
  World world(WorldsFolder(), "", NOW, 1);
  std::vector<std::string> hours;
  for (const Row& battle : world["guild_battle_schedules"].All()) {
    const Time start = battle["start_at_time"].Int();
    hours.push_back(fmt::format("{}時", (start - StartOfDay(start)) / kHour));
  }
  std::vector<std::string> told;
  for (const Row& news : world["web_news"].All()) {
    if (news["title"].Text().find("召喚バトル") != std::string::npos) told.push_back(news["body"].Text());
  }
  for (const Row& question : world["mission_quiz_questions"].All()) {
    if (question["text"].Text().find("召喚バトル") != std::string::npos) told.push_back(question["comment"].Text());
  }
  for (const std::string& text : told) {
    if (text.find("3回") == std::string::npos && text.find("時") == std::string::npos) continue;
    for (const std::string& hour : hours) EXPECT_THAT(text, testing::HasSubstr(hour));
  }
}

TEST(PageTemplateTest, RepeatsEscapesAndIncludes) {
  const Row values{{"me", Row{{"label", "<b>"}}}, {"items", List{Row{{"n", 1}}, Row{{"n", 2}}}}, {"none", List()}};
  EXPECT_EQ(RenderPage("{{>head}}{{#items}}{{n}}{{me.label}},{{/items}}{{#none}}x{{/none}}{{^none}}empty{{/none}}",
                       values, [](std::string_view page) { return std::string(page) + ":"; }),
            "head:1&#60;b&#62;,2&#60;b&#62;,empty");
}

}  // namespace
}  // namespace olvane::server
