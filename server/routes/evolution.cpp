/*
 * Raises a player's orbs ("card") and dragons ("beast") through evolution, limit break, awakening
 * and skill inheritance. A route looks up the player's own rows through the request, puts its
 * conditions to Require, takes payment, and only then changes the units. Rows are held by
 * reference, so writing to one changes the world's tables directly. Feeds are consumed last,
 * because their values are still read while the base is being raised. Orbs and dragons share most
 * of the code, with the kind string selecting tables and columns.
 */
#include <array>

#include "server/growth.h"
#include "server/missions.h"
#include "server/players.h"
#include "server/rewards.h"
#include "server/route.h"
#include "server/units.h"

namespace olvane::server {
namespace {

constexpr int kNewSkillEffect = 10;
constexpr int kSkillCapEffect = 20;
// Skills with this marker are placeholders, so an empty slot still has a skill_id that can be
// looked up and belongs to a group.
constexpr int kEmptySlotMarker = 2;
constexpr Id kInheritItem = 351;
constexpr Id kReInheritItem = 352;

// The gold for one step, by rarity.
constexpr std::array kOrbLimitBreakGold{25000, 25000, 25000, 25000, 100000, 500000};
// Indexed by rarity, 0 to 5. Both arrays need the same length, since LimitBreak picks one with a
// conditional expression, which needs a common type.
constexpr std::array kDragonLimitBreakGold{30000, 30000, 30000, 30000, 150000, 750000};

// The deck in use is fixed while the player's guild fights, its members' skills and limits too, as his screens say.
void RefuseInMainDeckDuringBattle(World& world, const Row& unit, const char* refusal) {
  // A player without a deck in use, or outside a guild battle, passes unhindered.
  const Row* deck = UsedDeckOf(world, unit["user_id"]);
  if (!deck || !IsInGuildBattle(world, unit["user_id"])) return;
  const std::string kind = KindOf(unit);
  Require(
      world["user_deck_" + kind + "s"].Count({{"user_deck_id", deck->Id()}, {"user_" + kind + "_id", unit.Id()}}) == 0,
      refusal);
}

// Units of one line share evol_origin at every stage, so comparing it accepts feeds at a different
// stage from the base.
Rows FeedsOfOwnLine(World& world, const Row& base, const std::vector<Id>& ids) {
  const Rows feeds = FeedsOf(world, base, ids);
  for (const Row& feed : feeds) {
    Require(MasterOf(world, feed)["evol_origin"] == MasterOf(world, base)["evol_origin"],
            "同じ系統のユニットだけを素材にできます。");
  }
  return feeds;
}

// Each feed gives one step, and its experience.
void Evolve(Request& request, World& world, const std::vector<Id>& feedIds) {
  Row& base = request.Mine("user_cards", request.Int("evol_user_card_id"));
  const Rows feeds = FeedsOfOwnLine(world, base, feedIds);
  // Every feed must fit: at step 2 of 4, two feeds pass and three are refused whole, unlike limit
  // break, which trims the surplus.
  Require(base["evol_step"].Int() + std::ssize(feeds) <= MasterOf(world, base)["max_evol_step"].Int(),
          "これ以上進化できません。");
  // The total is taken before the loop, so each step costs what the base's row says at the start.
  SpendItem(world, request.userId, item::kPenny, base["evol_penny"].Int() * std::ssize(feeds));
  for (const Row& feed : feeds) {
    base["exp"] += feed["exp"];
    EvolveUnit(world, base);
  }
  ConsumeFeeds(world, feeds);
  AdvanceMissions(world, request.userId, MissionKind::Evolution, std::ssize(feeds));
}

bool IsEmptySlot(World& world, const Row& owned) {
  return world["skills"].At(owned["skill_id"])["marker"] == kEmptySlotMarker;
}

// An orb learns one more skill; a dragon's break gives way to a stronger one.
void GiveLimitBreakSkill(World& world, const Row& unit) {
  // Used as a query: orbs add the step to it, dragons match on the line alone.
  const Row line = MasterOf(world, unit).Only({"evol_origin"});
  if (KindOf(unit) == "card") {
    for (const Row& gained : world["card_limitbreak_skills"].Where(line.With({{"step", unit["limitbreak_step"]}}))) {
      world["user_card_skills"].Insert(
          {{"user_id", unit["user_id"]}, {"user_card_id", unit.Id()}, {"skill_id", gained["skill_id"]}});
    }
    return;
  }
  // The word builds both table names and the column, such as user_beast_hearts and heart_id. A
  // dragon's row is overwritten rather than added to, and left alone if either side is absent.
  for (const std::string move : {"heart", "subbreak"}) {
    const Row* gained = world["beast_limitbreak_" + move + "s"].FindBy(line);
    Row* owned = world["user_beast_" + move + "s"].FindBy({{"user_beast_id", unit.Id()}});
    if (gained && owned) owned->Set(gained->Only({move + "_id"}));
  }
}

// What a step adds to the stats follows from the step by itself.
void TakeLimitBreakStep(World& world, Row& unit) {
  // Raised first, because the pattern lookup below and GiveLimitBreakSkill both read the step
  // being reached, not the one left behind.
  unit["limitbreak_step"] += 1;
  const Row step = MasterOf(world, unit).Only({"limitbreak_pattern_id"}).With({{"step", unit["limitbreak_step"]}});
  for (const Row& effect : world[KindOf(unit) + "_limitbreak_patterns"].Where(step)) {
    if (effect["effect_kind"] == kNewSkillEffect) GiveLimitBreakSkill(world, unit);
    if (effect["effect_kind"] != kSkillCapEffect || KindOf(unit) != "card") continue;
    for (Row& skill : world["user_card_skills"].Where({{"user_card_id", unit.Id()}})) {
      // Placeholders keep their cap. A skill gained earlier in this same loop is raised too.
      if (!IsEmptySlot(world, skill)) skill["max_level"] += effect["value"];
    }
  }
  RefreshUnit(world, unit);
}

void LimitBreak(Request& request, World& world, const std::string& kind) {
  const bool isOrb = kind == "card";
  Row& base = request.Mine("user_" + kind + "s", request.Int("user_" + kind + "_id"));
  RefuseInMainDeckDuringBattle(world, base,
                               "召喚バトル中は、メインデッキに編成している\nユニットの、限界突破はできません");
  const Row& master = MasterOf(world, base);
  const Rows feeds = FeedsOfOwnLine(world, base, request.Ints("feed_user_" + kind + "_ids"));
  Require(master["evol_step"] == master["max_evol_step"], "最終進化に達していません。");

  std::int64_t steps = 0;
  // An orb feed at limit break 2 and evolution 3 is worth 5 steps; a dragon feed at limit break 2
  // is worth 3, its own break counting as one.
  for (const Row& feed : feeds) steps += feed["limitbreak_step"].Int() + (isOrb ? feed["evol_step"].Int() : 1);
  // Steps beyond the maximum are lost: with room for 2 and feeds worth 5, the base gains 2 and
  // pays for 2, yet all the feeds are consumed.
  steps = std::min(steps, master["max_limitbreak_step"].Int() - base["limitbreak_step"].Int());
  Require(steps > 0, "これ以上限界突破できません。");
  // For example, 3 steps on an orb of rarity 4 cost 300000.
  const int gold = (isOrb ? kOrbLimitBreakGold : kDragonLimitBreakGold).at(base["rarity"].Int());
  SpendItem(world, request.userId, item::kPenny, gold * steps);
  while (steps-- > 0) TakeLimitBreakStep(world, base);
  ConsumeFeeds(world, feeds);
}

// The item's name is "burst_<kind>_r<rarity>", perhaps followed by "_for#<line>" or "_for#cost<highest cost>".
bool Awakens(World& world, const Row& item, const Row& unit) {
  const std::string kind = KindOf(unit);
  const Row& master = MasterOf(world, unit);
  // Rarity is read from the line's origin, while the cost limit below is compared with the unit's
  // present form. So "burst_card_r4_for#cost20" fits a card whose origin has rarity 4 and whose
  // own cost is at most 20.
  const Row& origin = world[kind + "s"].At(master["evol_origin"]);
  const std::string name = item["name"].Text();
  const std::string general = fmt::format("burst_{}_r{}", kind, origin["rarity"].Int());
  const std::string byCost = general + "_for#cost";
  if (name.starts_with(byCost)) return master["cost"].Int() <= std::stoi(name.substr(byCost.size()));
  return name == general || name == fmt::format("{}_for#{}", general, origin.Id());
}

void Awaken(Request& request, World& world, const std::string& kind) {
  Row& unit = request.Mine("user_" + kind + "s", request.Int("user_" + kind + "_id"));
  const Row& item = world["items"].At(request.Int("item_id"));
  const std::int64_t amount = request.Int("amount");
  Require(Awakens(world, item, unit), "このアイテムは使えません。");
  Require(amount <= unit["burst_potential"].Int(), "これ以上覚醒できません。");
  PayWithItems(world, request.userId, unit["burst_penny"].Int() * amount, item.Id(), amount);
  // The potential counts down what is left to awaken. With burst_level at 5, an amount of 3 takes
  // 3 from it and adds 15 addon levels.
  unit["burst_potential"] -= amount;
  if (kind == "card") AdvanceMissions(world, request.userId, MissionKind::CardBurst, amount);
  unit["addon_level"] += amount * world["global_settings"].First()["burst_level"].Int();
  RefreshUnit(world, unit);
}

// The passing of one skill of a feed into a slot of the base.
struct Inheritance {
  // Finds the four rows and checks them together, so FillSlot can rely on a matching slot and
  // skill.
  Inheritance(Request& request, World& world)
      : base(request.Mine("user_cards", request.Int("override_user_card_id"))),
        feed(request.Mine("user_cards", request.Int("inherit_user_card_id"))),
        slot(request.Mine("user_card_skills", request.Int("override_user_card_skill_id"))),
        skill(request.Mine("user_card_skills", request.Int("inherit_user_card_skill_id"))) {
    // A slot can be filled if it is empty or holds an inherited skill, which is then replaced; the
    // base's native skills stay.
    const bool isSlot = slot["user_card_id"] == base.Id() && (slot["inherited"].Bool() || IsEmptySlot(world, slot));
    // This also refuses a card as its own feed, since the skill would already be found on the
    // base.
    const bool isNew =
        !world["user_card_skills"].FindBy({{"user_card_id", base.Id()}, {"skill_id", skill["skill_id"]}});
    Require(isSlot && isNew && skill["user_card_id"] == feed.Id() && !IsEmptySlot(world, skill) &&
                GroupOf(world, slot) == GroupOf(world, skill),
            "このスキルは継承できません。");
  }

