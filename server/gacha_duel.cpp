/*
 * Runs a duel as one "gacha_duels" row, which holds the units of both sides, the gauge and the
 * turn count between requests. StartDuel inserts it, OpenDuel finds it again while "over" is
 * false, and PlayTurn changes it until no enemy stands. StartRound belongs between two turns:
 * PlayTurn raises "turn", and StartRound adds the units' points once while "started_turn" lags
 * behind. DescribeDuel reads the row without changing it, so a round's points show there only
 * after StartRound.
 */
#include "server/gacha_duel.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/gacha_draws.h"
#include "server/refusal.h"

namespace olvane::server {
namespace {

constexpr int kEnemies = 6;
// The most enemies that one attack reaches; magic is not held to it.
constexpr int kTargets = 3;
constexpr int kFullGauge = 100;
// A blow deals ten for each point of cost of the units drawn, the cost that each unit's card shows; the magic, which
// reaches every enemy, half of that.
constexpr int kDamagePerCost = 10;

// Compares addresses, as an orb and a dragon may share an id. A copied row would therefore pass
// for a dragon.
bool IsCard(World& world, const Row& master) { return world["cards"].Find(master.Id()) == &master; }

// One of the two ids is 0, and MasterOf reads the unit back by that: a "card_id" above 0 means an
// orb.
Row UnitIds(World& world, const Row& master) {
  const bool isCard = IsCard(world, master);
  return Row{{"card_id", isCard ? master.Id() : 0},
             {"beast_id", isCard ? 0 : master.Id()},
             {"kind", isCard ? "card" : "beast"}};
}

Row& MasterOf(World& world, const Value& unit) {
  return unit["card_id"].Int() > 0 ? world["cards"].At(unit["card_id"]) : world["beasts"].At(unit["beast_id"]);
}

// Level 0, with no factor, below the first row. A row holds the gauges from its `from` to its `to`, both counted.
Row LevelOf(World& world, std::int64_t gauge) {
  for (const Row& level : world["gacha_duel_break_gains"].All().SortBy("from")) {
    if (gauge >= level["from"].Int() && gauge <= level["to"].Int()) return level;
  }
  return Row{{"level", 0}, {"value", 1.0}};
}

Row BreakOf(World& world, const Row& duel) {
  const Row level = LevelOf(world, duel["gauge"].Int());
  return Row{{"level", level["level"]},
             {"gauge", duel["gauge"]},
             {"gain", level["value"]},
             {"prev_gauge", duel["prev_gauge"]}};
}

// Points beyond the full gauge are lost: 90 and 25 make 100.
std::int64_t AddGauge(std::int64_t gauge, std::int64_t points) {
  return std::min<std::int64_t>(kFullGauge, gauge + points);
}

// A player who has never fought a duel is shown how, until the first turn of it is played.
bool IsFirstDuel(World& world, const Row& duel) {
  return duel["turn"].Int() == 1 && world["duel_newcomers"].FindBy({{"user_id", duel["user_id"]}}) != nullptr;
}

}  // namespace

// Three units of rarity 3 whose costs add up to 30 give 3 × 12 = 36 points on the gauge, an attack
// of 300 and a magic of 150. The row is written with these points counted and with "started_turn"
// equal to "turn", so a StartRound in the first round adds nothing.
Row StartDuel(Request& request, const Row& gacha, const Rows& drawn) {
  World& world = request.world;
  List players;
  std::int64_t cost = 0;
  std::int64_t gauge = 0;
  for (const Row& master : drawn) {
    const std::int64_t rarity = master["rarity"].Int();
    const std::int64_t points = rarity * 4;
    players.push_back(
        UnitIds(world, master)
            .With({{"position", std::ssize(players) + 1}, {"power", 1000 * rarity}, {"duel_break_gauge", points}}));
    cost += master["cost"].Int();
    gauge += points;
  }
  List enemies;
  for (int position = 1; position <= kEnemies; ++position) {
    const Row& master = DrawUnit(world, gacha);
    // An enemy of rarity 3 in position 2 has 180 + 40 = 220. Enemies come from the gacha's own
    // rates, as one that falls is granted like a drawn unit.
    const std::int64_t hp = 60 * master["rarity"].Int() + 20 * position;
    enemies.push_back(UnitIds(world, master)
                          .With({{"position", position},
                                 {"hp", hp},
                                 {"max_hp", hp},
                                 {"scale", position == 1 ? 1.4 : 1.0},
                                 {"duel_break_gauge", 10 + 5 * master["rarity"].Int()},
                                 {"face_center_point_x", 0},
                                 {"face_center_point_y", 40}}));
  }
  Row& duel = world["gacha_duels"].Insert({{"user_id", request.userId},
                                           {"gacha_id", gacha.Id()},
                                           {"player_units", players},
                                           {"enemy_units", enemies},
                                           {"attack_damage", kDamagePerCost * cost},
                                           {"magic_damage", kDamagePerCost * cost / 2},
                                           {"prev_gauge", 0},
                                           {"gauge", AddGauge(0, gauge)},
                                           {"turn", 1},
                                           {"started_turn", 1},
                                           {"defeat", 0},
                                           {"over", false}});
  return DescribeDuel(world, duel);
}

// StartDuel inserts its row without looking for an open one, so a caller that wants to keep to one
// duel at a time has to ask here first.
Row* OpenDuel(Request& request) {
  return request.world["gacha_duels"].FindBy({{"user_id", request.userId}, {"over", false}});
}

// Calling it again within a round changes nothing. With "turn" 2, "started_turn" 1, a gauge of 40
// and units worth 36, the first call makes the gauge 76 and "started_turn" 2, and the second
// returns at once.
void StartRound(Row& duel) {
  if (duel["started_turn"].Int() == duel["turn"].Int()) return;
  std::int64_t points = 0;
  for (const Value& unit : duel["player_units"].Items()) points += unit["duel_break_gauge"].Int();
  duel.Set({{"prev_gauge", duel["gauge"]},
            {"gauge", AddGauge(duel["gauge"].Int(), points)},
            {"started_turn", duel["turn"]}});
}

Row DescribeDuel(World& world, const Row& duel) {
  Row described{{"total_defeat_count", duel["defeat"]},
                {"attack_damage", duel["attack_damage"]},
                {"magic_damage", duel["magic_damage"]},
                {"duel_break", BreakOf(world, duel)},
                {"player_units", duel["player_units"]},
                {"enemy_units", duel["enemy_units"]},
                {"is_higher_power", duel["attack_damage"].Int() >= 400},
                {"duel_log", Row{{"count", duel["turn"]}, {"turn", duel["turn"]}, {"defeat", duel["defeat"]}}},
                {"tutorial_version", 1},
                {"is_tutorial", IsFirstDuel(world, duel)}};
  for (int page = 1; page <= 2; ++page) {
    described["tutorials"].Add(Row{
        {"page", page}, {"folderpath", "duel_help_"}, {"filename", fmt::format("help_{}.png", page)}, {"version", 1}});
  }
  return described;
}

// A break multiplies the damage by the gain of the level that the gauge has reached, and spends
// the whole gauge. It is refused at level 0, before anything is changed.
Row PlayTurn(Request& request, Row& duel, bool isMagic, bool withBreak) {
  World& world = request.world;
  const Row level = LevelOf(world, duel["gauge"].Int());
  const bool breaks = withBreak && level["level"].Int() > 0;
  Require(!withBreak || breaks, "ブレイクゲージが足りません。");
  // From here on IsFirstDuel is false for this player, so the row goes only once the turn is
  // accepted.
  world["duel_newcomers"].EraseWhere({{"user_id", request.userId}});
  const double gain = breaks ? level["value"].Real() : 1.0;
  // The product is cut to a whole number: 150 with a gain of 1.25 deals 187.
  const std::int64_t damage =
      static_cast<std::int64_t>((isMagic ? duel["magic_damage"] : duel["attack_damage"]).Int() * gain);

  // The gauge is emptied before the blows, so that enemies felled by a break fill it again from 0.
  // `before` is taken after that, and "prev_gauge" is thus 0 for such a turn.
  std::int64_t gauge = breaks ? 0 : duel["gauge"].Int();
  const std::int64_t before = gauge;
  int hits = 0;
  List enemies;
  Row turn;
  for (const Value& standing : duel["enemy_units"].Items()) {
    Row enemy = standing.Fields();
    // Fallen enemies use up no hit: with the first two down, an attack reaches the third, fourth
    // and fifth.
    const bool isTarget = enemy["hp"].Int() > 0 && (isMagic || hits < kTargets);
    std::int64_t dealt = 0;
    std::int64_t chase = 0;
    if (isTarget) {
      ++hits;
      dealt = damage;
      const std::int64_t left = enemy["hp"].Int() - dealt;
      // An enemy that survives the blow may take a quarter more, which can still fell it: of 220,
      // a blow of 187 leaves 33, and a chase of 46 brings it to 0.
      if (left > 0 && world.Chance(0.4)) chase = std::max<std::int64_t>(1, damage / 4);
      enemy["hp"] = std::max<std::int64_t>(0, left - chase);
      if (enemy["hp"].Int() == 0) {
        // This runs once for an enemy, since one at 0 is no target in later turns. It keeps its
        // unit from being granted twice.
        gauge = AddGauge(gauge, enemy["duel_break_gauge"].Int());
        duel["defeat"] += 1;
        turn["won"].Add(GrantDrawn(world, request.userId, MasterOf(world, enemy))["unit_id"]);
      }
    }
    // The changed copies are gathered here and replace the duel's list after the loop, which is
    // still reading it. The damage and the chase go into the turn's list alone.
    enemies.push_back(enemy);
    turn["enemy_units"].Add(enemy.With({{"damage", dealt}, {"chase", chase}}));
  }
  const bool isOver = std::ranges::all_of(enemies, [](const Value& enemy) { return enemy["hp"].Int() <= 0; });
  // What the turn did to each enemy stays with the duel, as the screen shows it until the next turn.
  duel.Set({{"enemy_units", enemies},
            {"last_turn", turn["enemy_units"]},
            {"prev_gauge", before},
            {"gauge", gauge},
            {"turn", duel["turn"].Int() + 1},
            {"over", isOver}});
  // Read after the row is written, so the level counts the points of the enemies that fell in this
  // turn.
  const Row after = BreakOf(world, duel);
  turn["duel_break"] = after.Only({"level", "gauge", "gain"});
  return turn;
}

}  // namespace olvane::server
