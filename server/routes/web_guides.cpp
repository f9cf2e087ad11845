#include <fmt/format.h>

#include <algorithm>

#include "server/dragon_battles.h"
#include "server/gacha_draws.h"
#include "server/gacha_duel.h"
#include "server/king_sim.h"
#include "server/players.h"
#include "server/rewards.h"
#include "server/route.h"
#include "server/text.h"
#include "server/web_pages.h"

namespace olvane::server {
namespace {

constexpr int kRankingLength = 20;
constexpr int kNormal = 1, kRare = 2, kSuperRare = 3, kUltraRare = 4, kLegend = 5;

Row DescribeArticle(const Row& article) {
  Row described = article.With({{"date", FormatTime(article["published_at"].Int(), "%Y/%m/%d")}});
  const std::string body = article["body"].Text();
  for (const std::string_view paragraph : Split(body, '\n')) described["paragraphs"].Add(std::string(paragraph));
  return described;
}

// A score is written with its digits grouped, as an amount; a rating, as the game writes it everywhere, with its digits
// alone.
enum class Written { Grouped, Plain };

// `rank` is the entrant's place where the ranking keeps one of its own; else the place in the list.
void AddRank(Request& request, const Row& entrant, const Value& score, bool isMine, std::int64_t rank = 0,
             Written written = Written::Grouped) {
  Value& ranking = request.answer["ranking"];
  ranking.Add(Row{{"rank", rank > 0 ? rank : std::ssize(ranking.Items()) + 1},
                  {"id", entrant.Id()},
                  {"label", entrant["label"]},
                  {"score", written == Written::Plain ? std::to_string(score.Int()) : WithCommas(score.Int())},
                  {"mine", isMine}});
}

void RankGuilds(Request& request, std::string_view column, const char* measure) {
  World& world = request.world;
  request.answer["measure"] = measure;
  for (const Row& rating : world["guild_ratings"].All().SortByDescending(column).Slice(0, kRankingLength)) {
    const Row* guild = world["guilds"].Find(rating["guild_id"]);
    if (!guild) continue;
    const bool isMine = world["guild_users"].Count({{"guild_id", guild->Id()}, {"user_id", request.userId}}) > 0;
    AddRank(request, *guild, rating[column], isMine);
  }
}

// Every guild whose rating shows, by its rating, at the place that its own page gives it: one below the guilds rated
// higher, among all of the world's.
void RankRatings(Request& request) {
  World& world = request.world;
  request.answer["measure"] = "レーティング";
  Rows rated;
  for (Row& guild : world["guilds"].All().SortByDescending("rating")) {
    if (!guild["apply_dummy_rating"].Bool()) rated.push_back(guild);
  }
  for (std::size_t at = 0; at < rated.size() && at < static_cast<std::size_t>(kRankingLength); ++at) {
    const Row& guild = rated[at];
    const auto above =
        std::ranges::count_if(rated, [&](const Row& other) { return other["rating"].Int() > guild["rating"].Int(); });
    const bool isMine = world["guild_users"].Count({{"guild_id", guild.Id()}, {"user_id", request.userId}}) > 0;
    AddRank(request, guild, guild["rating"], isMine, above + 1, Written::Plain);
  }
}

// The first forms of those rarities, the rarest first. `key` names a unit of that table in a link.
void ListUnits(Request& request, std::string_view table, const char* key, int lowest, int highest) {
  for (const Row& unit : request.world[table].Where({{"evol_step", 1}}).SortByDescending("rarity")) {
    const std::int64_t rarity = unit["rarity"].Int();
    if (rarity < lowest || rarity > highest) continue;
    request.answer["units"].Add(unit.Only({"id", "label"})
                                    .With({{"cost", WithCommas(unit["cost"].Int())},
                                           {"key", key},
                                           {"rarity", RarityName(rarity)},
                                           {"rarity_class", RarityTag(rarity)},
                                           {"picture", UnitPicture(unit)}}));
  }
}

// The gachas of a tab, each with the way to its confirmation page, which shows the cost and the balance before the
// message "gacha" draws: whatever pays for it, points and swords as much as jewels, nothing is spent by a first tap.
void ListGachas(Request& request, std::string_view column, std::string_view value) {
  World& world = request.world;
  for (const Row& gacha : world["gachas"].Where({{std::string(column), std::string(value)}}).SortBy("sort_order")) {
    if (!IsOnSale(world, gacha)) continue;
    // A page of its own keeps itself in the ways on, so that they lead back to it.
    const std::string confirm =
        fmt::format("gacha_id={}{}", gacha.Id(), column == "_page" ? fmt::format("&from={}", value) : "");
    Row listed = gacha.Only({"id", "label", "description"})
                     .With({{"price", PriceOf(world, gacha)},
                            {"lot_count", std::max<std::int64_t>(1, gacha["lot_count"].Int())},
                            {"held", WithCommas(AmountOf(world, request.userId, gacha["pay_item_id"].Int()))},
                            {"caption", DrawCaption(gacha)},
                            {"confirm_url", PageUrl(request, "gachas/confirm", confirm)},
                            {"confirm_skipped_url", PageUrl(request, "gachas/confirm", confirm + "&skipped=true")},
                            {"rates_url", PageUrl(request, "gachas/rates", confirm)},
                            // A duel that goes on is played to its end before another is drawn: its gacha leads back
                            // into it, the only way in after the game was closed between two turns.
                            {"duel_goes_on", gacha["_variant"] == "duel_gacha" && OpenDuel(request) != nullptr}});
    // A turn whose result the game was closed before offers it, the duel over or not.
    const Row* unseen = UnseenDuelResult(world, request.userId);
    if (unseen && (*unseen)["gacha_id"].Int() == gacha.Id())
      listed["duel_result_url"] = PageUrl(request, "gachas/result", fmt::format("draw_id={}", unseen->Id()));
    request.answer["gachas"].Add(listed);
  }
}

// The gachas whose `column` holds `value`: those of a tab, or of a page of their own.
void ShowLineup(Request& request, const char* title, const char* lead, int lowest, int highest,
                std::string_view tab = "", std::string_view column = "_tab") {
  request.page = "gachas/lineup";
  request.answer.Set({{"title", title}, {"lead", lead}, {"banner", lowest == kNormal ? "gacha_normal" : "gacha_rare"}});
  if (!tab.empty()) ListGachas(request, column, tab);
  ListUnits(request, "cards", "card_id", lowest, highest);
}

}  // namespace

PAGE("news/index") { answer["news"] = world["web_news"].All().SortByDescending("published_at").Map(DescribeArticle); }
PAGE("news/show") { answer.Set(DescribeArticle(world["web_news"].At(request.Int("id")))); }

PAGE("lessons/battle_rule1") {
  ShowTabs(request, {{"base", "基本"}, {"van", "前衛"}, {"rear", "後衛"}, {"dragon", "ドラゴン"}});
}
PAGE("lessons/battle_rule2") { ShowTabs(request, {{"tactics", "作戦"}, {"com", "コンボ"}}); }

PAGE("dragon_boost/index") { answer["boosts"] = world["boosts"].All(); }
PAGE("dragon_battles/recommended_dragons") { ListUnits(request, "beasts", "beast_id", kSuperRare, kUltraRare); }
PAGE("dragon_battles/index") {
  // The way to the map while a hunt is held; out of a term the page says there is none, where the map's answer would.
  const Time now = world.Now();
  const bool active = world["dragon_battle_settings"].Count() > 0 &&
                      world["dragon_battle_settings"].First()["dragon_battle_active"].Bool();
  answer["held"] = active && !world["dragon_battle_terms"]
                                  .All()
                                  .Filter([now](const Row& term) {
                                    return (term["start_at"].IsNull() || term["start_at"].Int() <= now) &&
                                           (term["end_at"].IsNull() || now < term["end_at"].Int());
                                  })
                                  .empty();
  // The guerrillas out now, with what is left of each, and those to come; one that has ended is no longer told of.
  for (const Row& guerrilla : world["dragon_battle_guerrillas"].All().SortBy("start_at")) {
    if (guerrilla["start_at"].IsNull() || guerrilla["end_at"].IsNull() || guerrilla["end_at"].Int() <= now) continue;
    const Row* dragon = world["dragons"].Find(guerrilla["dragon_id"]);
    const Row* beast = dragon != nullptr ? world["beasts"].Find((*dragon)["origin_beast_id"]) : nullptr;
    const Row* map = world["dragon_battle_maps"].Find(guerrilla["dragon_battle_map_id"]);
    const bool running = guerrilla["start_at"].Int() < now;
    const Time start = guerrilla["start_at"].Int();
    const Time end = guerrilla["end_at"].Int();
    const bool sameDay = FormatTime(start, "%m/%d") == FormatTime(end, "%m/%d");
    Row shown{{"term", FormatTime(start, "%m/%d %H:%M") + "〜" + FormatTime(end, sameDay ? "%H:%M" : "%m/%d %H:%M")},
              {"dragon", beast != nullptr ? (*beast)["label"] : Value("")},
              {"map", map != nullptr ? (*map)["label"] : Value("")},
              {"amount", guerrilla["amount"]}};
    if (running) shown["left"] = GuerrillaLeft(guerrilla);
    answer[running ? "guerrillas_out" : "guerrillas"].Add(std::move(shown));
    answer[running ? "any_out" : "any_to_come"] = true;
  }
}

// The guild's operations page, which opens at the tactics that the leader wrote for the battles.
PAGE("guilds/index") {
  const Row* member = MembershipOf(world, request.userId);
  if (!member) return;
  const Row* guild = world["guilds"].Find((*member)["guild_id"]);
  const std::string tactics = guild ? (*guild)["tactics"].Text() : std::string();
  for (const std::string_view line : Split(tactics, '\n')) {
    if (!line.empty()) answer["tactics"].Add(std::string(line));
  }
  answer["no_tactics"] = answer["tactics"].Items().empty();
}

PAGE("guilds/rating_rankings") { RankRatings(request); }
PAGE("guild_ranking_battle/index") { RankGuilds(request, "total_battle_p", "バトルP"); }
// The union battle's own standings, by the ranks that its rewards are paid by, beside the points that those ranks
// follow: a guild's battle points are no measure of its place.
PAGE("guild_region_battle/ranking/show") {
  answer["measure"] = "獲得ポイント";
  const Rows ranked = world["guild_region_battle_guild_scores"]
                          .All()
                          .Filter([](const Row& score) { return score["rank"].Int() > 0; })
                          .SortBy("rank")
                          .Slice(0, kRankingLength);
  for (const Row& score : ranked) {
    const Row* guild = world["guilds"].Find(score["guild_id"]);
    if (!guild) continue;
    const bool isMine = world["guild_users"].Count({{"guild_id", guild->Id()}, {"user_id", request.userId}}) > 0;
    AddRank(request, *guild, score["point"], isMine, score["rank"].Int());
  }
  // Before the first battle is tallied no guild has a place, and the page says when they come.
  answer["ranked"] = !ranked.empty();
}
PAGE("bravery_ranking/index") {
  answer["measure"] = "総戦力";
  for (const Row& user : world["users"].All().SortByDescending("atk_dfn_sum").Slice(0, kRankingLength)) {
    AddRank(request, user, user["atk_dfn_sum"], user.Id() == request.userId);
  }
}

// The king term's page: what the guild's last battle against the king came to, and the player's share of it.
PAGE("guild_battle_event_king/index") {
  const Row* member = MembershipOf(world, request.userId);
  if (!member) return;
  const Row last = king::LastResultOf(world, (*member)["guild_id"], request.userId);
  if (last.Columns().empty()) return;
  answer["result"] = Row{{"battle_id", last["guild_battle_id"]},
                         {"king", last["king"]},
                         {"date", FormatTime(last["start_at"].Int(), "%m/%d %H:%M")},
                         {"levels", last["levels"]},
                         {"level_reached", last["level_reached"]},
                         {"damage", WithCommas(last["damage"].Int())},
                         {"joined", last["joined"]},
                         {"my_damage", WithCommas(last["my_damage"].Int())},
                         {"my_meteors", last["my_meteors"]},
                         {"has_meteors", last["my_meteors"].Int() > 0},
                         {"scales", WithCommas(last["scales"].Int())}};
}

PAGE("gachas/index") {
  const std::size_t tab = ShowTabs(request, {{"rare", "レア"}, {"gachaken", "ガチャ剣"}, {"normal", "ノーマル"}});
  if (tab == 0) {
    ShowLineup(request, "レアガチャ", "ジェムで引けるガチャです。R以上のオーブが登場します。", kRare, kLegend, "rare");
  }
  if (tab == 1) ShowLineup(request, "ガチャ剣", "ガチャ剣を1本使って引けるガチャです。", kRare, kUltraRare, "gachaken");
  if (tab == 2) ShowLineup(request, "ノーマルガチャ", "ためたガチャPで引けるガチャです。", kNormal, kRare, "normal");
}
PAGE("gachas/festival") {
  ShowLineup(request, "星まつりガチャ", "星まつりの期間だけ引けるガチャです。UR以上のオーブが1体は必ず出ます。", kRare,
             kLegend, "festival", "_page");
  answer["banner"] = "gacha_festival";
}
PAGE("gachas/step_up") {
  ShowLineup(request, "ステップアップガチャ", "引くたびにステップが進み、特典が豪華になります。", kSuperRare, kLegend);
}
PAGE("gachas/dream") {
  ShowLineup(request, "ドリームガチャ", "あこがれの英雄に出会えるガチャです。", kUltraRare, kLegend);
}
PAGE("gachas/box") {
  ShowLineup(request, "ボックスガチャ", "箱の中身は、引くたびに減っていきます。", kRare, kUltraRare);
}
PAGE("gachas/panel") { ShowLineup(request, "パネルガチャ", "パネルを開いて、列をそろえましょう。", kRare, kUltraRare); }

}  // namespace olvane::server
