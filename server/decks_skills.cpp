// The skills and the breaks of a deck.

#include <algorithm>
#include <set>

#include "server/decks.h"
#include "server/refusal.h"
#include "server/units.h"

namespace olvane::server {
namespace {

// Suits lets plain skills alone through. RemoveSkills and RefreshSkills pass over the default
// ones, so neither takes such a row off the deck.
constexpr int kPlainMarker = 0;
constexpr int kDefaultMarker = 1;
// Kind 10 stands in both lists, so a skill of that kind suits either line. Suits takes a line
// other than kFrontLine for the back one.
constexpr int kFrontKinds[] = {1, 2, 3, 10, 11};
constexpr int kBackKinds[] = {4, 5, 6, 10, 12};

bool Suits(const Row& skill, int line) {
  return skill["marker"] == kPlainMarker &&
         std::ranges::count(line == kFrontLine ? kFrontKinds : kBackKinds, skill["kind"].Int()) > 0;
}

// A skill that the first form lacks is secret until the last.
bool IsUsable(World& world, const Row& master, const Row& ownedSkill) {
  // An inherited skill passes whatever the form of its orb. Otherwise an orb at its last step may
  // use all it owns, and one below that just the skills that "card_skills" gives its
  // "evol_origin".
  return ownedSkill["inherited"].Bool() || master["evol_step"] == master["max_evol_step"] ||
         world["card_skills"].FindBy({{"card_id", master["evol_origin"]}, {"skill_id", ownedSkill["skill_id"]}});
}

}  // namespace

// Counts, for each skill, the rows by which the deck's orbs own it and may use it: 2 when two orbs
// have one each. A skill that none of them may use gets no entry, which is why the callers test
// with `contains` or `find`.
std::map<Id, int> Deck::SkillHolders() const {
  const Rows ownedSkills = world["user_card_skills"].Where(row.Only({"user_id"}));
  std::map<Id, int> holders;
  for (const Row& orb : Members(kOrbs)) {
    const Row& master = MasterOf(world, orb);
    const Value orbId = orb.Id();
    for (const Row& owned : ownedSkills) {
      if (owned["user_card_id"] == orbId && IsUsable(world, master, owned)) ++holders[owned["skill_id"].Int()];
    }
  }
  return holders;
}

// The checks work on `onLine`, a list of what the line would hold after the change; the table is
// written after the last of them. `replaced` is null when nothing has to make room.
void Deck::AddSkills(int line, const Ids& skillIds, const Value& replaced) {
  Table& setSkills = world["user_deck_skills"];
  const std::map<Id, int> holders = SkillHolders();
  List onLine = setSkills.Where(Key().With({{"line", line}})).Pluck("skill_id");
  Require(replaced.IsNull() || std::erase(onLine, replaced) > 0, "そのスキルは設定されていません。");
  // An accepted id joins `onLine` before the next one is looked at, so an id given twice is
  // refused the second time.
  for (const Id skillId : skillIds) {
    const bool isNew = std::ranges::count(onLine, Value(skillId)) == 0;
    Require(isNew && holders.contains(skillId) && Suits(world["skills"].At(skillId), line), "設定できないスキルです。");
    onLine.emplace_back(skillId);
  }
  // A skill that two rows of the line name, one for each orb that holds it, is paid for once.
  std::set<Id> paid;
  // With a limit of 10 and skills of cost 4 and 5 set, a skill of 6 may replace the 5: that one
  // has left the list already, so the sum is 4 + 6 and not 15.
  std::int64_t cost = 0;
  for (const Value& skillId : onLine) {
    if (paid.insert(skillId.Int()).second) cost += world["skills"].At(skillId)["cost"].Int();
  }
  Require(cost <= Owner()["max_skill_cost"].Int(), "コストが足りません。");

  if (!replaced.IsNull()) RemoveSkills({{"line", line}, {"skill_id", replaced}});
  for (const Id skillId : skillIds) Insert("user_deck_skills", {{"skill_id", skillId}, {"line", line}});
}

void Deck::RemoveSkills(const Row& pattern) {
  for (const Row& set : world["user_deck_skills"].Where(pattern.With(Key()))) {
    if (world["skills"].At(set["skill_id"])["marker"] != kDefaultMarker) world["user_deck_skills"].Erase(set.Id());
  }
}

// Fills the line from the dearest skill down, with the whole limit to spend on this line. With 10
// to spend and skills of 7, 5 and 3 it takes the 7, passes over the 5, as 3 is left, and takes the
// 3; hence the `continue` below, which lets cheaper skills have their try.
void Deck::AutoEditSkills(int line) {
  RemoveSkills({{"line", line}});
  const std::map<Id, int> holders = SkillHolders();
  std::int64_t freeCost = Owner()["max_skill_cost"].Int();
  for (const Row& skill : world["skills"].All().SortByDescending("cost")) {
    if (!holders.contains(skill.Id()) || !Suits(skill, line) || skill["cost"].Int() > freeCost) continue;
    freeCost -= skill["cost"].Int();
    Insert("user_deck_skills", {{"skill_id", skill.Id()}, {"line", line}});
  }
}

// Brings the set skills into step with the orbs now in the deck: a skill that none of them may use
// goes, and the uses of the others follow the number of holders. Rows of a default skill, or of
// one that "skills" does not know, are left as they are.
void Deck::RefreshSkills() {
  const std::map<Id, int> holders = SkillHolders();
  for (Row& set : world["user_deck_skills"].Where(Key())) {
    const Row* skill = world["skills"].Find(set["skill_id"]);
    if (!skill || (*skill)["marker"] == kDefaultMarker) continue;
    const auto held = holders.find(skill->Id());
    if (held == holders.end()) {
      world["user_deck_skills"].Erase(set.Id());
      continue;
    }
    // A battle counts "usable_num" down.
    const std::int64_t uses = (*skill)["available_num"].Int() * held->second;
    // A skill of 3 uses held twice gets 6. The row is written just when that total differs:
    // writing it at each refresh would fill "usable_num" up again and undo what battles have
    // counted down.
    if (set["available_num"] != uses) set.Set({{"available_num", uses}, {"usable_num", uses}});
  }
}

Row& Deck::SetBreak(const MemberKind& kind, const Row& pattern) const {
  return world[kind.setBreaks].AtBy(pattern.With(Key()));
}

// `replaced` has to be the address of the row in the table itself, since it is left out of
// `others` by address; a copy with the same values would still be counted.
void Deck::AddBreak(const MemberKind& kind, Id beastId, const Row* replaced) {
  Require(std::ranges::count(Members(kind).Pluck("id"), Value(beastId)) > 0, "デッキにいないドラゴンです。");
  const Row& owned = world[kind.ownedBreaks].AtBy({{"user_beast_id", beastId}});
  const List others = world[kind.setBreaks]
                          .Where(Key())
                          .Filter([&](const Row& set) { return &set != replaced; })
                          .Pluck(kind.breakColumn);
  Require(std::ranges::count(others, owned[kind.breakColumn]) == 0, "すでに設定されています。");
  // A full set can still swap: with a limit of 3, 3 breaks set and one of them replaced, 2 are
  // counted here.
  Require(std::ssize(others) < world["global_settings"].First()["max_heart_count"].Int(), "これ以上設定できません。");
  if (replaced) world[kind.setBreaks].Erase(replaced->Id());
  Insert(kind.setBreaks, owned.Only({"user_beast_id", kind.breakColumn}));
}

void Deck::RemoveBreaks(const MemberKind& kind) { world[kind.setBreaks].EraseWhere(Key()); }

// The leader's slot chooses first. A dragon that owns no break, or one that is set already, is
// passed over and the next slot has its try, until the limit is reached.
void Deck::AutoEditBreaks(const MemberKind& kind) {
  RemoveBreaks(kind);
  Table& setBreaks = world[kind.setBreaks];
  for (const Row& slot : Slots(kind).SortByDescending("leader")) {
    const Row* owned = world[kind.ownedBreaks].FindBy(slot.Only({"user_beast_id"}));
    if (!owned || setBreaks.FindBy(Key().With(owned->Only({kind.breakColumn})))) continue;
    if (setBreaks.Count(Key()) >= world["global_settings"].First()["max_heart_count"].Int()) return;
    Insert(kind.setBreaks, owned->Only({"user_beast_id", kind.breakColumn}));
  }
}

// A break follows its dragon, which may have left or learned a better one. A deck is never without a dragon break.
void Deck::RefreshBreaks(const MemberKind& kind) {
  Table& setBreaks = world[kind.setBreaks];
  const List members = Members(kind).Pluck("id");
  for (Row& set : setBreaks.Where(Key())) {
    const Row* owned = world[kind.ownedBreaks].FindBy(set.Only({"user_beast_id"}));
    if (owned && std::ranges::count(members, set["user_beast_id"]) > 0) {
      set[kind.breakColumn] = (*owned)[kind.breakColumn];
    } else {
      setBreaks.Erase(set.Id());
    }
  }
  // This has to follow the loop, which may have erased the last row. A deck that kept even one
  // break is not filled up.
  if (kind.kind == kMainDragons.kind && !setBreaks.FindBy(Key())) AutoEditBreaks(kind);
}

}  // namespace olvane::server
