#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/enum.h"
#include "base/ordered_map.h"
#include "model/units/beast_skill.h"
#include "model/units/card.h"
#include "model/units/heart.h"
#include "model/units/skill.h"

namespace olvane {

// Saved options hold the numbers of these enumerations, and their keys the names of `SORT_TYPE`.
NAMED_ENUM(SORT_TYPE, PowerupCardBase, PowerupCardFeed, AutoPowerupCardBase, EvolBase, BurstBase, InheritBase,
           InheritFeed, ReInheritBase, ReInheritFeed, LimitBreakBase, LimitBreakFeed, PowerupBeastBase,
           LimitBreakBeastBase, PowerupBeastFeed, DeckCard, DeckBeast, SellCard, SellBeast, CardDictionary,
           BeastDictionary, DeckSkill, SkillDictionary, BoostCardBase, BoostBeastBase, DeckSubBeast, DeckSkillEdit);
NAMED_ENUM(SORT_RULE, New, Cost, Rarity, Lv, TotalPower, AssaultAtk, AssaultDfn, MagicAtk, MagicDfn, BoostLv,
           BoostPower);
NAMED_ENUM(SKILL_SORT_RULE, Cost, Ap, Lv, Count);
NAMED_ENUM(DICTIONARY_SKILL_SORT_RULE, Release, Cost, Ap, Count);
NAMED_ENUM(SORT_ORDER, Asc, Desc);
NAMED_ENUM(CHECK_BOX, Lv1 = 0, Deck = 1, Evol = 2, HasNoSkills = 5, InheritSkill = 6);

// How one kind of list is filtered and ordered. Each list holds the values that pass; an empty one filters nothing.
struct SortOption {
  using Rarities = std::vector<IUnit::RARITY>;
  using SkillKinds = std::vector<Skill::DISPLAY_KIND>;

  // The detailed filter of the growth and deck pickers.
  struct Detail {
    SkillKinds skillKinds;
    Rarities rarities;
    std::vector<Heart::RESONANCE_KIND> resonanceKinds;
    std::optional<int> minCost;
    std::optional<int> maxCost;

    bool operator==(const Detail&) const = default;
  };

  // What a list of that kind starts with.
  static SortOption Defaults(SORT_TYPE type);

  bool IsBoostTab(SORT_TYPE type) const;
  // The rule and the direction that are in force for a list of units.
  SORT_RULE Rule(SORT_TYPE type) const;
  SORT_ORDER Order(SORT_TYPE type) const;

  bool operator==(const SortOption&) const = default;

  std::vector<Card::KIND> cardKinds;
  std::vector<BeastSkill::KIND> beastKinds;
  std::vector<Card::MARK_KIND> boostMarks;
  // By `Boost::TYPE`: a category and a kind, each 0 for any.
  std::vector<int> boostKinds;
  SkillKinds inheritableSkillKinds;
  SkillKinds reInheritableSkillKinds;
  Rarities burstItemCardRarities;
  Rarities cardRarities;
  Rarities beastRarities;
  Detail detail;
  OrderedMap<CHECK_BOX, bool> sortCheckBoxes;
  std::string searchWord;

  SORT_RULE sortRule = SORT_RULE::New;
  SORT_RULE boostSortRule = SORT_RULE::New;
  SKILL_SORT_RULE skillSortRule = SKILL_SORT_RULE::Cost;
  DICTIONARY_SKILL_SORT_RULE dictionarySkillSortRule = DICTIONARY_SKILL_SORT_RULE::Release;
  SORT_ORDER sortOrder = SORT_ORDER::Desc;
  SORT_ORDER sortOrderBaseTab = SORT_ORDER::Desc;
  SORT_ORDER sortOrderBoostTab = SORT_ORDER::Desc;

  // These two are not saved.
  bool IsBoostTabInPowerupBeastBase = false;
  bool IsBoostTabInLimitBreakBeastBase = false;
};

// A cost bound as it is shown and saved: "-" for none. Reading anything but a number gives none.
std::string CostBoundText(std::optional<int> bound);
std::optional<int> ParseCostBound(const std::string& text);

}  // namespace olvane
