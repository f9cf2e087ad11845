/*
 * Grants, evolves and removes cards and beasts, and derives their levels, stats and prices.
 * RefreshUnit is the centre: from the master row and a unit's own experience, added levels and
 * limit-break step it writes the remaining cells, later steps reading what earlier ones wrote.
 * Granting, evolving and the row-read hooks all pass through it, so a stat or price set by hand is
 * overwritten at the next refresh. KindOf yields "card" or "beast", from which table and column
 * names are built.
 */
#include "server/units.h"

#include <algorithm>
#include <array>

#include "server/route.h"

namespace olvane::server {
namespace {

// In the order of the limit-break effect kinds 1 to 4.
constexpr std::array kStats{"assault_atk", "assault_dfn", "magic_atk", "magic_dfn"};
constexpr int kAllStatsEffect = 5;
constexpr int kLowestAwakeningRarity = 2;
constexpr int kAwakenings = 4;

// The experience that the first step of each gauge takes. Every further step takes that much more than the last.
constexpr int kLevelExp = 20;
constexpr int kEvolStepExp = 100;
constexpr int kBoostExp = 100;

// With a first step of 20, levels 1 to 4 start at 0, 20, 60 and 120.
std::int64_t ExpAtStartOf(std::int64_t step, int firstStepExp) { return firstStepExp * step * (step - 1) / 2; }

// The gauge "<prefix>level" and "<prefix>exp", with the bounds of its current level.
void RefreshLevel(Row& unit, const std::string& prefix, std::int64_t cap, int firstStepExp) {
  const auto startOf = [&](std::int64_t level) { return ExpAtStartOf(level, firstStepExp); };
  const std::int64_t reached = startOf(unit[prefix + "level"].Int());
  // Experience is raised to what the stored level needs, so a unit given only level 3 gets 60 on a
  // gauge of 20. The cap is applied last and wins over both.
  const std::int64_t exp = std::min(std::max(unit[prefix + "exp"].Int(), reached), startOf(cap));
  std::int64_t level = 1;
  while (level < cap && exp >= startOf(level + 1)) ++level;
  unit[prefix + "level"] = level;
  unit[prefix + "exp"] = exp;
  unit["prev_level_" + prefix + "exp"] = startOf(level);
  unit["next_level_" + prefix + "exp"] = startOf(level + 1);
}

void RefreshStats(World& world, Row& unit, const Row& master) {
  const std::string kind = KindOf(unit);
  // Whole awakenings only: if burst_level is 5, an addon_level of 12 counts as 2.
  const std::int64_t awakenings = unit["addon_level"].Int() / world["global_settings"].First()["burst_level"].Int();
  std::int64_t toAll = awakenings * master["burst_up"].Int();
  for (const Row& form : world[kind + "s"].Where(master.Only({"evol_origin"}))) {
    // The bonuses of all forms up to the present one add up, so evolving keeps the earlier ones.
    if (form["evol_step"] <= master["evol_step"]) toAll += form["evolution_up"].Int();
  }
  const Rows steps = world[kind + "_limitbreak_patterns"].All().Filter([&](const Row& step) {
    return step["step"] <= unit["limitbreak_step"] && step["limitbreak_pattern_id"] == master["limitbreak_pattern_id"];
  });
  // `effect` counts along with kStats, so reordering that array would send limit-break values to
  // the wrong stats.
  for (int effect = 1; const std::string stat : kStats) {
    // Growth starts above level 1 and is cut to a whole number once, not at each level: 1.5 a
    // level gives 4 at level 4.
    const auto growth = static_cast<std::int64_t>(master["up1_" + stat].Real() * (unit["level"].Real() - 1));
    // Assigned afresh from the base, so the additions below do not pile up over repeated
    // refreshes.
    unit[stat] = master["base_" + stat].Int() + growth + toAll;
    for (const Row& step : steps) {
      if (step["effect_kind"] == effect || step["effect_kind"] == kAllStatsEffect) unit[stat] += step["value"];
    }
    ++effect;
  }
}

// Needs the level and experience already settled by RefreshLevel. At rarity 3 and level 10 a unit
// sells for 900 + 90 = 990.
void RefreshPrices(Row& unit) {
  const std::int64_t rarity = unit["rarity"].Int();
  const std::int64_t level = unit["level"].Int();
  unit.Set({{"powerup_exp", 100 * rarity * rarity + unit["exp"].Int() / 2},
            {"powerup_penny", 50 + 10 * level},
            {"evol_penny", 500 * rarity * unit["evol_step"].Int()},
            {"burst_penny", 1000 * rarity},
            {"sell_penny", 100 * rarity * rarity + 10 * (level - 1)}});
  if (KindOf(unit) == "card") unit.Set({{"inherit_penny", 2000 * rarity}, {"re_inherit_penny", 4000 * rarity}});
}

void RefreshDragonGauges(World& world, Row& unit, const Row& master) {
  const std::int64_t step = master["evol_step"].Int();
  const std::int64_t start = ExpAtStartOf(step, kEvolStepExp);
  const std::int64_t end = ExpAtStartOf(master["max_evol_step"].Int(), kEvolStepExp);
  // Step 2 of 4 holds the gauge between 100 and 600, with the next step at 300. The master's
  // max_evol_step must not lie below its evol_step, since clamp needs ordered bounds.
  unit.Set({{"evol_step_exp", std::clamp(unit["evol_step_exp"].Int(), start, end)},
            {"prev_evol_step_exp", start},
            {"next_evol_step_exp", ExpAtStartOf(step + 1, kEvolStepExp)},
            {"evol_exp", 10 * master["rarity"].Int() * step}});
  RefreshLevel(unit, "boost_", world["boost_settings"].First()["max_boost_level"].Int(), kBoostExp);
}

void NoteInDictionary(World& world, const Row& unit) {
  const std::string kind = KindOf(unit);
  // One entry for each player and master row, however often the unit is granted.
  world["user_" + kind + "_dictionaries"].FindOrInsert(unit.Only({"user_id", kind + "_id"}));
}

Row& GrantUnit(World& world, Id userId, const std::string& kind, Id masterId) {
  Row unit{{"user_id", userId}, {kind + "_id", masterId}};
  // Refreshed before it is stored, so the row enters the table complete. Its id comes only from
  // Insert, so rows that point to the unit must be made afterwards.
  RefreshUnit(world, unit);
  NoteInDictionary(world, unit);
  return world["user_" + kind + "s"].Insert(std::move(unit));
}

}  // namespace

std::string KindOf(const Row& unit) { return unit["card_id"].IsNull() ? "beast" : "card"; }

const Row& MasterOf(World& world, const Row& unit) {
  const std::string kind = KindOf(unit);
  return world[kind + "s"].At(unit[kind + "_id"]);
}

void RefreshUnit(World& world, Row& unit) {
  const Row& master = MasterOf(world, unit);
  unit.Set(master.Only({"rarity", "evol_step"}));
  // Writes plain numbers back, since RefreshStats compares the limit-break step as a cell.
  unit.Set({{"addon_level", unit["addon_level"].Int()}, {"limitbreak_step", unit["limitbreak_step"].Int()}});
  // Filled once and then kept. It goes by the first form of the line, so the present form's rarity
  // plays no part.
  if (unit["burst_potential"].IsNull()) {
    const Row& origin = world[KindOf(unit) + "s"].At(master["evol_origin"]);
    unit["burst_potential"] = origin["rarity"] >= kLowestAwakeningRarity ? kAwakenings : 0;
  }
  // The cap must be known before the level, and the level before stats and prices. A pre_max_level
  // of 40 with 10 added levels gives 50, and a max_level_exp of 24500.
  const std::int64_t cap = master["pre_max_level"].Int() + unit["addon_level"].Int();
  RefreshLevel(unit, "", cap, kLevelExp);
  unit["max_level_exp"] = ExpAtStartOf(cap, kLevelExp);
  RefreshStats(world, unit, master);
  RefreshPrices(unit);
  if (KindOf(unit) == "beast") RefreshDragonGauges(world, unit, master);
}

void EvolveUnit(World& world, Row& unit) {
  const std::string kind = KindOf(unit);
  // The next form is looked up before the id changes, so a missing one refuses the request and
  // leaves the unit as it was.
  unit[kind + "_id"] = world[kind + "s"].At(MasterOf(world, unit)["next_" + kind + "_id"]).Id();
  RefreshUnit(world, unit);
  NoteInDictionary(world, unit);
}

// An orb has the secret skill of its final form from the start; the client shows it as locked.
Row& GrantCard(World& world, Id userId, Id cardId) {
  Row& card = GrantUnit(world, userId, "card", cardId);
  for (const Row& form : world["cards"].Where(MasterOf(world, card).Only({"evol_origin"}))) {
    for (const Row& link : world["card_skills"].Where({{"card_id", form.Id()}})) {
      world["user_card_skills"].Insert(
          {{"user_id", userId}, {"user_card_id", card.Id()}, {"skill_id", link["skill_id"]}});
    }
  }
  return card;
}

namespace {

// An owned dragon break waits and acts as long as its master row says; nothing yet shortens it.
void RefreshHeartTimes(World& world, Row& owned) {
  const Row* heart = world["hearts"].Find(owned["heart_id"]);
  if (!heart) return;
  // Only null cells are filled; a time that the row already has stays.
  if (owned["actual_latency_secs"].IsNull()) owned["actual_latency_secs"] = (*heart)["latency_secs"];
  if (owned["actual_reaction_secs"].IsNull()) owned["actual_reaction_secs"] = (*heart)["reaction_secs"];
}

}  // namespace

Row& GrantBeast(World& world, Id userId, Id beastId) {
  Row& beast = GrantUnit(world, userId, "beast", beastId);
  // The two moves differ only in their names: "heart" leads from beast_hearts through heart_id to
  // user_beast_hearts. A beast without a link simply goes without that move.
  for (const std::string move : {"heart", "subbreak"}) {
    const Row* link = world["beast_" + move + "s"].FindBy({{"beast_id", beastId}});
    if (!link) continue;
    Row owned = link->Only({move + "_id"}).With({{"user_id", userId}, {"user_beast_id", beast.Id()}});
    if (move == "heart") RefreshHeartTimes(world, owned);
    world["user_beast_" + move + "s"].Insert(std::move(owned));
  }
  return beast;
}

ON_ROW_READ("user_beast_hearts") { RefreshHeartTimes(world, row); }

// Brings the derived cells up to date for rows that entered the table without a grant, too.
ON_ROW_READ("user_cards") { RefreshUnit(world, row); }
ON_ROW_READ("user_beasts") { RefreshUnit(world, row); }

bool IsInDeck(World& world, const Row& unit) {
  const std::string kind = KindOf(unit);
  const Row member{{"user_" + kind + "_id", unit.Id()}};
  // A beast can be in a deck in two ways, through the deck's own beasts or through
  // user_deck_card_beasts, so both tables count.
  return world["user_deck_" + kind + "s"].FindBy(member) ||
         (kind == "beast" && world["user_deck_card_beasts"].FindBy(member));
}

std::int64_t MedalsFor(World& world, const Row& unit) {
  // By the rarity with which its line begins.
  constexpr std::array kMedalsByRarity{0, 0, 1, 10, 50, 50};
  const Row& origin = world[KindOf(unit) + "s"].At(MasterOf(world, unit)["evol_origin"]);
  // A line that begins at rarity 3 gives 10 medals however far it has evolved; at() throws for a
  // rarity outside 0 to 5.
  return kMedalsByRarity.at(origin["rarity"].Int());
}

void RemoveUnit(World& world, const Row& unit) {
  const std::string kind = KindOf(unit);
  const Row part{{"user_" + kind + "_id", unit.Id()}};
  if (kind == "card") {
    world["user_card_skills"].EraseWhere(part);
  } else {
    world["user_beast_hearts"].EraseWhere(part);
    world["user_beast_subbreaks"].EraseWhere(part);
  }
  // Last, because `unit` may refer to the very row that is erased here. Deck and dictionary rows
  // are left alone.
  world["user_" + kind + "s"].Erase(unit.Id());
}

}  // namespace olvane::server
