/*
 * Picks the units of a draw by the gacha's weights, works out the same odds as figures, and keeps
 * the draws made. DrawUnit and UnitChances share RatesOf and FirstForms but walk the rarities on
 * their own, so a change to the rules of one has to be made in the other. RecordDraw writes the
 * "gacha_draws" rows in which UnseenDuelResult later looks for a duel's turn, and which
 * SeeDuelResult marks as seen.
 */
#include "server/gacha_draws.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/rewards.h"
#include "server/settings.h"
#include "server/text.h"
#include "server/units.h"

namespace olvane::server {
namespace {

// The last rarity that is searched for units. Past it DrawUnit throws, while UnitChances leaves
// the rest of the chance unplaced.
constexpr std::int64_t kLegend = 5;

Rows FirstForms(World& world, std::string_view table, std::int64_t rarity) {
  return world[table].Where({{"evol_step", 1}, {"rarity", rarity}});
}

}  // namespace

std::string PriceOf(World& world, const Row& gacha) {
  const Row& item = world["items"].At(gacha["pay_item_id"]);
  return fmt::format("{}×{}", item["label"].Text(), Grouped(gacha["pay_amount"].Int()));
}

std::string DrawCaption(const Row& gacha) {
  // A "lot_count" of 0 is shown as one draw.
  return fmt::format("{}回引く", std::max<std::int64_t>(1, gacha["lot_count"].Int()));
}

bool IsOnSale(World& world, const Row& gacha) {
  // Both ends count: the gacha is still offered in the second of its "end_at".
  return gacha["start_at"].Int() <= world.Now() && world.Now() <= gacha["end_at"].Int();
}

Rows RatesOf(World& world, const Row& gacha, std::int64_t leastRarity) {
  return world["gacha_rates"].Where({{"gacha_id", gacha.Id()}}).Filter([&](const Row& rate) {
    return rate["rarity"].Int() >= leastRarity;
  });
}

// Gives the table's own row, not a copy, because GrantDrawn tells an orb from a dragon by the
// row's address. Without rates it starts at `leastRarity`, or at 1 if that is lower.
Row& DrawUnit(World& world, const Row& gacha, std::int64_t leastRarity) {
  const Rows rates = RatesOf(world, gacha, leastRarity);
  std::int64_t rarity =
      rates.empty() ? std::max<std::int64_t>(leastRarity, 1) : world.PickWeighted(rates, "weight")["rarity"].Int();
  for (; rarity <= kLegend; ++rarity) {
    const bool wantsDragon = world.Chance(gacha["_beast_share"].Real());
    Rows units = FirstForms(world, wantsDragon ? "beasts" : "cards", rarity);
    // The other kind at the same rarity comes before a higher rarity. If 3 was picked and neither
    // kind has a first form of 3, the loop goes on to 4 and rolls for a dragon anew.
    if (units.empty()) units = FirstForms(world, wantsDragon ? "cards" : "beasts", rarity);
    if (!units.empty()) return world.Pick(units);
  }
  throw std::runtime_error(fmt::format("gacha {} has no unit to give", gacha.Id()));
}

// Weights of 1 for rarity 3 and 3 for rarity 4 give 0.25 and 0.75. If rarity 3 has no units, its
// 0.25 passes to 4, which then holds 1.0; with a dragon share of 0.2 and two dragons beside some
// orbs there, each dragon gets 0.1.
std::vector<std::pair<const Row*, double>> UnitChances(World& world, const Row& gacha, std::int64_t leastRarity) {
  std::vector<std::pair<std::int64_t, double>> rarities;
  const Rows rates = RatesOf(world, gacha, leastRarity);
  double total = 0;
  for (const Row& rate : rates) total += rate["weight"].Real();
  for (const Row& rate : rates) {
    // Weights that add up to 0 are not divided by; the list then stays empty and the whole chance
    // goes to the least rarity below.
    if (total > 0) rarities.emplace_back(rate["rarity"].Int(), rate["weight"].Real() / total);
  }
  if (rarities.empty()) rarities.emplace_back(std::max<std::int64_t>(leastRarity, 1), 1.0);

  std::vector<std::pair<const Row*, double>> chances;
  const auto add = [&](const Rows& units, double chance) {
    for (const Row& unit : units) {
      // A unit can be reached from two rarities, when the lower one passes its chance on, and its
      // chances then add up. The address, unlike the id, keeps an orb and a dragon of the same
      // number apart.
      const auto known = std::find_if(chances.begin(), chances.end(), [&](const auto& c) { return c.first == &unit; });
      if (known == chances.end()) {
        chances.emplace_back(&unit, chance / units.size());
      } else {
        known->second += chance / units.size();
      }
    }
  };
  const double dragons = gacha["_beast_share"].Real();
  for (auto [rarity, chance] : rarities) {
    // What is left to place at this rarity, by whether a dragon was wanted; each rarity asks afresh.
    for (; rarity <= kLegend && chance > 0; ++rarity) {
      const Rows beasts = FirstForms(world, "beasts", rarity), cards = FirstForms(world, "cards", rarity);
      if (beasts.empty() && cards.empty()) continue;
      if (beasts.empty() || cards.empty()) {
        add(beasts.empty() ? cards : beasts, chance);
      } else {
        add(beasts, chance * dragons);
        add(cards, chance * (1 - dragons));
      }
      // All of this rarity's chance has been placed, which ends the inner loop.
      chance = 0;
    }
  }
  return chances;
}

// `master` has to be the row in the table itself: a copy of an orb's row would fail the test of
// address and be granted as a dragon.
Row GrantDrawn(World& world, Id userId, const Row& master) {
  const bool isCard = world["cards"].Find(master.Id()) == &master;
  if (isCard) {
    GrantCard(world, userId, master.Id());
  } else {
    GrantBeast(world, userId, master.Id());
  }
  return Row{{"unit_id", master.Id()}, {"amount", 1}};
}

std::string ResultUrl(const Request& request, Id drawId) {
  return fmt::format("{}web/gachas/result?draw_id={}", request.settings.Get("ServerUrl"), drawId);
}

// The request's "from" counts just when it equals the gacha's own page, so no other text from the
// request is recorded.
std::string OriginOf(const Request& request, const Row& gacha) {
  const std::string page = gacha["_page"].IsNull() ? "" : gacha["_page"].Text();
  return !page.empty() && request.Has("from") && request.Field("from") == page ? page : "";
}

std::string RecordDraw(Request& request, const Row& gacha, const List& units, Id duelId, const List& extras) {
  const Row& draw = request.world["gacha_draws"].Insert({{"user_id", request.userId},
                                                         {"gacha_id", gacha.Id()},
                                                         {"units", units},
                                                         {"duel_id", duelId},
                                                         {"extras", extras},
                                                         {"from", OriginOf(request, gacha)},
                                                         {"drawn_at", request.world.Now()}});
  return ResultUrl(request, draw.Id());
}

// The newest draw that belongs to a duel decides alone; a "duel_id" of 0 marks a draw without one.
// If that turn was seen, the answer is null, whatever older turns say.
const Row* UnseenDuelResult(World& world, Id userId) {
  const Rows draws = world["gacha_draws"].Where({{"user_id", userId}}).SortByDescending("id");
  for (const Row& draw : draws) {
    if (draw["duel_id"].Int() == 0) continue;
    return draw["seen"].Bool() ? nullptr : &draw;
  }
  return nullptr;
}

// Turns are told apart by id, the later having the higher: showing 12 of the turns 11, 12 and 13
// marks 11 and 12 and leaves 13 unseen.
void SeeDuelResult(World& world, const Row& draw) {
  for (Row& turn : world["gacha_draws"].Where({{"user_id", draw["user_id"]}, {"duel_id", draw["duel_id"]}})) {
    if (turn.Id() <= draw.Id()) turn["seen"] = true;
  }
}

}  // namespace olvane::server
