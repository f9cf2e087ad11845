/*
 * Plays the extra that comes with a draw: a roulette, a scratch sheet, a stamp card or a board of
 * panels. Each of the four finds or inserts its row for the player and the gacha, takes one step,
 * saves the new state and gives the fields that show the step. The stamp card and the board grant
 * prizes, while the roulette and the scratch sheet change figures in their own rows. VariantExtras
 * then turns such an answer into labels, so it depends on the field names the four write.
 */
#include "server/gacha_variants.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "server/rewards.h"
#include "server/text.h"

namespace olvane::server {
namespace {

// The first fever comes at this total, and later ones at multiples of it.
constexpr std::int64_t kFeverNeed = 100;
constexpr std::int64_t kFeverDraws = 2;
constexpr std::int64_t kStampSteps = 10;
constexpr std::int64_t kPanels = 9;

std::string PrizeLabel(World& world, const Value& itemId, const Value& amount) {
  return fmt::format("{}×{}", world["items"].At(itemId)["label"].Text(), Grouped(amount.Int()));
}

// A row just inserted has no list yet; null reads as an empty one.
List IntsOf(const Value& value) { return value.IsNull() ? List{} : value.Items(); }

bool Holds(const List& list, std::int64_t wanted) {
  return std::any_of(list.begin(), list.end(), [&](const Value& value) { return value.Int() == wanted; });
}

// One entry is picked at random by its place, so a value listed more often comes up more often: 10
// in three of ten cases. A scratch gives 17 points on average.
constexpr std::int64_t kScratchPoints[] = {5, 5, 10, 10, 10, 15, 15, 20, 30, 50};

}  // namespace

std::span<const std::int64_t> ScratchPoints() { return kScratchPoints; }

// The ticket carries the bonus as it was before this spin, and the row the bonus after it. If the
// first two panels won have rates of 2 and 3, the tickets say 0 and 2, and the row 2 and then 5.
Row SpinRoulette(Request& request, const Row& gacha) {
  World& world = request.world;
  Row& state = world["user_roulettes"].FindOrInsert({{"user_id", request.userId}, {"gacha_id", gacha.Id()}});
  const Rows panels = world["roulette_panels"].Where({{"gacha_id", gacha.Id()}});
  Row ticket{{"current_rate", state["current_rate"].Int()}};
  // Without panels the ticket has no "roulette", which VariantExtras checks for, and the row's
  // bonus stays as it was.
  if (panels.empty()) return ticket;
  List received = IntsOf(state["received"]);
  // A board whose every panel was won starts again, and so does the bonus it gave.
  if (std::ssize(received) >= std::ssize(panels)) {
    received.clear();
    ticket["current_rate"] = 0;
  }
  // Panels won on this board are taken out, so that none is won twice before it starts again.
  const Rows remaining = panels.Filter([&](const Row& panel) { return !Holds(received, panel.Id()); });
  const Row& won = world.PickWeighted(remaining, "weight");
  Row roulette{{"cut_in", won["grade"].Int() == 1 && world.Chance(0.5)}};
  for (std::int64_t i = 0; i < std::ssize(panels); ++i) {
    const Row& panel = panels[i];
    const std::int64_t order = std::find(received.begin(), received.end(), Value(panel.Id())) - received.begin();
    roulette["panels"].Add(Row{{"rate", panel["rate"]},
                               {"grade", panel["grade"]},
                               {"received_at", Holds(received, panel.Id()) ? world.Now() - 60 * (order + 1) : 0}});
    if (panel.Id() == won.Id()) roulette["receive_panel_index"] = i;
  }
  // The panel joins the list after the loop above, so the ticket shows the board as it was before
  // the spin, with the won panel still at 0 and named by its index.
  received.push_back(won.Id());
  state["received"] = received;
  state["current_rate"] = ticket["current_rate"].Int() + won["rate"].Int();
  ticket["roulette"] = roulette;
  return ticket;
}

// The answer gives the points from before the sheet, while the row is saved with the new ones.
// "was_fever" keeps whether the last sheet was scratched in a fever, for the next call's
// "in_before_fever".
Row ScratchSheet(Request& request, const Row& gacha) {
  World& world = request.world;
  Row& card = world["user_scratches"].FindOrInsert({{"user_id", request.userId}, {"gacha_id", gacha.Id()}});
  const std::int64_t held = card["has_point"].Int();
  const std::int64_t total = card["total_point"].Int();
  const std::int64_t feverLeft = card["fever_left"].Int();
  const bool before = card["was_fever"].Bool();
  const bool current = feverLeft > 0;

  Row sheet{{"rank", world.Random(1, 3)}};
  std::int64_t won = 0;
  for (int scratch = 0; scratch < (current ? 2 : 1); ++scratch) {
    const std::int64_t points = kScratchPoints[world.Random(0, std::ssize(kScratchPoints) - 1)];
    sheet["get_points"].Add(points);
    sheet["get_point_ranks"].Add(points >= 30 ? 1 : points >= 15 ? 2 : 3);
    won += points;
  }
  // A sheet in a fever uses up one of its draws. Reaching the need during a fever neither
  // lengthens it nor starts another.
  std::int64_t left = current ? feverLeft - 1 : 0;
  const std::int64_t newTotal = total + won;
  std::int64_t need = card["next_fever_need"].IsNull() ? kFeverNeed : card["next_fever_need"].Int();
  // From 90 points, a sheet of 15 makes 105 and starts a fever of two draws. `need` stays at 100
  // until the fever is over; if the total is 160 by then, it becomes 200, and from exactly 200 it
  // would become 300.
  if (!current && newTotal >= need) left = kFeverDraws;
  const bool after = left > 0;
  // The total only grows, as the card counts it up: once a fever is over, the next one comes at the next hundred.
  if (current && !after) need = (newTotal / kFeverNeed + 1) * kFeverNeed;
  Row scratch{{"has_point", held},
              {"total_point", total},
              {"in_before_fever", before},
              {"in_current_fever", current},
              {"in_after_fever", after},
              {"next_fever_need_point", need},
              {"sheet", sheet}};
  card["next_fever_need"] = need;
  card["has_point"] = held + won;
  card["total_point"] = newTotal;
  card["fever_left"] = left;
  card["was_fever"] = current;
  return scratch;
}

// After the tenth step the card begins again at 1. The answer lists the rewards of all steps, but
// just those of the step reached now are granted.
Row StampCard(Request& request, const Row& gacha) {
  World& world = request.world;
  Row& card = world["user_stamp_cards"].FindOrInsert({{"user_id", request.userId}, {"gacha_id", gacha.Id()}});
  const std::int64_t last = card["step"].Int();
  const std::int64_t step = last >= kStampSteps ? 1 : last + 1;
  card["step"] = step;
  Row stamp{{"current_step", step}};
  for (const Row& reward : world["stamp_rewards"].Where({{"gacha_id", gacha.Id()}})) {
    stamp["rewards"].Add(reward.Only({"step", "rank", "item_id", "amount"}));
    if (reward["step"].Int() == step) {
      Grant(world, request.userId, Row{{"item_id", reward["item_id"]}, {"amount", reward["amount"]}});
    }
  }
  return stamp;
}

// The first round is played on sheet 1 and all later ones on sheet 2. Nine opened cells end a
// round, and the next call begins a new one.
Row OpenPanel(Request& request, const Row& gacha) {
  World& world = request.world;
  Row& board = world["user_treasure_boards"].FindOrInsert({{"user_id", request.userId}, {"gacha_id", gacha.Id()}});
  List opened = IntsOf(board["openeds"]);
  std::int64_t rounds = board["rounded_count"].Int();
  if (std::ssize(opened) >= kPanels) {
    opened.clear();
    ++rounds;
  }
  const std::int64_t sheet = rounds == 0 ? 1 : 2;
  const Rows all = world["treasure_panels"].Where({{"gacha_id", gacha.Id()}});
  List sheets[2];
  for (const Row& panel : all) {
    // A cell goes into its sheet as a string of JSON, not as a nested row.
    nlohmann::json cell{
        {"item_id", panel["item_id"].Int()}, {"rare", panel["rare"].Int()}, {"amount", panel["amount"].Int()}};
    sheets[panel["sheet"].Int() == 1 ? 0 : 1].push_back(cell.dump());
  }
  const Rows closed = all.Filter(
      [&](const Row& panel) { return panel["sheet"].Int() == sheet && !Holds(opened, panel["cell"].Int()); });
  // Built before the pick, so "openeds" lacks the cell opened now, which "hit_mum" names.
  Row answer{{"rounded_count", rounds}, {"openeds", opened}, {"all_sheet", List{sheets[0], sheets[1]}}};
  // With no panel left to pick, nothing is granted or saved, not even a round begun above.
  if (closed.empty()) return answer;
  const Row& won = world.PickWeighted(closed, "weight");
  Grant(world, request.userId, Row{{"item_id", won["item_id"]}, {"amount", won["amount"]}});
  answer["hit_mum"] = won["cell"];
  answer["hit_rare"] = won["rare"];
  opened.push_back(won["cell"].Int());
  board["openeds"] = opened;
  board["rounded_count"] = rounds;
  return answer;
}

// Tells the variant by the fields that `part` has, so an answer in which nothing was won or
// scratched gives no label.
List VariantExtras(World& world, const Row& gacha, const Value& part) {
  List labels;
  if (!part["roulette"].IsNull() && !part["roulette"]["panels"].IsNull()) {
    // The index counts the panels in the order in which SpinRoulette listed them, so that list has
    // to arrive unsorted and whole.
    const Value& panel = part["roulette"]["panels"].Items().at(part["roulette"]["receive_panel_index"].Int());
    labels.push_back(fmt::format("UR確率ボーナス+{}%", panel["rate"].Int()));
  }
  if (!part["sheet"].IsNull()) {
    std::int64_t points = 0;
    for (const Value& got : part["sheet"]["get_points"].Items()) points += got.Int();
    labels.push_back(fmt::format("スクラッチ{}ポイント", points));
  }
  if (!part["current_step"].IsNull()) {
    for (const Value& reward : part["rewards"].Items()) {
      if (reward["step"].Int() == part["current_step"].Int())
        labels.push_back(PrizeLabel(world, reward["item_id"], reward["amount"]));
    }
  }
  if (!part["hit_mum"].IsNull()) {
    // The same rule as in OpenPanel, from the round that the answer names. If the two differed,
    // the label would come from the wrong sheet, or be missing.
    const std::int64_t sheet = part["rounded_count"].Int() == 0 ? 1 : 2;
    const Row* won =
        world["treasure_panels"].FindBy({{"gacha_id", gacha.Id()}, {"sheet", sheet}, {"cell", part["hit_mum"]}});
    if (won) labels.push_back(PrizeLabel(world, (*won)["item_id"], (*won)["amount"]));
  }
  return labels;
}

}  // namespace olvane::server
