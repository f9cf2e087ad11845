/*
 * Raises cards and dragons, either by feeding them other units or by using items, and picks
 * suitable feeds for a base. Both feeding routes run through PowerUp, which takes the price,
 * applies what each feed passes on and consumes the feeds at the end. The item routes build an
 * ItemUse, which loads and checks unit and item; they then test their own cap and only afterwards
 * call Pay. Exp is added as a raw number and RefreshUnit is called after it, so code that changes
 * exp has to keep that order.
 */
#include <array>

#include "server/growth.h"
#include "server/missions.h"
#include "server/rewards.h"
#include "server/route.h"
#include "server/units.h"

namespace olvane::server {
namespace {

constexpr double kBigSuccessChance = 0.15;
constexpr double kBigSuccessRate = 1.5;
constexpr int kEvolExpPerItem = 100;
constexpr int kBoostExpPerItem = 150;

// The words by which the filters name resonances and rarities, in the order of their numbers.
constexpr std::array kResonances{"none", "all", "ground", "angel", "darkness"};
// The empty first name makes rarity 1 read as "n".
constexpr std::array kRarities{"", "n", "r", "sr", "ur", "lg"};

// Leaves out empty inherit slots, and the skills that a later form unlocks.
Rows UsableSkills(World& world, const Row& card) {
  const Row& master = MasterOf(world, card);
  // Looks through all forms of the card's line that list the skill. One at or below the present
  // step settles it as unlocked, and only a later one locks it. For a card at step 2, a skill
  // listed at steps 1 and 3 is usable and one listed at step 3 alone is not. A skill that no form
  // lists is not locked.
  const auto isLocked = [&](const Row& owned) {
    bool later = false;
    for (const Row& form : world["cards"].Where(master.Only({"evol_origin"}))) {
      if (!world["card_skills"].FindBy({{"card_id", form.Id()}, {"skill_id", owned["skill_id"]}})) continue;
      if (form["evol_step"] <= master["evol_step"]) return false;
      later = true;
    }
    return later;
  };
  return world["user_card_skills"].Where({{"user_card_id", card.Id()}}).Filter([&](const Row& owned) {
    constexpr int kEmptySlot = 2;
    // An inherited skill passes without either test; the marker and the lock matter only for the
    // others.
    return owned["inherited"].Bool() ||
           (world["skills"].At(owned["skill_id"])["marker"] != kEmptySlot && !isLocked(owned));
  });
}

// A dragon's break or sub break.
Rows BreaksOf(World& world, const Row& beast) {
  const Rows hearts = world["user_beast_hearts"].Where({{"user_beast_id", beast.Id()}});
  // Sub breaks count only for a dragon without a heart break; when there are hearts, they alone
  // are returned.
  return hearts.empty() ? world["user_beast_subbreaks"].Where({{"user_beast_id", beast.Id()}}) : hearts;
}

Rows BelowCap(const Rows& skills) {
  return skills.Filter([](const Row& skill) { return skill["level"] < skill["max_level"]; });
}

void RaiseLevels(const Rows& skills, std::int64_t levels) {
  // Writes to the stored rows and drops what goes beyond the cap: level 8 of 10 raised by 5 ends
  // at 10.
  for (Row& skill : skills) skill["level"] = std::min(skill["level"].Int() + levels, skill["max_level"].Int());
}

// Rolls once for the whole amount, tells the client the rate, and adds the exp. Callers pass the
// sum of a request, so a batch is a big success as a whole or not at all.
void GiveExp(Request& request, World& world, Row& unit, std::int64_t exp) {
  const bool isBig = world.Chance(kBigSuccessChance);
  const double rate = isBig ? kBigSuccessRate : 1;
  request.answer["change_rate"] = rate;
  if (isBig) request.Say("大成功！");
  // The fraction is cut off: 333 exp at the rate of 1.5 give 499.
  unit["exp"] += static_cast<std::int64_t>(exp * rate);
  RefreshUnit(world, unit);
  AdvanceMissions(world, request.userId, MissionKind::Powerup);
  // A dragon counts towards both missions, a card only towards the general one.
  if (KindOf(unit) == "beast") AdvanceMissions(world, request.userId, MissionKind::PowerupDragon);
}

bool CanEvolve(World& world, const Row& beast) { return !MasterOf(world, beast)["next_beast_id"].IsNull(); }

// One gift can carry a dragon through several forms. The loop tests the next form and the exp
// needed afresh each round, and it relies on EvolveUnit to change the row so that it comes to an
// end.
void GiveEvolExp(World& world, Row& beast, std::int64_t exp) {
  beast["evol_step_exp"] += exp;
  RefreshUnit(world, beast);
  while (CanEvolve(world, beast) && beast["evol_step_exp"] >= beast["next_evol_step_exp"]) EvolveUnit(world, beast);
}

// Units are of one line when their masters share the origin, whatever step each has reached.
bool IsSameLine(World& world, const Row& a, const Row& b) {
  return MasterOf(world, a)["evol_origin"] == MasterOf(world, b)["evol_origin"];
}

// A feed with a skill raises one of the base's skills of the same kind.
void PassSkills(World& world, const Row& base, const Row& feed) {
  for (const Row& given : UsableSkills(world, feed)) {
    const Rows alike = BelowCap(UsableSkills(world, base)).Filter([&](const Row& own) {
      return GroupOf(world, own) == GroupOf(world, given);
    });
    // Returns after the first match, so one feed raises one skill by one level, however many
    // skills it has. A given skill without a match below its cap is passed over for the next.
    if (!alike.empty()) return RaiseLevels(alike.Slice(0, 1), 1);
  }
}

// The kind is "card" or "beast" and builds the names of tables and parameters, such as user_beasts
// and feed_user_beast_ids.
void PowerUp(Request& request, World& world, const std::string& kind) {
  Row& base = request.Mine("user_" + kind + "s", request.Int("powerup_user_" + kind + "_id"));
  const Rows feeds = FeedsOf(world, base, request.Ints("feed_user_" + kind + "_ids"));
  // Charged per feed at the base's price before it grows: 4 feeds at 150 cost 600.
  SpendItem(world, request.userId, item::kPenny, base["powerup_penny"].Int() * std::ssize(feeds));

  std::int64_t exp = 0;
  for (const Row& feed : feeds) {
    exp += feed["powerup_exp"].Int();
    // Cards pass on skills. A dragon adds to breaks and evolution only if the feed is of its own
    // line; any other feed gives plain exp.
    if (kind == "card") {
      PassSkills(world, base, feed);
    } else if (IsSameLine(world, base, feed)) {
      RaiseLevels(BreaksOf(world, base), 1);
      GiveEvolExp(world, base, feed["evol_exp"].Int());
    }
  }
  GiveExp(request, world, base, exp);
  // Comes last, because the loop above still reads the feeds' columns and skills.
  ConsumeFeeds(world, feeds);
}

// The use of some of one item, whose name must start with `use`, on one unit.
struct ItemUse {
  // Loads everything the use needs and refuses an item of the wrong family before the route does
  // anything. The unit and the item stay references into the world, so changes made through unit
  // reach the stored row.
  ItemUse(Request& request, World& world, const std::string& kind, std::string_view use)
      : world(world),
        unit(request.Mine("user_" + kind + "s", request.Int("user_" + kind + "_id"))),
        item(world["items"].At(request.Int("item_id"))),
        amount(request.Int("amount")) {
    Require(item["name"].Text().starts_with(use), "このアイテムは使えません。");
  }

