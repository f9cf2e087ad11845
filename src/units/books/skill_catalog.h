#pragma once

#include <string>

#include "model/units/beast.h"
#include "units/sort/skill_kind_tab_ctrl.h"
#include "units/sort/sort_option.h"

namespace olvane {

// What the skill dictionary lists, and how it narrows and orders that. An empty keyword matches everything.
namespace SkillCatalog {

// A dragon line's break or sub break.
struct BreakEntry {
  // The line's first form.
  Rec<Beast> beast;
  Rec<IBeastSkill> skill;
  // Those that limit breaks bring, in the order of gain.
  RecList<IBeastSkill> limitbreakSkills;
};
using BreakEntries = std::vector<BreakEntry>;

RecList<Skill> AllSkills();
RecList<Skill> FilterViewingSkill(const RecList<Skill>& skills, SkillKindTabCtrl::TAB_KIND kind);
RecList<Skill> searchKeyWordMatchSkills(const std::string& keyword, const RecList<Skill>& skills);
RecList<Skill> Ordered(const RecList<Skill>& skills, const SortOption& option);

// Both have the newest first.
BreakEntries AllHearts();
BreakEntries AllSubbreaks();
BreakEntries searchKeyWordMatchBeastHearts(const std::string& keyword, const BreakEntries& entries);

}  // namespace SkillCatalog

}  // namespace olvane
