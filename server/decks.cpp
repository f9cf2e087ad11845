/*
 * Edits the slots of a player's deck and works out the values that follow from them. A Deck holds
 * no members of its own: it reads and writes the world's tables through the deck's row. Add,
 * Replace and SetBoosts first put together the group as it would be, check it, and only then
 * change a table. Refresh later writes the boosts into the orb slots, and Power reads them from
 * there, so it has to run after Refresh.
 */
#include "server/decks.h"

#include <algorithm>
#include <array>
#include <set>

#include "server/players.h"
#include "server/route.h"
#include "server/units.h"

namespace olvane::server {
namespace {

// In the order of the kinds of boost, from 1.
constexpr std::array<std::string_view, 4> kStats{"assault_atk", "assault_dfn", "magic_atk", "magic_dfn"};
constexpr int kAllStatsBoost = 5;
constexpr std::size_t kMaxBoostDragons = 3;
// One bit for each of the three marks, by a dragon's "mark".
constexpr std::array kMarkSets{0b000, 0b001, 0b010, 0b100, 0b011, 0b101, 0b110, 0b111};

std::int64_t StrengthOf(const Row& unit) {
  std::int64_t sum = 0;
  for (const std::string_view stat : kStats) sum += unit[stat].Int();
  return sum;
}

// The cost comes from the unit's master row, not from the player's own row.
std::int64_t CostOf(World& world, const Rows& units) {
  std::int64_t sum = 0;
  for (const Row& unit : units) sum += MasterOf(world, unit)["cost"].Int();
  return sum;
}

// Units of one evolution line share "evol_origin", and inserting a value a second time reports
// false. The same unit listed twice is caught in this way too.
bool HasTwoOfALine(World& world, const Rows& units) {
  std::set<Id> lines;
  return !std::ranges::all_of(
      units, [&](const Row& unit) { return lines.insert(MasterOf(world, unit)["evol_origin"].Int()).second; });
}

double BoostPercent(World& world, const Row& boost, const Row& dragon, const Row& orb) {
  // The set is moved up by one so that an orb with mark 0 tests an empty bit and matches nothing.
  // A dragon with mark 5 has the set 0b101, moved to 0b1010: an orb with mark 3 finds a 1, one
  // with mark 2 finds a 0.
  const int marks = kMarkSets.at(MasterOf(world, dragon)["mark"].Int());
  const bool isSameMark = (marks << 1 >> MasterOf(world, orb)["mark"].Int()) & 1;
  const double percent = boost["default_factor"].Real() +
                         boost["level_factor"].Real() * (dragon["boost_level"].Real() - 1) +
                         boost["limitbreak_factor"].Real() * dragon["limitbreak_step"].Real();
  return isSameMark ? percent * world["boost_settings"].First()["same_mark_factor"].Real() : percent;
}

}  // namespace

Rows Deck::Slots(const MemberKind& kind) const {
  // Main and sub dragons share one slot table and are told apart by "kind"; orb slots are found by
  // the deck alone.
  return world[kind.slots].Where(kind.kind == 0 ? Key() : Key().With({{"kind", kind.kind}}));
}

Row& Deck::Insert(const char* table, const Row& cells) {
  return world[table].Insert(cells.With(Key()).With(row.Only({"user_id"})));
}

Row& Deck::OwnedUnit(const MemberKind& kind, Id unitId) const {
  // The owner is part of the search, so the id of another player's unit does not match.
  return world[kind.units].AtBy({{"id", unitId}, {"user_id", row["user_id"]}});
}

Rows Deck::Members(const MemberKind& kind) const {
  Rows members;
  for (const Row& slot : Slots(kind)) {
    if (Row* unit = world[kind.units].Find(slot[kind.unitColumn])) members.emplace_back(*unit);
  }
  return members;
}

bool Deck::MayJoin(const MemberKind& kind, const Row& unit) const {
  return kind.kind == 0 || world[kind.ownedBreaks].FindBy({{"user_beast_id", unit.Id()}});
}

// Expects the whole group as it would be after the edit, not just the newcomers, and must be
// called before any slot changes.
void Deck::CheckMembers(const MemberKind& kind, const Rows& members) const {
  for (const Row& unit : members) Require(MayJoin(kind, unit), "この枠には編成できないドラゴンです。");
  Require(std::ssize(members) <= Owner()[kind.maxCount].Int(), "編成枠の上限に達しています。");
  Require(CostOf(world, members) <= Owner()[kind.maxCost].Int(), "コストが足りません。");
  Require(!HasTwoOfALine(world, members), "同じ名前のユニットは編成できません。");
}

void Deck::AddSlot(const MemberKind& kind, const Row& unit, bool isLeader) {
  Row& slot = Insert(kind.slots, {{kind.unitColumn, unit.Id()}, {"leader", isLeader}});
  if (kind.kind != 0) slot["kind"] = kind.kind;
}

void Deck::Add(const MemberKind& kind, const Ids& unitIds) {
  Rows members = Members(kind);
  for (const Id unitId : unitIds) members.emplace_back(OwnedUnit(kind, unitId));
  CheckMembers(kind, members);
  // A second pass, so that a refusal leaves no unit half added. A unit already in the group was
  // counted twice above and is refused as a repeated line.
  for (const Id unitId : unitIds) AddSlot(kind, OwnedUnit(kind, unitId), false);
}

void Deck::Replace(const MemberKind& kind, Row& slot, Id unitId) {
  Row* member = world[kind.slots].FindBy(Key().With({{kind.unitColumn, unitId}}));
  if (member && slot["leader"].Bool() && (*member)["kind"] == slot["kind"]) {
    // Only the flags move; both units keep their slots, so the limits need no new check. If the
    // leader is replaced by itself, both names mean the same row, and setting true last keeps it
    // the leader.
    slot["leader"] = false;
    (*member)["leader"] = true;
    return;
  }
  // The outgoing unit is left out first, so its cost and its line are free for the newcomer.
  Rows members = Members(kind).Filter([&](const Row& unit) { return slot[kind.unitColumn] != unit.Id(); });
  members.emplace_back(OwnedUnit(kind, unitId));
  CheckMembers(kind, members);
  slot[kind.unitColumn] = unitId;
}

void Deck::Remove(const MemberKind& kind, const Row& slot) {
  // Boost rows refer to the slot's id, so they go before the slot does.
  if (kind.kind == 0) RemoveBoosts(slot);
  world[kind.slots].Erase(slot.Id());
}

// Picks greedily from the strongest down, skipping a unit that does not fit and trying weaker
// ones. With a cost limit of 10 and costs of 6, 5 and 4 in order of strength, it takes 6, drops 5
// because that makes 11, and takes 4. If nothing can be picked, the deck stays as it was.
void Deck::AutoEditMembers(const MemberKind& kind) {
  Rows candidates = world[kind.units].Where(row.Only({"user_id"}));
  std::ranges::stable_sort(candidates, std::greater(), StrengthOf);
  Rows picked;
  for (Row& unit : candidates) {
    if (std::ssize(picked) >= Owner()[kind.maxCount].Int()) break;
    if (!MayJoin(kind, unit)) continue;
    picked.emplace_back(unit);
    if (CostOf(world, picked) > Owner()[kind.maxCost].Int() || HasTwoOfALine(world, picked)) picked.pop_back();
  }
  if (picked.empty()) return;

  // An orb that stays keeps its slot, and so its boost dragons.
  const List pickedIds = picked.Pluck("id");
  for (const Row& slot : Slots(kind)) {
    if (std::ranges::count(pickedIds, slot[kind.unitColumn]) == 0) Remove(kind, slot);
  }
  for (const Row& unit : picked) {
    // The strongest pick leads, except among sub dragons, which get no leader.
    const bool isLeader = kind.kind != kSubDragons.kind && pickedIds.front() == unit.Id();
    if (Row* slot = world[kind.slots].FindBy(Key().With({{kind.unitColumn, unit.Id()}}))) {
      (*slot)["leader"] = isLeader;
    } else {
      AddSlot(kind, unit, isLeader);
    }
  }
}

void Deck::SetBoosts(const Row& to, const Row& from, const Ids& beastIds) {
  Require(!beastIds.empty() && beastIds.size() <= kMaxBoostDragons, "ブーストのドラゴンは3体までです。");
  Rows dragons;
  for (const Id beastId : beastIds) dragons.emplace_back(OwnedUnit(kMainDragons, beastId));
  // Starts at 1 for the orb that is about to receive the dragons.
  int boostedOrbs = 1;
  for (const Row& slot : Slots(kOrbs)) {
    // Both slots lose their present boosts below, so these count neither towards the limit nor as
    // repeated lines.
    if (slot.Id() == to.Id() || slot.Id() == from.Id()) continue;
    const Rows boosts = world["user_deck_card_beasts"].Where({{"user_deck_card_id", slot.Id()}});
    for (const Row& boost : boosts) dragons.emplace_back(UnitIn(kMainDragons, boost));
    if (!boosts.empty()) ++boostedOrbs;
  }
  Require(boostedOrbs <= world["boost_settings"].First()["max_set_boost_by_deck"].Int(),
          "ドラゴンブースト編成枠の上限に達しています。");
  Require(!HasTwoOfALine(world, dragons), "同じ名前のユニットは編成できません。");

  RemoveBoosts(from);
  RemoveBoosts(to);
  int frame = 0;
  for (const Id beastId : beastIds) {
    world["user_deck_card_beasts"].Insert({{"user_id", row["user_id"]},
                                           {"user_deck_card_id", to.Id()},
                                           {"frame_number", ++frame},
                                           {"user_beast_id", beastId}});
  }
}

void Deck::RemoveBoosts(const Row& slot) {
  world["user_deck_card_beasts"].EraseWhere({{"user_deck_card_id", slot.Id()}});
}

void Deck::RefreshBoost(Row& slot) {
  const Row* orb = world["user_cards"].Find(slot["user_card_id"]);
  if (!orb) return;
  std::array<double, kStats.size()> percents{};
  for (const Row& frame : world["user_deck_card_beasts"].Where({{"user_deck_card_id", slot.Id()}})) {
    const Row* dragon = world["user_beasts"].Find(frame["user_beast_id"]);
    if (!dragon) continue;
    // Boosts are linked to the first form of a line, so a dragon keeps them as it evolves.
    for (const Row& link : world["beast_boosts"].Where({{"beast_id", MasterOf(world, *dragon)["evol_origin"]}})) {
      const Row& boost = world["boosts"].At(link["boost_id"]);
      for (std::size_t i = 0; i < kStats.size(); ++i) {
        const bool applies = boost["kind"] == i + 1 || boost["kind"] == kAllStatsBoost;
        if (applies) percents[i] += BoostPercent(world, boost, *dragon, *orb);
      }
    }
  }
  for (std::size_t i = 0; i < kStats.size(); ++i) {
    // The percentages of all dragons are summed before the one rounding down: 7 and 5.5 percent of
    // 1250 give 156, not 87 + 68. Without dragons the sums are 0, which clears an earlier boost.
    slot[fmt::format("boost_{}", kStats[i])] = static_cast<std::int64_t>((*orb)[kStats[i]].Real() * percents[i] / 100);
  }
}

void Deck::Clear() {
  for (const MemberKind& kind : {kOrbs, kMainDragons, kSubDragons}) {
    for (const Row& slot : Slots(kind)) {
      // Needed for the leader orb, which keeps its slot but not its boost dragons.
      if (kind.kind == 0) RemoveBoosts(slot);
      if (!slot["leader"].Bool()) Remove(kind, slot);
    }
  }
  RemoveSkills({});
}

void Deck::CopyFrom(const Deck& source) {
  // Boost rows are reached only through their orb slots, so they must go before those slots are
  // erased. The source must be another deck, because this deck's rows are erased before the
  // source's are read.
  for (const Row& slot : Slots(kOrbs)) RemoveBoosts(slot);
  for (const char* table :
       {"user_deck_cards", "user_deck_beasts", "user_deck_skills", "user_deck_hearts", "user_deck_subbreaks"}) {
    world[table].EraseWhere(Key());
    for (const Row& original : world[table].Where(source.Key())) {
      const Row& copy = Insert(table, original.With({{"id", nullptr}}));
      if (std::string_view(table) != kOrbs.slots) continue;
      Table& boosts = world["user_deck_card_beasts"];
      for (const Row& boost : boosts.Where({{"user_deck_card_id", original.Id()}})) {
        // The copied boost has to point to the new slot, or it would still belong to the source's
        // orb.
        boosts.Insert(boost.With({{"id", nullptr}, {"user_deck_card_id", copy.Id()}}));
      }
    }
  }
}

void Deck::Refresh() {
  for (Row& slot : Slots(kOrbs)) RefreshBoost(slot);
  RefreshSkills();
  RefreshBreaks(kMainDragons);
  RefreshBreaks(kSubDragons);
}

std::int64_t Deck::Power() const {
  const double leaderRate = world["global_settings"].First()["leader_increase_rate"].Real();
  std::int64_t power = 0;
  for (const MemberKind& kind : {kOrbs, kMainDragons, kSubDragons}) {
    for (const Row& slot : Slots(kind)) {
      const Row* unit = world[kind.units].Find(slot[kind.unitColumn]);
      if (!unit) continue;
      for (const std::string_view stat : kStats) {
        // The leader's rate raises the unit's own stats but not the boost, and each stat is
        // rounded down by itself: at a rate of 1.5, a stat of 101 with a boost of 20 adds 151 +
        // 20.
        power += static_cast<std::int64_t>((*unit)[stat].Real() * (slot["leader"].Bool() ? leaderRate : 1));
        power += slot[fmt::format("boost_{}", stat)].Int();
      }
    }
  }
  return power;
}

// Growth changes a deck as much as an edit does.
BEFORE_ANSWER {
  for (const Row& row : world["user_decks"].Where({{"user_id", user.Id()}})) Deck(world, row).Refresh();
  const Row* used = UsedDeckOf(world, user.Id());
  if (!used) return;
  user["atk_dfn_sum"] = Deck(world, *used).Power();

  const bool hasChosenIcon = world["user_settings"].Count({{"user_id", user.Id()}, {"leader_card_set", true}}) > 0;
  const Row* leader = world["user_deck_cards"].FindBy({{"user_deck_id", used->Id()}, {"leader", true}});
  const Row* orb = leader ? world["user_cards"].Find((*leader)["user_card_id"]) : nullptr;
  if (orb && !hasChosenIcon) user["leader_card_id"] = (*orb)["card_id"];
}

}  // namespace olvane::server
