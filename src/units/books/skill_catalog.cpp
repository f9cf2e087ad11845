/*
 * Builds, filters and orders the lists behind the skill dictionary. AllSkills, AllHearts and
 * AllSubbreaks read the master data, and the other functions take a list and return a new one, so
 * they can be chained in any order and keep no state. Breaks and sub breaks go through one
 * template, AllBreaks, which gives one entry per dragon line.
 */
#include "units/books/skill_catalog.h"

#include "base/sequences.h"
#include "model/units/beast_heart.h"
#include "model/units/beast_limitbreak_heart.h"
#include "model/units/beast_limitbreak_subbreak.h"
#include "model/units/beast_subbreak.h"
#include "model/units/subbreak.h"

namespace olvane::SkillCatalog {
namespace {

using TAB_KIND = SkillKindTabCtrl::TAB_KIND;

bool IsOfTab(const Skill& skill, TAB_KIND kind) {
  switch (kind) {
    case TAB_KIND::FrontAll: return skill.IsFront();
    case TAB_KIND::Assault: return skill.IsAssault();
    case TAB_KIND::Magic: return skill.IsMagic();
    case TAB_KIND::Heal: return skill.IsHeal();
    // Skills that are reactive without a side appear here and under BackReactive as well.
    case TAB_KIND::FrontReactive: return skill.IsFrontReactive() || skill.IsReactive();
    case TAB_KIND::BackAll: return skill.IsBack();
    case TAB_KIND::Backup: return skill.IsBackup();
    case TAB_KIND::Shoot: return skill.IsShoot();
    case TAB_KIND::Yell: return skill.IsYell();
    case TAB_KIND::BackReactive: return skill.IsBackReactive() || skill.IsReactive();
  }
  // Reached only by a kind without a case, which then hides nothing.
  return true;
}

// A plain substring test that minds upper and lower case. An empty keyword is found at position 0
// and so matches.
bool Mentions(const std::string& text, const std::string& keyword) { return text.find(keyword) != std::string::npos; }

// A template because skills and breaks are matched by the same three fields.
template <class SkillOrBreak>
bool Matches(const SkillOrBreak& skill, const std::string& keyword) {
  return Mentions(skill.Label, keyword) || Mentions(skill.Text, keyword) || Mentions(skill.Tag, keyword);
}

// Equal keys fall back on the id, in the same direction.
template <class Key>
RecList<Skill> OrderedBy(const RecList<Skill>& skills, Key Skill::* key, SORT_ORDER order) {
  // With costs 5, 5 and 3 on ids 2, 7 and 4, Desc gives 7, 2, 4 and Asc gives 4, 2, 7.
  const auto keyThenId = [&](const auto& skill) { return std::tuple((*skill).*key, skill->Id); };
  return Seq::OrderBy(skills, keyThenId, order == SORT_ORDER::Asc);
}

// These overloads give the four row types one name for their break, which lets AllBreaks treat
// them alike.
Rec<IBeastSkill> BreakOf(const BeastHeart& row) { return row.Heart(); }
Rec<IBeastSkill> BreakOf(const BeastLimitbreakHeart& row) { return row.Heart(); }
Rec<IBeastSkill> BreakOf(const BeastSubbreak& row) { return row.Subbreak(); }
Rec<IBeastSkill> BreakOf(const BeastLimitbreakSubbreak& row) { return row.Subbreak(); }

// Works in two passes: the first finds the link that stands for each line, the second turns the
// links into entries with their limit break skills. The member pointers choose between hearts and
// sub breaks.
template <class Link, class LimitbreakRow>
BreakEntries AllBreaks(Many<Link> Beast::* links, Many<LimitbreakRow> Beast::* limitbreakRows) {
  RecList<Link> firstLinks;
  for (const Rec<Beast>& beast : Beast::All()) {
    // Skips all but the first form, so a line gives at most one entry.
    if (beast->EvolOrigin != beast->Id) continue;
    const auto isPublished = [](const auto& link) { return BreakOf(*link) && BreakOf(*link)->IsPublishing(); };
    // Takes the first link whose break exists and is published. A line without one is left out, so
    // an entry's skill is never null.
    if (const auto link = Seq::FirstOrNull(((*beast).*links)(), isPublished)) firstLinks.push_back(link);
  }

  BreakEntries entries;
  for (const auto& link : Seq::OrderBy(firstLinks, &Link::Id)) {
    const Rec<Beast> beast = link->Beast();
    auto gained = Seq::Select(((*beast).*limitbreakRows)(), [](const auto& row) { return BreakOf(*row); });
    // Rows that lead to no break are dropped, since the page makes a row for each one left.
    std::erase(gained, nullptr);
    entries.push_back({beast, BreakOf(*link), std::move(gained)});
  }
  // Breaks published at the same time are ordered by id, the highest first.
  return Seq::OrderByDescending(entries,
                                [](const auto& entry) { return std::tuple(entry.skill->PublishAt, entry.skill->Id); });
}

}  // namespace

RecList<Skill> AllSkills() {
  return Seq::OrderBy(Skill::Where([](const Skill& skill) { return skill.IsNoMarker() && skill.IsPublishing(); }),
                      &Skill::Id);
}

RecList<Skill> FilterViewingSkill(const RecList<Skill>& skills, TAB_KIND kind) {
  return Seq::Where(skills, [&](const auto& skill) { return IsOfTab(*skill, kind); });
}

RecList<Skill> searchKeyWordMatchSkills(const std::string& keyword, const RecList<Skill>& skills) {
  return Seq::Where(skills, [&](const auto& skill) { return Matches(*skill, keyword); });
}

RecList<Skill> Ordered(const RecList<Skill>& skills, const SortOption& option) {
  switch (option.dictionarySkillSortRule) {
    case DICTIONARY_SKILL_SORT_RULE::Release: return OrderedBy(skills, &Skill::PublishAt, option.sortOrder);
    case DICTIONARY_SKILL_SORT_RULE::Cost: return OrderedBy(skills, &Skill::Cost, option.sortOrder);
    case DICTIONARY_SKILL_SORT_RULE::Ap: return OrderedBy(skills, &Skill::Ap, option.sortOrder);
    case DICTIONARY_SKILL_SORT_RULE::Count: return OrderedBy(skills, &Skill::AvailableNum, option.sortOrder);
  }
  // A rule without a case leaves the order as it came.
  return skills;
}

BreakEntries AllHearts() { return AllBreaks(&Beast::BeastHearts, &Beast::BeastLimitbreakHearts); }

BreakEntries AllSubbreaks() { return AllBreaks(&Beast::BeastSubbreaks, &Beast::BeastLimitbreakSubbreaks); }

BreakEntries searchKeyWordMatchBeastHearts(const std::string& keyword, const BreakEntries& entries) {
  return Seq::Where(entries, [&](const BreakEntry& entry) {
    // Looks at the first form's name and at the entry's main break. The limit break skills aren't
    // searched, so a keyword found only in one of them doesn't bring up the entry.
    return Mentions(entry.beast->Label, keyword) || Matches(*entry.skill, keyword);
  });
}

}  // namespace olvane::SkillCatalog