  // Of the skill's cap, only what items have added goes with it.
  void FillSlot(World& world) const {
    const Row& fresh = world["user_card_skills"].Defaults();
    // With defaults of 10 remaining uses and a cap of 10, a skill with 7 uses left has had 3, so
    // its new cap is 13. Cap gained from limit breaks leaves the remaining count untouched and so
    // is not carried over.
    const std::int64_t raised = fresh["remain_skillup_count"].Int() - skill["remain_skillup_count"].Int();
    slot.Set(skill.Only({"skill_id", "remain_skillup_count"}));
    slot.Set({{"inherited", true}, {"level", 1}, {"max_level", fresh["max_level"].Int() + raised}});
  }

  // Being references, these let the const FillSlot write to the stored slot.
  Row& base;
  Row& feed;
  Row& slot;
  Row& skill;
};

void EmptySlot(World& world, Row& slot) {
  for (const Row& empty : world["skills"].Where({{"marker", kEmptySlotMarker}})) {
    const Row placeholder{{"skill_id", empty.Id()}};
    // The placeholder must share the slot's group, since a later inheritance compares the groups
    // of slot and skill.
    if (GroupOf(world, placeholder) != GroupOf(world, slot)) continue;
    slot.Set(placeholder);
    slot.Set(world["user_card_skills"].Defaults());
    return;
  }
}

}  // namespace

ROUTE("cards/evol") { Evolve(request, world, {request.Int("feed_user_card_id")}); }

ROUTE("cards/evol_by_feeds") { Evolve(request, world, request.Ints("feed_user_card_ids")); }

ROUTE("cards/limitbreak") { LimitBreak(request, world, "card"); }

ROUTE("beasts/limitbreak") { LimitBreak(request, world, "beast"); }

ROUTE("cards/burst") { Awaken(request, world, "card"); }

ROUTE("beasts/burst") { Awaken(request, world, "beast"); }

ROUTE("cards/inherit") {
  RefuseInMainDeckDuringBattle(
      world, request.Mine("user_cards", request.Int("override_user_card_id")),
      "召喚バトル中は\nメインデッキに編成しているオーブに\nスキルを継承することはできません。");
  const Inheritance inheritance(request, world);
  const Rows feeds = FeedsOf(world, inheritance.base, {inheritance.feed.Id()});
  PayWithItems(world, request.userId, inheritance.base["inherit_penny"].Int(), kInheritItem, 1);
  // The skill is read from a row belonging to the feed, so it must be copied before the feed is
  // consumed.
  inheritance.FillSlot(world);
  ConsumeFeeds(world, feeds);
}

ROUTE("cards/re_inherit") {
  RefuseInMainDeckDuringBattle(
      world, request.Mine("user_cards", request.Int("override_user_card_id")),
      "召喚バトル中は\nメインデッキに編成しているオーブに\nスキルを再継承することはできません。");
  // The giving card survives but loses a skill, so it is held to the deck rule as well.
  RefuseInMainDeckDuringBattle(
      world, request.Mine("user_cards", request.Int("inherit_user_card_id")),
      "召喚バトル中は\nメインデッキに編成しているオーブの\nスキルを再継承することはできません。");
  const Inheritance inheritance(request, world);
  Require(inheritance.skill["inherited"].Bool(), "継承したスキルだけを再継承できます。");
  PayWithItems(world, request.userId, inheritance.base["re_inherit_penny"].Int(), kReInheritItem, 1);
  inheritance.FillSlot(world);
  // Must follow FillSlot, which still needs the skill's id and remaining count that this
  // overwrites.
  EmptySlot(world, inheritance.skill);
}

}  // namespace olvane::server
