#include <fmt/format.h>

#include "server/gacha_draws.h"
#include "server/gacha_duel.h"
#include "server/gacha_variants.h"
#include "server/rewards.h"
#include "server/route.h"
#include "server/web_pages.h"

namespace olvane::server {
namespace {

constexpr const char* kRarities[] = {"", "N", "R", "SR", "UR", "LG"};

Row& GachaOf(Request& request) {
  Require(request.Has("gacha_id"), "ガチャが選ばれていません。");
  Row* gacha = request.world["gachas"].Find(request.Int("gacha_id"));
  Require(gacha && IsOnSale(request.world, *gacha), "このガチャは終了しました。");
  return *gacha;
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
Row DrawMagicalBonuses(Request& request, const Row& gacha) {
  World& world = request.world;
  Row magical{{"ichika_bachika", false}};
  const std::int64_t count = std::min<std::int64_t>(10, std::max<std::int64_t>(1, gacha["lot_count"].Int()));
  for (std::int64_t i = 0; i < count; ++i) {
    const Row* bonus = TakeFromStock(request, gacha, "magical_bonuses", "remain_num");
    if (!bonus) break;
    magical["get_magical_bonuses"].Add(Row{{"bonus_id", bonus->Id()},
                                           {"rank", (*bonus)["rank"]},
                                           {"image_version_number", (*bonus)["image_version_number"]}});
  }
  for (const Row& bonus : world["magical_bonuses"].Where({{"gacha_id", gacha.Id()}})) {
    magical["remain_magical_bonuses"].Add(
        bonus.Only({"rank", "remain_num", "total_num", "order", "image_version_number"})
            .With({{"magical_bonus_id", bonus.Id()}}));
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

// Five balls out of the wonder box, each by what is left of its kind; each prize is given at once.
Row DrawWonderBalls(Request& request, const Row& gacha) {
  World& world = request.world;
  Row wonder;
  for (std::int64_t i = 0; i < std::max<std::int64_t>(1, gacha["lot_count"].Int()); ++i) {
    const Row* prize = TakeFromStock(request, gacha, "wonder_boxes", "remain_count");
    if (!prize) break;
    wonder["hit_items"].Add(prize->Only({"item_id", "rarity"}));
  }
  for (const Row& prize : world["wonder_boxes"].Where({{"gacha_id", gacha.Id()}})) {
    wonder["box"].Add(
        prize.Only({"item_id", "rarity", "sort_order", "cutin_effect_rate", "limit_count", "remain_count"}));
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
            fmt::format("{}×{}", world["items"].At(hit["item_id"])["label"].Text(), (*prize)["amount"].Int()));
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
  if (!master) return Row{{"label", "？？？"}, {"rarity", ""}};
  return master->Only({"id", "label", "cost"})
      .With({{"rarity", kRarities[master->operator[]("rarity").Int()]}, {"picture", UnitPicture(*master)}});
}

}  // namespace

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
  answer["duel_gacha"] = DescribeDuel(world, *duel);
  const Row* last = world["gacha_draws"].FindBy({{"user_id", request.userId}, {"duel_id", duel->Id()}});
  answer["url"] = last ? ResultUrl(request, last->Id()) : PageUrl(request, "gachas/index", "tab=rare");
}

PAGE("gachas/result") {
  const Row& draw = request.Mine("gacha_draws", request.Int("draw_id"));
  const Row& gacha = world["gachas"].At(draw["gacha_id"]);
  answer["title"] = gacha["label"];
  for (const Value& unitId : draw["units"].Items()) answer["units"].Add(DescribeUnit(world, unitId));
  answer["count"] = draw["units"].Items().size();
  if (!draw["extras"].IsNull()) {
    for (const Value& extra : draw["extras"].Items()) answer["extras"].Add(extra);
    answer["has_extras"] = !draw["extras"].Items().empty();
  }
  answer["gacha_id"] = gacha.Id();
  answer["price"] = PriceOf(world, gacha);
  answer["tab"] = gacha["_tab"];
  if (draw["duel_id"].Int() != 0) {
    const Row& duel = world["gacha_duels"].At(draw["duel_id"]);
    answer["is_duel"] = true;
    answer["duel_goes_on"] = !duel["over"].Bool();
    answer["defeat"] = duel["defeat"];
  } else {
    answer["can_draw_again"] = true;
  }
}

}  // namespace olvane::server
