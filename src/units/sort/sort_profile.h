#pragma once

#include <string_view>
#include <vector>

#include "units/sort/sort_option.h"

namespace olvane {

// What one kind of list can be filtered and ordered by. The defaults, the popup and the saved form all follow it.
struct SortProfile {
  enum Section : unsigned {
    CardKind = 1 << 0,
    BeastKind = 1 << 1,
    BoostMark = 1 << 2,
    BeastBoost = 1 << 3,
    InheritSkillKind = 1 << 4,
    ReInheritSkillKind = 1 << 5,
    BurstItems = 1 << 6,
    CardRarity = 1 << 7,
    BeastRarity = 1 << 8,
    NameSearch = 1 << 9,
    DetailSkillKind = 1 << 10,
    DetailRarity = 1 << 11,
    DetailBeastRarity = 1 << 12,
    DetailResonance = 1 << 13,
    UnitRule = 1 << 14,
    BoostRule = 1 << 15,
    SkillRule = 1 << 16,
    DictionarySkillRule = 1 << 17,
  };

  static const std::vector<SortProfile>& All();
  static const SortProfile& Of(SORT_TYPE type);

  // Whether it has any of them.
  bool Has(unsigned wanted) const { return (sections & wanted) != 0; }
  // A detailed filter always has cost bounds.
  bool HasDetail() const { return !detailName.empty(); }
  // The dragon base pickers choose between two sets of filters, on a base and a boost tab.
  bool HasTabs() const { return Has(UnitRule) && Has(BoostRule); }

  SORT_TYPE type;
  unsigned sections;
  // What the saved members of its detailed filter start with.
  std::string_view detailName;
  std::vector<CHECK_BOX> checkBoxes;
};

}  // namespace olvane
