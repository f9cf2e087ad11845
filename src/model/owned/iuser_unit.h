#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

#include "model/core/record.h"
#include "model/units/iunit.h"

namespace olvane {

// An orb (`UserCard`) or a dragon (`UserBeast`) that a player owns: the columns and rules that the two share.
struct IUserUnit : IModel {
  int Level = 0;
  int AddonLevel = 0;  // added to the master's level cap
  int Exp = 0;
  int AssaultAtk = 0;
  int AssaultDfn = 0;
  int MagicAtk = 0;
  int MagicDfn = 0;
  int Rarity = 0;
  int EvolStep = 0;
  int PrevLevelExp = 0;
  int NextLevelExp = 0;
  int MaxLevelExp = 0;
  int PowerupExp = 0;      // what it gives as a feed
  int PowerupPenny = 0;    // for each feed that it takes
  int EvolPenny = 0;       // likewise
  int BurstPenny = 0;      // for each awakening item
  int BurstPotential = 0;  // awakenings left
  int SellPenny = 0;
  int LimitbreakStep = 0;
  int Locked = 0;
  std::int64_t UserId = 0;
  bool HasBurstBonus = false;
  bool Deleted = false;
  std::optional<int> DeletedReason;

  One<struct User> User;

  virtual bool IsBeast() const = 0;
  // The master record.
  virtual Rec<IUnit> Unit() const = 0;
  virtual bool HasSkill() const = 0;
  virtual bool IsMaxAllSkillLevel() const = 0;
  // For each step.
  virtual int LimitBreakPenny() const = 0;
  // The same unit in the current table; null once it has been sold or fed.
  virtual Rec<IUserUnit> GetReloadedUserUnit() const = 0;

  int TotalStrength() const { return AssaultAtk + AssaultDfn + MagicAtk + MagicDfn; }
  bool IsLocked() const { return Locked == 1; }
  // These two are 0 without a master.
  int Cost() const;
  // Equal for all units of one evolution line.
  std::int64_t EvolOrigin() const;

  int MaxLevel() const;
  bool IsMaxLevel() const { return Level >= MaxLevel(); }
  int NeededMaxExp() const { return std::max(MaxLevelExp - Exp, 0); }
  float ExpSliderValue() const;
  bool IsMaxEvol() const;

  int MaxLimitBreakCount() const;
  int LimitbreakRemainCount() const { return std::max(MaxLimitBreakCount() - LimitbreakStep, 0); }
  // A unit whose master has no limit-break steps is neither.
  bool CanLimitbreak() const;
  bool IsMaxLimitbreak() const;

 protected:
  // The owner's items that pass the test, by item id.
  RecList<struct UserItem> OwnerItems(const std::function<bool(const struct Item&, int amount)>& keep) const;
  bool IsOtherOfLine(const IUserUnit& other) const { return other.Id != Id && other.EvolOrigin() == EvolOrigin(); }

 private:
  int MasterValue(int IUnit::* column) const;
};

// The lines of a list of units, to tell at once whether one has another of its line in the list: a box may hold
// thousands, and a look through all of them for each unit held the frame that opened a growth tab for seconds.
class LinesOfUnits {
 public:
  template <class List>
  explicit LinesOfUnits(const List& units) {
    for (const auto& unit : units) {
      const auto [line, isNew] = lines.try_emplace(unit->EvolOrigin(), Line{unit->Id});
      if (!isNew && line->second.id != unit->Id) line->second.hasSeveral = true;
    }
  }

  // Whether the list holds a unit of that one's line other than itself.
  bool HasOtherOfLine(const IUserUnit& unit) const {
    const auto line = lines.find(unit.EvolOrigin());
    return line != lines.end() && (line->second.hasSeveral || line->second.id != unit.Id);
  }

 private:
  struct Line {
    std::int64_t id = 0;  // of the first unit
    bool hasSeveral = false;
  };
  std::map<std::int64_t, Line> lines;
};

}  // namespace olvane
