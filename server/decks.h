#pragma once

#include <map>
#include <vector>

#include "server/world.h"

namespace olvane::server {

// One of the three groups of a deck's units. Each has its own limits, and holds one unit of an evolution line.
struct MemberKind {
  const char* slots;
  const char* units;
  const char* unitColumn;
  // The slots' "kind"; 0 for orbs, which have none.
  int kind;
  // Columns of "users".
  const char* maxCost;
  const char* maxCount;
  // A dragon joins only if it has a row there.
  const char* ownedBreaks;
  const char* setBreaks;
  const char* breakColumn;
};

inline constexpr MemberKind kOrbs{
    "user_deck_cards", "user_cards", "user_card_id", 0, "max_deck_cost", "max_deck_card_count", "", "", ""};
inline constexpr MemberKind kMainDragons{
    "user_deck_beasts",     "user_beasts",       "user_beast_id",    1,         "max_deck_cost_beast",
    "max_deck_beast_count", "user_beast_hearts", "user_deck_hearts", "heart_id"};
inline constexpr MemberKind kSubDragons{"user_deck_beasts",
                                        "user_beasts",
                                        "user_beast_id",
                                        2,
                                        "max_deck_cost_sub_beast",
                                        "max_deck_sub_beast_count",
                                        "user_beast_subbreaks",
                                        "user_deck_subbreaks",
                                        "subbreak_id"};

inline constexpr int kFrontLine = 1;
inline constexpr int kBackLine = 2;

// The rules of a row of "user_decks". An edit that breaks one refuses the request before it changes anything. What
// follows from the members (boosts, use counts, which skills and breaks stay, the player's power) is brought up to date
// before every answer.
class Deck {
 public:
  using Ids = std::vector<Id>;

  Deck(World& world, const Row& row) : world(world), row(row) {}

  Rows Slots(const MemberKind& kind) const;
  void Add(const MemberKind& kind, const Ids& unitIds);
  // A member that takes the leader's slot changes places with the leader.
  void Replace(const MemberKind& kind, Row& slot, Id unitId);
  void Remove(const MemberKind& kind, const Row& slot);
  // The strongest units that the limits allow.
  void AutoEditMembers(const MemberKind& kind);

  // Takes the boost dragons off `from`, and gives `to` these.
  void SetBoosts(const Row& to, const Row& from, const Ids& beastIds);
  void RemoveBoosts(const Row& slot);

  // `replaced` leaves the line; null for none.
  void AddSkills(int line, const Ids& skillIds, const Value& replaced = {});
  // These leave the default skills alone.
  void RemoveSkills(const Row& pattern);
  void AutoEditSkills(int line);

  Row& SetBreak(const MemberKind& kind, const Row& pattern) const;
  // `replaced` is a row of the deck's breaks, or null.
  void AddBreak(const MemberKind& kind, Id beastId, const Row* replaced = nullptr);
  void RemoveBreaks(const MemberKind& kind);
  void AutoEditBreaks(const MemberKind& kind);

  // Leaves the two leaders and the default skills.
  void Clear();
  void CopyFrom(const Deck& source);

  void Refresh();
  std::int64_t Power() const;

 private:
  const Row& Owner() const { return world["users"].At(row["user_id"]); }
  Row Key() const { return {{"user_deck_id", row.Id()}}; }
  Row& Insert(const char* table, const Row& cells);
  Row& UnitIn(const MemberKind& kind, const Row& slot) const { return world[kind.units].At(slot[kind.unitColumn]); }
  Row& OwnedUnit(const MemberKind& kind, Id unitId) const;
  Rows Members(const MemberKind& kind) const;
  bool MayJoin(const MemberKind& kind, const Row& unit) const;
  void CheckMembers(const MemberKind& kind, const Rows& members) const;
  void AddSlot(const MemberKind& kind, const Row& unit, bool isLeader);

  // The number of the deck's orbs that can use each skill.
  std::map<Id, int> SkillHolders() const;
  void RefreshSkills();
  void RefreshBreaks(const MemberKind& kind);
  void RefreshBoost(Row& slot);

  World& world;
  const Row& row;
};

}  // namespace olvane::server