  // Takes the gold for all the items and the items themselves in one call.
  void Pay(std::int64_t goldEach) const {
    PayWithItems(world, unit["user_id"].Int(), goldEach * amount, item.Id(), amount);
  }
  // Matches the end of the item's name; one that ends in "_all" serves for any word.
  bool IsFor(const std::string& word) const {
    return item["name"].Text().ends_with("_" + word) || item["name"].Text().ends_with("_all");
  }
  Rows OrbSkills() const {
    return UsableSkills(world, unit).Filter([this](const Row& skill) { return IsFor(GroupOf(world, skill)); });
  }

  World& world;
  Row& unit;
  const Row& item;
  std::int64_t amount;
};

void PowerUpByItem(Request& request, World& world, const ItemUse& use) {
  Require(use.unit["exp"] < use.unit["max_level_exp"], "レベルが最大に到達しています。");
  use.Pay(use.unit["powerup_penny"].Int());
  // Three "_medium" items give 6000 exp before the roll for a big success. A name that is neither
  // large nor medium counts as the smallest size, 400 each.
  GiveExp(request, world, use.unit, use.amount * (use.IsFor("large") ? 10000 : use.IsFor("medium") ? 2000 : 400));
}

void SkillUpByItem(const ItemUse& use, const Rows& skills) {
  // Refuses only when every skill is at its cap, and does so before the price is taken. Empty rows
  // are refused as well.
  Require(!BelowCap(skills).empty(), "強化できるスキルを持っていません。");
  use.Pay(use.unit["powerup_penny"].Int());
  RaiseLevels(skills, use.amount);
}

// The spare units that pass the filters which both kinds share and `passes`, the least rare first, and no more of
// them than bring the base to its level's cap: a base a few feeds short of it takes no rarer unit only to fill the
// limit. A base at its cap takes feeds for their skills, up to the limit.
List SelectFeeds(Request& request, World& world, const Row& base, const std::function<bool(const Row&)>& passes) {
  // A missing cost bound is replaced by the unit's own cost, which makes its comparison true.
  const auto isWanted = [&](const Row& unit) {
    const std::int64_t cost = MasterOf(world, unit)["cost"].Int();
    return request.Flag(std::string("rarity_") + kRarities.at(unit["rarity"].Int())) &&
           (unit["level"] == 1 || !request.Flag("level1_only")) &&
           (unit["evol_step"] == 1 || request.Flag("include_evolved")) &&
           cost >= request.OptionalInt("min_cost").value_or(cost) &&
           cost <= request.OptionalInt("max_cost").value_or(cost) && passes(unit);
  };
  const Rows chosen = SpareUnits(world, base).Filter(isWanted).SortBy("rarity").Slice(0, request.Int("limit"));
  const std::int64_t missing = base["max_level_exp"].Int() - base["exp"].Int();
  std::int64_t count = 0;
  // Stops as soon as the sum covers the gap: with 250 missing and feeds of 100 each, it takes
  // three. When nothing is missing, the first condition lets all the chosen ones through.
  for (std::int64_t gained = 0; count < std::ssize(chosen) && (missing <= 0 || gained < missing); ++count) {
    gained += chosen[count].get()["powerup_exp"].Int();
  }
  return chosen.Slice(0, count).Pluck("id");
}

}  // namespace

ROUTE("cards/powerup") { PowerUp(request, world, "card"); }

ROUTE("beasts/powerup") { PowerUp(request, world, "beast"); }

ROUTE("cards/powerup_by_item") { PowerUpByItem(request, world, {request, world, "card", "powerup"}); }

ROUTE("beasts/powerup_by_item") { PowerUpByItem(request, world, {request, world, "beast", "beastup"}); }

ROUTE("cards/skillup_by_item") {
  const ItemUse use(request, world, "card", "skillup");
  SkillUpByItem(use, use.OrbSkills());
}

ROUTE("beasts/skillup_by_item") {
  const ItemUse use(request, world, "beast", "skillup");
  // An item that is not meant for dragons yields empty rows, which SkillUpByItem refuses.
  SkillUpByItem(use, use.IsFor("beast") ? BreaksOf(world, use.unit) : Rows());
}

ROUTE("cards/max_skillup_by_item") {
  const ItemUse use(request, world, "card", "max_skillup");
  const Id chosen = request.Int("skill_id");
  const Rows skills = use.OrbSkills().Filter([&](const Row& skill) {
    // A skill_id of 0 asks for all the skills that the item suits.
    return skill["remain_skillup_count"].Int() > 0 && (chosen == 0 || skill["skill_id"] == chosen);
  });
  Require(!skills.empty(), "上限解放できるスキルを持っていません。");
  const std::int64_t rarity = use.unit["rarity"].Int();
  // The gold for one item: a unit of rarity 4, cost 20 and level 50 pays 16 + 200 + 2000 = 2216.
  use.Pay(rarity * rarity + 10 * MasterOf(world, use.unit)["cost"].Int() + 40 * use.unit["level"].Int());
  for (Row& skill : skills) {
    // Moves steps from the remaining count to the cap, so their sum stays the same: 5 items on a
    // skill with 3 steps left raise its cap by 3.
    const std::int64_t gain = std::min(use.amount, skill["remain_skillup_count"].Int());
    skill["max_level"] += gain;
    skill["remain_skillup_count"] -= gain;
  }
}

ROUTE("beasts/evolup_by_item") {
  const ItemUse use(request, world, "beast", "evolup");
  Require(CanEvolve(world, use.unit), "最終進化に到達しています。");
  use.Pay(use.unit["evol_penny"].Int());
  // Evolution comes first, so the exp of the next line goes to the form reached. Three items give
  // 300 of each, the latter before the roll.
  GiveEvolExp(world, use.unit, use.amount * kEvolExpPerItem);
  GiveExp(request, world, use.unit, use.amount * kEvolExpPerItem);
}

ROUTE("beasts/boostup_by_item") {
  const ItemUse use(request, world, "beast", "boostup");
  Require(use.unit["boost_level"] < world["boost_settings"].First()["max_boost_level"],
          "ドラゴンブーストレベルが最大に達しています。");
  use.Pay(use.unit["powerup_penny"].Int());
  // Two items add 300. Boost exp is separate from the unit's exp and takes no part in the big
  // success.
  use.unit["boost_exp"] += use.amount * kBoostExpPerItem;
  RefreshUnit(world, use.unit);
}

ROUTE("cards/feed_select2") {
  const Row& base = request.Mine("user_cards", request.Int("user_card_id"));
  answer["selected_user_card_ids"] = SelectFeeds(request, world, base, [&](const Row& card) {
    // Cards of the base's own line are never proposed, whereas the dragon route leaves that to
    // include_same.
    if (IsSameLine(world, base, card)) return false;
    const Rows skills = UsableSkills(world, card);
    if (skills.empty()) return request.Flag("include_none_skill");
    return std::ranges::any_of(
        skills, [&](const Row& skill) { return request.Flag("has_" + GroupOf(world, skill) + "_skill"); });
  });
}

ROUTE("beasts/feed_select2") {
  const Row& base = request.Mine("user_beasts", request.Int("user_beast_id"));
  answer["selected_user_beast_ids"] = SelectFeeds(request, world, base, [&](const Row& beast) {
    if (IsSameLine(world, base, beast) && !request.Flag("include_same")) return false;
    return std::ranges::any_of(BreaksOf(world, beast), [&](const Row& owned) {
      // A row without heart_id comes from the sub breaks. The word found here also names the
      // master table, the id column and the filter's flag, and one and the same break has to pass
      // both the move and the resonance filter.
      const std::string move = owned["heart_id"].IsNull() ? "subbreak" : "heart";
      const std::string resonance = kResonances.at(world[move + "s"].At(owned[move + "_id"])["resonance_kind"].Int());
      return request.Flag("has_" + move) && request.Flag(resonance + "_resonance");
    });
  });
}

}  // namespace olvane::server
