#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>

#include "server/dragon_battles.h"
#include "tests/server/plain_client.h"

namespace olvane::server {
namespace {

using testing::HasSubstr;
using testing::Not;

class GachaPagesTest : public testing::Test {
 protected:
  std::string Page(const std::string& path) {
    const PlainClient::Response page = client.Get(fmt::format("web/{}&@={}", path, client.key));
    EXPECT_EQ(page.status, 200) << path;
    return page.body;
  }

  // The rarity tags of a page, from the top down.
  static std::vector<std::string> Tags(const std::string& html) {
    std::vector<std::string> tags;
    const std::regex tag(R"re(<span class="tag (\w+)">)re");
    for (auto at = std::sregex_iterator(html.begin(), html.end(), tag); at != std::sregex_iterator(); ++at) {
      tags.push_back((*at)[1]);
    }
    return tags;
  }

  static int Rank(const std::string& tag) {
    const std::vector<std::string> order{"n", "r", "sr", "ur", "lg"};
    return static_cast<int>(std::find(order.begin(), order.end(), tag) - order.begin());
  }

  std::string LabelOf(const Value& unitId) {
    const Row* unit = server["cards"].Find(unitId);
    return (unit ? *unit : server["beasts"].At(unitId))["label"].Text();
  }

  TestServer server;
  PlainClient client{server};
};

TEST_F(GachaPagesTest, AResultListsTheUnitsRarestFirstEachRarityInItsColour) {
  client.Post("gachas/lots", {{"gacha_id", "2"}});
  const std::vector<std::string> tags = Tags(Page("gachas/result?draw_id=1"));
  ASSERT_EQ(tags.size(), 10u);
  EXPECT_TRUE(std::is_sorted(tags.begin(), tags.end(), [](auto& a, auto& b) { return Rank(a) > Rank(b); }));
  EXPECT_GT(Rank(tags.front()), Rank(tags.back())) << "a draw of ten makes sure of one SR";
}

TEST_F(GachaPagesTest, ADuelsResultListsTheUnitsDrawnAndTheEnemiesBeaten) {
  const Value drawn = client.Post("gachas/lots", {{"gacha_id", "3"}});
  server["gacha_duels"].First()["enemy_units"] = [&] {
    List enemies;
    for (const Value& enemy : server["gacha_duels"].First()["enemy_units"].Items()) {
      enemies.push_back(enemy.Fields().With({{"hp", 1}}));
    }
    // The first orb of all, beaten, joins as an orb.
    enemies.front() = enemies.front().Fields().With({{"card_id", 1}, {"beast_id", 0}, {"kind", "card"}});
    return enemies;
  }();
  const std::string url = client.Post("gachas/duel_attack")["url"].Text();
  const std::string page = Page(url.substr(url.find("gachas/result")));
  EXPECT_THAT(page, HasSubstr("5体の仲間が加わりました"));
  EXPECT_THAT(page, HasSubstr("見習い剣士ピノ"));
  for (const Value& lot : drawn["lots"].Items()) EXPECT_THAT(page, HasSubstr(LabelOf(lot["unit_id"])));
  const server::Row& turn = server["gacha_draws"].All().back();
  ASSERT_FALSE(turn["units"].Items().empty());
  for (const Value& beaten : turn["units"].Items()) EXPECT_THAT(page, HasSubstr(LabelOf(beaten)));
  EXPECT_EQ(Tags(page).size(), 5 + turn["units"].Items().size());

  // The duel goes on for free; its next result shows the same five as drawn, not as joining again.
  client.Get(fmt::format("gachas/duel_restart?&@={}", client.key));
  const std::string next = client.Post("gachas/duel_attack")["url"].Text();
  const std::string later = Page(next.substr(next.find("gachas/result")));
  EXPECT_THAT(later, Not(HasSubstr("5体の仲間が加わりました")));
  EXPECT_THAT(later, HasSubstr("決闘ガチャで引いた5体"));
  for (const Value& lot : drawn["lots"].Items()) EXPECT_THAT(later, HasSubstr(LabelOf(lot["unit_id"])));
  EXPECT_THAT(Page(url.substr(url.find("gachas/result"))), HasSubstr("5体の仲間が加わりました"));
}

// A duel left between two turns (the game closed on 「決闘はつづく…」) is taken up from its gacha in the list, which
// offers no other draw of it until the duel ends.
TEST_F(GachaPagesTest, TheListLeadsBackIntoADuelThatGoesOn) {
  EXPECT_THAT(Page("gachas/index?tab=rare"), Not(HasSubstr("gachas_duel_restart")));
  client.Post("gachas/lots", {{"gacha_id", "3"}});
  const std::string list = Page("gachas/index?tab=rare");
  EXPECT_THAT(list, HasSubstr(R"(href="olvane://gachas_duel_restart">決闘を続ける</a>)"));
  EXPECT_THAT(list, Not(HasSubstr("gachas/confirm?gacha_id=3&")));
  EXPECT_THAT(list, HasSubstr("gachas/confirm?gacha_id=2&")) << "the other draws stay";
}

// The list offers the result of the player's last duel turn while it is unseen: once a later duel's turns have been
// seen, an older duel's turn that the game was closed on is offered no more.
TEST_F(GachaPagesTest, TheListOffersTheLastDuelTurnsResultOnlyWhileItIsUnseen) {
  const auto offered = [&] {
    const std::string list = Page("gachas/index?tab=rare");
    const std::smatch found = [&] {
      std::smatch match;
      std::regex_search(list, match, std::regex(R"(gachas/result\?draw_id=(\d+)[^"]*">決闘の結果を見る)"));
      return match;
    }();
    return found.empty() ? 0 : std::stoi(found[1]);
  };
  const auto turn = [&] {
    const std::string url = client.Post("gachas/duel_attack")["url"].Text();
    return std::stoi(url.substr(url.find("draw_id=") + 8));
  };
  client.Post("gachas/lots", {{"gacha_id", "3"}});
  const int left = turn();
  EXPECT_EQ(offered(), left) << "a turn the game was closed on";
  Row& over = server["gacha_duels"].All().back();
  over["over"] = true;

  client.Post("gachas/lots", {{"gacha_id", "3"}});
  const int next = turn();
  EXPECT_EQ(offered(), next) << "the later duel's unseen turn";
  Page(fmt::format("gachas/result?draw_id={}", next));
  EXPECT_EQ(offered(), 0) << "the later duel's turns all seen, the older one's is not offered again";
}

TEST_F(GachaPagesTest, TheRatesPageGivesEveryOrbAndDragonWithChancesThatAddUp) {
  const std::string page = Page("gachas/rates?gacha_id=1");
  for (const char* table : {"cards", "beasts"}) {
    for (const Row& unit : server[table].Where({{"evol_step", 1}})) {
      const bool given = unit["rarity"].Int() >= 2;
      EXPECT_EQ(page.find(unit["label"].Text()) != std::string::npos, given) << unit["label"].Text();
    }
  }
  // The rarities' chances, then one a unit: each list adds up to the whole.
  const std::regex chance(R"(>(\d+\.\d\d)%<)");
  double all = 0;
  for (auto at = std::sregex_iterator(page.begin(), page.end(), chance); at != std::sregex_iterator(); ++at) {
    all += std::stod((*at)[1]);
  }
  EXPECT_NEAR(all, 200, 0.5);
  EXPECT_THAT(Page("gachas/rates?gacha_id=2"), HasSubstr("10体目"));
  EXPECT_THAT(Page("gachas/rates?gacha_id=7"), HasSubstr("ごほうびの内容"));
}

// Whatever pays for a draw, jewels, swords or points, a first tap on the line-up or on a result only opens the
// confirmation, which shows the cost and the balance; only its own button draws.
TEST_F(GachaPagesTest, EveryDrawAsksFirstAndAShortBalanceOffersThePurchase) {
  const std::string lineup = Page("gachas/index?tab=rare");
  EXPECT_THAT(lineup, HasSubstr("gachas/confirm?gacha_id=1"));
  // Each draw's price names the units it draws.
  EXPECT_THAT(lineup, HasSubstr("1回 ジェム×5"));
  EXPECT_THAT(lineup, HasSubstr("10回 ジェム×50"));
  for (const char* tab : {"rare", "gachaken", "normal"}) {
    EXPECT_THAT(Page(fmt::format("gachas/index?tab={}", tab)), Not(HasSubstr("olvane://gacha\""))) << tab;
  }
  EXPECT_THAT(Page("gachas/index?tab=normal"), HasSubstr("gachas/confirm?gacha_id=5&#38;skipped=true"));
  client.Post("gachas/lots", {{"gacha_id", "5"}});
  const std::string again = Page("gachas/result?draw_id=1");
  EXPECT_THAT(again, HasSubstr("gachas/confirm?gacha_id=5"));
  EXPECT_THAT(again, Not(HasSubstr("olvane://gacha\"")));
  // Points are earned, not bought: a short balance of them says how, and offers no shop.
  server["user_items"].AtBy({{"user_id", 1}, {"item_id", 11}})["amount"] = 150;
  const std::string points = Page("gachas/confirm?gacha_id=5");
  EXPECT_THAT(points, HasSubstr("ガチャPが50足りません。"));
  EXPECT_THAT(points, HasSubstr("スライムを倒したり"));
  EXPECT_THAT(points, Not(HasSubstr("ショップへ")));
  server["user_items"].AtBy({{"user_id", 1}, {"item_id", 31}})["amount"] = 3;
  const std::string page = Page("gachas/confirm?gacha_id=1");
  EXPECT_THAT(page, HasSubstr("ジェムが2足りません。"));
  EXPECT_THAT(page, HasSubstr("olvane://popup_purchase"));
  EXPECT_THAT(page, Not(HasSubstr("olvane://gacha")));
  server["user_items"].AtBy({{"user_id", 1}, {"item_id", 31}})["amount"] = 120;
  EXPECT_THAT(Page("gachas/confirm?gacha_id=1&skipped=true"), HasSubstr(R"(name="skipped" value="true")"));
}

// The dragon battle's page leads to the map while a hunt is held, and says there is none out of a term, where its
// マップへ led to 「開催されていません」.
TEST(DragonBattlePageTest, LeadsToTheMapOnlyWhileAHuntIsHeld) {
  for (const bool held : {false, true}) {
    TestServer server({.scenario = held ? "dragon_battle" : ""});
    PlainClient client{server};
    const PlainClient::Response page = client.Get(fmt::format("web/dragon_battles/index?&@={}", client.key));
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(page.body.find("olvane://dragon_battle_map") != std::string::npos, held) << held;
    EXPECT_EQ(page.body.find("開催されていません") != std::string::npos, !held) << held;
  }
}

// The way to the map opens at the very second that the hunt's term starts, as the hunt's own answers do, and is gone at
// the second that it ends.
TEST(DragonBattlePageTest, LeadsToTheMapFromTheTermsFirstSecondToItsLast) {
  TestServer server({.scenario = "dragon_battle"});
  PlainClient client{server};
  const Time start = server.World().Now() + 600, end = start + 3600;
  server["dragon_battle_terms"].At(1).Set({{"start_at", start}, {"end_at", end}});
  const struct {
    Time at;
    bool held;
  } moments[] = {{start - 1, false}, {start, true}, {start + 1, true}, {end - 1, true}, {end, false}, {end + 1, false}};
  for (const auto& [at, held] : moments) {
    server.SetNow(at);
    const std::string body = client.Get(fmt::format("web/dragon_battles/index?&@={}", client.key)).body;
    EXPECT_EQ(body.find("olvane://dragon_battle_map") != std::string::npos, held) << at - start;
    EXPECT_EQ(body.find("開催されていません") != std::string::npos, !held) << at - start;
    EXPECT_EQ(client.Post("dragon_battles/init")["_errors"].IsNull(), held) << at - start;
  }
}

// The dragon hunt's help page from its guerrilla schedule on.
std::string GuerrillaSchedule(PlainClient& client) {
  const std::string body = client.Get(fmt::format("web/dragon_battles/index?&@={}", client.key)).body;
  return body.substr(body.find("guerrilla_schedule"));
}

// The guerrilla schedule tells of the guerrilla out now with what is left of it, and of those to come; it says there
// is none only when neither is, where it said so while one ran.
TEST(DragonBattlePageTest, TheGuerrillaScheduleTellsOfTheOneOutNowAndThoseToCome) {
  TestServer server({.scenario = "dragon_battle"});
  PlainClient client{server};
  const auto schedule = [&] { return GuerrillaSchedule(client); };
  server["dragon_battle_guerrillas"].At(1)["_killed"] = 1;
  const std::string now = schedule();
  EXPECT_THAT(now, HasSubstr("出現中"));
  EXPECT_THAT(now, HasSubstr("白波の湖畔"));
  EXPECT_THAT(now, HasSubstr("残り 2 / 3 体"));
  EXPECT_THAT(now, Not(HasSubstr("出現の予定はありません")));
  EXPECT_THAT(now, Not(HasSubstr("これからの出現")));

  server.SetNow(server.World().Now() + 3600);
  EXPECT_THAT(schedule(), HasSubstr("出現の予定はありません"));
  server["dragon_battle_guerrillas"].At(1).Set(
      {{"start_at", server.World().Now() + 600}, {"end_at", server.World().Now() + 4200}});
  const std::string later = schedule();
  EXPECT_THAT(later, HasSubstr("これからの出現"));
  EXPECT_THAT(later, Not(HasSubstr("出現中")));
  EXPECT_THAT(later, Not(HasSubstr("出現の予定はありません")));
}

// The schedule tells a guerrilla out at the very seconds that the hunt meets it: to come up to its start, out after it,
// gone at its end; and its term within one day with the end's time alone, over midnight with the end's date too.
TEST(DragonBattlePageTest, TheGuerrillaScheduleGoesByTheSecondsThatTheHuntMeetsItAt) {
  TestServer server({.scenario = "dragon_battle"});
  PlainClient client{server};
  const auto schedule = [&] { return GuerrillaSchedule(client); };
  const Time start = server.World().Now() + 600, end = start + 3600;
  server["dragon_battle_guerrillas"].At(1).Set({{"start_at", start}, {"end_at", end}});
  const struct {
    Time at;
    bool isOut, isToCome;
  } moments[] = {{start - 1, false, true}, {start, false, true}, {start + 1, true, false},
                 {end - 1, true, false},   {end, false, false},  {end + 1, false, false}};
  for (const auto& [at, isOut, isToCome] : moments) {
    server.SetNow(at);
    const std::string shown = schedule();
    const bool met = !Guerrilla(server.World())["guerrilla_events"].Items().empty();
    EXPECT_EQ(met, isOut) << at - start;
    EXPECT_EQ(shown.find("出現中") != std::string::npos, isOut) << at - start;
    EXPECT_EQ(shown.find("これからの出現") != std::string::npos, isToCome) << at - start;
    EXPECT_EQ(shown.find("出現の予定はありません") != std::string::npos, !isOut && !isToCome) << at - start;
  }

  server.SetNow(start - 60);
  const struct {
    Time from, to;
    std::string term;
  } terms[] = {
      {start, start + 3600, FormatTime(start, "%m/%d %H:%M") + "〜" + FormatTime(start + 3600, "%H:%M")},
      {start, start + 86400, FormatTime(start, "%m/%d %H:%M") + "〜" + FormatTime(start + 86400, "%m/%d %H:%M")}};
  for (const auto& [from, to, term] : terms) {
    server["dragon_battle_guerrillas"].At(1).Set({{"start_at", from}, {"end_at", to}});
    EXPECT_THAT(schedule(), HasSubstr(std::string("　") + term + "</small>")) << term;
  }
}

}  // namespace
}  // namespace olvane::server
