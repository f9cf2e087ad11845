#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "server/gacha_draws.h"
#include "server/gacha_duel.h"
#include "server/gacha_variants.h"
#include "server/rewards.h"
#include "server/route.h"
#include "server/text.h"
#include "server/web_pages.h"

namespace olvane::server {
namespace {

Row& GachaOf(Request& request) {
  Require(request.Has("gacha_id"), "ガチャが選ばれていません。");
  Row* gacha = request.world["gachas"].Find(request.Int("gacha_id"));
  Require(gacha && IsOnSale(request.world, *gacha), "このガチャは終了しました。");
  return *gacha;
}

// The query that keeps the page a gacha's pages were opened from.
std::string WithOrigin(const std::string& origin, std::string query) {
  return origin.empty() ? query : query + "&from=" + origin;
}

// The page that the gacha's pages were opened from, at the gacha's own entry: its line-up's tab, or the page of its own
// that listed it. The first draw of the page is in view at its top, which keeps its tabs and banner in sight too.
std::string LineupUrl(Request& request, const Row& gacha, const std::string& origin) {
  const std::string column = origin.empty() ? "_tab" : "_page";
  const std::string url = origin.empty() ? PageUrl(request, "gachas/index", fmt::format("tab={}", gacha["_tab"].Text()))
                                         : PageUrl(request, "gachas/" + origin);
  const Rows listed =
      request.world["gachas"].Where({{column, gacha[column]}}).SortBy("sort_order").Filter([&](const Row& row) {
        return IsOnSale(request.world, row);
      });
  const bool isFirst = !listed.empty() && listed.front().get().Id() == gacha.Id();
  return isFirst ? url : url + fmt::format("#gacha{}", gacha.Id());
}

// The units of a draw; the last one makes sure of the gacha's promise when the others have not.
Rows DrawAll(World& world, const Row& gacha) {
  Rows drawn;
  const std::int64_t count = std::max<std::int64_t>(1, gacha["lot_count"].Int());
  const std::int64_t promise = gacha["rarity"].Int();
  bool kept = false;
  for (std::int64_t i = 0; i < count; ++i) {
    const bool isLast = i == count - 1;
    Row& unit = DrawUnit(world, gacha, isLast && !kept ? promise : 0);
    kept = kept || unit["rarity"].Int() >= promise;
    drawn.push_back(unit);
  }
  return drawn;
}

// One prize of the gacha's box in `table`, picked by how many of each are left (column `left`), taken out and given;
// null once the box is empty.
const Row* TakeFromStock(Request& request, const Row& gacha, std::string_view table, std::string_view left) {
  World& world = request.world;
  const Rows stock =
      world[table].Where({{"gacha_id", gacha.Id()}}).Filter([&](const Row& prize) { return prize[left].Int() > 0; });
  if (stock.empty()) return nullptr;
  Row& prize = world.PickWeighted(stock, left);
  prize[left] = prize[left].Int() - 1;
  Grant(world, request.userId, Row{{"item_id", prize["item_id"]}, {"amount", prize["amount"]}});
  return &prize;
}

// One bonus a draw of ten, or one for each unit of a smaller one, out of the gacha's stock; each is given at once.
// The stock goes out as it stood before the draw: the machine holds the bonuses that its cannon then shoots out, so
// the board's counts are those the draw took from.
Row DrawMagicalBonuses(Request& request, const Row& gacha) {
  World& world = request.world;
  Row magical{{"ichika_bachika", false}};
  for (const Row& bonus : world["magical_bonuses"].Where({{"gacha_id", gacha.Id()}})) {
    magical["remain_magical_bonuses"].Add(
        bonus.Only({"rank", "remain_num", "total_num", "order", "image_version_number"})
            .With({{"magical_bonus_id", bonus.Id()}}));
  }
  const std::int64_t count = std::min<std::int64_t>(10, std::max<std::int64_t>(1, gacha["lot_count"].Int()));
  for (std::int64_t i = 0; i < count; ++i) {
    const Row* bonus = TakeFromStock(request, gacha, "magical_bonuses", "remain_num");
    if (!bonus) break;
    magical["get_magical_bonuses"].Add(Row{{"bonus_id", bonus->Id()},
                                           {"rank", (*bonus)["rank"]},
                                           {"image_version_number", (*bonus)["image_version_number"]}});
  }
  return magical;
}

// A step of the darts card: the dart finds one prize of the board, which is given at once. After the last step the
// card starts again.
Row ThrowDart(Request& request, const Row& gacha) {
  constexpr std::int64_t kMaxStep = 4;
  World& world = request.world;
  Row& card = world["gacha_dart_cards"].FindOrInsert({{"user_id", request.userId}, {"gacha_id", gacha.Id()}});
  List stock = card["stock"].IsNull() ? List{} : card["stock"].Items();
  if (std::ssize(stock) >= kMaxStep) stock.clear();
  Row dart{{"premium", false}, {"max_step", kMaxStep}, {"stock_effect_ids", stock}};
  Rows board = world["gacha_group_dart_effects"].All();
  for (const Row& effect : board) {
    dart["board_effects"].Add(
        Row{{"rarity", effect["_rarity"]}, {"effect_id", effect.Id()}, {"sort_order", effect.Id()}});
  }
  const Row& hit = world.PickWeighted(board, "_weight");
  dart["hit_effect_id"] = hit.Id();
  Grant(world, request.userId, Row{{"item_id", hit["_item_id"]}, {"amount", hit["_amount"]}});
  stock.push_back(hit.Id());
  card["stock"] = stock;
  return dart;
}

// Five balls out of the wonder box, each by what is left of its kind; each prize is given at once. The box goes out as
// it stood before the draw: the presentation counts it down by the balls that come out.
Row DrawWonderBalls(Request& request, const Row& gacha) {
  World& world = request.world;
  Row wonder;
  for (const Row& prize : world["wonder_boxes"].Where({{"gacha_id", gacha.Id()}})) {
    wonder["box"].Add(
        prize.Only({"item_id", "rarity", "sort_order", "cutin_effect_rate", "limit_count", "remain_count"}));
  }
  for (std::int64_t i = 0; i < std::max<std::int64_t>(1, gacha["lot_count"].Int()); ++i) {
    const Row* prize = TakeFromStock(request, gacha, "wonder_boxes", "remain_count");
    if (!prize) break;
    wonder["hit_items"].Add(prize->Only({"item_id", "rarity"}));
  }
  return wonder;
}

void AnswerTurn(Request& request, bool isMagic) {
  Row* duel = OpenDuel(request);
  Require(duel != nullptr, "決闘はすでに終わっています。");
  Row turn = PlayTurn(request, *duel, isMagic, request.Has("with_duel_break") && request.Flag("with_duel_break"));
  const List won = turn["won"].IsNull() ? List{} : turn["won"].Items();
  const Row& gacha = request.world["gachas"].At((*duel)["gacha_id"]);
  turn["won"] = nullptr;
  request.answer["duel_gacha"] = turn;
  request.answer["url"] = RecordDraw(request, gacha, won, duel->Id());
}

// The labels of a magical draw's bonuses or of a dart's prize.
List Extras(World& world, const Value& part) {
  List labels;
  if (!part["hit_effect_id"].IsNull()) {
    labels.push_back(world["gacha_group_dart_effects"].At(part["hit_effect_id"])["label"]);
  }
  if (!part["hit_items"].IsNull()) {
    for (const Value& hit : part["hit_items"].Items()) {
      const Row* prize = world["wonder_boxes"].FindBy({{"item_id", hit["item_id"]}, {"rarity", hit["rarity"]}});
      if (prize)
        labels.push_back(
            fmt::format("{}×{}", world["items"].At(hit["item_id"])["label"].Text(), Grouped((*prize)["amount"].Int())));
    }
  }
  if (!part["get_magical_bonuses"].IsNull()) {
    for (const Value& bonus : part["get_magical_bonuses"].Items()) {
      labels.push_back(world["magical_bonuses"].At(bonus["bonus_id"])["label"]);
    }
  }
  return labels;
}

Row DescribeUnit(World& world, const Value& unitId) {
  const Row* master = world["cards"].Find(unitId);
  if (!master) master = world["beasts"].Find(unitId);
  if (!master) return Row{{"label", "？？？"}, {"rarity", ""}, {"rarity_class", "tag"}, {"order", 0}};
  const std::int64_t rarity = (*master)["rarity"].Int();
  return master->Only({"id", "label"})
      .With({{"cost", WithCommas((*master)["cost"].Int())},
             {"rarity", RarityName(rarity)},
             {"rarity_class", RarityTag(rarity)},
             {"order", rarity},
             {"picture", UnitPicture(*master)}});
}

// The rarest first, and those of one rarity in the order they were drawn.
List DescribeUnits(World& world, const List& unitIds) {
  std::vector<Row> units;
  for (const Value& unitId : unitIds) units.push_back(DescribeUnit(world, unitId));
  std::stable_sort(units.begin(), units.end(),
                   [](const Row& a, const Row& b) { return a["order"].Int() > b["order"].Int(); });
  return List(units.begin(), units.end());
}

std::string Percent(double chance) { return fmt::format("{:.2f}%", 100 * chance); }

// The rarities and units of one unit of a draw, the rarest first.
Row DescribeSlot(World& world, const Row& gacha, std::string heading, std::int64_t leastRarity) {
  auto chances = UnitChances(world, gacha, leastRarity);
  std::stable_sort(chances.begin(), chances.end(), [](const auto& a, const auto& b) {
    return (*a.first)["rarity"].Int() > (*b.first)["rarity"].Int();
  });
  Row slot{{"heading", std::move(heading)}};
  std::vector<std::pair<std::int64_t, double>> rarities;
  for (const auto& [unit, chance] : chances) {
    const std::int64_t rarity = (*unit)["rarity"].Int();
    if (rarities.empty() || rarities.back().first != rarity) rarities.emplace_back(rarity, 0.0);
    rarities.back().second += chance;
    const bool isDragon = world["cards"].Find(unit->Id()) != unit;
    slot["units"].Add(unit->Only({"label"}).With({{"cost", WithCommas((*unit)["cost"].Int())},
                                                  {"rarity", RarityName(rarity)},
                                                  {"rarity_class", RarityTag(rarity)},
                                                  {"kind", isDragon ? "ドラゴン" : "オーブ"},
                                                  {"picture", UnitPicture(*unit)},
                                                  {"chance", Percent(chance)}}));
  }
  for (const auto& [rarity, chance] : rarities) {
    slot["rarities"].Add(
        Row{{"rarity", RarityName(rarity)}, {"rarity_class", RarityTag(rarity)}, {"chance", Percent(chance)}});
  }
  return slot;
}

// What a variant gives besides its units, and how: by its weights, or out of a box that empties.
void DescribePrizes(Request& request, const Row& gacha) {
  World& world = request.world;
  const std::string variant = gacha["_variant"].IsNull() ? "" : gacha["_variant"].Text();
  const auto item = [&](const Value& itemId, const Value& amount) {
    return fmt::format("{}×{}", world["items"].At(itemId)["label"].Text(), Grouped(amount.Int()));
  };
  const auto byWeight = [&](const Rows& rows, std::string_view weight, const auto& label) {
    double total = 0;
    for (const Row& row : rows) total += row[weight].Real();
    for (const Row& row : rows) {
      request.answer["prizes"].Add(
          Row{{"label", label(row)}, {"share", Percent(total > 0 ? row[weight].Real() / total : 0)}});
    }
  };
  const auto fromBox = [&](const Rows& rows, std::string_view left, std::string_view all, const auto& label) {
    for (const Row& row : rows) {
      request.answer["prizes"].Add(
          Row{{"label", label(row)}, {"share", fmt::format("のこり {}/{}", row[left].Int(), row[all].Int())}});
    }
  };
  const Row ofGacha{{"gacha_id", gacha.Id()}};
  if (variant == "dart_gacha") {
    request.answer["prizes_note"] = "ダーツが当たるマスの割合です。";
    byWeight(world["gacha_group_dart_effects"].All(), "_weight", [&](const Row& row) { return row["label"]; });
  } else if (variant == "wonder_gacha") {
    request.answer["prizes_note"] = "福引きの玉は箱から出るたびに減り、のこりの数に応じて出ます。";
    fromBox(world["wonder_boxes"].Where(ofGacha), "remain_count", "limit_count",
            [&](const Row& row) { return item(row["item_id"], row["amount"]); });
  } else if (variant == "magical_gacha") {
    request.answer["prizes_note"] = "ボーナスは出るたびに減り、のこりの数に応じて出ます。";
    fromBox(world["magical_bonuses"].Where(ofGacha), "remain_num", "total_num",
            [&](const Row& row) { return row["label"]; });
  } else if (variant == "ur_ticket") {
    request.answer["prizes_note"] = "ルーレットが止まるパネルの割合です。止まったパネルは一周するまで選ばれません。";
    byWeight(world["roulette_panels"].Where(ofGacha), "weight",
             [&](const Row& row) { return fmt::format("UR確率ボーナス+{}%", row["rate"].Int()); });
  } else if (variant == "stamp_gacha") {
    request.answer["prizes_note"] = "スタンプがそのマスに押されたときにもらえます。";
    for (const Row& row : world["stamp_rewards"].Where(ofGacha).SortBy("step")) {
      request.answer["prizes"].Add(
          Row{{"label", item(row["item_id"], row["amount"])}, {"share", fmt::format("{}マス目", row["step"].Int())}});
    }
  } else if (variant == "panel_gacha") {
    request.answer["prizes_note"] = "まだ開いていないパネルの中から、この割合で開きます。";
    for (const std::int64_t sheet : {1, 2}) {
      byWeight(world["treasure_panels"].Where({{"gacha_id", gacha.Id()}, {"sheet", sheet}}), "weight",
               [&](const Row& row) {
                 return fmt::format("{}（{}枚目のボード）", item(row["item_id"], row["amount"]), sheet);
               });
    }
  } else if (variant == "scratch_gacha") {
    request.answer["prizes_note"] = "1か所けずるごとに、どれか1つが同じ割合で出ます。";
    const std::span<const std::int64_t> points = ScratchPoints();
    for (auto at = points.begin(); at != points.end(); at = std::upper_bound(at, points.end(), *at)) {
      const double share = static_cast<double>(std::count(points.begin(), points.end(), *at)) / points.size();
      request.answer["prizes"].Add(Row{{"label", fmt::format("{}ポイント", *at)}, {"share", Percent(share)}});
    }
  }
  request.answer["prizes_heading"] = "ごほうびの内容";
  request.answer["has_prizes"] = !request.answer["prizes"].IsNull();
}

}  // namespace

PAGE("gachas/confirm") {
  const Row& gacha = GachaOf(request);
  const Row& currency = world["items"].At(gacha["pay_item_id"]);
  const std::int64_t held = AmountOf(world, request.userId, currency.Id()), cost = gacha["pay_amount"].Int();
  const std::string origin = OriginOf(request, gacha);
  const std::string about = WithOrigin(origin, fmt::format("gacha_id={}", gacha.Id()));
  answer.Set(gacha.Only({"id", "label"}));
  // The draw carries the page it was asked from on to its result, whose ways lead back there.
  if (!origin.empty()) answer["from"] = origin;
  answer.Set({{"question", fmt::format("{}で{}回引きます。よろしいですか？", PriceOf(world, gacha),
                                       std::max<std::int64_t>(1, gacha["lot_count"].Int()))},
              {"currency", currency["label"]},
              {"cost", WithCommas(cost)},
              {"balance", WithCommas(held)},
              {"after", WithCommas(held - cost)},
              {"short", WithCommas(cost - held)},
              {"affordable", held >= cost},
              {"skipped", request.Has("skipped") && request.Field("skipped") == "true"},
              {"sells_jewels", currency.Id() == item::kJewel},
              {"hunted", currency.Id() == item::kGachap},
              {"shop_url", PageUrl(request, "shops/index")},
              {"rates_url", PageUrl(request, "gachas/rates", about)},
              {"back_url", LineupUrl(request, gacha, origin)}});
}

PAGE("gachas/rates") {
  const Row& gacha = GachaOf(request);
  answer.Set(gacha.Only({"label", "description"}));
  const std::int64_t count = std::max<std::int64_t>(1, gacha["lot_count"].Int()), promise = gacha["rarity"].Int();
  const bool promises = count > 1 && promise > 0;
  answer["slots"].Add(DescribeSlot(world, gacha, promises ? fmt::format("1〜{}体目", count - 1) : "1体ごと", 0));
  if (promises) {
    Row last = DescribeSlot(world, gacha, fmt::format("{}体目（{}以上確定）", count, RarityName(promise)), promise);
    last["note"] = fmt::format("それまでの{}体に{}以上が出ていないときの割合です。出ていれば1〜{}体目と同じです。",
                               count - 1, RarityName(promise), count - 1);
    answer["slots"].Add(last);
  }
  DescribePrizes(request, gacha);
  answer["back_url"] = LineupUrl(request, gacha, OriginOf(request, gacha));
}

ROUTE("gachas/lots") {
  Row& gacha = GachaOf(request);
  const Id payItem = gacha["pay_item_id"].Int();
  const std::int64_t price = gacha["pay_amount"].Int();
  const std::string variant = gacha["_variant"].IsNull() ? "" : gacha["_variant"].Text();
  Require(variant != "duel_gacha" || OpenDuel(request) == nullptr, "決闘の途中です。先に決闘を終えてください。");
  Require(AmountOf(world, request.userId, payItem) >= price,
          fmt::format("{}が足りません。", world["items"].At(payItem)["label"].Text()));

  const Rows drawn = DrawAll(world, gacha);
  SpendItem(world, request.userId, payItem, price);
  List units;
  for (const Row& master : drawn) {
    answer["lots"].Add(GrantDrawn(world, request.userId, master));
    units.push_back(master.Id());
  }
  if (variant == "magical_gacha") answer["magical_gacha"] = DrawMagicalBonuses(request, gacha);
  if (variant == "dart_gacha") answer["dart_gacha"] = ThrowDart(request, gacha);
  if (variant == "ur_ticket") answer["ur_ticket"] = SpinRoulette(request, gacha);
  if (variant == "scratch_gacha") answer["scratch_gacha"] = ScratchSheet(request, gacha);
  if (variant == "stamp_gacha") answer["stamp_gacha"] = StampCard(request, gacha);
  if (variant == "panel_gacha") answer["panel_gacha"] = OpenPanel(request, gacha);
  if (variant == "wonder_gacha") {
    answer["wonder_gacha"] = DrawWonderBalls(request, gacha);
    answer["asset"] = Row{{"file_name", "gacha_wonder"}};
  }
  if (variant == "duel_gacha") {
    answer["duel_gacha"] = StartDuel(request, gacha, drawn);
    answer["url"] = RecordDraw(request, gacha, units, OpenDuel(request)->Id());
  } else {
    List extras;
    for (const char* key : {"magical_gacha", "dart_gacha", "wonder_gacha"}) {
      if (answer[key].IsNull()) continue;
      extras = Extras(world, answer[key]);
    }
    for (const char* key : {"ur_ticket", "scratch_gacha", "stamp_gacha", "panel_gacha"}) {
      if (!answer[key].IsNull()) extras = VariantExtras(world, gacha, answer[key]);
    }
    answer["url"] = RecordDraw(request, gacha, units, 0, extras);
  }
}

ROUTE("gachas/duel_attack") { AnswerTurn(request, false); }
ROUTE("gachas/duel_magic") { AnswerTurn(request, true); }

GET_ROUTE("gachas/duel_restart") {
  Row* duel = OpenDuel(request);
  Require(duel != nullptr, "決闘はすでに終わっています。");
  StartRound(*duel);
  answer["duel_gacha"] = DescribeDuel(world, *duel);
  const Row* last = world["gacha_draws"].FindBy({{"user_id", request.userId}, {"duel_id", duel->Id()}});
  answer["url"] = last ? ResultUrl(request, last->Id()) : PageUrl(request, "gachas/index", "tab=rare");
}

PAGE("gachas/result") {
  const Row& draw = request.Mine("gacha_draws", request.Int("draw_id"));
  const Row& gacha = world["gachas"].At(draw["gacha_id"]);
  answer["title"] = gacha["label"];
  answer["gacha_id"] = gacha.Id();
  answer["price"] = PriceOf(world, gacha);
  // What the player holds now of what pays for the gacha, to decide on the next draw by.
  const Row& currency = world["items"].At(gacha["pay_item_id"]);
  answer["currency"] = currency["label"];
  answer["balance"] = WithCommas(AmountOf(world, request.userId, currency.Id()));
  answer["tab"] = gacha["_tab"];
  const std::string origin = draw["from"].IsNull() ? "" : draw["from"].Text();
  answer["back_url"] = LineupUrl(request, gacha, origin);
  if (!draw["extras"].IsNull()) {
    for (const Value& extra : draw["extras"].Items()) answer["extras"].Add(extra);
    answer["has_extras"] = !draw["extras"].Items().empty();
  }
  if (draw["duel_id"].Int() == 0) {
    answer["drawn_joined_now"] = true;
    answer["units"] = DescribeUnits(world, draw["units"].Items());
    answer["count"] = draw["units"].Items().size();
    answer["can_draw_again"] = true;
    answer["again_url"] =
        PageUrl(request, "gachas/confirm", WithOrigin(origin, fmt::format("gacha_id={}", gacha.Id())));
    return;
  }
  // A duel keeps a record of its draw, then one of each turn with the enemies that fell in it.
  const Rows records =
      world["gacha_draws"].Where({{"user_id", request.userId}, {"duel_id", draw["duel_id"]}}).SortBy("id");
  const List drawn = records.at(0).get()["units"].Items();
  List beaten;
  for (std::size_t i = 1; i < records.size() && records[i].get().Id() <= draw.Id(); ++i) {
    for (const Value& unitId : records[i].get()["units"].Items()) beaten.push_back(unitId);
  }
  answer["units"] = DescribeUnits(world, drawn);
  answer["count"] = drawn.size();
  // The units drawn joined with the draw, which the result of the duel's first turn tells; a result after the duel
  // went on shows them again as drawn, since none of them joined anew.
  answer["drawn_joined_now"] = draw.Id() <= records.at(std::min<std::size_t>(1, records.size() - 1)).get().Id();
  answer["beaten"] = DescribeUnits(world, beaten);
  answer["beaten_count"] = beaten.size();
  SeeDuelResult(world, draw);
  const Row& duel = world["gacha_duels"].At(draw["duel_id"]);
  answer["is_duel"] = true;
  answer["duel_goes_on"] = !duel["over"].Bool();
  answer["defeat"] = duel["defeat"];
}

}  // namespace olvane::server
