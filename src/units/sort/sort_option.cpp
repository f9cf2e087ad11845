/*
 * Builds the option a list starts with and works out which sort rule and direction apply to it.
 * The list's profile decides what gets filled: a filter whose section it lacks stays empty and so
 * filters nothing. Lists with tabs keep separate values for each tab, and two flags in the option
 * pick between them. The cost helpers convert a bound to and from the text that both the popup's
 * labels and the saved form use.
 */
#include "units/sort/sort_option.h"

#include <charconv>

#include "model/units/beast.h"
#include "units/sort/sort_profile.h"

namespace olvane {

SortOption SortOption::Defaults(SORT_TYPE type) {
  using enum SortProfile::Section;
  using enum Heart::RESONANCE_KIND;
  using RARITY = IUnit::RARITY;
  const SortProfile& profile = SortProfile::Of(type);
  const SkillKinds allSkillKinds = EnumValues<Skill::DISPLAY_KIND>();

  SortOption option;
  if (profile.Has(CardKind)) option.cardKinds = {Card::KIND::Daemon, Card::KIND::God, Card::KIND::Human};
  if (profile.Has(BeastKind)) option.beastKinds = EnumValues<BeastSkill::KIND>();
  if (profile.Has(BoostMark)) option.boostMarks = EnumValues<Card::MARK_KIND>();
  if (profile.Has(BeastBoost)) option.boostKinds = {0, 0};
  if (profile.Has(InheritSkillKind)) option.inheritableSkillKinds = allSkillKinds;
  if (profile.Has(ReInheritSkillKind)) option.reInheritableSkillKinds = allSkillKinds;
  if (profile.Has(BurstItems)) option.burstItemCardRarities = {RARITY::R, RARITY::SR, RARITY::UR};
  if (profile.Has(CardRarity)) option.cardRarities = Card::AllRarities();
  if (profile.Has(BeastRarity)) option.beastRarities = EnumValues<RARITY>();
  if (profile.Has(DetailSkillKind)) option.detail.skillKinds = allSkillKinds;
  if (profile.Has(DetailRarity)) option.detail.rarities = Card::AllRarities();
  // Card and beast rarities share `detail.rarities`. No profile has both sections; with both, this
  // line would overwrite the one above.
  if (profile.Has(DetailBeastRarity)) option.detail.rarities = Beast::AllRarities();
  if (profile.Has(DetailResonance)) option.detail.resonanceKinds = {All, Angel, Ground, Darkness, None};
  // Two boxes let more units in when they are ticked, and the others fewer: everything passes at first.
  for (const CHECK_BOX box : profile.checkBoxes) {
    // For `PowerupCardFeed`, `Lv1` starts unticked while `Evol` and `HasNoSkills` start ticked.
    option.sortCheckBoxes.Set(box, box == CHECK_BOX::Evol || box == CHECK_BOX::HasNoSkills);
  }
  return option;
}

// Each flag counts for its own kind of list alone, so one left set for another kind changes
// nothing.
bool SortOption::IsBoostTab(SORT_TYPE type) const {
  return (type == SORT_TYPE::PowerupBeastBase && IsBoostTabInPowerupBeastBase) ||
         (type == SORT_TYPE::LimitBreakBeastBase && IsBoostTabInLimitBreakBeastBase);
}

SORT_RULE SortOption::Rule(SORT_TYPE type) const {
  return type == SORT_TYPE::BoostBeastBase || IsBoostTab(type) ? boostSortRule : sortRule;
}

SORT_ORDER SortOption::Order(SORT_TYPE type) const {
  if (!SortProfile::Of(type).HasTabs()) return sortOrder;
  return IsBoostTab(type) ? sortOrderBoostTab : sortOrderBaseTab;
}

std::string CostBoundText(std::optional<int> bound) { return bound ? std::to_string(*bound) : "-"; }

// "-" has no digit after its sign, and a number too large for an int is rejected too, so both give
// no bound.
std::optional<int> ParseCostBound(const std::string& text) {
  int cost = 0;
  const bool isNumber = std::from_chars(text.data(), text.data() + text.size(), cost).ec == std::errc{};
  return isNumber ? std::optional(cost) : std::nullopt;
}

}  // namespace olvane
