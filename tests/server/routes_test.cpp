#include <gmock/gmock.h>

#include <filesystem>

#include "server/calendar.h"
#include "server/missions.h"
#include "server/players.h"
#include "server/rewards.h"
#include "tests/server/plain_client.h"

namespace olvane::server {
namespace {

class RoutesTest : public testing::Test {
 protected:
  TestServer server;
  PlainClient client{server};
};

TEST_F(RoutesTest, ATransferMovesTheAccountOnce) {
  const Pairs code{{"code", "MINAMO22"}, {"label", "ミナモ"}};
  EXPECT_FALSE(client.Post("init/transfer", {{"code", "MINAMO22"}, {"label", "別人"}})["_errors"].IsNull());
  client.key = client.Post("init/transfer", code)["key"].Text();
  EXPECT_EQ(server["users"].At(2)["_key"], client.key);
  client.Post("init/transferred", {{"code", "MINAMO22"}});
  EXPECT_FALSE(client.Post("init/transfer", code)["_errors"].IsNull());
}

// A text that holds a character drawn as nothing would look the same as one without it: whatever a player names or
// writes for others to read refuses it, and keeps what it had.
TEST_F(RoutesTest, APlayersTextThatHidesACharacterIsRefused) {
  const struct {
    const char* path;
    Pairs fields;  // "X" stands for the text
    const char* table;
    const char* column;
  } cases[] = {
      {"guilds/update_label", {{"text", "X"}}, "guilds", "label"},
      {"my/update_caption", {{"caption", "X"}}, "users", "caption"},
      {"my_guilds/message", {{"text", "X"}}, "guild_messages", "text"},
      {"users/post_message_all", {{"to_user_ids[]", "2"}, {"text", "X"}}, "user_messages", "text"},
  };
  for (const auto& c : cases) {
    const struct {
      const char* hidden;
      const char* named;
    } hiddens[] = {{"\u200b", "U+200B"}, {"\u200d", "U+200D"}, {"\ufeff", "U+FEFF"},        {"\ufe0f", "U+FE0F"},
                   {"\u202e", "U+202E"}, {"\x07", "U+0007"},   {"\xff", "UTF-8でない文字"}, {"\U000e0041", "U+E0041"}};
    for (const auto& [hidden, named] : hiddens) {
      SCOPED_TRACE(fmt::format("{} {}", c.path, hidden));
      Pairs fields = c.fields;
      for (auto& [name, value] : fields) {
        if (value == "X") value = fmt::format("アル{}ト", hidden);
      }
      const Value answer = client.Post(c.path, fields);
      ASSERT_FALSE(answer["_errors"].IsNull());
      EXPECT_EQ(answer["_errors"].Items().at(0).Text(), fmt::format("使用できない文字（{}）が含まれています。", named));
      for (const Row& row : server.World()[c.table].All()) {
        EXPECT_EQ(row[c.column].Text().find(fmt::format("アル{}ト", hidden)), std::string::npos);
      }
    }
  }
  EXPECT_TRUE(client.Post("my/update_caption", {{"caption", "アルト\nです"}})["_errors"].IsNull());
}

// The selector after an emoji and the joiner between two are parts of the emoji that phone keyboards type: such a text
// is taken whole. Beside anything else, or at the end, they are still hidden characters.
TEST_F(RoutesTest, AnEmojisSelectorsAndJoinersArePartsOfIt) {
  for (const char* taken :
       {"ハート❤️", "家族👨‍👩‍👧", "旗🇯🇵", "目👁️‍🗨️", "数1️⃣", "手👋🏽", "©️ ↔️"}) {
    SCOPED_TRACE(taken);
    EXPECT_TRUE(client.Post("my_guilds/message", {{"text", taken}})["_errors"].IsNull());
    EXPECT_TRUE(server["guild_messages"].FindBy({{"text", taken}}));
  }
  const struct {
    const char* text;
    const char* named;
  } refused[] = {{"ア\u200d😀", "U+200D"}, {"😀\u200d", "U+200D"}, {"😀\u200dア", "U+200D"},
                 {"ア\ufe0f", "U+FE0F"},   {"\ufe0f😀", "U+FE0F"}, {"😀\u200d\u200d😀", "U+200D"}};
  for (const auto& [text, named] : refused) {
    SCOPED_TRACE(text);
    const Value answer = client.Post("my_guilds/message", {{"text", text}});
    ASSERT_FALSE(answer["_errors"].IsNull());
    EXPECT_EQ(answer["_errors"].Items().at(0).Text(), fmt::format("使用できない文字（{}）が含まれています。", named));
  }
}

// Blanks at a name's ends, full-width ones too, are not drawn: a name keeps none, and one of blanks alone is refused.
TEST_F(RoutesTest, ANameKeepsNoBlankAtItsEnds) {
  const auto label = [&] {
    return server["guilds"].At((*server["guild_users"].FindBy({{"user_id", 1}}))["guild_id"])["label"];
  };
  EXPECT_TRUE(client.Post("guilds/update_label", {{"text", "\u3000 アルト\u00a0\u3000"}})["_errors"].IsNull());
  EXPECT_EQ(label(), "アルト");
  EXPECT_FALSE(client.Post("guilds/update_label", {{"text", "\u3000\u3000"}})["_errors"].IsNull());
  EXPECT_EQ(label(), "アルト");
}

TEST_F(RoutesTest, FollowsKeepToLimitsAndBlocks) {
  // The message names the player as typed, in the dialog's colour mark-up.
  server["users"].At(4)["label"] = "[ff0000]赤";
  EXPECT_EQ(client.Post("friends/follow", {{"user_id", "4"}, {"silent", "0"}})["_messages"].Items().at(0).Text(),
            "[[]ff0000]赤をフォローしました。");
  EXPECT_EQ(server["user_favs"].Count({{"user_id", 4}, {"fav_user_id", 1}, {"mutual", true}}), 1);
  EXPECT_EQ(client.Post("friends/follow", {{"user_id", "28"}, {"silent", "0"}})["_error_code"], 100);
  server["global_settings"].First()["max_follow"] = 1;
  EXPECT_EQ(client.Post("friends/follow", {{"user_id", "5"}, {"silent", "0"}})["_error_code"], 1);

  client.Post("users/block_user", {{"target_user_id", "4"}});
  EXPECT_THAT(client.Post("users/hello", {{"user_id", "4"}})["_errors"].Items().at(0).Text(),
              testing::HasSubstr("ブロック中"));
  const Value followers = client.Post(
      "friends/followers", {{"page", "1"}, {"sort_type", "2"}, {"direction_type", "1"}, {"without_following", "1"}});
  EXPECT_EQ(followers["total_count"], 3);
}

// A bingo panel that play clears leaves its reward waiting, which the home's footer counts, until the board's update
// pays it into the present box with the panels that were waiting before.
TEST(BingoRoutesTest, APanelClearedByPlayWaitsForTheBoardToPayIt) {
  TestServer server({.scenario = "bingo"});
  PlainClient client{server};
  AdvanceMissions(server.World(), 1, MissionKind::Powerup);
  EXPECT_EQ(server["user_missions"].Count({{"user_id", 1}, {"mission_id", 200102}}), 0);
  EXPECT_EQ(server["user_mission_rewards"].Count({{"user_id", 1}, {"mission_id", 200102}}), 1);
  const std::int64_t presents = server["presents"].Count({{"user_id", 1}});
  const Value boards = client.Post("bingo_missions/update")["boards"];
  ASSERT_EQ(boards.Items().size(), 1u);
  std::vector<std::int64_t> panels;
  for (const Value& panel : boards.Items().front()["panel"].Items()) panels.push_back(panel.Int());
  EXPECT_THAT(panels, testing::ElementsAre(2, 4, 7));
  EXPECT_EQ(server["presents"].Count({{"user_id", 1}}), presents + 3 + 1) << "three panels and the left column's line";
  EXPECT_EQ(server["user_mission_rewards"].Count({{"user_id", 1}}), 1) << "a rookie mission's is no board's to pay";
}

TEST_F(RoutesTest, AGreetingEarnsPointsOnceADay) {
  const std::int64_t before = AmountOf(server.World(), 1, item::kGachap);
  const std::int64_t theirsBefore = AmountOf(server.World(), 2, item::kGachap);
  const Value hello = client.Post("users/hello", {{"user_id", "2"}});
  EXPECT_EQ(hello["hello"]["from_user_gachap"], 10);
  ASSERT_EQ(hello["not_yet_comments"].Int(), 1);
  client.Post("users/post_message_all", {{"to_user_ids[]", "2"}, {"text", "やあ"}});
  EXPECT_EQ(client.Post("users/hello", {{"user_id", "2"}})["not_yet_comments"].Int(), 0);
  // The greeting popup promises the greeter twice the comment's points, and the greeted player the points once.
  const std::int64_t comment = hello["comment_gachap"].Int();
  EXPECT_EQ(AmountOf(server.World(), 1, item::kGachap), before + 10 + comment * 2);
  EXPECT_EQ(AmountOf(server.World(), 2, item::kGachap), theirsBefore + 10 + comment);

  const Value user = client.Post("users/show", {{"user_id", "2"}})["user"];
  EXPECT_EQ(user["user_messages_from_guild_member"].Items().at(0)["from_user"]["label"], "アルト");
  EXPECT_EQ(user["guild_user"]["guild"]["label"], "暁の旅団");
  EXPECT_TRUE(user["guild_user"]["guild"]["secret"].IsNull());
}

// The day's free powder is given as often as the day allows, once for a player past his first days, and again the
// next day.
TEST_F(RoutesTest, TheFreePowderIsGivenOnceADay) {
  Row& me = server["users"].At(1);
  me.Set({{"is_rookie", false}, {"free_powder_used_count", 0}, {"free_powder_used_at", nullptr}});
  server["free_powder_campaigns"].EraseWhere({});
  EXPECT_TRUE(client.Post("home/use_free_powder")["_errors"].Items().empty());
  EXPECT_EQ(client.Post("home/use_free_powder")["_errors"].Items().size(), 1U) << "a second free use the same day";
  EXPECT_EQ(me["free_powder_used_count"].Int(), 1);
  me["free_powder_used_at"] = server.World().Now() - kDay;
  EXPECT_TRUE(client.Post("home/use_free_powder")["_errors"].Items().empty()) << "the next day";
  EXPECT_EQ(me["free_powder_used_count"].Int(), 1);
}

// Cost points are given out only from those the player holds: more than he holds, in one ceiling or over all four,
// or a ceiling taken down to pay for another, is refused and changes nothing; what he holds may all be given.
TEST_F(RoutesTest, CostPointsAreGivenOutOnlyFromThoseHeld) {
  Row& me = server["users"].At(1);
  me["up_cost"] = 3;
  const char* const columns[] = {"max_deck_cost", "max_deck_cost_beast", "max_deck_cost_sub_beast", "max_skill_cost"};
  const auto held = [&] {
    std::string text = std::to_string(me["up_cost"].Int());
    for (const char* column : columns) text += " " + std::to_string(me[column].Int());
    return text;
  };
  const auto form = [](const char* card, const char* beast, const char* sub, const char* skill) {
    return Pairs{
        {"card_deck_cost", card}, {"beast_deck_cost", beast}, {"sub_beast_deck_cost", sub}, {"skill_deck_cost", skill}};
  };
  const std::int64_t card = me["max_deck_cost"].Int(), skill = me["max_skill_cost"].Int();
  const std::string before = held();
  for (const Pairs& refused : {form("4", "0", "0", "0"), form("0", "0", "0", "4"), form("2", "1", "1", "0"),
                               form("-1", "4", "0", "0"), form("0", "0", "-2", "1")}) {
    SCOPED_TRACE(
        fmt::format("{} {} {} {}", refused[0].second, refused[1].second, refused[2].second, refused[3].second));
    const Value answer = client.Post("my/cost_up", refused);
    ASSERT_EQ(answer["_errors"].Items().size(), 1U);
    EXPECT_EQ(answer["_errors"].Items().at(0).Text(), "ふりわけPが足りません。");
    EXPECT_EQ(held(), before);
  }
  EXPECT_TRUE(client.Post("my/cost_up", form("1", "0", "0", "2"))["_errors"].Items().empty());
  EXPECT_EQ(me["up_cost"].Int(), 0);
  EXPECT_EQ(me["max_deck_cost"].Int(), card + 1);
  EXPECT_EQ(me["max_skill_cost"].Int(), skill + 2);
}

TEST_F(RoutesTest, APlayerWhoPlaysDoesNotAgeInHisGuildsMemberList) {
  const auto ownRow = [&] {
    const Value answer = client.Post("guilds/show", {});
    for (const Value& member : answer["guild"]["guild_users"].Items()) {
      if (member["user_id"] == 1) return member["login_at"].Int();
    }
    return std::int64_t{0};
  };
  server.SetNow(TestServer::START + 1);
  client.Post("guilds/show", {});
  server.SetNow(TestServer::START + 10 * 60);
  client.Post("guilds/show", {});
  EXPECT_EQ(ownRow(), TestServer::START + 10 * 60) << "a call ten minutes on counts as an access";
  const Value version = server["users"].At(1)["access_at"];
  server.SetNow(TestServer::START + 20 * 60);
  ownRow();
  EXPECT_EQ(server["users"].At(1)["access_at"], version) << "the player's own record, which the client holds, stays";
}

// A level that the player gains is his guild's too: his row among its members, and its average on the search, follow
// him, as a newcomer who joined before his first gains were sent is no longer counted at the level he joined at.
TEST_F(RoutesTest, ALevelGainedCountsInTheGuildsAverage) {
  World& world = server.World();
  const Value guildId = (*MembershipOf(world, 1))["guild_id"];
  world["guild_searches"].FindOrInsert({{"guild_id", guildId}});
  RefreshGuildSearch(world, guildId);
  const auto average = [&] { return (*world["guild_searches"].FindBy({{"guild_id", guildId}}))["avg_level"].Int(); };
  const std::int64_t before = average();
  ASSERT_GT(GrantExp(world, 1, 2'000'000), 0);
  EXPECT_EQ((*MembershipOf(world, 1))["level"], world["users"].At(1)["level"]);
  std::int64_t levels = 0;
  const Rows members = world["guild_users"].Where({{"guild_id", guildId}});
  for (const Row& member : members) levels += world["users"].At(member["user_id"])["level"].Int();
  EXPECT_EQ(average(), levels / std::ssize(members));
  EXPECT_GT(average(), before);
}

// A new player's game started again in the middle of the field's lesson plays it again from its first slime: until
// the tutorial is over, the server pays no more than the lesson's sixteen, and the player who has finished it is
// paid for every slime.
TEST_F(RoutesTest, ALessonPlayedAgainIsNotPaidTwice) {
  World& world = server.World();
  Row& me = server.Me();
  me.Set({{"tutorial_finished_at", nullptr}, {"slime_p", 0}});
  const auto gain = [&](int slimes) {
    const std::string each = std::to_string(10 * slimes);
    client.Post("home/get_items",
                {{"slime_p", std::to_string(slimes)}, {"gachap", each}, {"penny", each}, {"exp", each}});
  };
  const std::int64_t exp = me["exp"].Int(), gil = AmountOf(world, 1, item::kPenny);
  const struct {
    int slimes;
    std::int64_t counted;
  } sendings[] = {{10, 10}, {10, 16}, {16, 16}};
  for (const auto& sending : sendings) {
    SCOPED_TRACE(sending.slimes);
    gain(sending.slimes);
    EXPECT_EQ(me["slime_p"].Int(), sending.counted);
    EXPECT_EQ(me["exp"].Int() - exp, 10 * sending.counted);
    EXPECT_EQ(AmountOf(world, 1, item::kPenny) - gil, 10 * sending.counted);
  }
  me["tutorial_finished_at"] = world.Now();
  gain(3);
  EXPECT_EQ(me["slime_p"].Int(), 19);
  EXPECT_EQ(AmountOf(world, 1, item::kPenny) - gil, 190);
}

// The guild page counts the members that it lists, also in a world that gives a guild members of its own.
TEST(GuildPageRouteTest, TheGuildPageCountsTheMembersItLists) {
  TestServer server({.scenario = "guild_battle_running"});
  PlainClient client{server};
  const Value guild = client.Post("guilds/show", {})["guild"];
  EXPECT_EQ(guild["guild_users"].Items().size(), 10u);
  EXPECT_EQ(guild["users_count"], 10);
}

// Every guild that a world shows, as a battle's opponent, a ranking's row or a search's, opens its page: a request that
// the server cannot answer sends the player back to the title.
TEST(GuildPageRouteTest, EveryGuildOfEveryWorldOpensItsPage) {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "world" / "scenarios";
  for (const auto& scenario : std::filesystem::directory_iterator(folder)) {
    TestServer server({.scenario = scenario.path().filename().string()});
    server.PauseActors();
    PlainClient client{server};
    for (const Row& guild : server["guilds"].All()) {
      const Value answer = client.Post("guilds/show", {{"guild_id", guild["id"].Text()}});
      EXPECT_FALSE(answer["guild"].IsNull()) << scenario.path().filename() << ": guild " << guild["id"].Text();
    }
  }
}

TEST_F(RoutesTest, APlayerWhoNeverFoughtHasARecordOfNoughts) {
  server["user_summaries"].EraseWhere({{"user_id", 4}});
  const Value summary = client.Post("users/user_summary", {{"user_id", "4"}});
  EXPECT_TRUE(summary["_errors"].IsNull());
  EXPECT_EQ(summary["user_summary"]["user_id"], 4);
  EXPECT_EQ(summary["user_summary"]["attend_count"], 0);
  EXPECT_FALSE(client.Post("users/user_summary", {{"user_id", "999999"}})["_errors"].IsNull());
}

// The server's choice of feeds takes the least rare first, and no more than bring the base to its level's cap: a base
// one feed short of it is given one orb, where twenty were chosen up to UR; a base at its cap is given feeds for their
// skills, up to the limit.
TEST_F(RoutesTest, TheChosenFeedsAreTheLeastRareThatTheBaseNeeds) {
  Pairs form{{"user_card_id", "5"}, {"limit", "20"}, {"level1_only", "0"}};
  for (const char* flag : {"has_front_skill", "has_back_skill", "has_reactive_skill", "include_evolved",
                           "include_none_skill", "rarity_n", "rarity_r", "rarity_sr", "rarity_ur", "rarity_lg"}) {
    form.emplace_back(flag, "1");
  }
  Row& base = server["user_cards"].At(5);
  const std::int64_t cap = base["max_level_exp"].Int();
  const auto choose = [&](std::int64_t exp) {
    base["exp"] = exp;
    std::vector<const Row*> chosen;
    const Value answer = client.Post("cards/feed_select2", form);
    for (const Value& id : answer["selected_user_card_ids"].Items()) {
      chosen.push_back(&server["user_cards"].At(id.Int()));
    }
    return chosen;
  };
  const auto rarities = [](const std::vector<const Row*>& feeds) {
    std::vector<std::int64_t> read;
    for (const Row* feed : feeds) read.push_back((*feed)["rarity"].Int());
    return read;
  };

  const std::vector<const Row*> capped = choose(cap);
  ASSERT_EQ(capped.size(), 20u);
  EXPECT_TRUE(std::ranges::is_sorted(rarities(capped)));
  EXPECT_EQ((*capped[0])["rarity"], 1);

  const std::vector<const Row*> oneShort = choose(cap - 1);
  ASSERT_EQ(oneShort.size(), 1u);
  EXPECT_EQ(oneShort[0], capped[0]);

  // Three feeds' worth short of the cap: those three, and none after them.
  std::int64_t three = 0;
  for (int i = 0; i < 3; ++i) three += (*capped[i])["powerup_exp"].Int();
  EXPECT_EQ(choose(cap - three), std::vector(capped.begin(), capped.begin() + 3));
  EXPECT_EQ(choose(cap - three - 1).size(), 4u);
}

TEST_F(RoutesTest, AReceiptIsCreditedOnceHoweverOftenItComes) {
  const Pairs receipt{{"receipt", R"({"orderId":"GPA.1","productId":"olvane.gem.5","purchaseState":0})"},
                      {"transaction_id", "signature-1"},
                      {"client_ios_purchase_lib", "olvane_billing"}};
  const std::int64_t before = AmountOf(server.World(), 1, item::kJewel);
  for (int sent = 0; sent < 2; ++sent) EXPECT_TRUE(client.Post("purchases/verify", receipt)["_errors"].IsNull());
  EXPECT_EQ(AmountOf(server.World(), 1, item::kJewel), before + 5);
  EXPECT_EQ(client.Post("purchases/transactions")["transaction_ids"].Items().size(), 1u);

  for (const char* unreadable : {"{\"Payl", R"({"productId":"olvane.gem.unknown"})", R"({"productId":5})"}) {
    EXPECT_FALSE(client
                     .Post("purchases/verify", {{"receipt", unreadable},
                                                {"transaction_id", unreadable},
                                                {"client_ios_purchase_lib", "olvane_billing"}})["_errors"]
                     .IsNull())
        << unreadable;
  }
  EXPECT_EQ(AmountOf(server.World(), 1, item::kJewel), before + 5);
}

}  // namespace
}  // namespace olvane::server
